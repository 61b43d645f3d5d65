#pragma once

#include <QColor>
#include <QFont>

// The style of the text laid over the video: the overlay drawn into every
// recorded frame and the information rows of the video panels.
struct SubtitleStyle
{
    SubtitleStyle();

    QFont subtitleFont;
    QColor subtitleForeClr = Qt::white;
    QColor subtitleBorderClr = Qt::black;
    QColor subtitleBackClr = QColor(0, 0, 0, 0);
    // Two switches that travel with the style through the settings dialogs
    // without being shown, read or stored.
    bool bReserved1 = false;
    bool bReserved2 = true;
};
