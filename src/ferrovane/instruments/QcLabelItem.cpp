/*
 * Draws its text centred at its angle on its circle, in a font a tenth of the square's radius. By
 * default it draws "%" at 270, the 6 o'clock point.
 */
#include "QcLabelItem.h"

#include "GaugeText.h"

#include <QPainter>

QcLabelItem::QcLabelItem(QObject* parent)
    : QcItem(parent)
{
    m_position = 50;
}

void QcLabelItem::Draw(QPainter* painter)
{
    const QRectF square = ResetRect();
    const QRectF circle = AdjustRect(m_position);
    painter->setFont(GaugeText::DialFont(int(GetRadius(square) / 10)));
    painter->setPen(m_color);
    GaugeText::DrawCentred(painter, GetPoint(m_angle, circle), m_text);
}

void QcLabelItem::SetAngle(float angle)
{
    m_angle = angle;
    Update();
}

void QcLabelItem::SetText(const QString& text, bool repaint)
{
    m_text = text;
    // The needle passes false because it repaints itself.
    if (repaint)
        Update();
}

void QcLabelItem::SetColor(const QColor& color)
{
    m_color = color;
    Update();
}
