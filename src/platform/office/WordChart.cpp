/*
 * Edits a DrawingML chart tree in place. It finds the relationship an inline shape's chart uses,
 * rewrites the first series' categories and values as references with caches, and removes the
 * workbook link. setFirstSeries builds each reference in two steps: dataElement finds or places
 * the c:cat or c:val element, and setReference empties it and fills it, using appendPoints for the
 * cache. Elements are looked up by the prefixed names written here, such as c:ser, c:cat and
 * a:graphic.
 */
#include "WordChart.h"

#include <QDomNodeList>

namespace {

const QString kChartUri = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");

QDomElement textElement(QDomDocument& document, const QString& name, const QString& text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    return element;
}

// A cache of points: ptCount, then one pt per text.
void appendPoints(QDomDocument& document, QDomElement cache, const QStringList& texts)
{
    // ptCount states the number of points, and each pt's idx is its position in texts, counted
    // from 0.
    QDomElement count = document.createElement(QStringLiteral("c:ptCount"));
    count.setAttribute(QStringLiteral("val"), texts.size());
    cache.appendChild(count);
    for (int i = 0; i < texts.size(); ++i) {
        QDomElement point = document.createElement(QStringLiteral("c:pt"));
        point.setAttribute(QStringLiteral("idx"), i);
        point.appendChild(textElement(document, QStringLiteral("c:v"), texts.at(i)));
        cache.appendChild(point);
    }
}

// Replaces whatever reference the data element held (c:cat or c:val) by a
// reference to the column with its cache.
void setReference(QDomDocument& document, QDomElement data, bool bNumbers, const QString& formula,
                  const QStringList& texts)
{
    // Every child goes, whether it is a literal or an older reference, so only the new reference
    // remains.
    while (!data.firstChild().isNull())
        data.removeChild(data.firstChild());
    QDomElement reference = document.createElement(bNumbers ? QStringLiteral("c:numRef") : QStringLiteral("c:strRef"));
    reference.appendChild(textElement(document, QStringLiteral("c:f"), formula));
    QDomElement cache = document.createElement(bNumbers ? QStringLiteral("c:numCache") : QStringLiteral("c:strCache"));
    // Only a number cache carries a format code; a text cache holds just its points.
    if (bNumbers)
        cache.appendChild(textElement(document, QStringLiteral("c:formatCode"), QStringLiteral("General")));
    appendPoints(document, cache, texts);
    reference.appendChild(cache);
    data.appendChild(reference);
}

// The series' data element of that name, made before the element that
// follows it in the schema when missing.
QDomElement dataElement(QDomDocument& document, QDomElement series, const QString& name, const QString& nextName)
{
    QDomElement data = series.firstChildElement(name);
    if (!data.isNull())
        return data;
    data = document.createElement(name);
    const QDomElement next = series.firstChildElement(nextName);
    // c:cat goes before c:val, and c:val before c:extLst; when that next element is absent, the
    // new one is appended last.
    return (next.isNull() ? series.appendChild(data) : series.insertBefore(data, next)).toElement();
}

} // namespace

QString WordChart::chartRelationship(const QDomElement& inlineShape)
{
    const QDomElement graphicData =
        inlineShape.firstChildElement(QStringLiteral("a:graphic")).firstChildElement(QStringLiteral("a:graphicData"));
    // A graphic of another kind, such as a picture, gives an empty id.
    if (graphicData.attribute(QStringLiteral("uri")) != kChartUri)
        return QString();
    return graphicData.firstChildElement(QStringLiteral("c:chart")).attribute(QStringLiteral("r:id"));
}

bool WordChart::setFirstSeries(QDomDocument& chart, const QStringList& names, const QStringList& values)
{
    const QDomNodeList series = chart.elementsByTagName(QStringLiteral("c:ser"));
    if (series.isEmpty())
        return false;
    // Example: three names and two values give two points and last row 3, so A2:A3 and B2:B3. With
    // no points the ranges are A2:A2 and B2:B2, and both caches are empty.
    const int nPoints = qMin(names.size(), values.size());
    // Row 1 holds the headings; an empty chart keeps a one-row range.
    const int nLastRow = qMax(nPoints + 1, 2);
    QDomElement first = series.at(0).toElement();
    setReference(chart, dataElement(chart, first, QStringLiteral("c:cat"), QStringLiteral("c:val")), false,
                 QStringLiteral("Sheet1!$A$2:$A$%1").arg(nLastRow), names.mid(0, nPoints));
    setReference(chart, dataElement(chart, first, QStringLiteral("c:val"), QStringLiteral("c:extLst")), true,
                 QStringLiteral("Sheet1!$B$2:$B$%1").arg(nLastRow), values.mid(0, nPoints));
    return true;
}

QString WordChart::dropExternalData(QDomDocument& chart)
{
    // Only a direct child of the root element is looked for and removed.
    QDomElement link = chart.documentElement().firstChildElement(QStringLiteral("c:externalData"));
    if (link.isNull())
        return QString();
    const QString id = link.attribute(QStringLiteral("r:id"));
    chart.documentElement().removeChild(link);
    return id;
}
