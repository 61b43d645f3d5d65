/*
 * Draws a needle of the chosen shape, rotated to the angle of the current value. SetCurrentValue
 * clamps that value to the scale range and, when a label is set, writes it as the label's text.
 * The outline is as long as the circle's radius and stays in m_needlePoly after each draw.
 */
#include "QcNeedleItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

QcNeedleItem::QcNeedleItem(QObject* parent)
    : QcScaleItem(parent)
{
}

void QcNeedleItem::Draw(QPainter* painter)
{
    ResetRect();
    const QRectF circle = AdjustRect(m_position);
    painter->save();
    // A value at dial angle 0 turns the needle 90 degrees, so its tip points to 9 o'clock.
    painter->translate(circle.center());
    // Before the turn the tip points down (+y); a quarter turn more brings
    // it onto the dial angle of the value.
    painter->rotate(GetDegFromValue(m_currentValue) + 90);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    m_needlePoly = NeedleOutline(GetRadius(circle));
    if (m_needleType == NeedleCompass) {
        // The compass gradient runs from the tip to the first side point.
        QLinearGradient gradient(m_needlePoly.at(0), m_needlePoly.at(1));
        gradient.setColorAt(0.9, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        painter->setBrush(gradient);
    }
    painter->drawConvexPolygon(m_needlePoly);
    painter->restore();
}

QPolygonF QcNeedleItem::NeedleOutline(qreal l) const
{
    switch (m_needleType) {
    case NeedleDiamond:
        return QPolygonF({{0, 0}, {-l / 20, l / 20}, {0, l}, {l / 20, l / 20}});
    case NeedleTriangle:
        return QPolygonF({{0, l}, {-l / 40, 0}, {l / 40, 0}});
    case NeedleFeather:
        // The feather reaches 10 pixels beyond the radius, with a tail a fifth of it behind the
        // centre.
        return QPolygonF({{0, l + 10}, {-l / 10, 0}, {-l / 10, -l / 5}, {l / 10, -l / 5}, {l / 10, 0}});
    case NeedleTip:
        return QPolygonF({{0, l}, {-l / 20, 0.85 * l}, {l / 20, 0.85 * l}});
    case NeedleCompass:
        return QPolygonF({{0, l}, {-l / 15, 0}, {0, -l}, {l / 15, 0}});
    }
    return QPolygonF();
}

void QcNeedleItem::SetCurrentValue(float value)
{
    // std::clamp needs the minimum not to exceed the maximum.
    m_currentValue = std::clamp(value, m_minValue, m_maxValue);
    // The label changes without its own repaint, and the needle's Update below repaints its
    // widget.
    if (m_label)
        m_label->SetText(QString::number(m_currentValue, 'g', 6), false);
    Update();
}

void QcNeedleItem::SetColor(const QColor& color)
{
    m_color = color;
    Update();
}

void QcNeedleItem::SetLabel(QcLabelItem* label)
{
    m_label = label;
    Update();
}

void QcNeedleItem::SetNeedle(NeedleType type)
{
    m_needleType = type;
    Update();
}
