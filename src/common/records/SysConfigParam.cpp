#include "records/SysConfigParam.h"

#include "system/AppPaths.h"
#include "records/XmlHelper.h"

#include <QtGlobal>

namespace {
const QString kElement = QStringLiteral("SysConfigParam");
}

SysConfigParam::SysConfigParam()
    : strVideoPath(AppPaths::recordRootDir())
    , strCatchPicPath(AppPaths::recordRootDir())
    , subtitleFont(QStringLiteral("微软雅黑"), 20, 75)
{
}

bool SysConfigParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    ApplyLimits();
    return true;
}

void SysConfigParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

void SysConfigParam::ApplyLimits()
{
    // Only the all-terrain edition carries a sonar head.
    if (nRobotType != 1)
        bMountSonar = false;
    // The encoder accepts only these ranges.
    nFps = qBound(15, nFps, 60);
    nBitRate = qBound(100000, nBitRate, 20000000);
    nGopSize = qBound(0, nGopSize, 200);
}
