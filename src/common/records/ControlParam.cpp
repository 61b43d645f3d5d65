/*
 * Reads and writes only the stored subset of ControlParam under one "ControlParam" element; the
 * live fields are left alone by both.
 */
#include "records/ControlParam.h"

#include "records/XmlHelper.h"

namespace {
const QString kontrolParamElement = QStringLiteral("ControlParam");
// A demister time this short is a damaged setting, not a choice.
constexpr int kMinDemistUseTime = 10;
constexpr int kDefaultDemistUseTime = 120;
} // namespace

bool ControlParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kontrolParamElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    // Repairs a too-short demister time after reading: 5 becomes 120, while 10 stays.
    if (nDemistUseTime < kMinDemistUseTime)
        nDemistUseTime = kDefaultDemistUseTime;
    return true;
}

void ControlParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kontrolParamElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}
