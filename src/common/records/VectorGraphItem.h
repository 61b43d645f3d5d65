#pragma once

#include <QDomDocument>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// One mark drawn on a defect picture, in the picture's pixel coordinates.
// The drawing items of the defect judging dialog report the same type
// numbers as their item type.
//
// A free path keeps all its points in `polygon`, written as X1, Y1 ... Xn, Yn.
// Texts that only know three points (X1 to Y3) still read; `pt1` to `pt3`
// always hold the path's first three points for the code that draws them.
class VectorGraphItem
{
public:
    enum Type {
        Line = 1,
        Rect = 2,
        Ellipse = 3,
        Path = 4,
        Text = 5,
        Arrow = 6,
        Angle = 8,
        Ruler = 9,
        EditText = 30, // report program only
    };

    VectorGraphItem();

    // Appends the item's element to `parent`; a type without an element
    // (or the edit text in the acquisition program) appends nothing.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads an item element; its tag chooses the type. False, with the item
    // unchanged, for a tag that names no item.
    bool LoadFromXml(const QDomElement& elem);

    int nType = 0;
    QPointF pt1;
    QPointF pt2;
    QPointF pt3;
    QRectF rect;
    QPolygonF polygon;
    QString strText;
    float fPixelToLen;
    // The element carried the report program's "LocalMachine" attribute.
    bool bLocalMachine = false;

private:
    // The path's points as written: the polygon, or the three points of an
    // item that was given no polygon.
    QPolygonF PathPoints() const;
    void SetPathPoints(const QPolygonF& points);
};
