/*
 * Geometry helpers for the marking items: a near-origin test for unset points, hit shapes stroked
 * 20 wide, square handles, the rectangle a drag spans and the dotted pen for selection.
 */
#include "defects/MarkingGeometry.h"

#include <QPainterPathStroker>
#include <QtGlobal>

namespace MarkingGeometry {

bool isUnset(const QPointF& point)
{
    return qFuzzyIsNull(point.x()) && qFuzzyIsNull(point.y());
}

bool samePoint(const QPointF& first, const QPointF& second)
{
    return isUnset(first - second);
}

QPainterPath hitShape(const QPainterPath& outline, const QPen& pen)
{
    // A pen without width still needs a stroke the stroker accepts.
    const qreal hitWidth = 20;
    const qreal zeroWidth = 0.00000001;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    // A zero-width pen gets an almost zero stroke, so its shape is little more than the outline
    // itself.
    stroker.setWidth(pen.widthF() <= 0.0 ? zeroWidth : hitWidth);
    QPainterPath shape = stroker.createStroke(outline);
    shape.addPath(outline);
    return shape;
}

QPainterPath polylineHitShape(const QPolygonF& points, const QPen& pen)
{
    QPainterPath path;
    // A single point has no segment to stroke, so a 6 by 6 circle is its target.
    if (points.size() == 1) {
        path.addEllipse(points.first(), 3, 3);
        return path;
    }
    path.addPolygon(points);
    return hitShape(path, pen);
}

QRegion handleAround(const QPointF& point, int side)
{
    // side / 2 is whole-number division: side 7 around (10, 10) gives a 7-wide square starting at
    // (7, 7).
    return QRegion(int(point.x() - side / 2), int(point.y() - side / 2), side, side);
}

QPainterPath areaHitShape(const QRectF& rect, AreaOutline outline, const QPen& pen)
{
    QPainterPath path;
    if (rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0)
        return path;
    const bool clicked = samePoint(rect.topLeft(), rect.bottomRight());
    // normalized turns a rectangle dragged up or left, with a width such as -6, into a positive
    // one before the outline is built.
    const QRectF area = clicked ? QRectF(rect.topLeft(), QSizeF(2, 2)) : rect.normalized();
    if (outline == AreaOutline::Rectangle)
        path.addRect(area);
    else
        path.addEllipse(area);
    return clicked ? path : hitShape(path, pen);
}

QRectF dragArea(const QRectF& rect, const QPointF& cursor)
{
    return QRectF(rect.topLeft(), QSizeF(cursor.x() - rect.left(), cursor.y() - rect.top()));
}

QPen paintPen(const QPen& itemPen, bool selected)
{
    if (!selected)
        return itemPen;
    return QPen(itemPen.color(), itemPen.width(), Qt::DotLine);
}

} // namespace MarkingGeometry
