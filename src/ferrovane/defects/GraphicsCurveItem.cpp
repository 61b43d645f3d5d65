#include "defects/GraphicsCurveItem.h"

#include "defects/DrawMode.h"

#include <QPainter>
#include <QtGlobal>

namespace {

// Side of the square handle around each control point.
const int kHandleSide = 20;

QPointF posOf(QEvent* event)
{
    return static_cast<QGraphicsSceneMouseEvent*>(event)->pos();
}

} // namespace

GraphicsCurveItem::GraphicsCurveItem(const QPointF& firstPoint, QGraphicsItem* parent)
    : MarkingItem(QPolygonF(), parent)
{
    setCurve(QPolygonF({firstPoint}));
}

QRectF GraphicsCurveItem::boundingRect() const
{
    // Room around the points, as the other polyline markings have.
    const QRectF stroke = shape().boundingRect();
    return QRectF(stroke.x() - 100, stroke.y() - 100, int(stroke.width() + 200), int(stroke.height() + 500));
}

QPainterPath GraphicsCurveItem::shape() const
{
    return MarkingGeometry::polylineHitShape(polygon(), pen());
}

void GraphicsCurveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(paintPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(polygon());
    if (!isSelected())
        return;
    // The handles show where the selected curve can be reshaped.
    painter->setPen(QPen(pen().color(), 1));
    for (const QRegion& handle : m_handles)
        painter->drawRect(handle.boundingRect());
}

void GraphicsCurveItem::setCurve(const QPolygonF& polygon)
{
    if (polygon.size() == kFittedPointCount) {
        showHandles(m_controlPoints);
        setPolygon(polygon);
        return;
    }
    m_controlPoints = polygon.toList();
    showThrough(m_controlPoints);
}

bool GraphicsCurveItem::sceneEvent(QEvent* event)
{
    noteMouseHold(event);
    if (g_DrawMode != DrawMode::FitCurve)
        return standardSceneEvent(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        // The curve stays current after each click: the drawing flag is never
        // cleared, and the scene ends the curve on a right release.
        holdMouse();
        DrawingStyle::instance().setDrawing(true);
        showThrough(m_controlPoints + QList<QPointF> {posOf(event)});
        return true;
    case QEvent::GraphicsSceneMouseMove:
        // The rubber band: the cursor is shown as one more point, yet the
        // control points do not take it.
        showThrough(m_controlPoints + QList<QPointF> {posOf(event)});
        return true;
    case QEvent::GraphicsSceneMouseRelease: {
        const QPointF released = posOf(event);
        // A click where the last point already is adds nothing.
        if (!MarkingGeometry::samePoint(released, m_controlPoints.last()))
            m_controlPoints.append(released);
        showThrough(m_controlPoints);
        return true;
    }
    default:
        return false;
    }
}

void GraphicsCurveItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press outside every handle starts no reshaping, whatever an earlier
    // drag left behind. A curve ended in the middle of a drag still shows
    // the handle at the cursor, which belongs to no point.
    m_bDragging = false;
    if (!isSelected())
        return;
    const QPoint pressed = event->pos().toPoint();
    const int count = qMin(m_handles.size(), m_controlPoints.size());
    for (int i = 0; i < count; ++i) {
        if (m_handles.at(i).contains(pressed)) {
            m_bDragging = true;
            m_nDragIndex = i;
        }
    }
}

void GraphicsCurveItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isSelected() || !m_bDragging)
        return;
    m_controlPoints[m_nDragIndex] = event->pos();
    showThrough(m_controlPoints);
}

void GraphicsCurveItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_bDragging = false;
}

void GraphicsCurveItem::showThrough(const QList<QPointF>& points)
{
    showHandles(points);
    setPolygon(QPolygonF(points.toVector()));
}

void GraphicsCurveItem::showHandles(const QList<QPointF>& points)
{
    m_handles.clear();
    for (const QPointF& point : points)
        m_handles.append(MarkingGeometry::handleAround(point, kHandleSide));
}
