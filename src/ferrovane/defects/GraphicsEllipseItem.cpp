/*
 * Ellipse marking drawn with one drag under the ellipse tool. Each drag step stretches the stored
 * rectangle toward the cursor, and the ellipse inside that rectangle is what is painted and
 * picked.
 */
#include "defects/GraphicsEllipseItem.h"

#include "defects/DrawMode.h"

#include <QPainter>

GraphicsEllipseItem::GraphicsEllipseItem(const QRectF& rect, QGraphicsItem* parent)
    : OneDragItem(rect, parent)
{
}

bool GraphicsEllipseItem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::Ellipse;
}

QPainterPath GraphicsEllipseItem::shape() const
{
    return MarkingGeometry::areaHitShape(rect(), MarkingGeometry::AreaOutline::Ellipse, pen());
}

void GraphicsEllipseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->setBrush(Qt::NoBrush);
    // The stored rectangle can keep a negative width or height from a drag up or left.
    // normalized() turns it into the same area with a positive size before drawing.
    painter->drawEllipse(rect().normalized());
}

void GraphicsEllipseItem::dragTo(const QPointF& scenePos)
{
    setRect(MarkingGeometry::dragArea(rect(), scenePos));
}
