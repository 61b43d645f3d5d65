#include "OfficeXml.h"

#include "system/BoundedXml.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");

// The document's text under a declaration that names UTF-8: a part read in
// another encoding keeps the declaration it was read with, which the bytes
// written would belie.
QString utf8Declared(QString text)
{
    if (!text.startsWith(QLatin1String("<?xml")))
        return kDeclaration + text;
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch named = encoding.match(text.left(qMax(0, text.indexOf(QLatin1String("?>")))));
    if (named.hasMatch())
        text.replace(named.capturedStart(1), named.capturedLength(1), QStringLiteral("UTF-8"));
    return text;
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}
} // namespace

bool OfficeXml::parse(const QByteArray& data, QDomDocument* document, QString* error, const PartBounds& partBounds)
{
    BoundedXml::Bounds bounds;
    bounds.maxDepth = kMaxDepth;
    bounds.maxNodes = partBounds.maxNodes;
    bounds.maxSize = partBounds.maxSize;
    bounds.acceptDocumentType = false;
    return BoundedXml::parse(data, document, error, bounds);
}

bool OfficeXml::serialize(const QDomDocument& document, QByteArray* data, QString* error)
{
    const QByteArray body = utf8Declared(document.toString(-1)).toUtf8();
    // The tree takes characters, in values and texts, that no XML may hold.
    QXmlStreamReader check(body);
    while (!check.atEnd())
        check.readNext();
    if (check.hasError())
        return fail(error, QStringLiteral("line %1: %2").arg(check.lineNumber()).arg(check.errorString()));
    *data = body;
    return true;
}
