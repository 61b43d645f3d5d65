#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading and writing the XML parts of a package. A part that declares a
// document type is refused outright: package parts never need one, and
// refusing it keeps entity expansion and external entities out.
class OfficeXml
{
public:
    static bool parse(const QByteArray& data, QDomDocument* document, QString* error = nullptr);
    static QByteArray serialize(const QDomDocument& document);
};
