/*
 * Copies, time-stamps and serialises one robot sample. A single field list, VisitStoredFields, is
 * walked by both the XML writer and the reader, so names and order match between saving and
 * loading; the current profile decides whether the laser distance is part of it. SaveToXml and
 * LoadFromXml handle one "ControlParam" element inside a larger document, while toXMLString and
 * fromXMLString wrap it in a document of its own.
 */
#include "records/CRobotStateItem.h"

#include "ProgramProfile.h"
#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"

namespace {
const QString kRecordElement = QStringLiteral("ControlParam");
const QString kRootElement = QStringLiteral("VectorGrapth");
} // namespace

// Self is const for writing and non-const for reading, so this one template serves both
// directions.
template <class Self, class Visit> void CRobotStateItem::VisitStoredFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("nRunningState"), self.nRunningState);
    visit(QStringLiteral("fRunningSpeed"), self.fRunningSpeed);
    visit(QStringLiteral("fGrade"), self.fGrade);
    visit(QStringLiteral("fDistance"), self.fDistance);
    visit(QStringLiteral("nPanHeight"), self.nPanHeight);
    visit(QStringLiteral("fTiltF2B"), self.fTiltF2B);
    visit(QStringLiteral("fTiltL2R"), self.fTiltL2R);
    visit(QStringLiteral("fCameraVTilt"), self.fCameraVTilt);
    visit(QStringLiteral("fCameraHTilt"), self.fCameraHTilt);
    visit(QStringLiteral("fQiYa1"), self.fQiYa1);
    visit(QStringLiteral("fQiYa2"), self.fQiYa2);
    visit(QStringLiteral("nTLYyaw"), self.nTLYyaw);
    visit(QStringLiteral("nLPhead"), self.nLPhead);
    // Only the acquisition program's robots measure the laser distance.
    if (ProgramProfile::current().stores(ProgramProfile::RobotLaserDistance))
        visit(QStringLiteral("nLaserLightLen"), self.nLaserLightLen);
}

// A new record is stamped with the current time of day; copies take the source's time instead.
CRobotStateItem::CRobotStateItem(QObject* parent)
    : QObject(parent)
    , m_CurTime(QTime::currentTime())
{
}

// QObject itself cannot be copied, so the copy starts without a parent and takes the values
// through CopyFrom.
CRobotStateItem::CRobotStateItem(const CRobotStateItem& other)
    : QObject(nullptr)
{
    CopyFrom(other);
}

CRobotStateItem& CRobotStateItem::operator=(const CRobotStateItem& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

// Copies every value, including the third pressure and the laser distance that the stored text may
// leave out.
void CRobotStateItem::CopyFrom(const CRobotStateItem& other)
{
    nTimeIndex = other.nTimeIndex;
    m_CurTime = other.m_CurTime;
    nRunningState = other.nRunningState;
    fRunningSpeed = other.fRunningSpeed;
    fGrade = other.fGrade;
    fDistance = other.fDistance;
    nPanHeight = other.nPanHeight;
    fTiltF2B = other.fTiltF2B;
    fTiltL2R = other.fTiltL2R;
    fCameraVTilt = other.fCameraVTilt;
    fCameraHTilt = other.fCameraHTilt;
    fQiYa1 = other.fQiYa1;
    fQiYa2 = other.fQiYa2;
    fQiYa3 = other.fQiYa3;
    nTLYyaw = other.nTLYyaw;
    nLPhead = other.nLPhead;
    nLaserLightLen = other.nLaserLightLen;
}

void CRobotStateItem::SetCurTime(const QString& text)
{
    m_CurTime = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

void CRobotStateItem::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kRecordElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

bool CRobotStateItem::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    // Without a "ControlParam" below scope, no value changes.
    if (!FindRecordElement(scope, kRecordElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    return true;
}

QString CRobotStateItem::toXMLString() const
{
    return RecordText(kRootElement, [this](QDomDocument& doc, QDomElement& root) { SaveToXml(doc, root); });
}

bool CRobotStateItem::fromXMLString(const QString& text)
{
    // A sample without values is still a sample of the track log.
    return ReadRecordText(text, kRootElement, [this](const QDomElement& root) { LoadFromXml(root); });
}
