/*
 * Moves the seven stored view settings to and from a "SonarVideoParam" element. The playback and
 * acquisition state fields are never read or written, so loading leaves them alone.
 */
#include "sonar/model/SonarVideoParam.h"

#include "records/XmlHelper.h"
#include "system/AppPaths.h"

namespace {
const QString kElement = QStringLiteral("SonarVideoParam");
}

SonarVideoParam::SonarVideoParam()
    : strVideoPath(AppPaths::documentDir())
{
}

bool SonarVideoParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    return true;
}

void SonarVideoParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}
