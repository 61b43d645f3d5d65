/*
 * Opens a word-processing template as a new document: it checks that the parts the document needs
 * are present, then keeps the main part, its relationships and the content types parsed as DOM
 * documents until save writes them back. open runs a fixed sequence: read the archive, parse the
 * content types and package relationships, find the main part through its officeDocument
 * relationship, parse it and its relationships, check every part they name, retype the main part
 * as a document, read the style names and seed the drawing and relationship counters. Any failure
 * goes through refuse, which closes the package so isOpen is false. Later edits change the parsed
 * documents, and save serializes them only after the optional settings part, so the relationship
 * and override that part may add are included.
 */
#include "WordPackage.h"

#include "OfficeXml.h"
#include "WordXml.h"

#include <QFileInfo>
#include <QtDebug>

namespace {
// Part names here have no leading slash; setContentTypeOverride adds one for the PartName
// attribute.
const QString kContentTypesName = QStringLiteral("[Content_Types].xml");
// Prefix of every type addRelationship writes: "image" becomes this namespace followed by
// "/image".
const QString kOfficeRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kTemplateMainType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const QString kDocumentMainType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString kSettingsType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");

// Settings children that come after updateFields in the schema's sequence;
// Word refuses a settings part whose children are out of order.
const QStringList kSettingsAfterUpdateFields = {"w:hdrShapeDefaults",
                                                "w:footnotePr",
                                                "w:endnotePr",
                                                "w:compat",
                                                "w:docVars",
                                                "w:rsids",
                                                "m:mathPr",
                                                "w:attachedSchema",
                                                "w:themeFontLang",
                                                "w:clrSchemeMapping",
                                                "w:doNotIncludeSubdocsInStats",
                                                "w:doNotAutoCompressPictures",
                                                "w:forceUpgrade",
                                                "w:captions",
                                                "w:readModeInkLockDown",
                                                "w:smartTagType",
                                                "sl:schemaLibrary",
                                                "w:shapeDefaults",
                                                "w:doNotEmbedSmartTags",
                                                "w:decimalSymbol",
                                                "w:listSeparator"};

// "word/document.xml" gives "word/"; a name without a slash gives an empty string, so its relative
// targets resolve at the package root.
QString folderOf(const QString& partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash + 1);
}

// Why the part `name` cannot be read into `document`; empty once it is.
QString partFailure(const OfficePackage& package, const QString& name, QDomDocument* document)
{
    QString error;
    // Containment is checked first so that a missing part gets its own message rather than a parse
    // error.
    if (!package.contains(name))
        return QStringLiteral("the part %1 is missing").arg(name);
    if (!OfficeXml::parse(package.part(name), document, &error, OfficeXml::kTemplatePart))
        return QStringLiteral("the part %1 cannot be read (%2)").arg(name, error);
    return QString();
}

// Same check as partFailure, but the reason is only logged; used where a failure need not reach
// errorString.
bool parsePart(const OfficePackage& package, const QString& name, QDomDocument* document)
{
    const QString failure = partFailure(package, name, document);
    if (!failure.isEmpty())
        qWarning().noquote() << "Package:" << failure;
    return failure.isEmpty();
}
} // namespace

bool WordPackage::open(const QString& templatePath)
{
    // Starting from a closed state means a second open never mixes the previous template's parts,
    // names or counters into this one.
    close();
    m_errorString.clear();
    if (!m_package.read(templatePath))
        return refuse(templatePath, m_package.errorString());
    // The package relationships only lead to the main part and are not kept.
    QDomDocument packageRelationships;
    if (!parseRequired(kContentTypesName, &m_contentTypes) ||
        !parseRequired(QStringLiteral("_rels/.rels"), &packageRelationships))
        return refuse(templatePath, m_errorString);
    // An empty base folder, because package-level targets resolve from the root.
    const QString mainName = relatedPart(packageRelationships, QStringLiteral("/officeDocument"), QString());
    if (mainName.isEmpty())
        return refuse(templatePath, QStringLiteral("it names no main document"));
    // A main part without its own relationships part is refused, since images, styles and settings
    // are all reached through it.
    if (!parseRequired(mainName, &m_main) || !parseRequired(relationshipsNameOf(mainName), &m_mainRelationships))
        return refuse(templatePath, m_errorString);
    if (body().isNull())
        return refuse(templatePath, QStringLiteral("its main document %1 has no body").arg(mainName));
    // Set only after the body check; isOpen depends on it, and findsEveryMainRelatedPart and
    // readStyleNames resolve targets from its folder.
    m_mainName = mainName;
    if (!findsEveryMainRelatedPart())
        return refuse(templatePath, m_errorString);
    // A new document made from a template is a document, not a template.
    setContentTypeOverride(m_mainName, kDocumentMainType);
    if (!readStyleNames())
        return refuse(templatePath, m_errorString);
    // Counters start at the template's highest values so new ids follow them: with rId1 to rId7
    // present, the first addRelationship answers rId8.
    m_lastDrawingId = highestDrawingId();
    m_lastRelationshipNumber = highestRelationshipNumber();
    return true;
}

