/*
 * Holds the base geometry for dial items. ResetRect fits the square to the widget, AdjustRect
 * shrinks it to the item's radius, and GetPoint and GetAngle convert between dial angles and
 * points. Each Draw must call ResetRect before AdjustRect, since AdjustRect reads the stored
 * square.
 */
#include "QcItem.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>

// With a parent that is not a widget, Update does nothing and ResetRect returns the last square.
QcItem::QcItem(QObject* parent)
    : QObject(parent)
    , m_parentWidget(qobject_cast<QWidget*>(parent))
{
}

int QcItem::Type()
{
    return 50;
}

void QcItem::SetPosition(float position)
{
    m_position = std::clamp(position, 0.0f, 100.0f);
    Update();
}

void QcItem::Update()
{
    if (m_parentWidget)
        m_parentWidget->update();
}

QRectF QcItem::ResetRect()
{
    if (!m_parentWidget)
        return m_rect;
    const int w = m_parentWidget->width();
    const int h = m_parentWidget->height();
    // For a 200 by 160 widget the side is 160 and the square starts at (19, -1).
    const qreal side = std::min(w, h);
    // Integer halves, as the tilt scale computes its own placement.
    m_rect = QRectF((w - 1) / 2 - side / 2, (h - 1) / 2 - side / 2, side, side);
    return m_rect;
}

QRectF QcItem::AdjustRect(float percent)
{
    const qreal r = GetRadius(m_rect);
    // With a half side of 80 and 88 percent, the inset is 9.6 on each side.
    const qreal inset = r - r * percent / 100;
    return m_rect.adjusted(inset, inset, -inset, -inset);
}

float QcItem::GetRadius(const QRectF& rect)
{
    return std::min(rect.width(), rect.height()) / 2;
}

QPointF QcItem::GetPoint(float degree, const QRectF& rect)
{
    const qreal r = GetRadius(rect);
    const qreal a = qDegreesToRadians(qreal(degree));
    const QPointF c = rect.center();
    // Dial angle 0 gives the leftmost point and 90 the top one.
    return QPointF(c.x() - r * qCos(a), c.y() - r * qSin(a));
}

float QcItem::GetAngle(const QPointF& point, const QRectF& rect)
{
    const QPointF c = rect.center();
    // The inverse of GetPoint, in the range -180..180.
    return qRadiansToDegrees(qAtan2(c.y() - point.y(), c.x() - point.x()));
}

void QcItem::DrawClockwiseArc(QPainter* painter, const QRectF& rect, float fromDegree, float toDegree)
{
    // Qt counts counter-clockwise from 3 o'clock: dial angle a is 180 - a.
    painter->drawArc(rect, qRound((180 - fromDegree) * 16), qRound(-(toDegree - fromDegree) * 16));
}
