/*
 * Straight line marking. dragTo keeps the start point and moves the end to the cursor, paint draws
 * the segment with the paint pen, and shape builds the pick area from the item's pen.
 */
#include "defects/GraphicsLineItem.h"

#include "defects/DrawMode.h"

#include <QPainter>

GraphicsLineItem::GraphicsLineItem(const QLineF& line, QGraphicsItem* parent)
    : OneDragItem(line, parent)
{
}

bool GraphicsLineItem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::Line;
}

QPainterPath GraphicsLineItem::shape() const
{
    const QLineF segment = line();
    // With both ends unset the line was never placed, so it offers no pick area.
    if (MarkingGeometry::isUnset(segment.p1()) && MarkingGeometry::isUnset(segment.p2()))
        return QPainterPath();
    QPainterPath path;
    // A click without a drag still leaves something small to pick.
    if (MarkingGeometry::samePoint(segment.p1(), segment.p2())) {
        // A circle of radius 2 around the single point.
        path.addEllipse(segment.p1(), 2, 2);
        return path;
    }
    path.moveTo(segment.p1());
    path.lineTo(segment.p2());
    return MarkingGeometry::hitShape(path, pen());
}

void GraphicsLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->drawLine(line());
}

void GraphicsLineItem::dragTo(const QPointF& scenePos)
{
    setLine(QLineF(line().p1(), scenePos));
}
