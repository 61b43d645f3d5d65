#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading and writing the XML parts of a package. Parts are read within the
// bounds of BoundedXml; a part that declares a document type is refused
// outright: package parts never need one, and refusing it keeps entity
// expansion and external entities out. A template's parts are held to a
// tighter element count, kMaxTemplateElements: the shipped templates hold
// some twelve thousand elements, and a part many times that, small on disk,
// would take seconds and a large share of the memory to build.
class OfficeXml
{
public:
    static constexpr int kMaxDepth = 256;
    static constexpr qint64 kMaxElements = 4 * 1000 * 1000;
    static constexpr qint64 kMaxTemplateElements = 250 * 1000;

    static bool parse(const QByteArray& data, QDomDocument* document, QString* error = nullptr,
                      qint64 maxElements = kMaxElements);
    static QByteArray serialize(const QDomDocument& document);
};
