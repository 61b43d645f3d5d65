#include "OfficeXml.h"

#include "system/BoundedXml.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {
// What a text stream in UTF-8 writes a document under.
const QByteArray kStreamDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

// The declaration a part is written under: UTF-8, standalone as the part
// said, and "yes", as the word processor writes it, for a part that said
// nothing at all.
QByteArray declarationOf(const QDomDocument& document)
{
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction() || first.nodeName() != QLatin1String("xml"))
        return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    static const QRegularExpression standalone(QStringLiteral("\\bstandalone\\s*=\\s*[\"'](yes|no)[\"']"));
    const QString said = standalone.match(first.toProcessingInstruction().data()).captured(1);
    if (said.isEmpty())
        return kStreamDeclaration;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"%1\"?>\n").arg(said).toLatin1();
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
    // Written as the encoding the declaration names, a part in another than
    // UTF-8 would have each character that encoding lacks written as a
    // reference, and the two halves of a pair beyond U+FFFF as two such,
    // which no XML may hold. Written through a stream in UTF-8, every
    // character stands as it is, under a declaration naming UTF-8.
    QByteArray body;
    {
        QTextStream stream(&body, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        document.save(stream, -1, QDomNode::EncodingFromTextStream);
    }
    if (body.startsWith(kStreamDeclaration))
        body.replace(0, kStreamDeclaration.size(), declarationOf(document));
    // The tree takes characters, in values and texts, that no XML may hold.
    QXmlStreamReader check(body);
    while (!check.atEnd())
        check.readNext();
    if (check.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(check.lineNumber()).arg(check.errorString());
        return false;
    }
    *data = body;
    return true;
}
