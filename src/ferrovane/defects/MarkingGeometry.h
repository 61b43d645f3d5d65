#pragma once

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>

// Geometry that every marking item shares: when a point counts as not yet
// set, the wide hit shape that makes thin markings easy to pick, and the pen
// a marking paints with.
namespace MarkingGeometry {

// Points of an item that are not set yet are kept at the origin.
bool isUnset(const QPointF& point);
bool samePoint(const QPointF& first, const QPointF& second);

// The outline stroked 20 pixels wide with the pen's caps, joins and miter
// limit, together with the outline itself (so closed outlines cover their
// inside too).
QPainterPath hitShape(const QPainterPath& outline, const QPen& pen);

// Hit shape of a polyline marking: a spot of side 6 around a single point,
// else the stroked polyline.
QPainterPath polylineHitShape(const QPolygonF& points, const QPen& pen);

// The square handle of side `side` around a point of a polyline marking.
QRegion handleAround(const QPointF& point, int side);

// Hit shape of a rectangle or ellipse marking: nothing for an untouched
// rectangle, a 2 by 2 spot for a click without a drag, else the stroked
// outline, which covers the inside as well.
enum class AreaOutline { Rectangle, Ellipse };
QPainterPath areaHitShape(const QRectF& rect, AreaOutline outline, const QPen& pen);

// A rectangle or ellipse follows the cursor from its fixed top-left corner;
// dragged up or left its width or height turns negative.
QRectF dragArea(const QRectF& rect, const QPointF& cursor);

// A selected marking is drawn dotted with its own colour and whole width and
// gets no other frame.
QPen paintPen(const QPen& itemPen, bool selected);

} // namespace MarkingGeometry
