/*
 * Draws one arc across the scale's whole angle range at 80 percent radius, with a pen a fortieth
 * of that radius wide.
 */
#include "QcArcItem.h"

#include <QPainter>

QcArcItem::QcArcItem(QObject* parent)
    : QcScaleItem(parent)
{
    m_position = 80;
}

void QcArcItem::Draw(QPainter* painter)
{
    ResetRect();
    const QRectF circle = AdjustRect(m_position);
    painter->setPen(QPen(m_color, GetRadius(circle) / 40));
    painter->setBrush(Qt::NoBrush);
    DrawClockwiseArc(painter, circle, m_minDegree, m_maxDegree);
}
