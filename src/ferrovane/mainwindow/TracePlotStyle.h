#pragma once

#include <QColor>
#include <QLinearGradient>

class QCPAxis;
class QCustomPlot;
class QFont;

// An axis in white (line, ticks, tick labels) over dotted grey grids.
void StyleWhiteAxis(QCPAxis* axis);

// The look the track plots share: all four axes shown in white (lines,
// ticks, tick labels and labels), dotted grey grids, the top axis's grid
// drawn, sub-grids on the top and left axes without zero lines, and the
// legend in the widget's font at 10 points.
void StyleTracePlot(QCustomPlot* plot, const QFont& widgetFont);

// A vertical gradient over the first 350 pixels of a plot.
QLinearGradient TracePlotGradient(const QColor& top, const QColor& bottom);
