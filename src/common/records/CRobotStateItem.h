#pragma once

#include <QDomDocument>
#include <QObject>
#include <QString>
#include <QTime>

// One second of a recording: the robot's drive command, speed, slope,
// distance, lift, attitude, camera angles, pressures, headings and laser
// distance, with the sample's running number and time of day. Kept as XML
// text in the track log of the inspection file and held by value in lists,
// hence the copy operations despite the QObject base.
//
// The report program's record has neither the third pressure nor the laser
// distance: under the report profile those two stay out of the text it reads
// and writes.
class CRobotStateItem : public QObject
{
public:
    explicit CRobotStateItem(QObject* parent = nullptr);
    CRobotStateItem(const CRobotStateItem& other);
    CRobotStateItem& operator=(const CRobotStateItem& other);

    void CopyFrom(const CRobotStateItem& other);

    // Time of day from "hh:mm:ss"; any other form gives an invalid time.
    void SetCurTime(const QString& text);

    // Appends "ControlParam" with the stored values to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads the values from the first "ControlParam" below `scope`.
    bool LoadFromXml(const QDomElement& scope);

    // The record as a whole document with the root "VectorGrapth".
    QString toXMLString() const;
    // False, with the record unchanged, when the root is not "VectorGrapth"
    // or the text is no XML; true otherwise, even without "ControlParam".
    bool fromXMLString(const QString& text);

    int nTimeIndex = -1; // -1: not yet a sample of a recording
    QTime m_CurTime;
    int nRunningState = 0;
    float fRunningSpeed = 0;
    float fGrade = 0;
    float fDistance = 0;
    int nPanHeight = 0;
    float fTiltF2B = 0;
    float fTiltL2R = 0;
    float fCameraVTilt = 0;
    float fCameraHTilt = 0;
    float fQiYa1 = 0;
    float fQiYa2 = 0;
    float fQiYa3 = 0; // shown live, never stored
    int nTLYyaw = 0;
    int nLPhead = 0;
    qint16 nLaserLightLen = 0;

private:
    // The stored values, in the order the text keeps them.
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit);
};
