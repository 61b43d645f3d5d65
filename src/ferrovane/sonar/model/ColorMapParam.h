#pragma once

#include <QRgb>
#include <array>

// The colour table every sonar view draws echo samples with: a sample value
// is clamped to 0..255 and drawn in that entry.
struct ColorMapParam
{
    ColorMapParam();

    std::array<QRgb, 256> colorTable;
};
