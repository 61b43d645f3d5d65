/*
 * Picks the report steps for the running program's profile and holds what both step sets share:
 * the date and empty-cell texts, the assessment sentence, and the loop that copies and fills one
 * section table per included report item. That loop leans on the subclass's IncludesSection and
 * WriteSectionTable, which in turn use WriteDefectRows.
 */
#include "report/ReportSteps.h"

#include "ProgramProfile.h"
#include "report/ProjectReportSteps.h"
#include "report/CModelReport.h"
#include "report/RecordsReportSteps.h"

#include <QObject>

const ReportSteps& ReportSteps::ForCurrentProfile()
{
    // Both sets are built on the first call and live for the process; the profile's flag only
    // chooses which one to return.
    static const ProjectReportSteps project;
    static const RecordsReportSteps records;
    if (ProgramProfile::current().reportForm().bProjectRecords)
        return project;
    return records;
}

QString ReportSteps::ChineseDateRange(const QDate& from, const QDate& to)
{
    // Only from is checked: an invalid from gives "/", while to is formatted as given.
    if (!from.isValid())
        return SlashIfEmpty(QString());
    const QString strFormat = QStringLiteral("yyyy年MM月dd日");
    return from.toString(strFormat) + QStringLiteral("至") + to.toString(strFormat);
}

QString ReportSteps::SlashIfEmpty(const QString& strText)
{
    return strText.isEmpty() ? QStringLiteral("/") : strText;
}

void ReportSteps::WriteSectionTables(CModelReport& model, int nTable, bool bPageBreaks) const
{
    int nSections = 0;
    for (const CReportItem* pItem : model.m_vecReportItems)
        nSections += pItem != nullptr && IncludesSection(*pItem) ? 1 : 0;
    // The template's five inline shapes come before the first section table.
    model.m_nChartIndex = 6;
    // The template holds one section table, so 3 included sections make 2 copies and section k
    // fills table nTable + k.
    model.m_WordEngine.CopyTableFromBookmark(QStringLiteral("tbDefectDetail"), nSections - 1);

    int nSection = 0;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        if (pItem == nullptr || !IncludesSection(*pItem))
            continue;
        WriteSectionTable(model, nTable + nSection, *pItem);
        // No break follows the last section, so 3 sections get 2 page breaks.
        if (bPageBreaks && nSection < nSections - 1)
            model.m_WordEngine.InsertPageBreak();
        ++nSection;
    }
}

void ReportSteps::WriteDefectRows(CModelReport& model, int nTable, const QList<QStringList>& rows)
{
    constexpr int kFirstDefectRow = 8;
    constexpr int kTemplateDefectRows = 2;
    QWordEngine& word = model.m_WordEngine;
    // With 5 rows, 3 rows are inserted at row 8 below the template's two; 0, 1 or 2 rows insert
    // nothing.
    if (rows.size() > kTemplateDefectRows)
        word.InsertTableRow(nTable, kFirstDefectRow, rows.size() - kTemplateDefectRows);
    for (int j = 0; j < rows.size(); ++j)
        word.SetTableRowTexts(nTable, kFirstDefectRow + j, 1, rows.at(j), 1);
}

QString ReportSteps::AssessmentText(const QString& strDensity, const QString& strGrade, const QString& strAdvice)
{
    // Whole patterns, so that each language sets its own stops and blanks.
    if (strDensity.isEmpty())
        return QObject::tr("%1.%2").arg(strGrade, strAdvice);
    return QObject::tr("(%1)%2.%3").arg(strDensity, strGrade, strAdvice);
}
