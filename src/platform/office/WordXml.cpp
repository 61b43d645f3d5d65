/*
 * Helpers for WordprocessingML edits that must respect the schema's child order. Two ordered name
 * lists, for run and cell properties, are cut by after into the names that must follow a given
 * property, and setOrderedChild and ensureChild use such a list to place a new child. The
 * remaining helpers build simple elements and query subtrees.
 */
#include "WordXml.h"

#include <QDomDocument>

namespace {
// Schema order of w:rPr children; runPropertiesAfter returns the tail after a name,
// kCellProperties below does the same for w:tcPr.
const QStringList kRunProperties = {"w:rStyle",
                                    "w:rFonts",
                                    "w:b",
                                    "w:bCs",
                                    "w:i",
                                    "w:iCs",
                                    "w:caps",
                                    "w:smallCaps",
                                    "w:strike",
                                    "w:dstrike",
                                    "w:outline",
                                    "w:shadow",
                                    "w:emboss",
                                    "w:imprint",
                                    "w:noProof",
                                    "w:snapToGrid",
                                    "w:vanish",
                                    "w:webHidden",
                                    "w:color",
                                    "w:spacing",
                                    "w:w",
                                    "w:kern",
                                    "w:position",
                                    "w:sz",
                                    "w:szCs",
                                    "w:highlight",
                                    "w:u",
                                    "w:effect",
                                    "w:bdr",
                                    "w:shd",
                                    "w:fitText",
                                    "w:vertAlign",
                                    "w:rtl",
                                    "w:cs",
                                    "w:em",
                                    "w:lang",
                                    "w:eastAsianLayout",
                                    "w:specVanish",
                                    "w:oMath"};
const QStringList kCellProperties = {"w:cnfStyle",  "w:tcW",       "w:gridSpan",  "w:hMerge",  "w:vMerge",
                                     "w:tcBorders", "w:shd",       "w:noWrap",    "w:tcMar",   "w:textDirection",
                                     "w:tcFitText", "w:vAlign",    "w:hideMark",  "w:headers", "w:cellIns",
                                     "w:cellDel",   "w:cellMerge", "w:tcPrChange"};

QStringList after(const QStringList& order, const QString& name)
{
    // A name missing from the list has index -1 and yields the whole list, so the child goes
    // before the first listed property present.
    return order.mid(order.indexOf(name) + 1);
}
} // namespace

void WordXml::setOrderedChild(QDomElement parent, const QDomElement& child, const QStringList& namesAfter)
{
    const QDomElement existing = parent.firstChildElement(child.tagName());
    if (!existing.isNull()) {
        // The replacement takes the old child's place, so order holds without consulting
        // namesAfter; only the first same-named child is replaced.
        parent.replaceChild(child, existing);
        return;
    }
    // With w:rFonts and w:sz present, setting w:b with runPropertiesAfter("w:b") stops at w:sz,
    // which follows w:b, and lands between the two.
    for (QDomElement sibling = parent.firstChildElement(); !sibling.isNull(); sibling = sibling.nextSiblingElement()) {
        if (namesAfter.contains(sibling.tagName())) {
            parent.insertBefore(child, sibling);
            return;
        }
    }
    parent.appendChild(child);
}

QDomElement WordXml::ensureChild(QDomElement parent, const QString& name, const QStringList& namesAfter)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        // Created empty; the caller fills in attributes or children afterwards.
        child = parent.ownerDocument().createElement(name);
        setOrderedChild(parent, child, namesAfter);
    }
    return child;
}

QDomElement WordXml::ensureProperties(QDomElement parent, const QString& name)
{
    QDomElement properties = parent.firstChildElement(name);
    // An existing element is returned wherever it stands; only a newly made one is positioned.
    if (properties.isNull()) {
        properties = parent.ownerDocument().createElement(name);
        // Table-level exceptions stand before a row's own properties.
        QDomElement first = parent.firstChildElement();
        if (!first.isNull() && first.tagName() == QLatin1String("w:tblPrEx"))
            parent.insertAfter(properties, first);
        else
            parent.insertBefore(properties, parent.firstChild());
    }
    return properties;
}

QDomElement WordXml::element(QDomDocument document, const QString& name, const QString& value)
{
    QDomElement result = document.createElement(name);
    // A null value omits w:val, so element(document, "w:b") gives a bare flag element.
    if (!value.isNull())
        result.setAttribute(QStringLiteral("w:val"), value);
    return result;
}

bool WordXml::contains(const QDomElement& root, const QString& name)
{
    // Searches descendants only; root itself is never matched.
    return !root.elementsByTagName(name).isEmpty();
}

bool WordXml::isInside(QDomNode node, const QDomNode& ancestor)
{
    // A node counts as inside itself.
    for (; !node.isNull(); node = node.parentNode()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

QString WordXml::text(const QDomElement& root)
{
    QString result;
    // Joined in document order; tabs, breaks and other non-w:t content add nothing.
    const QDomNodeList texts = root.elementsByTagName(QStringLiteral("w:t"));
    for (int i = 0; i < texts.size(); ++i)
        result += texts.at(i).toElement().text();
    return result;
}

QStringList WordXml::runPropertiesAfter(const QString& name)
{
    return after(kRunProperties, name);
}

QStringList WordXml::cellPropertiesAfter(const QString& name)
{
    return after(kCellProperties, name);
}
