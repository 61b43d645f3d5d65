#pragma once

#include <QDomElement>
#include <QStringList>

// Small tree edits that WordprocessingML needs again and again: property
// elements whose children must stand in the schema's order, and checks on
// subtrees.
class WordXml
{
public:
    // The paragraph element, the most named of all.
    static constexpr QLatin1String kParagraph = QLatin1String("w:p");

    // Replaces parent's child of the same name, or inserts child before the
    // first child named in namesAfter (appends when there is none).
    static void setOrderedChild(QDomElement parent, const QDomElement& child, const QStringList& namesAfter);
    // The child of that name; a new empty one placed as setOrderedChild
    // would place it when there is none.
    static QDomElement ensureChild(QDomElement parent, const QString& name, const QStringList& namesAfter);
    // The property element (w:pPr, w:rPr, w:tcPr, w:trPr) that must open its
    // parent; made when missing.
    static QDomElement ensureProperties(QDomElement parent, const QString& name);
    static QDomElement element(QDomDocument document, const QString& name, const QString& value = QString());
    static bool contains(const QDomElement& root, const QString& name);
    static bool isInside(QDomNode node, const QDomNode& ancestor);
    static QString text(const QDomElement& root);

    // The property children that the schema places after name, for run
    // and cell properties.
    static QStringList runPropertiesAfter(const QString& name);
    static QStringList cellPropertiesAfter(const QString& name);
};
