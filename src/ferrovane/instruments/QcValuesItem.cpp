/*
 * Writes each scale value as text at its dial angle, placed between the rim and the centre
 * according to m_position.
 */
#include "QcValuesItem.h"

#include "GaugeText.h"

#include <QPainter>

QcValuesItem::QcValuesItem(QObject* parent)
    : QcScaleItem(parent)
{
    m_position = 70;
}

void QcValuesItem::Draw(QPainter* painter)
{
    const QRectF square = ResetRect();
    // The circle sits 1% of the radius inside the item's square, and the text height is 8% of that
    // circle's radius.
    const qreal inset = GetRadius(square) * 0.01;
    const QRectF circle = square.adjusted(inset, inset, -inset, -inset);
    painter->setFont(GaugeText::DialFont(GetRadius(circle) * 0.08));
    painter->setPen(m_color);
    const QPointF centre = circle.center();
    for (float value : StepValues(m_step)) {
        const QPointF rim = GetPoint(GetDegFromValue(value), circle);
        GaugeText::DrawCentred(painter, rim + (centre - rim) * (1 - m_position / 100), QString::number(value, 'g', 6));
    }
}
