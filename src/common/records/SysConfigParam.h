#pragma once

#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QString>
#include <QStringList>

#include "records/SubtitleStyle.h"
#include "records/TitlesParam.h"

// System settings of the acquisition program: demonstration mode, robot
// edition, what the video panels and the overlay show, alarm limits, storage
// folders and naming, camera speeds, overlay text style, title block switches
// and the recording's encoder settings.
class SysConfigParam
{
public:
    SysConfigParam();

    bool LoadFromXml(const QDomElement& scope);
    // Appends "SysConfigParam" with every stored field, unclamped.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    // The overlay style and the title block as the values the dialogs and the
    // video panels pass around; the fields below stay the stored form.
    SubtitleStyle GetSubtitleStyle() const;
    void SetSubtitleStyle(const SubtitleStyle& style);
    TitlesParam GetTitles() const;
    void SetTitles(const TitlesParam& titles);

    // "DateTime", "TestSite", "WellID": the keys of a recording's name in the
    // order used when the naming rule holds fewer than three.
    static QStringList DefaultSaveFileNameItems();

    bool bDEBUG = false;
    bool bShowProInfo = true;
    bool bShowZoom = true;
    bool bShowState = true;
    bool bShowDateTime = true;
    bool bShowTitles = true;
    bool bEnabledClutch = false;
    bool bShowAlarmSound = true;
    bool bShowAlarmInfo = true;
    int nWheelSize = 4;
    bool bAlarmDistance = false;
    float fAlarmDistance = 50;
    float fSetStartDistance = 0;
    QString strVideoPath;
    QString strCatchPicPath;
    int CatchPicType = 1;
    float fAlarmDipAngle = 40;
    float fAlarmMinBaro = 1.2f;
    float fAlarmMaxBaro = 1.5f;
    int nAzimuthType = 0;
    float fSlopCrrection = 0;
    int nLanguage = 0;
    int nResetAngleH = 0;
    int nResetAngleV = 0;
    // Tilt speed in bytes 0 and 1, rotation speed in bytes 2 and 3.
    char CameraMoveSpeed[4] = {50, 50, 50, 50};
    bool bShowMainVideoConfigBtn = false;
    bool bShowSubMainLed = false;
    int nRunningSpeedUnit = 0;
    int nRobotType = 0;
    bool bMountSonar = false;
    // Defaults of the style and the title block come from their value types.
    QFont subtitleFont;
    QColor subtitleForeClr;
    QColor subtitleBorderClr;
    QColor subtitleBackClr;
    bool title_bShowProjectName;
    bool title_bShowTester;
    bool title_bShowTestUnit;
    bool title_bShowTestSite;
    bool title_bShowTestDate;
    bool title_bShowWellID;
    bool title_bShowPipeSectionDiameter;
    bool title_bShowPipeSectionType;
    bool title_bShowPipeSectionMaterial;
    bool title_bShowBuriedDepth;
    bool title_bShowTestDirction;
    int title_nShowMode;
    int nFps = 20;
    int nBitRate = 2000000;
    int nGopSize = 60;
    int nLengthWidthRatio = 0;
    QString strSaveFileNameType = DefaultSaveFileNameItems().join(QLatin1Char(','));
    float fDistanceCorrectionFactor = 1;

