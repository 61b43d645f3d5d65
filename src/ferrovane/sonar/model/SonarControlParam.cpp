/*
 * Keeps how the head is commanded, with the scan radius index and the radius tied to a fixed
 * table. Only the index, the pulse width and the gain are written to XML; after loading, the
 * radius is derived again from the index.
 */
#include "sonar/model/SonarControlParam.h"

#include "records/XmlHelper.h"

#include <QtGlobal>

namespace {

const QString kElement = QStringLiteral("SonarControlParam");

// The head's radius settings; the eighth is 3064, not 3000.
const QVector<int> kScanRadii = {220, 440, 660, 880, 1100, 1500, 2200, 3064, 4600, 6100, 9000, 12000};

} // namespace

SonarControlParam::SonarControlParam()
{
    SetDefault();
}

void SonarControlParam::SetDefault()
{
    vecScanRadius = kScanRadii;
    SetScanRadiusIndex(0);
    nPulseWidth = 4;
    nSignalGain = 210;
    nSonicVelocity = 1500;
}

void SonarControlParam::SetScanRadiusIndex(int index)
{
    // Out-of-range indices are clamped to the table: 20 gives index 11 and radius 12000, -3 gives
    // index 0 and radius 220.
    nScanRadiusIndex = qBound(0, index, vecScanRadius.size() - 1);
    nScanRadius = vecScanRadius.value(nScanRadiusIndex);
}

bool SonarControlParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    // A hand-edited index is clamped the same way, so no radius outside the table can come from a
    // file.
    SetScanRadiusIndex(nScanRadiusIndex);
    return true;
}

void SonarControlParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}
