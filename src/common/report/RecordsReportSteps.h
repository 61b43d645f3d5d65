#pragma once

#include "report/ReportSteps.h"

class CDefectItem;

// The steps of a report that stands on its inspection files alone, in
// Chinese: the first file's project on the home page and in the project
// table, its own work-amount groups with a total row, two wells per pipe
// section, and every section in the pipe defect table.
class RecordsReportSteps : public ReportSteps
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

    // "纵向长度...m,环向...位置存在...级" with the kind's name and a line end.
    static QString DefectSentence(const CDefectItem& item);

protected:
    void WriteSectionTable(CModelReport& model, int nTable, const CReportItem& item) const override;
    bool IncludesSection(const CReportItem& item) const override;
};
