/*
 * Writes and reads one picture mark as an XML element whose tag comes from a fixed table of type
 * names and whose children depend on the type: numbered points for lines, arrows, angles, rulers
 * and paths, a corner with width and height for rectangles and ellipses, and a point with text for
 * texts. The program profile decides whether edit texts are written and whether the element gets
 * the local attribute. Paths pass through PathPoints and SetPathPoints so the polygon and pt1 to
 * pt3 stay in step.
 */
#include "records/VectorGraphItem.h"

#include "ProgramProfile.h"
#include "records/XmlHelper.h"

#include <QDomNodeList>

namespace {

const QString kLocalMachine = QStringLiteral("LocalMachine");

struct MarkElement
{
    int type;
    const char* name;
};

// Types missing from the table, such as 7, have no element: saving skips them and no tag reads as
// them. The ruler's tag is upper case, and tags match case-sensitively.
const MarkElement kMarkElements[] = {
    {VectorGraphItem::Line, "Line"},   {VectorGraphItem::Rect, "Rect"},   {VectorGraphItem::Ellipse, "Ellipse"},
    {VectorGraphItem::Path, "Path"},   {VectorGraphItem::Text, "Text"},   {VectorGraphItem::Arrow, "Arrow"},
    {VectorGraphItem::Angle, "Angle"}, {VectorGraphItem::Ruler, "RULER"}, {VectorGraphItem::EditText, "EditText"},
};

// Empty for a type that has no element.
QString ElementName(int type)
{
    for (const MarkElement& element : kMarkElements) {
        if (element.type == type)
            return QString::fromLatin1(element.name);
    }
    return QString();
}

// 0 for a tag that names no mark.
int TypeOfElement(const QString& tag)
{
    for (const MarkElement& element : kMarkElements) {
        if (tag == QLatin1String(element.name))
            return element.type;
    }
    // 0 is no Type value, so it can serve as the not-found answer.
    return 0;
}

void WritePoint(QDomDocument& doc, QDomNode& parent, const QString& x, const QString& y, const QPointF& point)
{
    WriteXmlValue(doc, parent, x, point.x());
    WriteXmlValue(doc, parent, y, point.y());
}

void WriteNumberedPoint(QDomDocument& doc, QDomNode& parent, int number, const QPointF& point)
{
    // Point 3, for example, becomes the children X3 and Y3.
    WritePoint(doc, parent, QStringLiteral("X%1").arg(number), QStringLiteral("Y%1").arg(number), point);
}

// Coordinates read as floats whatever precision they were written with; a
// missing child gives 0.
float ReadCoordinate(const QDomElement& elem, const QString& tag)
{
    float value = 0;
    ReadXmlValue(elem, tag, value);
    return value;
}

QPointF ReadPoint(const QDomElement& elem, const QString& x, const QString& y)
{
    return QPointF(ReadCoordinate(elem, x), ReadCoordinate(elem, y));
}

QPointF ReadNumberedPoint(const QDomElement& elem, int number)
{
    return ReadPoint(elem, QStringLiteral("X%1").arg(number), QStringLiteral("Y%1").arg(number));
}

bool HasNumberedPoint(const QDomElement& elem, int number)
{
    // A pair counts when either coordinate is present, searched at any depth below the element;
    // the missing one then reads as 0.
    return !elem.elementsByTagName(QStringLiteral("X%1").arg(number)).isEmpty() ||
           !elem.elementsByTagName(QStringLiteral("Y%1").arg(number)).isEmpty();
}

} // namespace

VectorGraphItem::VectorGraphItem()
    : fPixelToLen(ProgramProfile::current().rulerPixelToLength())
{
}

QPolygonF VectorGraphItem::PathPoints() const
{
    if (!polygon.isEmpty())
        return polygon;
    // With no polygon set, the three points are written even if some still sit at the origin.
    return QPolygonF({pt1, pt2, pt3});
}

void VectorGraphItem::SetPathPoints(const QPolygonF& points)
{
    polygon = points;
    // value() gives a default point for a missing index, so a two-point path leaves pt3 at (0, 0)
    // and an empty one sets all three to the origin.
    pt1 = points.value(0);
    pt2 = points.value(1);
    pt3 = points.value(2);
}

