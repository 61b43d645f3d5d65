/*
 * Holds the angle's three points both in m_points and in the item's polygon, and draws from an
 * AngleMark built anew from the polygon on each paint. In Angle mode the mouse builds the angle in
 * two drags. The first point comes with construction, the first drag's moves set the vertex, and
 * after a release the second drag's moves set the arm end.
 */
#include "defects/GraphicsAngleItem.h"

#include "defects/AngleMark.h"
#include "defects/DrawMode.h"

#include <QPainter>

GraphicsAngleItem::GraphicsAngleItem(const QPointF& firstPoint, QGraphicsItem* parent)
    : MarkingItem(QPolygonF({firstPoint, QPointF(), QPointF()}), parent)
{
    m_points[0] = firstPoint;
}

QRectF GraphicsAngleItem::boundingRect() const
{
    // Room around the arms for the arc and the number.
    const QRectF stroke = shape().boundingRect();
    // The box is widened 50 to the left and up and 200 in width and height, truncated to whole
    // numbers: a stroke at (10,10) of 100 by 40 gives (-40,-40) with 300 by 240.
    return QRectF(stroke.x() - 50, stroke.y() - 50, int(stroke.width() + 200), int(stroke.height() + 200));
}

QPainterPath GraphicsAngleItem::shape() const
{
    QPainterPath path;
    path.addPolygon(polygon());
    return MarkingGeometry::hitShape(path, pen());
}

void GraphicsAngleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->setBrush(Qt::NoBrush);
    const AngleMark mark(polygon());
    painter->drawPolyline(QPolygonF(QVector<QPointF> {mark.armStart(), mark.vertex()}));
    painter->drawPolyline(QPolygonF(QVector<QPointF> {mark.vertex(), mark.armEnd()}));
    if (!mark.hasArc())
        return;

    QPainterPath arc(mark.arcStart());
    arc.quadTo(mark.arcControl(), mark.arcEnd());
    painter->drawPath(arc);

    QPen textPen = painter->pen();
    // The number takes pen()'s colour, whatever colour paintPen() gave the lines.
    textPen.setColor(pen().color());
    painter->setPen(textPen);
    QFont font;
    if (mark.labelPointSize() > 0)
        font.setPointSize(mark.labelPointSize());
    painter->setFont(font);
    painter->drawText(mark.arcControl(), mark.degreesText());
}

bool GraphicsAngleItem::sceneEvent(QEvent* event)
{
    noteMouseHold(event);
    if (g_DrawMode != DrawMode::Angle)
        return standardSceneEvent(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        // The mouse stays with the angle between its two drags, so the second
        // press continues it wherever it lands.
        holdMouse();
        DrawingStyle::instance().setDrawing(true);
        return true;
    case QEvent::GraphicsSceneMouseMove:
        if (m_bSecondArm) {
            setPoint(2, scenePosOf(event));
            DrawingStyle::instance().setDrawing(false);
        } else {
            setPoint(1, scenePosOf(event));
        }
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        // A release before any vertex is set leaves the next moves still setting the vertex.
        if (!MarkingGeometry::isUnset(m_points[2]))
            ungrabMouse();
        else if (!MarkingGeometry::isUnset(m_points[1]))
            m_bSecondArm = true;
        return true;
    default:
        return false;
    }
}

void GraphicsAngleItem::setPoint(int index, const QPointF& point)
{
    m_points[index] = point;
    setPolygon(QPolygonF({m_points[0], m_points[1], m_points[2]}));
}
