#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The display and playback settings of the polar sonar view, with the live
// state of acquisition and playback. Seven fields are stored; the others
// live while the program runs. Copied whole by value.
class SonarVideoParam
{
public:
    SonarVideoParam();

    // Reads the seven stored fields of the first "SonarVideoParam" at any
    // depth below `scope`.
    bool LoadFromXml(const QDomElement& scope);
    // Appends "SonarVideoParam" with the seven stored fields.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    int nPlayState = 0; // 0 idle, 1 playing, 2 paused, 3 acquiring
    int nScanState = 0; // 0 off, 1 scanning, 2 scanning and recording
    QString strVideoPath; // pictures taken while playing back or paused
    QString strFilePath;
    QString strFileName;
    int nCurFrameIndex = 0;
    int nFrameCount = 0;
    int nPlayInterval = 600; // ms at normal speed
    float fPlaySpeed = 1.0f; // factor on the interval
    bool bShowMeasureRing = false;
    bool bShowGridScal = false;
    bool bShowMeasureRuler = false;
    bool bShowProbeStateInfo = true;
    int nPipeDiameter = 400; // mm
    int nScanRadius = 220;
    float fDistance = 0; // m
    int nAlarmAngle = 0; // degrees; 0 no alarm
    bool bShowWallContour = false;
    bool bCapWallContour = false;
    bool bEditWallContourEnabled = false;
    int nClearWallContourD = 80;
    bool bAutoSetCenter = true;
    bool bCorrectImageFromCorner = true;
    bool bManualCorrectFromCorner = false;
    float fCorrectPerAngle = 0.5f; // degrees a press turns the frame
    int nAdjustScanLen = 12;

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strVideoPath"), self.strVideoPath);
        visit(QStringLiteral("bCorrectImageFromCorner"), self.bCorrectImageFromCorner);
        visit(QStringLiteral("bManualCorrectFromCorner"), self.bManualCorrectFromCorner);
        visit(QStringLiteral("fCorrectPerAngle"), self.fCorrectPerAngle);
        visit(QStringLiteral("bShowProbeStateInfo"), self.bShowProbeStateInfo);
        visit(QStringLiteral("nAlarmAngle"), self.nAlarmAngle);
        visit(QStringLiteral("nAdjustScanLen"), self.nAdjustScanLen);
    }
};