// Only the total inflated size is bounded here; every other limit keeps its OfficePackage::Limits
// default.
OfficePackage::Limits WordPackage::templateLimits()
{
    OfficePackage::Limits limits;
    limits.maxTotalBytes = kMaxTemplateBytes;
    return limits;
}

// close runs before the reason is stored because close leaves m_errorString alone; answers false
// so open can return it directly.
bool WordPackage::refuse(const QString& templatePath, const QString& reason)
{
    close();
    m_errorString = reason;
    qWarning().noquote() << "Template" << templatePath << "refused:" << reason;
    return false;
}

// Unlike parseRequired, this leaves errorString untouched, so reading optional parts later cannot
// change the reason of the last open.
QString WordPackage::readPart(const QString& name, QDomDocument* document) const
{
    return partFailure(m_package, name, document);
}

// The reason lands in m_errorString, empty on success, so open can pass it straight to refuse.
bool WordPackage::parseRequired(const QString& name, QDomDocument* document)
{
    m_errorString = partFailure(m_package, name, document);
    return m_errorString.isEmpty();
}

bool WordPackage::findsEveryMainRelatedPart()
{
    // A word processor refuses a document whose relationships point at
    // nothing, so a part the template names but lacks is not made up.
    bool hasStyles = false;
    for (QDomElement relation = m_mainRelationships.documentElement().firstChildElement(QStringLiteral("Relationship"));
         !relation.isNull(); relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
        // External targets are links outside the package, not parts to look for.
        if (relation.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
            continue;
        const QString part =
            OfficePackage::resolvedTarget(folderOf(m_mainName), relation.attribute(QStringLiteral("Target")));
        if (!m_package.contains(part)) {
            m_errorString = QStringLiteral("the part %1 is missing").arg(part);
            return false;
        }
        // Styles are recognised by the relationship type ending in "/styles"; at least one is
        // required, because readStyleNames reads from it.
        hasStyles = hasStyles || relation.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/styles"));
    }
    if (!hasStyles) {
        m_errorString = QStringLiteral("it has no styles part");
        return false;
    }
    // Charts are matched by the literal prefixed name "c:chart" and reached through their r:id on
    // the main part's relationships.
    const QDomNodeList charts = m_main.elementsByTagName(QStringLiteral("c:chart"));
    for (int i = 0; i < charts.size(); ++i) {
        const QString id = charts.at(i).toElement().attribute(QStringLiteral("r:id"));
        // The loop above already proved every internal target exists, so only an id with no
        // internal relationship can fail here.
        if (mainRelatedPart(id).isEmpty()) {
            m_errorString = QStringLiteral("the part of its chart %1 is missing").arg(id);
            return false;
        }
    }
    return true;
}

// m_errorString is kept, so the reason of a refused open stays readable after this runs; clearing
// m_mainName makes isOpen false.
void WordPackage::close()
{
    m_package.clear();
    m_mainName.clear();
    m_main.clear();
    m_mainRelationships.clear();
    m_contentTypes.clear();
    m_styleIdByName.clear();
    m_lastDrawingId = 0;
    m_lastRelationshipNumber = 0;
    m_imageCount = 0;
    m_updateFieldsOnOpen = false;
}

QDomElement WordPackage::body() const
{
    // A null element when the root has no child named literally "w:body"; open refuses such a
    // template.
    return m_main.documentElement().firstChildElement(QStringLiteral("w:body"));
}

bool WordPackage::save(const QString& path)
{
    if (!isOpen())
        return false;
    // The settings part goes first because writing it may add a relationship and a content-type
    // override to the documents written below.
    if (m_updateFieldsOnOpen && !writeFieldUpdateSetting())
        return false;
    // The chain stops at the first failure, so the file is written only when every part
    // serialized; parts already set stay in the package.
    return writeLoggedPart(m_mainName, m_main) &&
           writeLoggedPart(relationshipsNameOf(m_mainName), m_mainRelationships) &&
           writeLoggedPart(kContentTypesName, m_contentTypes) && m_package.write(path);
}

QString WordPackage::writePart(const QString& name, const QDomDocument& document)
{
    QByteArray data;
    QString error;
    // Serialization happens before setPart, so a document that would be malformed never replaces
    // the part already in the package.
    if (!OfficeXml::serialize(document, &data, &error))
        return QStringLiteral("the part %1 would not be well-formed XML (%2)").arg(name, error);
    m_package.setPart(name, data);
    return QString();
}

bool WordPackage::writeLoggedPart(const QString& name, const QDomDocument& document)
{
    const QString failure = writePart(name, document);
    if (!failure.isEmpty())
        qWarning().noquote() << "Package:" << failure;
    return failure.isEmpty();
}

QString WordPackage::relationshipsNameOf(const QString& partName) const
{
    // "word/document.xml" gives "word/_rels/document.xml.rels"; a name without a folder gives
    // "_rels/<name>.rels".
    return folderOf(partName) + QStringLiteral("_rels/") + QFileInfo(partName).fileName() + QStringLiteral(".rels");
}

// Answers the first internal relationship whose type ends with typeSuffix, resolved against
// baseFolder, or an empty string when none does.
QString WordPackage::relatedPart(const QDomDocument& relationships, const QString& typeSuffix,
                                 const QString& baseFolder) const
{
    for (QDomElement relation = relationships.documentElement().firstChildElement(QStringLiteral("Relationship"));
         !relation.isNull(); relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
        if (relation.attribute(QStringLiteral("Type")).endsWith(typeSuffix) &&
            relation.attribute(QStringLiteral("TargetMode")) != QLatin1String("External")) {
            return OfficePackage::resolvedTarget(baseFolder, relation.attribute(QStringLiteral("Target")));
        }
    }
    return QString();
}

QString WordPackage::mainRelatedPart(const QString& id) const
{
    // The first internal relationship with the id wins; targets resolve from the main part's
    // folder.
    for (QDomElement relation = m_mainRelationships.documentElement().firstChildElement(QStringLiteral("Relationship"));
         !relation.isNull(); relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
        if (relation.attribute(QStringLiteral("Id")) != id ||
            relation.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
            continue;
        return OfficePackage::resolvedTarget(folderOf(m_mainName), relation.attribute(QStringLiteral("Target")));
    }
    return QString();
}

// Answers empty when the part has no relationships part, when that part cannot be parsed (logged),
// or when no relationship carries the id; only a failing write is reported. The main part is
// excluded because its parsed relationships are written at save and would replace this change.
QString WordPackage::removeRelationship(const QString& partName, const QString& id)
{
    const QString relationshipsName = relationshipsNameOf(partName);
    QDomDocument relationships;
    if (!m_package.contains(relationshipsName) || !parsePart(m_package, relationshipsName, &relationships))
        return QString();
    QDomElement root = relationships.documentElement();
    for (QDomElement relation = root.firstChildElement(QStringLiteral("Relationship")); !relation.isNull();
         relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
        if (relation.attribute(QStringLiteral("Id")) == id) {
            root.removeChild(relation);
            return writePart(relationshipsName, relationships);
        }
    }
    return QString();
}

int WordPackage::highestRelationshipNumber() const
{
    int highest = 0;
    const QDomElement root = m_mainRelationships.documentElement();
    for (QDomElement relation = root.firstChildElement(QStringLiteral("Relationship")); !relation.isNull();
         relation = relation.nextSiblingElement(QStringLiteral("Relationship"))) {
        const QString id = relation.attribute(QStringLiteral("Id"));
        // Only ids of the form rId followed by a number count; with rId3, rId12 and image1 the
        // answer is 12, and "rIdx" counts as 0.
        if (id.startsWith(QLatin1String("rId")))
            highest = qMax(highest, id.mid(3).toInt());
    }
    return highest;
}

QString WordPackage::addRelationship(const QString& type, const QString& target)
{
    // The counter is raised before use, so each id follows the highest one seen or issued.
    const QString id = QStringLiteral("rId%1").arg(++m_lastRelationshipNumber);
    QDomElement relation = m_mainRelationships.createElement(QStringLiteral("Relationship"));
    relation.setAttribute(QStringLiteral("Id"), id);
    relation.setAttribute(QStringLiteral("Type"), kOfficeRelationships + QLatin1Char('/') + type);
    // The target stays relative to the main part's folder, as "media/report_image1.png" from
    // addImage.
    relation.setAttribute(QStringLiteral("Target"), target);
    m_mainRelationships.documentElement().appendChild(relation);
    return id;
}

void WordPackage::setContentTypeOverride(const QString& partName, const QString& type)
{
    QDomElement root = m_contentTypes.documentElement();
    const QString partPath = QLatin1Char('/') + partName;
    // PartName is compared case-insensitively with a leading slash: "word/document.xml" matches
    // "/word/document.xml". An existing override is retyped, otherwise a new one is appended.
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Override")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("Override"))) {
        if (entry.attribute(QStringLiteral("PartName")).compare(partPath, Qt::CaseInsensitive) == 0) {
            entry.setAttribute(QStringLiteral("ContentType"), type);
            return;
        }
    }
    QDomElement entry = m_contentTypes.createElement(QStringLiteral("Override"));
    entry.setAttribute(QStringLiteral("PartName"), partPath);
    entry.setAttribute(QStringLiteral("ContentType"), type);
    root.appendChild(entry);
}

// Nothing changes when a Default for the extension exists in any case; otherwise the content type
// becomes "image/" plus type, as "image/jpeg" for "jpeg".
void WordPackage::ensureDefaultContentType(const QString& extension, const QString& type)
{
    QDomElement root = m_contentTypes.documentElement();
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Default")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("Default"))) {
        if (entry.attribute(QStringLiteral("Extension")).compare(extension, Qt::CaseInsensitive) == 0)
            return;
    }
    QDomElement entry = m_contentTypes.createElement(QStringLiteral("Default"));
    entry.setAttribute(QStringLiteral("Extension"), extension);
    entry.setAttribute(QStringLiteral("ContentType"), QStringLiteral("image/") + type);
    // Defaults stand before overrides by convention.
    root.insertBefore(entry, root.firstChildElement(QStringLiteral("Override")));
}

