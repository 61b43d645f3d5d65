#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

// The sonar module's system settings: folders of recordings and pictures,
// the distance step between recorded revolutions, the rotation alarm, the
// start distance and the option lists offered when wells, pipes and their
// defects are described. Several values are only stored and copied.
class SonarSysConfigParam
{
public:
    SonarSysConfigParam();

    void SetDefault();
    // Reads the first "SonarSysConfigParam" at any depth below `scope`. A
    // list changes only when its text is not empty, so no file can leave a
    // list empty.
    bool LoadFromXml(const QDomElement& scope);
    // Appends "SonarSysConfigParam": the 21 values, then the nine lists.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    bool bDEBUG = false;
    int nLanguage = 0;
    QStringList strListWellType;
    QStringList strListWellMaterial;
    QStringList strListLidMateria;
    QStringList strListPipeType;
    QStringList strListPipeMaterial;
    QStringList strListOuterWellDefect;
    QStringList strListInnerWellDefect;
    QStringList strListOuterInletDefect;
    QStringList strListInnerInletDefect;
    int nStepDistanceToRecord = 100; // mm between recorded revolutions
    int nAlarmAngle = 0; // degrees
    bool bShowProInfo = true;
    bool bShowZoom = true;
    bool bShowState = true;
    bool bShowDateTime = true;
    bool bShowAlarmSound = true;
    bool bShowAlarmInfo = true;
    bool bEnabledClutch = false;
    int nWheelSize = 4;
    bool bAlarmDistance = false;
    float fAlarmDistance = 50;
    float fSetStartDistance = 0; // m
    QString strVideoPath;
    QString strCatchPicPath;
    int CatchPicType = 1;
    float fAlarmMinBaro = 1.2f;
    float fAlarmMaxBaro = 1.5f;
    int nAzimuthType = 0;

private:
    template <class Self, class Visit> static void VisitValues(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("bDEBUG"), self.bDEBUG);
        visit(QStringLiteral("nLanguage"), self.nLanguage);
        visit(QStringLiteral("bShowProInfo"), self.bShowProInfo);
        visit(QStringLiteral("bShowZoom"), self.bShowZoom);
        visit(QStringLiteral("bShowState"), self.bShowState);
        visit(QStringLiteral("bShowDateTime"), self.bShowDateTime);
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
        visit(QStringLiteral("nAlarmAngle"), self.nAlarmAngle);
        visit(QStringLiteral("fAlarmMinBaro"), self.fAlarmMinBaro);
        visit(QStringLiteral("fAlarmMaxBaro"), self.fAlarmMaxBaro);
        visit(QStringLiteral("nAzimuthType"), self.nAzimuthType);
        visit(QStringLiteral("nStepDistanceToRecord"), self.nStepDistanceToRecord);
    }
    template <class Self, class Visit> static void VisitLists(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strListWellType"), self.strListWellType);
        visit(QStringLiteral("strListWellMaterial"), self.strListWellMaterial);
        visit(QStringLiteral("strListLidMateria"), self.strListLidMateria);
        visit(QStringLiteral("strListPipeType"), self.strListPipeType);
        visit(QStringLiteral("strListPipeMaterial"), self.strListPipeMaterial);
        visit(QStringLiteral("strListOuterWellDefect"), self.strListOuterWellDefect);
        visit(QStringLiteral("strListInnerWellDefect"), self.strListInnerWellDefect);
        visit(QStringLiteral("strListOuterInletDefect"), self.strListOuterInletDefect);
        visit(QStringLiteral("strListInnerInletDefect"), self.strListInnerInletDefect);
    }
};
