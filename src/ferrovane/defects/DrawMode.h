#pragma once

// The drawing tool that a left press on a marking scene draws with. The
// numbers are those the tool bar and the stored settings of older versions
// know, so they stay fixed; values outside the list draw nothing.
enum class DrawMode : int {
    Line = 0,
    Arrow = 1,
    NoItem = 2,
    Text = 3,
    FitCurve = 4,
    Pen = 5,
    Angle = 6,
    Pan = 7,
    Ruler = 8,
    Dip = 9,
    LengthMeasure = 10,
    AngleMeasure = 11,
    LithologyMark = 12,
    Rectangle = 13,
    Ellipse = 14,
};

// One tool for the whole program, shared by every judging dialog and never
// reset when one is opened: a new dialog starts in the tool the last one left.
extern DrawMode g_DrawMode;
