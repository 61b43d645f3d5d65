/*
 * Collects inspection files into a report and then writes that report into a Word template. Each
 * InsertReportItem reads one file into an owned CReportItem and adds its defect matrix, section
 * lengths, test date and, for project records, its work-amount group and wells to running totals
 * held in public fields. GenerateReport must come after the inserts: it opens the template through
 * m_WordEngine and runs the write steps in a fixed order. The table and chart counters tie each
 * step to its place in the template. Most steps are handed to the current profile's ReportSteps,
 * which receive the model itself.
 */
#include "report/CModelReport.h"

#include "ProgramProfile.h"
#include "helpers/TextListHelpers.h"
#include "records/DefectCatalogue.h"
#include "records/DefectScores.h"
#include "report/CReportItem.h"
#include "report/ReportSteps.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"
#include "system/AppPaths.h"

#include <QDebug>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The first ten defect kinds are summed into m_nStructuralKindTotal.
constexpr int kStructuralKindCount = 10;
// pTypeCount holds this many counters, and wells whose type lies outside 0 to 11 are skipped.
constexpr int kWellTypeCount = 12;

// The dashed form is tried first, then the form with Chinese year, month and day signs; any other
// text gives an invalid date, which AddTestDate ignores.
QDate ReadTestDate(const QString& strText)
{
    const QDate date = QDate::fromString(strText, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date : QDate::fromString(strText, QStringLiteral("yyyy年MM月dd日"));
}

// Number, type, material and lid material must all match; the defect text is not compared, so two
// records of one well differ only in their defects and are merged.
bool IsSameWell(const CWellParam& a, const CWellParam& b)
{
    return a.strWellNum == b.strWellNum && a.nWellType == b.nWellType && a.nWellMeterial == b.nWellMeterial &&
           a.nWellLidMeterial == b.nWellLidMeterial;
}

} // namespace

CModelReport::CModelReport(QObject* parent)
    : QObject(parent)
{
    // The count arrays have no initializers in the header, so Reset is what zeroes them before the
    // first insert.
    Reset();
    if (!ProgramProfile::current().reportForm().bProjectRecords)
        return;
    // m_bSettingsLoaded stays false when the profile keeps no project records.
    m_bSettingsLoaded = CKVT_QX420Setting::getInstance()->loadXml();
    // Read again so the report shows what the settings dialog saved last.
    QSystemInfo::getInstance()->loadXml();
}

CModelReport::~CModelReport()
{
    // The model owns its items through raw pointers, which are freed here and in Reset.
    qDeleteAll(m_vecReportItems);
}

void CModelReport::Reset()
{
    qDeleteAll(m_vecReportItems);
    m_vecReportItems.clear();
    // The arrays are plain ints, so zeroing their bytes sets every counter to 0.
    std::memset(m_nDefectCount, 0, sizeof(m_nDefectCount));
    std::memset(m_nKindTotal, 0, sizeof(m_nKindTotal));
    std::memset(m_nGradeTotal, 0, sizeof(m_nGradeTotal));
    m_nDefectTotal = 0;
    m_nFileCount = 0;
    m_fSectionLenTotal = 0;
    m_nRecordedSections = 0;
    m_fBranchDepthTotal = 0;
    m_nDefectiveSections = 0;
    m_nStructuralKindTotal = 0;
    m_nStructDefectCount = 0;
    m_nFuncDefectCount = 0;
    // A batch whose files carry no date must not show the last batch's.
    m_dateFrom = QDate();
    m_dateTo = QDate();
    m_listWorkAmount.clear();
    m_listWells.clear();
}

bool CModelReport::InsertReportItem(const QString& strPath, const QString& strVideoPath, const QString& strNameInLog)
{
    m_strInsertFailure.clear();
    // A path that is already listed succeeds without being added again, so its counts are not
    // added twice.
    if (FindReportItem(strPath) != nullptr)
        return true;
    // The unique_ptr frees an item whose Init fails; ownership passes to the vector only on
    // success.
    auto item = std::make_unique<CReportItem>();
    if (!item->Init(strPath, strVideoPath, strNameInLog)) {
        m_strInsertFailure = item->ReadFailure();
        return false;
    }
    m_vecReportItems.append(item.release());
    const CReportItem& added = *m_vecReportItems.last();

    // The item is appended first because AddToTotals takes m_nFileCount from the vector's size.
    AddToTotals(added);
    AddTestDate(added.m_FileHQV.m_ProjectParam.strTestDate);
    if (ProgramProfile::current().reportForm().bProjectRecords) {
        AddWorkAmount(added);
        AddWellRecords(added);
    }
    return true;
}