QString WordPackage::addImage(const QByteArray& data, const QString& extension)
{
    // m_imageCount is kept across calls and reset only by close; names the template already holds
    // are skipped, so with report_image1.png present the first picture becomes report_image2.png.
    QString name;
    do {
        name = QStringLiteral("media/report_image%1.%2").arg(++m_imageCount).arg(extension);
    } while (m_package.contains(folderOf(m_mainName) + name));
    // The part sits in the main part's folder, while the relationship target below stays relative
    // to it.
    m_package.setPart(folderOf(m_mainName) + name, data);
    ensureDefaultContentType(extension, extension);
    return addRelationship(QStringLiteral("image"), name);
}

bool WordPackage::readStyleNames()
{
    // findsEveryMainRelatedPart already required a styles relationship, so the name found here is
    // not empty.
    const QString stylesName = relatedPart(m_mainRelationships, QStringLiteral("/styles"), folderOf(m_mainName));
    QDomDocument styles;
    if (!parseRequired(stylesName, &styles))
        return false;
    for (QDomElement style = styles.documentElement().firstChildElement(QStringLiteral("w:style")); !style.isNull();
         style = style.nextSiblingElement(QStringLiteral("w:style"))) {
        // Names are lowercased so "Heading 1" and "heading 1" give the same key; a style without a
        // name is stored under an empty key, and a later style with the same name replaces an
        // earlier one.
        const QString name = style.firstChildElement(QStringLiteral("w:name")).attribute(QStringLiteral("w:val"));
        m_styleIdByName.insert(name.toLower(), style.attribute(QStringLiteral("w:styleId")));
    }
    return true;
}

