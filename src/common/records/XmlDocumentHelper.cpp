#include "records/XmlDocumentHelper.h"

#include <QDebug>
#include <QDomNodeList>

bool ReadXmlElement(const QDomElement& parent, const QString& tag, QDomElement& out)
{
    const QDomNodeList found = parent.elementsByTagName(tag);
    if (found.isEmpty())
        return false;
    out = found.item(0).toElement();
    return true;
}

void CreateXmlDocument(QDomDocument& doc, QDomElement& root, const QString& name)
{
    AppendXmlDeclaration(doc, QStringLiteral("UTF-8"));
    root = doc.createElement(name);
    doc.appendChild(root);
}

const BoundedXml::Bounds& RecordTextBounds()
{
    static const BoundedXml::Bounds bounds = [] {
        BoundedXml::Bounds record;
        record.maxSize = 4 * 1024 * 1024;
        record.maxNodes = 400 * 1000;
        return record;
    }();
    return bounds;
}

QDomElement RecordTextRoot(const QString& text)
{
    QDomDocument doc;
    BoundedXml::parse(text, &doc, nullptr, RecordTextBounds());
    return doc.documentElement();
}

bool IsRefusedRecordText(const QString& text, const QString& record, const QString& file, QString* message)
{
    QString reason;
    if (BoundedXml::withinBounds(text, RecordTextBounds(), &reason))
        return false;
    *message = QStringLiteral("%1 of %2 refused: %3").arg(record, file, reason);
    qWarning().noquote() << *message;
    return true;
}
