#pragma once

#include <QDomDocument>
#include <QString>

// Robot control settings kept in the settings file together with the live
// control state of the running acquisition program: operator commands, values
// taken from the robot's and the winch's replies, alarm and display flags.
// Only the settings listed in VisitStoredFields reach the file; everything
// else starts at its default on every start.
class ControlParam
{
public:
    bool LoadFromXml(const QDomElement& scope);
    // Appends "ControlParam" with the stored settings to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    float fGrade = 0;
    float fRunningSpeed = 0;
    int nSpeedMax = 950;
    int nWinchSpeedMax = 1500;
    float fWinchDistance = 0;
    float fDistanceCorrectionFactor = 1;
    float fLastDistance = 0;
    bool bCalcRunSpeedFromDistance = true;
    float fDistance = 0;
    float fZeroDistance = 0;
    int nPanHeight = 0;
    float fTiltF2B = 0;
    float fTiltL2R = 0;
    float fCameraVTilt = 90;
    float fCameraHTilt = 180;
    float fQiYa1 = 0;
    float fQiYa2 = 0;
    float fQiYa3 = 0;
    float fOrgQiYa1 = 0;
    float fOrgQiYa2 = 0;
    float fOrgQiYa3 = 0;
    bool bShowOrgQiYa = false;
    bool bQiYaAlarm = false;
    int nTLYyaw = 0;
    int nLPhead = 0;
    int nRunningState = 0;
    quint8 nPanUpDownState = 0;
    quint8 nCameraMoveState = 0;
    bool bAutoPanUpDown = false;
    bool bAutoCameraV = false;
    bool bAutoCameraH = false;
    quint8 nAutoPanUpDownState = 1;
    quint8 nAutoCameraMoveState = 3;
    int nAutoPanMax = 440;
    int nAutoPanMin = 170;
    int nAutoCameraVMax = 80;
    int nAutoCameraVMin = -80;
    QString strVideoText;
    QString strAlarmInfo;
    int nMainVideoShowMode = 0;
    int nAuxVideoShowMode = 1;
    bool bLaserLight = false;
    int nLaserLengthmm = 54;
    int nBatteryLevel = 0;
    int nLaserLightLen = 0;
    bool bDemist = false;
    bool bShowDemist = true;
    int nDemistUseTime = 120;
    bool bAutoWindUp = true;
    int nWindUpSpeed = 0;
    int nSpeedLevel = 0;
    int nMainLed = 0;
    int nSubMainLed = 0;
    int nAuxLed = 0;
    int nPanLed = 0;
    int nBackLed = 0;
    bool bRecording = false;
    bool bTitlesVisible = false;

private:
    // The stored settings, in the order the settings file keeps them.
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("bCalcRunSpeedFromDistance"), self.bCalcRunSpeedFromDistance);
        visit(QStringLiteral("nSpeedMax"), self.nSpeedMax);
        visit(QStringLiteral("nWinchSpeedMax"), self.nWinchSpeedMax);
        visit(QStringLiteral("nLaserLengthmm"), self.nLaserLengthmm);
        visit(QStringLiteral("bShowDemist"), self.bShowDemist);
        visit(QStringLiteral("nDemistUseTime"), self.nDemistUseTime);
        visit(QStringLiteral("bShowOrgQiYa"), self.bShowOrgQiYa);
        visit(QStringLiteral("nSubMainLed"), self.nSubMainLed);
        visit(QStringLiteral("nAutoPanMax"), self.nAutoPanMax);
        visit(QStringLiteral("nAutoPanMin"), self.nAutoPanMin);
        visit(QStringLiteral("nAutoCameraVMax"), self.nAutoCameraVMax);
        visit(QStringLiteral("nAutoCameraVMin"), self.nAutoCameraVMin);
        visit(QStringLiteral("fDistanceCorrectionFactor"), self.fDistanceCorrectionFactor);
    }
};
