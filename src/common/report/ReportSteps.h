#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class CModelReport;
class CReportItem;

// The report steps where a report on the report program's project records
// and a report on inspection files alone really differ: the home page, the
// project, work-amount, well and pipe-defect tables, the sentence above the
// defect count table, the chart's kind names, and the section assessment
// and section result tables. The program profile's
// report form chooses one for the process; CModelReport runs them in order
// and writes the defect count table and the chart itself.
//
// Texts typed by operators (well numbers, sites, materials) reach the
// document as typed: they are never a template that a later argument fills.
class ReportSteps
{
public:
    virtual ~ReportSteps() = default;

    static const ReportSteps& ForCurrentProfile();

    virtual void WriteHomePage(CModelReport& model) const = 0;
    virtual void WriteProjectInfoTable(CModelReport& model, int nTable) const = 0;
    virtual void WriteWorkAmountTable(CModelReport& model, int nTable) const = 0;
    virtual void WriteWellInfoTable(CModelReport& model, int nTable) const = 0;
    virtual void WriteWellDefectTable(CModelReport& model, int nTable) const = 0;
    virtual void WritePipelineDefectTable(CModelReport& model, int nTable) const = 0;
    virtual QString DefectCountSummary(const CModelReport& model) const = 0;
    // Names of the sixteen defect kinds as the chart labels them.
    virtual QStringList ChartKindNames() const = 0;
    virtual void WritePipeSectionAssessmentTable(CModelReport& model, int nTable) const = 0;
    // Section k of the report fills table nTable + k.
    virtual void WritePipeSectionResultTable(CModelReport& model, int nTable) const = 0;
    // Appends the six rows of a section's facts block (columns 2, 4, 6).
    virtual void GetSectionInfoRows(const CReportItem& item, QList<QStringList>& rows) const = 0;

protected:
    // The test dates of the report, "/" when no file had a valid one.
    static QString ChineseDateRange(const QDate& from, const QDate& to);
    // A cell without a value holds "/".
    static QString SlashIfEmpty(const QString& strText);
    // The density in brackets when there is one, the grade's description and
    // the advice, in the translated pattern of the language ("(%1)%2.%3" as
    // written).
    static QString AssessmentText(const QString& strDensity, const QString& strGrade, const QString& strAdvice);
    // Copies the section table for every further section and fills one
    // table per item that IncludesSection, breaking the page between them
    // when asked.
    void WriteSectionTables(CModelReport& model, int nTable, bool bPageBreaks) const;
    // The section's own rows: facts block, defect rows and pictures.
    virtual void WriteSectionTable(CModelReport& model, int nTable, const CReportItem& item) const = 0;
    virtual bool IncludesSection(const CReportItem& item) const = 0;
    // The defect rows of a section from row 8 on, with the template's two
    // rows grown to the defect count.
    static void WriteDefectRows(CModelReport& model, int nTable, const QList<QStringList>& rows);
};
