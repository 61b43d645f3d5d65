#pragma once

#include "report/ReportSteps.h"

class DefectParam;

// The report program's steps: the home page and the project table from its
// user and system settings, work-amount groups and wells gathered from the
// files, and the pipe defects with their sentences and counters. Texts are
// English keys translated in context "QObject" (one in "CModelReport").
class ProjectReportSteps : public ReportSteps
{
public:
    void WriteHomePage(CModelReport& model) const override;
    void WriteProjectInfoTable(CModelReport& model, int nTable) const override;
    void WriteWorkAmountTable(CModelReport& model, int nTable) const override;
    void WriteWellInfoTable(CModelReport& model, int nTable) const override;
    void WriteWellDefectTable(CModelReport& model, int nTable) const override;
    void WritePipelineDefectTable(CModelReport& model, int nTable) const override;
    QString DefectCountSummary(const CModelReport& model) const override;
    QStringList ChartKindNames() const override;
    void WritePipeSectionAssessmentTable(CModelReport& model, int nTable) const override;
    void WritePipeSectionResultTable(CModelReport& model, int nTable) const override;
    void GetSectionInfoRows(const CReportItem& item, QList<QStringList>& rows) const override;

    // "There is Level-... deformation ..." of one defect of the section
    // (named in the log when its distance is no number); empty for a kind
    // outside the catalogue.
    static QString DefectSentence(const DefectParam& defect, const QString& section);

protected:
    void WriteSectionTable(CModelReport& model, int nTable, const CReportItem& item) const override;
    bool IncludesSection(const CReportItem& item) const override;

private:
    static QString DateRange(const CModelReport& model);
};
