#include "records/XmlDocumentHelper.h"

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
