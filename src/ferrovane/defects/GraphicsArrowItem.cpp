#include "defects/GraphicsArrowItem.h"

#include "defects/DrawMode.h"

#include <QPainter>
#include <QtMath>

namespace {

// The head is drawn shorter than it is picked, so a click near the head
// still finds the arrow.
const qreal kPaintedBarb = 70;
const qreal kPickedBarb = 100;

} // namespace

GraphicsArrowItem::GraphicsArrowItem(const QLineF& line, QGraphicsItem* parent)
    : OneDragItem(line, parent)
{
}

bool GraphicsArrowItem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::Arrow;
}

QRectF GraphicsArrowItem::boundingRect() const
{
    const QRectF lineBounds = QGraphicsLineItem::boundingRect();
    return QRectF(lineBounds.left() - 10, lineBounds.top() - 10, int(lineBounds.width() + 20),
                  int(lineBounds.height() + 20));
}

QPainterPath GraphicsArrowItem::shape() const
{
    const QLineF shaft = line();
    if (MarkingGeometry::isUnset(shaft.p1()) && MarkingGeometry::isUnset(shaft.p2()))
        return QPainterPath();
    const QPolygonF barbs = head(kPickedBarb);
    QPainterPath path(shaft.p1());
    path.lineTo(shaft.p2());
    path.lineTo(barbs[0]);
    path.lineTo(shaft.p2());
    path.lineTo(barbs[2]);
    return MarkingGeometry::hitShape(path, pen());
}

void GraphicsArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->drawLine(line());
    painter->drawPolyline(head(kPaintedBarb));
}

void GraphicsArrowItem::dragTo(const QPointF& scenePos)
{
    setLine(QLineF(line().p1(), scenePos));
}

QPolygonF GraphicsArrowItem::head(qreal barbLength) const
{
    // Markings stored by earlier versions were drawn with these coarse
    // constants; keeping them keeps the heads the crews know.
    const qreal angle = line().angle() * 3.14 / 180;
    const qreal spread = 0.17444444444444446;
    const QPointF tip = line().p2();
    const QPointF firstBarb(tip.x() - qCos(angle - spread) * barbLength, tip.y() + qSin(angle - spread) * barbLength);
    const QPointF secondBarb(tip.x() - qCos(angle + spread) * barbLength, tip.y() + qSin(angle + spread) * barbLength);
    return QPolygonF({firstBarb, tip, secondBarb});
}