    // Not stored: the front auxiliary light switch lasts for the run only, and
    // nSubMainLed carries the control state's value through the settings dialog.
    bool bShowLED = false;
    int nSubMainLed = 0;
    // The style's two unstored switches, kept so that a style taken out and
    // handed back comes back whole.
    bool subtitleReserved1;
    bool subtitleReserved2;

private:
    void ApplyLimits();

    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("bDEBUG"), self.bDEBUG);
        visit(QStringLiteral("bShowProInfo"), self.bShowProInfo);
        visit(QStringLiteral("bShowZoom"), self.bShowZoom);
        visit(QStringLiteral("bShowState"), self.bShowState);
        visit(QStringLiteral("bShowDateTime"), self.bShowDateTime);
        visit(QStringLiteral("bShowTitles"), self.bShowTitles);
        visit(QStringLiteral("bEnabledClutch"), self.bEnabledClutch);
        visit(QStringLiteral("bShowAlarmSound"), self.bShowAlarmSound);
        visit(QStringLiteral("bShowAlarmInfo"), self.bShowAlarmInfo);
        visit(QStringLiteral("nWheelSize"), self.nWheelSize);
        visit(QStringLiteral("bAlarmDistance"), self.bAlarmDistance);
        visit(QStringLiteral("fAlarmDistance"), self.fAlarmDistance);
        visit(QStringLiteral("fSetStartDistance"), self.fSetStartDistance);
        visit(QStringLiteral("strVideoPath"), self.strVideoPath);
        visit(QStringLiteral("strCatchPicPath"), self.strCatchPicPath);
        visit(QStringLiteral("CatchPicType"), self.CatchPicType);
        visit(QStringLiteral("fAlarmDipAngle"), self.fAlarmDipAngle);
        visit(QStringLiteral("fAlarmMinBaro"), self.fAlarmMinBaro);
        visit(QStringLiteral("fAlarmMaxBaro"), self.fAlarmMaxBaro);
        visit(QStringLiteral("nAzimuthType"), self.nAzimuthType);
        visit(QStringLiteral("fSlopCrrection"), self.fSlopCrrection);
        visit(QStringLiteral("nLanguage"), self.nLanguage);
        visit(QStringLiteral("nResetAngleH"), self.nResetAngleH);
        visit(QStringLiteral("nResetAngleV"), self.nResetAngleV);
        visit(QStringLiteral("CameraMoveSpeed-0"), self.CameraMoveSpeed[0]);
        visit(QStringLiteral("CameraMoveSpeed-1"), self.CameraMoveSpeed[1]);
        visit(QStringLiteral("CameraMoveSpeed-2"), self.CameraMoveSpeed[2]);
        visit(QStringLiteral("CameraMoveSpeed-3"), self.CameraMoveSpeed[3]);
        visit(QStringLiteral("bShowMainVideoConfigBtn"), self.bShowMainVideoConfigBtn);
        visit(QStringLiteral("bShowSubMainLed"), self.bShowSubMainLed);
        visit(QStringLiteral("nRunningSpeedUnit"), self.nRunningSpeedUnit);
        visit(QStringLiteral("nRobotType"), self.nRobotType);
        visit(QStringLiteral("bMountSonar"), self.bMountSonar);
        visit(QStringLiteral("subtitleFont"), self.subtitleFont);
        visit(QStringLiteral("subtitleForeClr"), self.subtitleForeClr);
        visit(QStringLiteral("subtitleBorderClr"), self.subtitleBorderClr);
        visit(QStringLiteral("subtitleBackClr"), self.subtitleBackClr);
        visit(QStringLiteral("title_bShowProjectName"), self.title_bShowProjectName);
        visit(QStringLiteral("title_bShowTester"), self.title_bShowTester);
        visit(QStringLiteral("title_bShowTestUnit"), self.title_bShowTestUnit);
        visit(QStringLiteral("title_bShowTestSite"), self.title_bShowTestSite);
        visit(QStringLiteral("title_bShowTestDate"), self.title_bShowTestDate);
        visit(QStringLiteral("title_bShowWellID"), self.title_bShowWellID);
        visit(QStringLiteral("title_bShowPipeSectionDiameter"), self.title_bShowPipeSectionDiameter);
        visit(QStringLiteral("title_bShowPipeSectionType"), self.title_bShowPipeSectionType);
        visit(QStringLiteral("title_bShowPipeSectionMaterial"), self.title_bShowPipeSectionMaterial);
        visit(QStringLiteral("title_bShowBuriedDepth"), self.title_bShowBuriedDepth);
        visit(QStringLiteral("title_bShowTestDirction"), self.title_bShowTestDirction);
        visit(QStringLiteral("title_nShowMode"), self.title_nShowMode);
        visit(QStringLiteral("nFps"), self.nFps);
        visit(QStringLiteral("nBitRate"), self.nBitRate);
        visit(QStringLiteral("nGopSize"), self.nGopSize);
        visit(QStringLiteral("nLengthWidthRatio"), self.nLengthWidthRatio);
        visit(QStringLiteral("strSaveFileNameType"), self.strSaveFileNameType);
        visit(QStringLiteral("fDistanceCorrectionFactor"), self.fDistanceCorrectionFactor);
    }
};
