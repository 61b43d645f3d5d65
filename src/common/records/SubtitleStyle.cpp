/*
 * Gives the overlay style a fixed font family, 20 point and bold.
 */
#include "records/SubtitleStyle.h"

SubtitleStyle::SubtitleStyle()
    : subtitleFont(QStringLiteral("微软雅黑"), 20, QFont::Bold)
{
}
