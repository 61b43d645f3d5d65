#include "BoundedXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

enum class Scan { Within, Refused, Malformed };

// One pass of the stream reader, which keeps no stack of its own per level
// and stops at the first bound broken.
template <class Input> Scan scan(const Input& input, const BoundedXml::Bounds& bounds, QString* error)
{
    if (input.size() > bounds.maxSize) {
        fail(error, QStringLiteral("it is larger than %1 bytes").arg(bounds.maxSize));
        return Scan::Refused;
    }
    QXmlStreamReader reader(input);
    int depth = 0;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!bounds.acceptDocumentType || !reader.entityDeclarations().isEmpty()) {
                fail(error, QStringLiteral("document type declarations are not accepted"));
                return Scan::Refused;
            }
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > bounds.maxDepth) {
                fail(error, QStringLiteral("line %1: elements nest deeper than %2 levels")
                                .arg(reader.lineNumber())
                                .arg(bounds.maxDepth));
                return Scan::Refused;
            }
            if (++elements > bounds.maxElements) {
                fail(error, QStringLiteral("line %1: it holds more than %2 elements")
                                .arg(reader.lineNumber())
                                .arg(bounds.maxElements));
                return Scan::Refused;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        fail(error, QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
        return Scan::Malformed;
    }
    return Scan::Within;
}

template <class Input>
bool parseBounded(const Input& input, QDomDocument* document, QString* error, const BoundedXml::Bounds& bounds)
{
    if (scan(input, bounds, error) != Scan::Within)
        return false;
    QDomDocument built;
    QString message;
    int line = 0;
    if (!built.setContent(input, false, &message, &line))
        return fail(error, QStringLiteral("line %1: %2").arg(line).arg(message));
    *document = built;
    return true;
}
} // namespace

bool BoundedXml::parse(const QByteArray& data, QDomDocument* document, QString* error, const Bounds& bounds)
{
    return parseBounded(data, document, error, bounds);
}

bool BoundedXml::parse(const QString& text, QDomDocument* document, QString* error, const Bounds& bounds)
{
    return parseBounded(text, document, error, bounds);
}

bool BoundedXml::parseFile(const QString& path, QDomDocument* document, QString* error, const Bounds& bounds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("it cannot be opened: %1").arg(file.errorString()));
    // One byte past the bound is enough to tell a file that is too large.
    const QByteArray data = file.read(bounds.maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    return parse(data, document, error, bounds);
}

bool BoundedXml::withinBounds(const QString& text, const Bounds& bounds, QString* error)
{
    return scan(text, bounds, error) != Scan::Refused;
}
