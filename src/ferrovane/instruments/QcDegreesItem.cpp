/*
 * Draws a tick at each value StepValues gives for the step, at 90 percent radius. The ticks are a
 * twenty-fifth of the radius wide unless sub-degree is set.
 */
#include "QcDegreesItem.h"

#include <QPainter>

QcDegreesItem::QcDegreesItem(QObject* parent)
    : QcScaleItem(parent)
{
    m_position = 90;
}

void QcDegreesItem::Draw(QPainter* painter)
{
    ResetRect();
    const QRectF circle = AdjustRect(m_position);
    const QPointF centre = circle.center();
    QPen pen(m_color);
    // A sub-degree pen keeps QPen's default width.
    if (!m_subDegree)
        pen.setWidthF(GetRadius(circle) / 25);
    painter->setPen(pen);
    for (float value : StepValues(m_step)) {
        const QPointF rim = GetPoint(GetDegFromValue(value), circle);
        const QPointF inward = centre - rim;
        // A tick a tenth of the radius long, just inside the rim.
        painter->drawLine(rim + inward * 0.03, rim + inward * 0.13);
    }
}

void QcDegreesItem::SetStep(float step)
{
    m_step = step;
    // Each setter repaints the owning widget at once.
    Update();
}

void QcDegreesItem::SetColor(const QColor& color)
{
    m_color = color;
    Update();
}

void QcDegreesItem::SetSubDegree(bool sub)
{
    m_subDegree = sub;
    Update();
}
