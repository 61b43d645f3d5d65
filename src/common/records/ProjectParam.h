#pragma once

#include <QDomDocument>
#include <QString>

// The project and the inspection team.
//
// The report program keeps 25 fields: a basic group of six (tester, unit,
// device, site, date, time) and an extended group of nineteen (project
// number and name, counts, units, methods). The acquisition program keeps
// the basic group and the project name only, and its owners set the values,
// so its record starts empty. `bAll` chooses whether the extended group is
// written and read; the acquisition form ignores it.
class ProjectParam
{
public:
    ProjectParam();

    // Sets tester, unit, device and site to their defaults and clears the
    // interpreted flag; with bAll also empties the extended group. Date and
    // time are kept.
    void InitDefault(bool bAll);

    // Appends "ProjectParam" to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent, bool bAll = true) const;
    // Reads the first "ProjectParam" at any depth below `elem`; false, with
    // the record unchanged, when there is none.
    bool LoadFromXml(const QDomElement& elem, bool bAll = true);

    // Basic group.
    QString strTester;
    QString strTestUnit;
    QString strTestDevice;
    QString strTestSite;
    QString strTestDate;
    QString strTestTime;
    // Extended group (the acquisition program keeps the project name only).
    QString strProjectNumber;
    QString strProjectName;
    QString strCommencementDate;
    int iVedioNums = 0;
    int iPipeNums = 0;
    float fMileages = 0;
    int iStandardInterpretationNums = 0;
    int iInterpretationNums = 0;
    QString strReportNum;
    QString strClientUnits;
    QString strConstructionUnits;
    QString strDesignUnits;
    QString strBuildUnits;
    QString strSuperviseUnits;
    QString strMeasureType;
    QString strMoveMethod;
    QString strSealMethod;
    QString strDrainageMethod;
    QString strDesiltMethod;
    // The inspection file has been interpreted; kept in a column of the
    // inspection file, never in XML.
    bool bIsInterpretation = false;

private:
    void InitExtendedGroup();

    template <class Self, class Visit> static void VisitBasicFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strTester"), self.strTester);
        visit(QStringLiteral("strTestUnit"), self.strTestUnit);
        visit(QStringLiteral("strTestDevice"), self.strTestDevice);
        visit(QStringLiteral("strTestSite"), self.strTestSite);
        visit(QStringLiteral("strTestDate"), self.strTestDate);
        visit(QStringLiteral("strTestTime"), self.strTestTime);
    }

    template <class Self, class Visit> static void VisitExtendedFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strProjectNumber"), self.strProjectNumber);
        visit(QStringLiteral("strProjectName"), self.strProjectName);
        visit(QStringLiteral("strCommencementDate"), self.strCommencementDate);
        visit(QStringLiteral("iVedioNums"), self.iVedioNums);
        visit(QStringLiteral("iPipeNums"), self.iPipeNums);
        visit(QStringLiteral("fMileages"), self.fMileages);
        visit(QStringLiteral("iStandardInterpretationNums"), self.iStandardInterpretationNums);
        visit(QStringLiteral("iInterpretationNums"), self.iInterpretationNums);
        visit(QStringLiteral("strReportNum"), self.strReportNum);
        visit(QStringLiteral("strClientUnits"), self.strClientUnits);
        visit(QStringLiteral("strConstructionUnits"), self.strConstructionUnits);
        visit(QStringLiteral("strDesignUnits"), self.strDesignUnits);
        visit(QStringLiteral("strBuildUnits"), self.strBuildUnits);
        visit(QStringLiteral("strSuperviseUnits"), self.strSuperviseUnits);
        visit(QStringLiteral("strMeasureType"), self.strMeasureType);
        visit(QStringLiteral("strMoveMethod"), self.strMoveMethod);
        visit(QStringLiteral("strSealMethod"), self.strSealMethod);
        visit(QStringLiteral("strDrainageMethod"), self.strDrainageMethod);
        visit(QStringLiteral("strDesiltMethod"), self.strDesiltMethod);
    }

    // The stored fields in file order: the basic group, then with bAll the
    // extended group where the program stores it, else the project name.
    template <class Self, class Visit> static void VisitStoredFields(Self& self, bool bAll, Visit&& visit);
};
