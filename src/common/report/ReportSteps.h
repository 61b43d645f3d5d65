#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class CModelReport;

// The report steps where a report on the report program's project records
// and a report on inspection files alone really differ: the home page, the
// project, work-amount, well and pipe-defect tables, the sentence above the
// defect count table and the chart's kind names. The program profile's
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

protected:
    // The test dates of the report, "/" when no file had a valid one.
    static QString ChineseDateRange(const QDate& from, const QDate& to);
    // A cell without a value holds "/".
    static QString SlashIfEmpty(const QString& strText);
};
