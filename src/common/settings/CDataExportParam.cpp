/*
 * Maps the export switches between three forms, the fields themselves, the array and an XML
 * element, all through VisitFields, so every form sees the switches in one order under one set of
 * names. A switch added there reaches each form at once, and FieldCount must then follow.
 */
#include "settings/CDataExportParam.h"

#include "records/XmlHelper.h"

namespace {
const QString kElement = QStringLiteral("DataExportParam");
}

template <class Self, class Visit> void CDataExportParam::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("bProReport"), self.bProReport);
    visit(QStringLiteral("bInterpretation"), self.bInterpretation);
    visit(QStringLiteral("bSection"), self.bSection);
    visit(QStringLiteral("bVideo"), self.bVideo);
    visit(QStringLiteral("bImage"), self.bImage);
    visit(QStringLiteral("bSegmentImage"), self.bSegmentImage);
    visit(QStringLiteral("bHasPro"), self.bHasPro);
    visit(QStringLiteral("bHasRoad"), self.bHasRoad);
    visit(QStringLiteral("bHasPipeType"), self.bHasPipeType);
    visit(QStringLiteral("bHasPipeNum"), self.bHasPipeNum);
    visit(QStringLiteral("bHasDate"), self.bHasDate);
}

void CDataExportParam::SetDefault()
{
    *this = CDataExportParam();
}

CDataExportParam::Array CDataExportParam::ToArray() const
{
    // Zero-initialised, so the spare slot after the eleven switches stays false.
    Array values {};
    int index = 0;
    VisitFields(*this, [&](const QString&, bool value) { values[index++] = value; });
    return values;
}

void CDataExportParam::SetFromArray(const bool* values, int first, int count)
{
    if (!values || count <= 0)
        return;
    int index = 0;
    VisitFields(*this, [&](const QString&, bool& value) {
        // The bound and the source index are both the field's position: first 2 and count 3 copy
        // values[2], values[3] and values[4] into the third, fourth and fifth switches.
        if (index >= first && index - first < count)
            value = values[index];
        ++index;
    });
}

void CDataExportParam::SaveToXml(QDomDocument& doc, QDomElement& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

void CDataExportParam::LoadFromXml(const QDomElement& element)
{
    VisitFields(*this, XmlFieldReader(element));
}
