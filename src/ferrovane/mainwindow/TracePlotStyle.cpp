/*
 * Shared styling for the QCustomPlot track plots: white axes over dotted grey grids, a visible
 * legend at 10 points, and a background gradient of fixed height.
 */
#include "TracePlotStyle.h"

#include <qcustomplot.h>

void StyleWhiteAxis(QCPAxis* axis)
{
    const QPen white(Qt::white, 1);
    axis->setBasePen(white);
    axis->setTickPen(white);
    axis->setSubTickPen(white);
    axis->setTickLabelColor(Qt::white);
    axis->grid()->setPen(QPen(QColor(140, 140, 140), 1, Qt::DotLine));
    axis->grid()->setSubGridPen(QPen(QColor(80, 80, 80), 1, Qt::DotLine));
}

void StyleTracePlot(QCustomPlot* plot, const QFont& widgetFont)
{
    plot->xAxis2->setVisible(true);
    plot->yAxis2->setVisible(true);
    plot->xAxis2->grid()->setVisible(true);
    // Only the top and left axes get sub-grids and lose their zero lines; the bottom and right
    // axes keep theirs.
    for (QCPAxis* axis : {plot->xAxis2, plot->yAxis}) {
        axis->grid()->setSubGridVisible(true);
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }

    for (QCPAxis* axis : {plot->xAxis, plot->xAxis2, plot->yAxis, plot->yAxis2}) {
        axis->setLabelColor(Qt::white);
        StyleWhiteAxis(axis);
    }

    QFont legendFont = widgetFont;
    // Only the size changes; family and weight come from the widget's font.
    legendFont.setPointSize(10);
    plot->legend->setVisible(true);
    plot->legend->setFont(legendFont);
    plot->legend->setSelectedFont(legendFont);
}

QLinearGradient TracePlotGradient(const QColor& top, const QColor& bottom)
{
    // The gradient runs over fixed pixels, so on a plot taller than 350 the area below it takes
    // the bottom colour.
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}