QString WordPackage::headingStyleId(int level) const
{
    // A template style named "Heading 2" with id H2 answers H2; without such a style the answer is
    // "Heading2".
    return m_styleIdByName.value(QStringLiteral("heading %1").arg(level), QStringLiteral("Heading%1").arg(level));
}

QString WordPackage::contentsStyleId(int level) const
{
    return m_styleIdByName.value(QStringLiteral("toc %1").arg(level), QStringLiteral("TOC%1").arg(level));
}

// Only the main part is scanned; a non-numeric id counts as 0.
int WordPackage::highestDrawingId() const
{
    int highest = 0;
    const QDomNodeList properties = m_main.elementsByTagName(QStringLiteral("wp:docPr"));
    for (int i = 0; i < properties.size(); ++i)
        highest = qMax(highest, properties.at(i).toElement().attribute(QStringLiteral("id")).toInt());
    return highest;
}

bool WordPackage::writeFieldUpdateSetting()
{
    // Without a settings relationship, a settings.xml is made beside the main part, bound to the
    // same w namespace as the main part's root, and given a relationship and content-type
    // override. An existing settings part that cannot be parsed makes save fail.
    QString settingsName = relatedPart(m_mainRelationships, QStringLiteral("/settings"), folderOf(m_mainName));
    QDomDocument settings;
    if (settingsName.isEmpty()) {
        settingsName = folderOf(m_mainName) + QStringLiteral("settings.xml");
        settings.setContent(QStringLiteral("<w:settings xmlns:w=\"%1\"/>")
                                .arg(m_main.documentElement().attribute(QStringLiteral("xmlns:w"))));
        addRelationship(QStringLiteral("settings"), QStringLiteral("settings.xml"));
        setContentTypeOverride(settingsName, kSettingsType);
    } else if (!parsePart(m_package, settingsName, &settings)) {
        return false;
    }
    QDomElement update = settings.createElement(QStringLiteral("w:updateFields"));
    update.setAttribute(QStringLiteral("w:val"), QStringLiteral("true"));
    // The update element is placed ahead of the settings children listed in
    // kSettingsAfterUpdateFields, keeping the order the schema needs.
    WordXml::setOrderedChild(settings.documentElement(), update, kSettingsAfterUpdateFields);
    return writeLoggedPart(settingsName, settings);
}