void CModelReport::AddToTotals(const CReportItem& item)
{
    const CFileHQV& file = item.m_FileHQV;
    // Each cell of the file's kind-by-grade matrix is added to the cell, the kind total and the
    // grade total.
    for (int nKind = 0; nKind < int(DefectCatalogue::KindCount); ++nKind) {
        for (int nGrade = 0; nGrade < DefectScores::GradeCount; ++nGrade) {
            const int nCount = file.m_nDefectCount[nKind][nGrade];
            m_nDefectCount[nKind][nGrade] += nCount;
            m_nKindTotal[nKind] += nCount;
            m_nGradeTotal[nGrade] += nCount;
        }
    }
    // The two sums are rebuilt from m_nKindTotal on every call: kind 2 at 3 and kind 12 at 5 give
    // a total of 8, of which 3 are structural.
    m_nDefectTotal = 0;
    m_nStructuralKindTotal = 0;
    for (int nKind = 0; nKind < int(DefectCatalogue::KindCount); ++nKind) {
        m_nDefectTotal += m_nKindTotal[nKind];
        if (nKind < kStructuralKindCount)
            m_nStructuralKindTotal += m_nKindTotal[nKind];
    }
    m_nFileCount = m_vecReportItems.size();

    const PipelineParam& section = file.m_PipelineParam;
    // In whole-metre mode the running sum is truncated after each file: 0 + 12.7 gives 12, then 12
    // + 8.6 gives 20. The branch-depth total then simply copies the length total.
    if (ProgramProfile::current().reportForm().bWholeMetreTotals) {
        m_fSectionLenTotal = std::trunc(m_fSectionLenTotal + section.fPipeSectionLen);
        m_fBranchDepthTotal = m_fSectionLenTotal;
    } else {
        m_fSectionLenTotal += section.fPipeSectionLen;
        m_fBranchDepthTotal += section.fPipeBranchDepth;
    }

    // A file with an empty defect list counts as neither recorded nor defective.
    if (!file.m_listDefects.isEmpty()) {
        ++m_nRecordedSections;
        if (!file.IsDefectFree())
            ++m_nDefectiveSections;
    }
}

void CModelReport::AddTestDate(const QString& strTestDate)
{
    const QDate date = ReadTestDate(strTestDate);
    if (!date.isValid())
        return;
    // The range starts at the first valid date, whichever file brings it.
    if (!m_dateFrom.isValid()) {
        m_dateFrom = date;
        m_dateTo = date;
        return;
    }
    // A later date can only move the end of the range and an earlier one only the start, so the
    // files may come in any order.
    if (date > m_dateTo)
        m_dateTo = date;
    if (date < m_dateFrom) {
        m_dateFrom = date;
        qDebug() << "dateFrom change:" << m_dateFrom.toString(QStringLiteral("yyyy年MM月dd"));
    }
}

void CModelReport::AddWorkAmount(const CReportItem& item)
{
    const PipelineParam& section = item.m_FileHQV.m_PipelineParam;
    // Groups are keyed by type, material and diameter and are found by linear search; a new key is
    // appended, so the table lists groups in the order they first appear.
    for (WorkAmountGroup& group : m_listWorkAmount) {
        if (group.nPipeSectionType == section.nPipeSectionType &&
            group.nPipeSectionMaterial == section.nPipeSectionMaterial &&
            group.nPipeSectionDiameter == section.nPipeSectionDiameter) {
            group.fPipeSectionLen += section.fPipeSectionLen;
            group.fPipeBranchDepth += section.fPipeBranchDepth;
            ++group.nSectionCount;
            return;
        }
    }
    WorkAmountGroup group;
    group.nPipeSectionType = section.nPipeSectionType;
    group.nPipeSectionMaterial = section.nPipeSectionMaterial;
    group.nPipeSectionDiameter = section.nPipeSectionDiameter;
    group.fPipeSectionLen = section.fPipeSectionLen;
    group.fPipeBranchDepth = section.fPipeBranchDepth;
    group.nSectionCount = 1;
    m_listWorkAmount.append(group);
}

void CModelReport::AddWellRecords(const CReportItem& item)
{
    const PipelineParam& section = item.m_FileHQV.m_PipelineParam;
    // A well that ends one section and starts the next is listed once, and its defect texts are
    // merged.
    for (const CWellParam* pWell : {&section.m_StartWell, &section.m_EndWell}) {
        if (!MergeWellRecord(*pWell))
            m_listWells.append(*pWell);
    }
}

bool CModelReport::MergeWellRecord(const CWellParam& well)
{
    for (CWellParam& listed : m_listWells) {
        if (!IsSameWell(listed, well))
            continue;
        // Only the first matching well takes in the new defect text.
        MergeDefectText(listed.strWellDefect, well.strWellDefect);
        return true;
    }
    return false;
}

