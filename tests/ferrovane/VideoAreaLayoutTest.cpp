/*
 * Checks that VideoAreaLayout::Compute places the main panel, the inset and the sonar image inside
 * a 1000 by 600 area for each aspect ratio and show mode. It also checks which of them stays shown
 * and whether the inset is on top.
 */
#include "mainwindow/VideoAreaLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoAreaLayout, PanelsAndSonarImageFollowAspectAndShowModes)
{
    const QSize area(1000, 600);
    const struct
    {
        const char* name;
        int ratio;
        int mainMode;
        int auxMode;
        bool sonar;
        QRect main;
        QRect aux;
        QRect sonarRect;
        bool sonarShown;
    } cases[] = {
        {"4:3", 1, 0, 1, true, {100, 0, 800, 600}, {650, 410, 250, 150}, {110, 410, 250, 150}, true},
        {"16:9", 2, 0, 1, true, {0, 19, 1000, 562}, {750, 391, 250, 150}, {10, 391, 250, 150}, true},
        {"filling", 0, 0, 1, false, {0, 0, 1000, 600}, {750, 410, 250, 150}, {}, false},
        {"main hidden, auxiliary large", 1, 3, 0, true, {}, {100, 0, 800, 600}, {110, 410, 250, 150}, true},
        {"auxiliary as inset swapped", 1, 1, 0, false, {650, 410, 250, 150}, {100, 0, 800, 600}, {}, false},
        {"main full screen", 1, 2, 1, true, {100, 0, 800, 600}, {}, {110, 410, 250, 150}, false},
        {"auxiliary full screen over a large main", 1, 0, 2, true, {100, 0, 800, 600}, {}, {110, 410, 250, 150}, false},
        {"auxiliary full screen", 1, 1, 2, true, {}, {100, 0, 800, 600}, {110, 410, 250, 150}, false},
    };
    // Worked numbers: at 4:3 the main panel is 800 by 600, centred at x 100. At 16:9 it is 1000 by
    // 562, centred at y 19. The 250 by 150 inset sits at the main panel's right edge, 40 above its
    // bottom, and the sonar image sits 10 in from its left edge at the same height.
    for (const auto& c : cases) {
        const VideoAreaLayout layout = VideoAreaLayout::Compute(area, c.ratio, c.mainMode, c.auxMode, c.sonar);
        EXPECT_EQ(layout.mainRect, c.main) << c.name;
        EXPECT_EQ(layout.auxRect, c.aux) << c.name;
        EXPECT_EQ(layout.sonarRect, c.sonarRect) << c.name;
        EXPECT_EQ(layout.sonarShown, c.sonarShown) << c.name;
    }
}

TEST(VideoAreaLayout, TheInsetIsRaisedOnlyOverALargeMainPanel)
{
    EXPECT_TRUE(VideoAreaLayout::Compute({1000, 600}, 1, 0, 1, false).auxOnTop);
    EXPECT_FALSE(VideoAreaLayout::Compute({1000, 600}, 1, 1, 0, false).auxOnTop);
}

} // namespace
