#include "defects/GraphicsRectItem.h"

#include "defects/DrawMode.h"

#include <QPainter>

GraphicsRectItem::GraphicsRectItem(const QRectF& rect, QGraphicsItem* parent)
    : OneDragItem(rect, parent)
{
}

bool GraphicsRectItem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::Rectangle;
}

QRectF GraphicsRectItem::boundingRect() const
{
    // The rectangle keeps the negative size it was drawn with; the toolkit's
    // bounds would shrink such a rectangle by the pen instead of growing it.
    const qreal halfPen = pen().widthF() / 2;
    return rect().normalized().adjusted(-halfPen, -halfPen, halfPen, halfPen);
}

QPainterPath GraphicsRectItem::shape() const
{
    return MarkingGeometry::areaHitShape(rect(), MarkingGeometry::AreaOutline::Rectangle, pen());
}

void GraphicsRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect().normalized());
}

void GraphicsRectItem::dragTo(const QPointF& scenePos)
{
    setRect(MarkingGeometry::dragArea(rect(), scenePos));
}
