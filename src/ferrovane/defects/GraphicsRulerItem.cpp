/*
 * Multi-point ruler that measures a polyline in centimetres. Each press and move shows the fixed
 * points plus the cursor, each release fixes a new point, and the summed segment lengths divided
 * by the factor are drawn beside the last handle. m_points holds only the fixed points, while the
 * polygon may carry one extra rubber-band point. showPolyline keeps the handles and the polygon in
 * step. Under other tools the item behaves as a standard marking.
 */
#include "defects/GraphicsRulerItem.h"

#include "defects/DrawMode.h"

#include <QPainter>
#include <QtMath>

GraphicsRulerItem::GraphicsRulerItem(const QPointF& firstPoint, float factor, const QColor& color,
                                     QGraphicsItem* parent)
    : GraphicsRulerItem(QList<QPointF> {firstPoint}, factor, color, parent)
{
}

GraphicsRulerItem::GraphicsRulerItem(const QLineF& line, float factor, const QColor& color, QGraphicsItem* parent)
    : GraphicsRulerItem(QList<QPointF> {line.p1(), line.p2()}, factor, color, parent)
{
}

GraphicsRulerItem::GraphicsRulerItem(const QList<QPointF>& points, float factor, const QColor& color,
                                     QGraphicsItem* parent)
    : MarkingItem(QPolygonF(points.toVector()), parent)
    , m_fFactor(factor)
    , m_points(points)
    , m_color(color)
{
    // Builds the handles for the starting points, since the base constructor set only the polygon.
    showPolyline(polygon());
}

QRectF GraphicsRulerItem::boundingRect() const
{
    // Room to the right and below for the total text.
    const QRectF stroke = shape().boundingRect();
    return QRectF(stroke.x() - 100, stroke.y() - 100, int(stroke.width() + 600), int(stroke.height() + 500));
}

QPainterPath GraphicsRulerItem::shape() const
{
    return MarkingGeometry::polylineHitShape(polygon(), pen());
}

void GraphicsRulerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Yellow and two pixels wider than the pen, dashed while the ruler is selected.
    QPen linePen(Qt::yellow, pen().width() + 2, isSelected() ? Qt::DashLine : Qt::SolidLine);
    painter->setPen(linePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(polygon());

    QFont font(QStringLiteral("Times"), 14, QFont::Bold, false);
    painter->setFont(font);
    for (const QRegion& handle : m_handles) {
        painter->setPen(QPen(Qt::black, 0));
        painter->setBrush(Qt::blue);
        painter->drawRect(handle.boundingRect());
    }
    if (!m_handles.isEmpty()) {
        const QRect last = m_handles.last().boundingRect();
        painter->setPen(QPen(m_color, 0));
        // The total sits right of and below the last handle, where boundingRect leaves extra room.
        painter->drawText(QPointF(last.left() + 20, last.top() + 40), totalText());
    }
    painter->setBrush(Qt::NoBrush);
}

QString GraphicsRulerItem::totalText() const
{
    return QStringLiteral("Total:") + QString::number(totalLength(), 'f', 1) + QStringLiteral("cm");
}

bool GraphicsRulerItem::sceneEvent(QEvent* event)
{
    if (g_DrawMode != DrawMode::Ruler)
        return standardSceneEvent(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        DrawingStyle::instance().setDrawing(true);
        const QPointF pressed = scenePosOf(event);
        // A press on the last fixed point adds no zero-length rubber band.
        if (!MarkingGeometry::samePoint(pressed, m_points.last()))
            showPolyline(polylineTo(pressed));
        return true;
    }
    case QEvent::GraphicsSceneMouseMove:
        // Moves only show the cursor as a pending point. m_points changes only on release.
        showPolyline(polylineTo(scenePosOf(event)));
        return true;
    case QEvent::GraphicsSceneMouseRelease: {
        const QPointF released = scenePosOf(event);
        // A release on the last fixed point adds nothing, so a plain click there leaves the points
        // as they were.
        if (!MarkingGeometry::samePoint(released, m_points.last())) {
            m_points.append(released);
            showPolyline(QPolygonF(m_points.toVector()));
        }
        DrawingStyle::instance().setDrawing(false);
        return true;
    }
    default:
        return false;
    }
}

void GraphicsRulerItem::showPolyline(const QPolygonF& polyline)
{
    m_handles.clear();
    for (const QPointF& point : polyline)
        m_handles.append(MarkingGeometry::handleAround(point, 8));
    setPolygon(polyline);
}

QPolygonF GraphicsRulerItem::polylineTo(const QPointF& cursor) const
{
    QPolygonF polyline(m_points.toVector());
    polyline.append(cursor);
    return polyline;
}

double GraphicsRulerItem::totalLength() const
{
    // A ruler made before any usable calibration shows pixels.
    const double factor = qFuzzyIsNull(m_fFactor) ? 1.0 : m_fFactor;
    const QPolygonF polyline = polygon();
    double total = 0;
    // The sum runs over the shown polygon, so during a drag the rubber-band point counts toward
    // the total.
    for (int i = 1; i < polyline.size(); ++i)
        total += QLineF(polyline[i - 1], polyline[i]).length() / factor;
    return total;
}
