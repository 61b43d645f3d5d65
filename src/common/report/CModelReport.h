#pragma once

#include "records/CWellParam.h"
#include "report/QWordEngine.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class CReportItem;

// Pipe sections of one pipe type, material and diameter, as the work-amount
// table lists them.
struct WorkAmountGroup
{
    int nPipeSectionType = 0;
    int nPipeSectionMaterial = 0;
    int nPipeSectionDiameter = 0;
    float fPipeSectionLen = 0;
    float fPipeBranchDepth = 0;
    int nSectionCount = 0;
};

// Turns inspection files into one Word inspection report: each file is read
// into a report item and added to the running totals, and GenerateReport
// fills a report template, step by step, through the Word engine.
//
// The program profile's report form says what a report gathers: the report
// program also reads its settings stores and lists the wells and the
// work-amount groups; the acquisition program's report stands on the files
// alone and totals lengths in whole metres.
//
// A model is used by one thread at a time. Its items' files are read,
// through connections of their own, by the thread that adds them and closed
// again; GenerateReport opens none, so a model filled on the GUI thread may
// be written on another while the GUI thread leaves it alone.
class CModelReport : public QObject
{
    Q_OBJECT

public:
    // Why the last GenerateReport wrote nothing.
    enum class ReportError { None, NoOutputPath, TemplateUnreadable, SaveFailed };

    explicit CModelReport(QObject* parent = nullptr);
    ~CModelReport() override;

    // Forgets every file, total and date.
    void Reset();
    // Adds one inspection file; a file already listed is kept once. False
    // when the file could not be read: it is then left out. The log names
    // the file strNameInLog when the file at strPath is a copy of it.
    bool InsertReportItem(const QString& strPath, const QString& strVideoPath = QString(),
                          const QString& strNameInLog = QString());
    // After an InsertReportItem that left its file out: why.
    QString InsertFailure() const { return m_strInsertFailure; }
    // Null for an index outside the items.
    CReportItem* GetReportItem(int nIndex) const;
    CReportItem* FindReportItem(const QString& strPath) const;

    // The report template for the Word and the WPS road; both name the same
    // file. The templates are looked for beside the program unless a folder
    // was given.
    bool GetTemplatePath(QString& strWordTemplate, QString& strWpsTemplate) const;
    static QString TemplateFileName(bool bChinese);
    void SetTemplateFolder(const QString& strFolder) { m_strTemplateFolder = strFolder; }

    // Writes the report into strOutputPath. False, with nothing written,
    // for an empty path, a template that cannot be opened or whose chart
    // cannot be filled, or a save that fails.
    // A failed save leaves an earlier file of that name as it was.
    bool GenerateReport(const QString& strOutputPath);
    ReportError LastReportError() const { return m_lastReportError; }
    // After TemplateUnreadable: which template and what is wrong with it
    // (a part that cannot be read, its chart that cannot be filled),
    // as the user is told.
    QString TemplateFailure() const { return m_WordEngine.TemplateFailure(); }
    void UpdateContents();

    // Well kinds (12) and, per kind, the eight defect counters of
    // CWellParam::CountDefects over the listed wells. The defect counters
    // are added to, not cleared.
    void GetWellStatistics(int* pTypeCount, int (*pDefectCount)[8]) const;
    // Appends the six rows of an item's section facts block; nothing for a
    // null item.
    void GetSectionInfoRows(const CReportItem* pItem, QList<QStringList>& rows) const;

    QWordEngine m_WordEngine;
    int m_nTableIndex = 1;
    int m_nChartIndex = 2;
    QVector<CReportItem*> m_vecReportItems;
    int m_nDefectCount[16][4];
    int m_nKindTotal[16];
    int m_nGradeTotal[4];
    int m_nDefectTotal = 0;
    int m_nFileCount = 0;
    float m_fSectionLenTotal = 0;
    int m_nRecordedSections = 0;
    float m_fBranchDepthTotal = 0;
    int m_nDefectiveSections = 0;
    // Defects of the structural kinds (0 to 9), all grades.
    int m_nStructuralKindTotal = 0;
    QDate m_dateFrom;
    QDate m_dateTo;
    QList<WorkAmountGroup> m_listWorkAmount;
    QList<CWellParam> m_listWells;
    bool m_bSettingsLoaded = false;
    int m_nStructDefectCount = 0;
    int m_nFuncDefectCount = 0;

private:
    void AddToTotals(const CReportItem& item);
    void AddTestDate(const QString& strTestDate);
    void AddWorkAmount(const CReportItem& item);
    void AddWellRecords(const CReportItem& item);
    bool MergeWellRecord(const CWellParam& well);
    void LogStep(const char* szStep) const;

    void WriteHomePage();
    void WriteProjectInfoTable(int nTable);
    void WriteWorkAmountTable(int nTable);
    void WriteWellInfoTable(int nTable);
    void WriteWellDefectTable(int nTable);
    void WritePipelineDefectTable(int nTable);
    void WritePipelineDefectCountTable(int nTable);
    // False when the template's chart cannot be filled.
    bool WritePipelineDefectChart(int nShape);
    void WritePipeSectionAssessmentTable(int nTable);
    void WritePipeSectionResultTable(int nTable);

    QString m_strTemplateFolder;
    QString m_strInsertFailure;
    ReportError m_lastReportError = ReportError::None;
};
