/*
 * Paints the bound record's colour table as a vertical bar over a translucent black fill, closed
 * by a 2-px black frame. Row i takes entry int(i * 255 / height), so on a 100-row bar row 50 shows
 * entry 127.
 */
#include "ColorMapView.h"

#include "sonar/model/ColorMapParam.h"

#include <QPainter>

ColorMapView::ColorMapView(QWidget* parent)
    : QWidget(parent)
{
}

void ColorMapView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 191));
    if (!m_pColorMapParam)
        return;

    const int w = width();
    const int h = height();
    const float entriesPerRow = 255.0f / float(h);
    QPen pen(Qt::SolidPattern, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int i = 0; i < h; ++i) {
        pen.setColor(QColor(m_pColorMapParam->ColorOf(int(float(i) * entriesPerRow))));
        painter.setPen(pen);
        painter.drawLine(0, i, w - 1, i);
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
}
