#include "defects/GraphicsPathItem.h"

#include "defects/DrawMode.h"

GraphicsPathItem::GraphicsPathItem(const QPainterPath& path, QGraphicsItem* parent)
    : OneDragItem(path, parent)
{
    // The toolkit skips a path of a start point alone, which is what a new
    // pen stroke is: without it the stroke would start at the origin.
    setPath(path);
}

bool GraphicsPathItem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::Pen;
}

QPainterPath GraphicsPathItem::shape() const
{
    QPainterPath outline = path();
    // A path of its start point alone has nothing the stroker would draw.
    if (outline.elementCount() == 1)
        outline.lineTo(outline.currentPosition());
    // The spot at the pen's last position keeps short strokes easy to pick.
    outline.addEllipse(outline.currentPosition(), 3, 3);
    return MarkingGeometry::hitShape(outline, pen());
}

void GraphicsPathItem::dragTo(const QPointF& scenePos)
{
    QPainterPath extended = path();
    extended.lineTo(scenePos);
    setPath(extended);
}
