#pragma once

#include "OfficePackage.h"

#include <QDomDocument>
#include <QString>

// A word-processing package opened from a template as a new document: the
// main part, its relationships and the content types stay parsed while the
// document is open, every other part stays as read. The template file itself
// is never written.
//
// A template is refused, with the reason in errorString, when it is no sound
// package (see OfficePackage and OfficeXml) or inflates past
// kMaxTemplateBytes, or when a part the document needs is missing: the main
// part's relationships, its styles, or any part a relationship of the main
// part or one of its charts names.
class WordPackage
{
public:
    static constexpr qint64 kMaxTemplateBytes = qint64(64) * 1024 * 1024;

    bool open(const QString& templatePath);
    // Why the last open failed, for the user: "the part word/styles.xml is
    // missing".
    QString errorString() const { return m_errorString; }
    // False, logged, when a part would not be well-formed XML or the file
    // cannot be written.
    bool save(const QString& path);
    void close();
    bool isOpen() const { return !m_mainName.isEmpty(); }

    QDomDocument& main() { return m_main; }
    QDomElement body() const;

    // Adds a picture part with its relationship and content type; answers the
    // relationship id. extension is "png" or "jpeg".
    QString addImage(const QByteArray& data, const QString& extension);
    // Drawing ids must be unique in the document.
    int nextDrawingId() { return ++m_lastDrawingId; }
    // Heading 1 to 3 and contents entry 1 to 3 style ids, found by the
    // styles' names; Word's built-in ids where the template has none.
    QString headingStyleId(int level) const;
    QString contentsStyleId(int level) const;
    // The part a relationship of the main part points at; empty for an
    // unknown id or an external target.
    QString mainRelatedPart(const QString& id) const;
    // Parts other than the main part, its relationships and the content
    // types, which stay parsed while the document is open.
    QByteArray part(const QString& name) const { return m_package.part(name); }
    // Parses the part `name` into `document` within the template bounds;
    // answers why it cannot ("the part word/charts/chart1.xml cannot be read
    // (...)"), empty once it is read.
    QString readPart(const QString& name, QDomDocument* document) const;
    void setPart(const QString& name, const QByteArray& data) { m_package.setPart(name, data); }
    // Puts `document` into the package as the part `name`; answers why it
    // cannot ("the part word/charts/chart1.xml would not be well-formed XML
    // (...)"), empty once it is in. The part is then left as it was.
    QString writePart(const QString& name, const QDomDocument& document);
    // Removes one relationship of a part other than the main part; answers
    // why the part's relationships cannot be written, as writePart.
    QString removeRelationship(const QString& partName, const QString& id);

    // Asks the word processor to update every field when it opens the file.
    void requestFieldUpdateOnOpen() { m_updateFieldsOnOpen = true; }

private:
    static OfficePackage::Limits templateLimits();
    bool refuse(const QString& templatePath, const QString& reason);
    bool parseRequired(const QString& name, QDomDocument* document);
    bool findsEveryMainRelatedPart();
    QString relationshipsNameOf(const QString& partName) const;
    QString relatedPart(const QDomDocument& relationships, const QString& typeSuffix, const QString& baseFolder) const;
    QString addRelationship(const QString& type, const QString& target);
    void setContentTypeOverride(const QString& partName, const QString& type);
    void ensureDefaultContentType(const QString& extension, const QString& type);
    bool readStyleNames();
    int highestDrawingId() const;
    int highestRelationshipNumber() const;
    bool writeFieldUpdateSetting();
    // writePart, with a part that cannot be written logged.
    bool writeLoggedPart(const QString& name, const QDomDocument& document);

    OfficePackage m_package {templateLimits()};
    QString m_mainName;
    QDomDocument m_main;
    QDomDocument m_mainRelationships;
    QDomDocument m_contentTypes;
    QHash<QString, QString> m_styleIdByName;
    int m_lastDrawingId = 0;
    int m_lastRelationshipNumber = 0;
    int m_imageCount = 0;
    bool m_updateFieldsOnOpen = false;
    QString m_errorString;
};
