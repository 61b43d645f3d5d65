#pragma once

#include <QRect>
#include <QSize>

// Where the main window puts its two camera panels and the small sonar
// image inside the video area, for the panels' show modes (0 large,
// 1 inset, 2 full screen, 3 hidden). One panel gets the picture rectangle of
// the camera's aspect, the other an inset at the picture's lower right, the
// sonar image one at its lower left. A null rectangle leaves a panel out.
struct VideoAreaLayout
{
    QRect mainRect;
    QRect auxRect;
    QRect sonarRect;
    // The inset panel is raised above the large one.
    bool auxOnTop = false;
    bool sonarShown = false;

    // lengthWidthRatio: 1 for 4:3, 2 for 16:9, anything else fills the area.
    static VideoAreaLayout Compute(const QSize& area, int lengthWidthRatio, int mainMode, int auxMode, bool mountSonar);
};
