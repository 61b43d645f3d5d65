#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The style of every text laid over the video: the information rows of the
// video panels and the overlay of recorded frames and pictures. Widgets take
// it by value, so a settings dialog can edit its own copy.
struct SubtitleStyle
{
    QFont subtitleFont {QStringLiteral("微软雅黑"), 20, QFont::Bold};
    QColor subtitleForeClr {Qt::white};
    QColor subtitleBorderClr {Qt::black};
    QColor subtitleBackClr {0, 0, 0, 0};
    // Two switches that travel with the style through the settings dialogs;
    // nothing draws with them and they are not stored.
    bool bReserved1 = false;
    bool bReserved2 = true;
};
