/*
 * Draws the depth scale and converts between depth values and pixel positions. setEndValue must
 * run again after any change to the line's length or to the start value, because only it
 * recomputes the pixels per step that valueToPosition, positionToValue and paint all read.
 */
#include "defects/GraphicsLeftScaleItem.h"

#include "defects/GraphicsTopScaleItem.h"

#include <QPainter>
#include <QtMath>

namespace {

// Ten-thousandths of a metre to the metres shown on the scale.
QString metres(double value)
{
    // Example: 12345 gives "1.23", that is 1.2345 m rounded to two places.
    return QString::number(value / 10000, 'f', 2);
}

} // namespace

GraphicsLeftScaleItem::GraphicsLeftScaleItem(QGraphicsItem* parent)
    : QGraphicsLineItem(QLineF(0, 0, 0, 0), parent)
{
}

void GraphicsLeftScaleItem::setStartValue(double value)
{
    m_dStartValue = value;
}

void GraphicsLeftScaleItem::setEndValue(double value)
{
    m_dEndValue = value;
    // Example: a 1000-pixel line from 0 to 10000 has 50 steps, giving 20 pixels per step. An end
    // equal to the start divides by zero, which gives infinity or NaN.
    m_dPixelsPerStep = line().length() / ((m_dEndValue - m_dStartValue) / kStep);
}

double GraphicsLeftScaleItem::valueToPosition(int value) const
{
    // Example at 20 pixels per step with start 0: value 1000 is 5 steps, or 100 pixels, below the
    // top of the band.
    return (value - m_dStartValue) / kStep * m_dPixelsPerStep + GraphicsTopScaleItem::kBandHeight;
}

int GraphicsLeftScaleItem::positionToValue(int pixel) const
{
    // Example at 20 pixels per step with start 0: pixel 100 gives 1000.
    const double value = pixel / m_dPixelsPerStep * kStep + m_dStartValue;
    // A scale of no length gives no finite value, which no int holds.
    return qIsFinite(value) ? int(value) : int(m_dStartValue);
}

QRectF GraphicsLeftScaleItem::boundingRect() const
{
    const QLineF scale = line();
    return QRectF(scale.x1() - kBandWidth, scale.y1() - 40, kBandWidth, scale.length() + 40);
}

void GraphicsLeftScaleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QLineF scale = line();
    if (scale.isNull())
        return;
    painter->setPen(pen());
    painter->setFont(QFont(QStringLiteral("Times"), 60, QFont::Bold));
    painter->drawLine(QLineF(scale.x1() - 1, scale.y1(), scale.x2() - 1, scale.y2()).toLine());

    const qreal x = scale.x1();
    const int length = int(scale.length());
    // An end value at or before the start leaves no steps to mark; without
    // this the ticks would never reach the end.
    if (m_dPixelsPerStep > 0 && qIsFinite(m_dPixelsPerStep)) {
        // Ticks stop at the last step that fits within the line, so the last tick can fall short
        // of the end.
        for (int i = 0; i * m_dPixelsPerStep <= length; ++i) {
            const qreal y = scale.y1() + i * m_dPixelsPerStep;
            // Every fifth tick, counting from the first, is longer and labelled. With steps of 200
            // that is every 1000, or 0.1 m.
            const bool labelled = i % 5 == 0;
            painter->drawLine(QLineF(x - (labelled ? 36 : 20), y, x, y));
            if (!labelled)
                continue;
            const QString label = metres(m_dStartValue + i * kStep);
            // Only the first label carries the unit, so it sits further left to make room.
            if (i == 0)
                painter->drawText(QPointF(x - 300, y + 40), label + QStringLiteral("m"));
            else
                painter->drawText(QPointF(x - 240, y + 40), label);
        }
    }
    // The end mark always sits at the full line length, whatever the step spacing.
    const qreal end = scale.y1() + length;
    painter->drawLine(QLineF(x - 36, end, x, end));
    painter->drawText(QPointF(x - 240, end - 20), metres(m_dEndValue));
}
