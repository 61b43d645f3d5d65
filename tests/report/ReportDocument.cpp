/*
 * Reads a saved .docx back for the report tests. open loads the package and hands its body to
 * m_story, which every later table, row, cell and bookmark lookup goes through. It also parses
 * word/charts/chart1.xml once and keeps the category and value texts of the first series. The
 * lookups only read the XML, and open must succeed before any of them is called.
 */
#include "ReportDocument.h"

#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/WordXml.h"

#include <QDomDocument>
#include <QDomNodeList>

namespace {

// Collects the c:v text of every c:pt below data, in document order. A null element yields an
// empty list, so a chart without points gives no categories or values.
QStringList pointTexts(const QDomElement& data)
{
    QStringList texts;
    const QDomNodeList points = data.elementsByTagName(QStringLiteral("c:pt"));
    for (int i = 0; i < points.size(); ++i)
        texts << points.at(i).firstChildElement(QStringLiteral("c:v")).text();
    return texts;
}

// The node after node in document order, children first.
QDomNode following(QDomNode node)
{
    // A node with no children climbs until an ancestor has a next sibling. Past the document's
    // last node the climb reaches a null parent and returns a null node, which ends bookmarkText's
    // walk.
    if (node.hasChildNodes())
        return node.firstChild();
    while (!node.isNull() && node.nextSibling().isNull())
        node = node.parentNode();
    return node.isNull() ? node : node.nextSibling();
}

} // namespace

bool ReportDocument::open(const QString& path)
{
    if (!m_package.open(path))
        return false;
    m_story.reset(m_package.body());
    // The chart is read through a second package opened on the same path. A report without
    // chart1.xml makes open fail even though the body loaded.
    OfficePackage package;
    QDomDocument chart;
    if (!package.read(path) || !OfficeXml::parse(package.part(QStringLiteral("word/charts/chart1.xml")), &chart))
        return false;
    // Only the first c:ser counts; without one the element is null and both lists come out empty.
    const QDomElement series = chart.elementsByTagName(QStringLiteral("c:ser")).at(0).toElement();
    m_categories = pointTexts(series.firstChildElement(QStringLiteral("c:cat")));
    m_values = pointTexts(series.firstChildElement(QStringLiteral("c:val")));
    return true;
}

int ReportDocument::rowCount(int table)
{
    return m_story.table(table).elementsByTagName(QStringLiteral("w:tr")).size();
}

QString ReportDocument::cellText(int table, int row, int column)
{
    return WordXml::text(m_story.cell(table, row, column));
}

QStringList ReportDocument::cellLines(int table, int row, int column)
{
    QStringList lines;
    const QDomElement cell = m_story.cell(table, row, column);
    for (QDomElement p = cell.firstChildElement(QStringLiteral("w:p")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("w:p")))
        lines << WordXml::text(p);
    return lines;
}

int ReportDocument::cellCount(int table, int row)
{
    return m_story.row(table, row).elementsByTagName(QStringLiteral("w:tc")).size();
}

QString ReportDocument::bookmarkText(const QString& name)
{
    QDomElement start;
    QDomElement end;
    if (!m_story.bookmark(name, &start, &end))
        return QStringLiteral("<no bookmark>");
    QString text;
    // Walks document order from the bookmark start up to, but not including, the end marker,
    // joining every w:t text in between; if end is never met, the walk runs to the document's end.
    for (QDomNode node = start; !node.isNull() && node != end; node = following(node)) {
        if (node.isElement() && node.toElement().tagName() == QLatin1String("w:t"))
            text += node.toElement().text();
    }
    return text;
}

int ReportDocument::pictureCount(int table, int row, int column)
{
    return m_story.cell(table, row, column).elementsByTagName(QStringLiteral("wp:inline")).size();
}

QList<QByteArray> ReportDocument::cellPictures(int table, int row, int column)
{
    QList<QByteArray> pictures;
    const QDomNodeList blips = m_story.cell(table, row, column).elementsByTagName(QStringLiteral("a:blip"));
    for (int i = 0; i < blips.size(); ++i)
        pictures << m_package.part(
            m_package.mainRelatedPart(blips.at(i).toElement().attribute(QStringLiteral("r:embed"))));
    return pictures;
}

double ReportDocument::rowHeight(int table, int row)
{
    const QDomElement height = m_story.row(table, row)
                                   .firstChildElement(QStringLiteral("w:trPr"))
                                   .firstChildElement(QStringLiteral("w:trHeight"));
    // w:trHeight holds twentieths of a point, so 360 becomes 18 points. A row without trPr or
    // trHeight gives 0.
    return height.isNull() ? 0 : height.attribute(QStringLiteral("w:val")).toDouble() / 20;
}

bool ReportDocument::pageBreakBefore(int table)
{
    // A table that comes first in its parent has no previous sibling; the null element's empty tag
    // name makes the result false.
    const QDomElement paragraph = m_story.table(table).previousSiblingElement();
    return paragraph.tagName() == QLatin1String("w:p") && !paragraph.firstChildElement(QStringLiteral("w:pPr"))
                                                               .firstChildElement(QStringLiteral("w:pageBreakBefore"))
                                                               .isNull();
}

QString ReportDocument::cellFill(int table, int row, int column)
{
    // Any missing step gives a null element, and the attribute lookup on it returns an empty
    // string.
    return m_story.cell(table, row, column)
        .firstChildElement(QStringLiteral("w:tcPr"))
        .firstChildElement(QStringLiteral("w:shd"))
        .attribute(QStringLiteral("w:fill"));
}
