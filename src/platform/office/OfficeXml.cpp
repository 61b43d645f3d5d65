#include "OfficeXml.h"

#include "system/BoundedXml.h"

#include <QDomDocument>

namespace {
const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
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

QByteArray OfficeXml::serialize(const QDomDocument& document)
{
    QByteArray body = document.toByteArray(-1);
    if (!body.startsWith("<?xml"))
        body.prepend(kDeclaration);
    return body;
}
