#include "OfficeXml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {
const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}
} // namespace

bool OfficeXml::parse(const QByteArray& data, QDomDocument* document, QString* error)
{
    // The DOM is built recursively, one stack frame per level: the scan,
    // which is not, refuses what would run the stack out.
    QXmlStreamReader scan(data);
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(error, QStringLiteral("document type declarations are not accepted"));
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth)
                return fail(error, QStringLiteral("line %1: elements nest deeper than %2 levels")
                                       .arg(scan.lineNumber())
                                       .arg(kMaxDepth));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (scan.hasError())
        return fail(error, QStringLiteral("line %1: %2").arg(scan.lineNumber()).arg(scan.errorString()));
    QString message;
    int line = 0;
    if (!document->setContent(data, false, &message, &line))
        return fail(error, QStringLiteral("line %1: %2").arg(line).arg(message));
    return true;
}

QByteArray OfficeXml::serialize(const QDomDocument& document)
{
    QByteArray body = document.toByteArray(-1);
    if (!body.startsWith("<?xml"))
        body.prepend(kDeclaration);
    return body;
}