CReportItem* CModelReport::GetReportItem(int nIndex) const
{
    // QVector::value returns the null default for any index outside the vector, negative ones
    // included.
    return m_vecReportItems.value(nIndex, nullptr);
}

CReportItem* CModelReport::FindReportItem(const QString& strPath) const
{
    // Paths are compared as exact strings, so two spellings of one file count as two items.
    for (CReportItem* pItem : m_vecReportItems) {
        if (pItem->m_strFilePath == strPath)
            return pItem;
    }
    return nullptr;
}

QString CModelReport::TemplateFileName(bool bChinese)
{
    return bChinese ? QStringLiteral("Report-Test.dotx") : QStringLiteral("Report-Test_en.dotx");
}

bool CModelReport::GetTemplatePath(QString& strWordTemplate, QString& strWpsTemplate) const
{
    // An empty folder means the Report-Modal folder inside the install directory.
    const QString strFolder =
        m_strTemplateFolder.isEmpty() ? AppPaths::installDir() + QStringLiteral("/Report-Modal") : m_strTemplateFolder;
    // A report on the files alone is always the Chinese one.
    const bool bChinese =
        !ProgramProfile::current().reportForm().bProjectRecords || CLanguageSettings::getInstance()->IsChinese();
    strWordTemplate = strFolder + QLatin1Char('/') + TemplateFileName(bChinese);
    // Both roads name one file, and the method never fails.
    strWpsTemplate = strWordTemplate;
    return true;
}

void CModelReport::LogStep(const char* szStep) const
{
    // Each log line starts with the current table index, which places a failing step in the
    // template.
    qDebug().noquote() << m_nTableIndex << szStep;
}

bool CModelReport::GenerateReport(const QString& strOutputPath)
{
    // There is no word processor to leave an unsaved report open in.
    m_lastReportError = ReportError::None;
    if (strOutputPath.isEmpty()) {
        qWarning() << "no output path: the report is not written";
        m_lastReportError = ReportError::NoOutputPath;
        return false;
    }
    QString strWordTemplate;
    QString strWpsTemplate;
    GetTemplatePath(strWordTemplate, strWpsTemplate);
    if (!m_WordEngine.Open(strWordTemplate, strWpsTemplate, false)) {
        qDebug() << "Open Word Failed";
        m_lastReportError = ReportError::TemplateUnreadable;
        return false;
    }

    // The counters are reset on every run, so one model can write several reports.
    m_nTableIndex = 1;
    m_nChartIndex = 2;
    LogStep("WriteHomePage");
    WriteHomePage();
    LogStep("WriteProjectInfoTable");
    WriteProjectInfoTable(m_nTableIndex++);
    LogStep("WriteWorkAmountTable");
    WriteWorkAmountTable(m_nTableIndex++);
    LogStep("WriteWellInfoTable");
    WriteWellInfoTable(m_nTableIndex++);
    LogStep("WriteWellDefectTable");
    WriteWellDefectTable(m_nTableIndex++);
    LogStep("WritePipelineDefectTable");
    WritePipelineDefectTable(m_nTableIndex++);
    LogStep("WritePipelineDefectCountTable");
    // The counter is not advanced here: from 6, the += 13 below gives 19, so the assessment table
    // is 19 and the result table is 20.
    WritePipelineDefectCountTable(m_nTableIndex);
    // A chart left with the template's sample numbers would pass them off
    // as the report's: a chart that cannot be filled fails the report.
    if (!WritePipelineDefectChart(m_nChartIndex)) {
        // The opened template is closed before returning, so a failed report leaves nothing open.
        m_WordEngine.close(false);
        m_lastReportError = ReportError::TemplateUnreadable;
        return false;
    }
    // Tables 7 to 18 belong to the template's fixed text.
    m_nTableIndex += 13;
    LogStep("WritePipeSectionAssessmentTable");
    WritePipeSectionAssessmentTable(m_nTableIndex++);
    LogStep("WritePipeSectionResultTable");
    WritePipeSectionResultTable(m_nTableIndex++);

    qDebug() << "UpdateContents......";
    UpdateContents();

    qDebug() << "Word Path:" << strOutputPath;
    // The engine is closed whether or not the save worked; only then is the error recorded.
    const bool bSaved = m_WordEngine.save(strOutputPath);
    m_WordEngine.close(false);
    if (!bSaved) {
        qWarning() << "the report could not be saved:" << strOutputPath;
        m_lastReportError = ReportError::SaveFailed;
    }
    return bSaved;
}

