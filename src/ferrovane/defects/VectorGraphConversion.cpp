/*
 * Converts markings both ways between scene items and stored VectorGraphItem entries.
 * InitFromQGraphicsItem picks a take helper by the item's exact class, and each helper writes
 * scene coordinates and sets nType only when the marking holds enough points. CreateGraphicsItem
 * goes the other way, switching on nType to build the matching item from the stored geometry. An
 * item of a subclass, or of a class not listed, leaves the entry unchanged.
 */
#include "defects/VectorGraphConversion.h"

#include "defects/GraphicsAngleItem.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsEllipseItem.h"
#include "defects/GraphicsLineItem.h"
#include "defects/GraphicsPathItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsRulerItem.h"
#include "defects/GraphicsTextItem.h"
#include "defects/MarkingGeometry.h"

#include <QDebug>
#include <typeinfo>

namespace VectorGraphConversion {

namespace {

// `item` as a T when it is exactly a T: the calibration line is a line
// item and the dip an angle item, yet neither is stored.
template <class T> const T* exactly(const QGraphicsItem* item)
{
    // The item must not be null: typeid on a null dereferenced polymorphic pointer throws
    // std::bad_typeid. A subclass gives a different typeid, so it gives null here.
    return typeid(*item) == typeid(T) ? static_cast<const T*>(item) : nullptr;
}

void takeLine(VectorGraphItem& entry, const QGraphicsLineItem* item, int type)
{
    // Both ends are mapped to the scene, so the item's position is built into the stored points;
    // e.g. a line from (0,0) to (10,0) on an item at (5,5) is stored as (5,5) to (15,5).
    const QLineF line(item->mapToScene(item->line().p1()), item->mapToScene(item->line().p2()));
    qDebug() << "Line:" << line;
    entry.pt1 = line.p1();
    entry.pt2 = line.p2();
    // The caller chooses the type, which lets arrows share this line code and still be stored as
    // Arrow.
    entry.nType = type;
}

void takePath(VectorGraphItem& entry, const GraphicsPathItem* item)
{
    QPolygonF polygon = item->mapToScene(item->path().toFillPolygon());
    // The fill polygon closes back to the first point; that point is not
    // part of what was drawn.
    if (!polygon.isEmpty())
        polygon.removeLast();
    qDebug() << "QPolygonF:" << polygon;
    // A polygon with one point or none is not stored, and the entry's type stays as it was.
    if (polygon.size() <= 1)
        return;
    entry.polygon = polygon;
    entry.nType = VectorGraphItem::Path;
}

void takeAngle(VectorGraphItem& entry, const GraphicsAngleItem* item)
{
    // The points are in item coordinates and are mapped to the scene one at a time below.
    const QPolygonF polygon = item->polygon();
    // Points not drawn yet sit at the origin: an angle is kept once its
    // second arm has an end.
    if (polygon.size() < 3 || MarkingGeometry::isUnset(polygon.at(2)))
        return;
    entry.pt1 = item->mapToScene(polygon.at(0));
    entry.pt2 = item->mapToScene(polygon.at(1));
    entry.pt3 = item->mapToScene(polygon.at(2));
    entry.nType = VectorGraphItem::Angle;
}

void takeRuler(VectorGraphItem& entry, const GraphicsRulerItem* item)
{
    const QList<QPointF> points = item->points();
    // A ruler needs both ends to be stored; with fewer than two points the entry is left
    // unchanged.
    if (points.size() <= 1)
        return;
    entry.pt1 = item->mapToScene(points.at(0));
    entry.pt2 = item->mapToScene(points.at(1));
    // The pixel-to-length factor is stored so CreateGraphicsItem can give the rebuilt ruler the
    // same scale.
    entry.fPixelToLen = item->factor();
    entry.nType = VectorGraphItem::Ruler;
}

} // namespace

void InitFromQGraphicsItem(VectorGraphItem& entry, const QGraphicsItem* item)
{
    if (const auto* line = exactly<GraphicsLineItem>(item)) {
        takeLine(entry, line, VectorGraphItem::Line);
    } else if (const auto* arrow = exactly<GraphicsArrowItem>(item)) {
        takeLine(entry, arrow, VectorGraphItem::Arrow);
    } else if (const auto* rect = exactly<GraphicsRectItem>(item)) {
        // mapRectToScene gives the scene bounding box, so a rotated rectangle is stored as its
        // upright bounding rectangle.
        entry.rect = rect->mapRectToScene(rect->rect());
        entry.nType = VectorGraphItem::Rect;
    } else if (const auto* ellipse = exactly<GraphicsEllipseItem>(item)) {
        entry.rect = ellipse->mapRectToScene(ellipse->rect());
        entry.nType = VectorGraphItem::Ellipse;
    } else if (const auto* path = exactly<GraphicsPathItem>(item)) {
        takePath(entry, path);
    } else if (const auto* text = exactly<GraphicsTextItem>(item)) {
        // A text keeps only its origin in the scene and its string.
        entry.pt1 = text->scenePos();
        entry.strText = text->text();
        entry.nType = VectorGraphItem::Text;
    } else if (const auto* angle = exactly<GraphicsAngleItem>(item)) {
        takeAngle(entry, angle);
    } else if (const auto* ruler = exactly<GraphicsRulerItem>(item)) {
        // Each test matches one exact class, so the order of these tests does not change the
        // result.
        takeRuler(entry, ruler);
    }
}

QGraphicsItem* CreateGraphicsItem(const VectorGraphItem& entry)
{
    switch (entry.nType) {
    case VectorGraphItem::Line:
        // The items are built straight from the stored scene coordinates.
        return new GraphicsLineItem(QLineF(entry.pt1, entry.pt2));
    case VectorGraphItem::Rect:
        return new GraphicsRectItem(entry.rect);
    case VectorGraphItem::Ellipse:
        return new GraphicsEllipseItem(entry.rect);
    case VectorGraphItem::Path: {
        QPainterPath path;
        path.addPolygon(entry.polygon);
        return new GraphicsPathItem(path);
    }
    case VectorGraphItem::Text:
        return new GraphicsTextItem(entry.pt1, entry.strText, false);
    case VectorGraphItem::Arrow:
        return new GraphicsArrowItem(QLineF(entry.pt1, entry.pt2));
    case VectorGraphItem::Angle: {
        // The angle is made from its first point, then given all three stored points.
        auto* angle = new GraphicsAngleItem(entry.pt1);
        angle->setPolygon(QPolygonF({entry.pt1, entry.pt2, entry.pt3}));
        return angle;
    }
    case VectorGraphItem::Ruler:
        // A rebuilt ruler is always green and takes its stored pixel-to-length factor.
        return new GraphicsRulerItem(QLineF(entry.pt1, entry.pt2), entry.fPixelToLen, Qt::green);
    default:
        // Type 0 and any unknown type give null, so callers must check before adding the result to
        // a scene.
        return nullptr;
    }
}

} // namespace VectorGraphConversion
