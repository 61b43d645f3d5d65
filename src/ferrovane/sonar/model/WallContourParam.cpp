/*
 * Writes the wall contour as a document of its own, rooted at "KVT_WallContourParam", and reads it
 * back from a "WallContourParam" element at any depth. Each contour travels as its indices joined
 * by commas, through reader and writer subclasses that add QVector<int> overloads. Loading resets
 * the centre before the fields are read.
 */
#include "sonar/model/WallContourParam.h"

#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"

#include <QStringList>

namespace {

const QString kElement = QStringLiteral("WallContourParam");

// The contour travels as its indices joined by ",".
class ContourFieldReader : public XmlFieldReader
{
public:
    using XmlFieldReader::XmlFieldReader;
    using XmlFieldReader::operator();
    void operator()(const QString& tag, QVector<int>& contour) const
    {
        QString text;
        XmlFieldReader::operator()(tag, text);
        // Cleared before parsing, so a stored empty text gives an empty contour rather than
        // keeping the old one.
        contour.clear();
        if (text.isEmpty())
            return;
        const QStringList parts = text.split(QLatin1Char(','));
        contour.reserve(parts.size());
        for (const QString& part : parts)
            contour.append(part.toInt());
    }
};

class ContourFieldWriter : public XmlFieldWriter
{
public:
    using XmlFieldWriter::XmlFieldWriter;
    using XmlFieldWriter::operator();
    void operator()(const QString& tag, const QVector<int>& contour) const
    {
        QStringList parts;
        parts.reserve(contour.size());
        // {3, 7} is written as "3,7"; an empty contour becomes an empty text.
        for (int index : contour)
            parts.append(QString::number(index));
        XmlFieldWriter::operator()(tag, parts.join(QLatin1Char(',')));
    }
};

} // namespace

QString WallContourParam::toXMLString() const
{
    return RecordText(QStringLiteral("KVT_WallContourParam"), [this](QDomDocument& doc, QDomElement& root) {
        // The record element is built inside the callback and added under the document's root.
        QDomElement record = doc.createElement(kElement);
        VisitStoredFields(*this, ContourFieldWriter(doc, record));
        root.appendChild(record);
    });
}

bool WallContourParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    // With no such element, false is returned and the centre is not reset.
    if (!FindRecordElement(scope, kElement, record))
        return false;
    // A missing coordinate means the centre sits on the head.
    ptCenter_x = 0;
    ptCenter_y = 0;
    VisitStoredFields(*this, ContourFieldReader(record));
    return true;
}