void CModelReport::UpdateContents()
{
    // Rebuilds the table of contents named "contents" now that every table has been filled.
    m_WordEngine.UpdateContent(QStringLiteral("contents"));
    // A package has no pages to count: the word processor counts them when
    // it opens the report.
    m_WordEngine.SetBookmarkField(QStringLiteral("lbReportPageCount"), QStringLiteral("NUMPAGES"));
}

void CModelReport::GetWellStatistics(int* pTypeCount, int (*pDefectCount)[8]) const
{
    // With a null pTypeCount nothing is counted, and pDefectCount is left untouched as well.
    if (pTypeCount == nullptr)
        return;
    // Only the twelve type counters are cleared; the defect counters keep what the caller put in
    // them.
    std::memset(pTypeCount, 0, sizeof(int) * kWellTypeCount);
    for (const CWellParam& well : m_listWells) {
        const int nType = well.nWellType;
        // A well of an unknown type counts neither as a type nor for its defects.
        if (nType < 0 || nType >= kWellTypeCount)
            continue;
        ++pTypeCount[nType];
        if (pDefectCount != nullptr)
            well.CountDefects(pDefectCount[nType]);
    }
}

void CModelReport::WriteHomePage()
{
    ReportSteps::ForCurrentProfile().WriteHomePage(*this);
}

void CModelReport::WriteProjectInfoTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WriteProjectInfoTable(*this, nTable);
}

void CModelReport::WriteWorkAmountTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WriteWorkAmountTable(*this, nTable);
}

void CModelReport::WriteWellInfoTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WriteWellInfoTable(*this, nTable);
}

void CModelReport::WriteWellDefectTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WriteWellDefectTable(*this, nTable);
}

void CModelReport::WritePipelineDefectTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WritePipelineDefectTable(*this, nTable);
}

void CModelReport::WritePipelineDefectCountTable(int nTable)
{
    // The summary sentence comes from the current profile's ReportSteps and goes to the
    // lbDefectCount bookmark.
    m_WordEngine.SetBookmarkText(QStringLiteral("lbDefectCount"),
                                 ReportSteps::ForCurrentProfile().DefectCountSummary(*this));
    // Kind rows 3 to 18: the four grades and the kind's total; the total
    // row starts one column further left, under its two-column label.
    for (int nKind = 0; nKind < int(DefectCatalogue::KindCount); ++nKind) {
        QStringList texts;
        for (int nGrade = 0; nGrade < DefectScores::GradeCount; ++nGrade)
            texts << QString::number(m_nDefectCount[nKind][nGrade]);
        texts << QString::number(m_nKindTotal[nKind]);
        // Kind 0 fills row 3 and kind 15 fills row 18; each row is filled from column 3 onward
        // with the four grade counts followed by the kind's total.
        m_WordEngine.SetTableRowTexts(nTable, 3 + nKind, 3, texts, 1);
    }
    QStringList totals;
    for (int nGrade = 0; nGrade < DefectScores::GradeCount; ++nGrade)
        totals << QString::number(m_nGradeTotal[nGrade]);
    totals << QString::number(m_nDefectTotal);
    // With sixteen kinds the totals row is row 19, filled from column 2.
    m_WordEngine.SetTableRowTexts(nTable, 3 + int(DefectCatalogue::KindCount), 2, totals, 1);
}

bool CModelReport::WritePipelineDefectChart(int nShape)
{
    const QStringList kindNames = ReportSteps::ForCurrentProfile().ChartKindNames();
    QStringList names;
    QStringList values;
    for (int nKind = 0; nKind < int(DefectCatalogue::KindCount); ++nKind) {
        // Kinds with no defects are left out of the chart, so names and values stay paired; a
        // missing kind name comes out as an empty string.
        if (m_nKindTotal[nKind] == 0)
            continue;
        names << kindNames.value(nKind);
        values << QString::number(m_nKindTotal[nKind]);
    }
    // Without defects the template's sample data would pass for the report's.
    if (names.isEmpty())
        return m_WordEngine.ClearChartData(nShape);
    return m_WordEngine.SetChartData(nShape, names, values);
}

void CModelReport::WritePipeSectionAssessmentTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WritePipeSectionAssessmentTable(*this, nTable);
}

void CModelReport::WritePipeSectionResultTable(int nTable)
{
    ReportSteps::ForCurrentProfile().WritePipeSectionResultTable(*this, nTable);
}

void CModelReport::GetSectionInfoRows(const CReportItem* pItem, QList<QStringList>& rows) const
{
    // A null item appends no rows.
    if (pItem != nullptr)
        ReportSteps::ForCurrentProfile().GetSectionInfoRows(*pItem, rows);
}
