/*
 * Opens the package with OfficePackage, parses every .xml and .rels part with OfficeXml, then
 * checks the parsed parts in turn. [Content_Types].xml must give each part a type, and each
 * internal relationship must resolve to a part in the package. The officeDocument relation of the
 * root relationships part names the main part, whose type is compared. Problems are gathered as
 * text; only an unreadable package or missing content types end the check early.
 */
#include "OoxmlCheck.h"

#include "office/OfficePackage.h"
#include "office/OfficeXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>

const QString OoxmlCheck::kWordDocument =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString OoxmlCheck::kSpreadsheet =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");

namespace {
const QString kContentTypes = QStringLiteral("[Content_Types].xml");

// Maps part names to content types from [Content_Types].xml: Default entries by file extension and
// Override entries by part name. Both keys are lowercased so that lookups ignore case.
class ContentTypes
{
public:
    explicit ContentTypes(const QDomDocument& document)
    {
        const QDomElement root = document.documentElement();
        for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            const QString type = entry.attribute(QStringLiteral("ContentType"));
            if (entry.tagName() == QLatin1String("Default"))
                m_defaults.insert(entry.attribute(QStringLiteral("Extension")).toLower(), type);
            else if (entry.tagName() == QLatin1String("Override"))
                m_overrides.insert(entry.attribute(QStringLiteral("PartName")).toLower(), type);
        }
    }
    // An Override wins over the Default for the suffix. For example, "word/document.xml" looks up
    // "/word/document.xml" first, then "xml".
    QString of(const QString& part) const
    {
        // Override keys carry a leading '/', which package part names here lack.
        const QString overridden = m_overrides.value(QLatin1Char('/') + part.toLower());
        return overridden.isEmpty() ? m_defaults.value(QFileInfo(part).suffix().toLower()) : overridden;
    }

private:
    QHash<QString, QString> m_defaults;
    QHash<QString, QString> m_overrides;
};

// The folder whose parts a relationship part speaks for: "word/_rels/x.rels"
// speaks for "word/".
QString sourceFolderOf(const QString& relationshipsPart)
{
    // "_rels/.rels" gives an empty folder, the package root, since "_rels/" starts at index 0.
    QString folder = relationshipsPart.left(relationshipsPart.lastIndexOf(QLatin1String("_rels/")));
    return folder;
}

// A target starting with '/' is taken from the package root; otherwise it is relative to the
// source folder, with cleanPath folding "..". For example, "word/" with "../customXml/item1.xml"
// gives "customXml/item1.xml".
QString resolve(const QString& folder, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QDir::cleanPath(folder + target);
}
} // namespace

QStringList OoxmlCheck::problems(const QString& path, const QString& mainContentType)
{
    OfficePackage package;
    if (!package.read(path))
        return {QStringLiteral("package cannot be read")};
    QStringList found;
    QHash<QString, QDomDocument> xmlParts;
    for (const QString& name : package.partNames()) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix != QLatin1String("xml") && suffix != QLatin1String("rels"))
            continue;
        // Parts that fail to parse are reported and left out of xmlParts, so their relationships
        // go unchecked.
        QDomDocument document;
        QString error;
        if (OfficeXml::parse(package.part(name), &document, &error))
            xmlParts.insert(name, document);
        else
            found << QStringLiteral("%1 does not parse: %2").arg(name, error);
    }
    // Without the content types no part's type can be checked, so the check stops here.
    if (!xmlParts.contains(kContentTypes))
        return found << QStringLiteral("no content types");
    const ContentTypes types(xmlParts.value(kContentTypes));
    for (const QString& name : package.partNames()) {
        // The content types part itself needs no entry.
        if (name != kContentTypes && types.of(name).isEmpty())
            found << QStringLiteral("%1 has no content type").arg(name);
    }
    QString mainPart;
    for (auto it = xmlParts.cbegin(); it != xmlParts.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".rels")))
            continue;
        const QDomElement root = it.value().documentElement();
        for (QDomElement relation = root.firstChildElement(QStringLiteral("Relationship")); !relation.isNull();
             relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
            // External targets, such as hyperlinks, lie outside the package.
            if (relation.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            const QString target = resolve(sourceFolderOf(it.key()), relation.attribute(QStringLiteral("Target")));
            if (!package.contains(target))
                found << QStringLiteral("%1 points at missing %2").arg(it.key(), target);
            // Only the root relationships part names the main part; if it lists several
            // officeDocument relations, the last one counts.
            if (it.key() == QLatin1String("_rels/.rels") &&
                relation.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
                mainPart = target;
        }
    }
    // A missing main part and a wrong type are each one problem; an empty list means every check
    // passed.
    if (mainPart.isEmpty())
        found << QStringLiteral("no main part");
    else if (types.of(mainPart) != mainContentType)
        found << QStringLiteral("main part %1 has content type %2").arg(mainPart, types.of(mainPart));
    return found;
}
