#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading and writing the XML parts of a package. A part that declares a
// document type is refused outright: package parts never need one, and
// refusing it keeps entity expansion and external entities out. So is a part
// whose elements nest deeper than kMaxDepth: real documents stay far below,
// and a hostile one would otherwise exhaust the stack while it is read.
class OfficeXml
{
public:
    static constexpr int kMaxDepth = 256;

    static bool parse(const QByteArray& data, QDomDocument* document, QString* error = nullptr);
    static QByteArray serialize(const QDomDocument& document);
};
