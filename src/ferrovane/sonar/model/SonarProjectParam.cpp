/*
 * Reads and writes the project record as a "ProjectParam" element with one child per text, in
 * VisitStoredFields order. When no such element exists, loading returns false and changes nothing.
 */
#include "sonar/model/SonarProjectParam.h"

#include "records/XmlHelper.h"

namespace {
const QString kElement = QStringLiteral("ProjectParam");
}

bool SonarProjectParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    return true;
}

void SonarProjectParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}