void VectorGraphItem::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    // An unknown nType gives an empty name, and nothing is appended.
    const QString name = ElementName(nType);
    const ProgramProfile& profile = ProgramProfile::current();
    // The edit text is the report program's own; both programs read it.
    if (name.isEmpty() || (nType == EditText && !profile.stores(ProgramProfile::EditTextMarks)))
        return;
    QDomElement elem = doc.createElement(name);
    if (profile.stores(ProgramProfile::LocalMachineMarks))
        elem.setAttribute(kLocalMachine, 1);

    switch (nType) {
    case Line:
    case Arrow:
        WriteNumberedPoint(doc, elem, 1, pt1);
        WriteNumberedPoint(doc, elem, 2, pt2);
        break;
    case Rect:
    case Ellipse:
        WritePoint(doc, elem, QStringLiteral("X"), QStringLiteral("Y"), rect.topLeft());
        WriteXmlValue(doc, elem, QStringLiteral("W"), rect.width());
        WriteXmlValue(doc, elem, QStringLiteral("H"), rect.height());
        break;
    case Path: {
        const QPolygonF points = PathPoints();
        // Numbering starts at 1, so a polygon of five points writes X1, Y1 to X5, Y5.
        for (int i = 0; i < points.size(); ++i)
            WriteNumberedPoint(doc, elem, i + 1, points.at(i));
        break;
    }
    case Text:
    case EditText:
        WritePoint(doc, elem, QStringLiteral("X"), QStringLiteral("Y"), pt1);
        WriteXmlValue(doc, elem, QStringLiteral("strText"), strText);
        break;
    case Angle:
        WriteNumberedPoint(doc, elem, 1, pt1);
        WriteNumberedPoint(doc, elem, 2, pt2);
        WriteNumberedPoint(doc, elem, 3, pt3);
        break;
    case Ruler:
        WriteNumberedPoint(doc, elem, 1, pt1);
        WriteNumberedPoint(doc, elem, 2, pt2);
        WriteXmlValue(doc, elem, QStringLiteral("fPixelToLen"), fPixelToLen);
        break;
    }
    parent.appendChild(elem);
}

bool VectorGraphItem::LoadFromXml(const QDomElement& elem)
{
    const int type = TypeOfElement(elem.tagName());
    if (type == 0)
        return false;
    // Only the fields of the tag's type are read; the others keep what the item held before.
    nType = type;

    switch (type) {
    case Line:
    case Arrow:
        pt1 = ReadNumberedPoint(elem, 1);
        pt2 = ReadNumberedPoint(elem, 2);
        break;
    case Rect:
    case Ellipse:
        rect = QRectF(ReadCoordinate(elem, QStringLiteral("X")), ReadCoordinate(elem, QStringLiteral("Y")),
                      ReadCoordinate(elem, QStringLiteral("W")), ReadCoordinate(elem, QStringLiteral("H")));
        break;
    case Path: {
        // Every numbered pair, however many the path has: the older form
        // with three points reads the same way.
        QPolygonF points;
        // Reading stops at the first number with neither child: X1, Y1, X2, Y2, X4, Y4 gives a
        // path of two points.
        for (int number = 1; HasNumberedPoint(elem, number); ++number)
            points << ReadNumberedPoint(elem, number);
        SetPathPoints(points);
        break;
    }
    case Text:
    case EditText:
        pt1 = ReadPoint(elem, QStringLiteral("X"), QStringLiteral("Y"));
        ReadXmlValue(elem, QStringLiteral("strText"), strText);
        break;
    case Angle:
        pt1 = ReadNumberedPoint(elem, 1);
        pt2 = ReadNumberedPoint(elem, 2);
        pt3 = ReadNumberedPoint(elem, 3);
        break;
    case Ruler:
        pt1 = ReadNumberedPoint(elem, 1);
        pt2 = ReadNumberedPoint(elem, 2);
        ReadXmlValue(elem, QStringLiteral("fPixelToLen"), fPixelToLen);
        break;
    }
    // The flag is only ever set here, never cleared, so an item loaded twice keeps it from either
    // element.
    if (elem.hasAttribute(kLocalMachine))
        bLocalMachine = true;
    return true;
}
