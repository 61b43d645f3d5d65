/*
 * Fills a records report's Word template from the model's report items through model.m_WordEngine:
 * home-page bookmarks, the project table, work amounts grouped by pipe type, material and
 * diameter, well tables, per-section defect and assessment tables, and one detail table per
 * section with its defect rows and pictures. Each step writes to fixed rows and columns of the
 * table number its caller passes in. List tables keep one data row in the template and gain n−1
 * inserted rows below it before filling. Project facts come only from the first report item.
 */
#include "report/RecordsReportSteps.h"

#include "helpers/NumericTextHelpers.h"
#include "records/DefectCatalogue.h"
#include "records/PipeSectionTexts.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "report/SectionPictures.h"

#include <QCoreApplication>
#include <QMap>
#include <QObject>

namespace {

// Drops the fraction by casting toward zero, so 12.9 gives "12" and -0.5 gives "0".
QString WholeMetres(float fLength)
{
    return QString::number(static_cast<qint64>(fLength));
}

QString SectionCountText(int nSections)
{
    return QObject::tr("分%1段").arg(QString::number(nSections));
}

// Project parameters are read from report item 0 only; null when GetReportItem(0) gives no item.
const CFileHQV* FirstFile(const CModelReport& model)
{
    const CReportItem* pItem = model.GetReportItem(0);
    return pItem == nullptr ? nullptr : &pItem->m_FileHQV;
}

// Sections of one pipe type, material and diameter.
struct SectionGroup
{
    QString strTypeAndMaterial;
    int nDiameter = 0;
    qint64 nWholeMetres = 0;
    int nSections = 0;
};

// -1 is the normal, defect-free kind. Any other index outside the catalogue gives "NULL" instead
// of failing, so a bad stored kind still prints.
QString CatalogueKindName(int nKind)
{
    const QStringList names = DefectCatalogue::GetDefectSourceNames();
    if (nKind == -1)
        return QStringLiteral("正常");
    if (nKind < 0 || nKind >= names.size())
        return QStringLiteral("NULL");
    return names.at(nKind);
}

} // namespace

// The project and report numbers are both the fixed "001". The tester fills both the operator and
// the writer bookmarks, and the test site fills both address bookmarks. A missing bookmark only
// skips its own text, because each result is ignored.
void RecordsReportSteps::WriteHomePage(CModelReport& model) const
{
    const CFileHQV* pFile = FirstFile(model);
    if (pFile == nullptr)
        return;
    const ProjectParam& project = pFile->m_ProjectParam;
    const QString strNumber = QStringLiteral("001");
    const QList<QPair<const char*, QString>> bookmarks = {
        {"lbProjectName", project.strProjectName}, {"lbProjectSN", strNumber},
        {"lbProjectAddress", project.strTestSite}, {"lbDetectUnit", project.strTestUnit},
        {"lbProjectDate", project.strTestDate},    {"lbReportSN", strNumber},
        {"lbOperators", project.strTester},        {"lbReportWriter", project.strTester},
        {"lbOrgAddress", project.strTestSite}};
    for (const auto& bookmark : bookmarks)
        model.m_WordEngine.SetBookmarkText(QLatin1String(bookmark.first), bookmark.second);
}

void RecordsReportSteps::WriteProjectInfoTable(CModelReport& model, int nTable) const
{
    const CFileHQV* pFile = FirstFile(model);
    if (pFile == nullptr)
        return;
    const ProjectParam& project = pFile->m_ProjectParam;
    QWordEngine& word = model.m_WordEngine;
    word.SetTableCellText(nTable, 1, 2, project.strProjectName);
    word.SetTableCellText(nTable, 2, 2, project.strTestSite);
    // Rows 3 to 7 of column 2 are written empty, so template text there does not reach the report.
    for (int nRow = 3; nRow <= 7; ++nRow)
        word.SetTableCellText(nTable, nRow, 2, QString());
    const QString strSections =
        QObject::tr("%1段/%2m")
            .arg(QString::number(model.m_vecReportItems.size()), WholeMetres(model.m_fSectionLenTotal));
    word.SetTableCellText(nTable, 9, 2, strSections);
    word.SetTableCellText(nTable, 9, 4, strSections);
    word.SetTableCellText(nTable, 10, 2, QObject::tr("常规检验"));
    word.SetTableCellText(nTable, 10, 4, ChineseDateRange(model.m_dateFrom, model.m_dateTo));
    const QStringList methods = {QStringLiteral("KVT-QX420"), QObject::tr("爬行器自走"), QObject::tr("无"),
                                 QObject::tr("无"), QObject::tr("高压水枪")};
    // Method i goes to row 11 + i, column 3, so the five texts fill rows 11 to 15.
    for (int i = 0; i < methods.size(); ++i)
        word.SetTableCellText(nTable, 11 + i, 3, methods.at(i));
}

void RecordsReportSteps::WriteWorkAmountTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    const QString strItems = QString::number(model.m_vecReportItems.size());
    word.SetBookmarkText(QStringLiteral("lbDefectCount2"),
                         QObject::tr("本次共检测%1段管道，评估%2段管道").arg(strItems, strItems));

    // Keyed, and so ordered, by the type and material text followed by the
    // diameter.
    QMap<QString, SectionGroup> groups;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        const PipelineParam& section = pItem->m_FileHQV.m_PipelineParam;
        const QString strTypeAndMaterial =
            QStringLiteral("%1(%2)").arg(section.GetPipeTypeName(), PipeSectionTexts::MaterialText(section));
        // The key always ends in ")" followed by the diameter digits, so it splits only one way.
        // QMap orders keys as strings, so within one material a diameter of 1000 comes before 300.
        SectionGroup& group = groups[strTypeAndMaterial + QString::number(section.nPipeSectionDiameter)];
        group.strTypeAndMaterial = strTypeAndMaterial;
        group.nDiameter = section.nPipeSectionDiameter;
        // Each section's length is truncated before it is added, so sections of 10.7 and 10.7 give
        // 20. The total row instead truncates m_fSectionLenTotal once.
        group.nWholeMetres += static_cast<qint64>(section.fPipeSectionLen);
        ++group.nSections;
    }

    // The new rows start at row 2. With three groups, rows 2 to 4 are filled and nRow ends at 5,
    // the total row.
    word.InsertTableRow(nTable, 2, groups.size());
    int nRow = 2;
    for (const SectionGroup& group : groups) {
        const QString strLength = QString::number(group.nWholeMetres);
        // The first cell numbers the group from 1 (row 2 gives "1"). The length goes into two
        // cells.
        word.SetTableRowTexts(nTable, nRow, 1,
                              {QString::number(nRow - 1), group.strTypeAndMaterial, QString::number(group.nDiameter),
                               strLength, strLength, SectionCountText(group.nSections)},
                              1);
        ++nRow;
    }
    // The total row's first three cells are merged before its four texts are written.
    word.MergeCells(nTable, nRow, 1, nRow, 3);
    word.SetTableRowTexts(nTable, nRow, 1,
                          {QObject::tr("总计"), WholeMetres(model.m_fSectionLenTotal),
                           WholeMetres(model.m_fBranchDepthTotal), SectionCountText(model.m_vecReportItems.size())},
                          1);
}

void RecordsReportSteps::WriteWellInfoTable(CModelReport& model, int nTable) const
{
    // Every pipe section has its two wells; the files keep no well records.
    const QString strWells = QString::number(2 * model.m_vecReportItems.size());
    // Columns 5, 6 and 7 of row 3 each get twice the number of sections, so 4 sections give "8".
    model.m_WordEngine.SetTableRowTexts(nTable, 3, 5, {strWells, strWells, strWells}, 1);
}

void RecordsReportSteps::WriteWellDefectTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    // Each section takes two rows, its start well and then its end well. A well shared by two
    // sections is listed once for each.
    word.InsertTableRow(nTable, 2, 2 * model.m_vecReportItems.size() - 1);
    int nRow = 2;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        const PipelineParam& section = pItem->m_FileHQV.m_PipelineParam;
        for (const QString& strWell : {section.strStartWellID, section.strEndWellID}) {
            word.SetTableRowTexts(nTable, nRow, 1,
                                  {QString::number(nRow - 1), strWell, QObject::tr("检查井"), QObject::tr("砖砌"),
                                   QObject::tr("铸铁"), QStringLiteral("/"), QStringLiteral("/")},
                                  1);
            ++nRow;
        }
    }
}

QString RecordsReportSteps::DefectSentence(const CDefectItem& item)
{
    const DefectParam& defect = item.m_DefectParam;
    const QString strName = CatalogueKindName(defect.DefectName);
    // Listed kinds are named without their code prefix.
    const bool bListed = defect.DefectName >= 0 && defect.DefectName < DefectCatalogue::GetDefectSourceNames().size();
    // mid(4) drops the first four characters of a catalogue name. "正常" and "NULL" are kept whole.
    const QString strKind = bListed ? strName.mid(4) : strName;
    // The arg call fills %1, %2 and %3 in that order wherever they appear in the text. The length
    // (%2) therefore reads before the ring position (%1). A ring of 3 prints as "0003", and level
    // 0 prints as grade 1. The trailing "\r\n" puts each defect on its own line when sentences are
    // joined in one cell.
    return QStringLiteral("纵向长度%2m,环向%1位置存在%3级")
               .arg(QStringLiteral("%1").arg(defect.nRingStart, 4, 10, QLatin1Char('0')),
                    QString::number(defect.fLength, 'f', 2), QString::number(defect.DefectLevel + 1)) +
           strKind + QStringLiteral("\r\n");
}

void RecordsReportSteps::WritePipelineDefectTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    int nWithDefects = 0;
    for (const CReportItem* pItem : model.m_vecReportItems)
        nWithDefects += pItem->m_FileHQV.m_listDefects.isEmpty() ? 0 : 1;
    word.SetBookmarkText(QStringLiteral("lbDefectCount1"),
                         QStringLiteral("本次共评估%1段管道，其中%2段管道存在缺陷")
                             .arg(QString::number(model.m_vecReportItems.size()), QString::number(nWithDefects)));

    word.InsertTableRow(nTable, 2, model.m_vecReportItems.size() - 1);
    for (int i = 0; i < model.m_vecReportItems.size(); ++i) {
        const CFileHQV& file = model.m_vecReportItems.at(i)->m_FileHQV;
        const PipelineParam& section = file.m_PipelineParam;
        QString strStructural;
        QString strOther;
        for (const CDefectItem& item : file.m_listDefects)
            (item.m_DefectParam.DefectProperty == 0 ? strStructural : strOther) += DefectSentence(item);
        // Two decimals, so 12.5 prints as "12.50". The length fills two cells.
        const QString strLength = QString::number(section.fPipeSectionLen, 'f', 2);
        word.SetTableRowTexts(nTable, i + 2, 1,
                              {QString::number(i + 1), section.strStartWellID + QLatin1Char('-') + section.strEndWellID,
                               QString::number(section.nPipeSectionDiameter), PipeSectionTexts::MaterialText(section),
                               strLength, strLength, SlashIfEmpty(strStructural), SlashIfEmpty(strOther)},
                              1);
    }
}

QString RecordsReportSteps::DefectCountSummary(const CModelReport& model) const
{
    return QStringLiteral("本次共评估%1段管道，其中存在缺陷%2处（结构性缺陷%3处，功能性缺陷%4处）")
        .arg(QString::number(model.m_vecReportItems.size()), QString::number(model.m_nDefectTotal),
             QString::number(model.m_nStructuralKindTotal),
             QString::number(model.m_nDefectTotal - model.m_nStructuralKindTotal));
}

QStringList RecordsReportSteps::ChartKindNames() const
{
    // Full catalogue names for the chart, without the prefix cut made in DefectSentence.
    return DefectCatalogue::GetDefectSourceNames();
}

namespace {

QString GeneralNumber(float fValue)
{
    // Six significant digits, with trailing zeros dropped: 1.50 prints as "1.5" and 1234567 as
    // "1.23457e+06".
    return QString::number(fValue, 'g', 6);
}

// Six cells of one assessment, or "/" in each when the section has no
// defect of that property.
QStringList AssessmentCells(int nDefects, float fMean, float fLargest, int nGrade, float fDensity, float fIndex,
                            const QString& strText)
{
    // A count of zero or less gives six "/" cells, so the row keeps its width.
    if (nDefects <= 0)
        return QVector<QString>(6, QStringLiteral("/")).toList();
    return {GeneralNumber(fMean),    GeneralNumber(fLargest), IntToRoman(nGrade),
            GeneralNumber(fDensity), GeneralNumber(fIndex),   strText};
}

QStringList DefectRow(const CDefectItem& item, const QString& strCaption)
{
    const DefectParam& defect = item.m_DefectParam;
    const QString strRing = QStringLiteral("%1").arg(defect.nRingStart, 4, 10, QLatin1Char('0'));
    const QString strProperty = defect.DefectProperty == 0 ? QObject::tr("结构性缺陷") : QObject::tr("功能性缺陷");
    // One whole sentence per form, so that each language orders its parts.
    const QString strDescription = defect.fLength < 0.01f
                                       ? QObject::tr("%1,环向%2位置").arg(strProperty, strRing)
                                       : QObject::tr("%1,环向%2位置，纵向长度%3m")
                                             .arg(strProperty, strRing, QString::number(defect.fLength, 'f', 2));
    return {QStringLiteral("%1m").arg(QString::number(defect.fDistance, 'f', 2)),
            CatalogueKindName(defect.DefectName),
            QString::number(defect.GetDefectScore(), 'f', 1),
            QString::number(defect.DefectLevel + 1),
            strDescription,
            strCaption};
}

} // namespace

void RecordsReportSteps::WritePipeSectionAssessmentTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    // Data starts at row 3, under two header rows. A null item is skipped without moving nRow, so
    // its inserted row stays empty at the end of the table.
    word.InsertTableRow(nTable, 3, model.m_vecReportItems.size() - 1);
    int nRow = 3;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        if (pItem == nullptr)
            continue;
        const CFileHQV& file = pItem->m_FileHQV;
        const PipelineParam& section = file.m_PipelineParam;
        const QString strDepth = QString::number(section.fBuriedDepth, 'f', 2);
        // The six section cells plus six structural and six functional cells fill columns 1 to 18.
        // The buried depth fills two cells.
        QStringList cells = {section.strStartWellID + QLatin1Char('-') + section.strEndWellID,
                             QString::number(section.nPipeSectionDiameter),
                             QString::number(section.fPipeSectionLen, 'f', 2),
                             PipeSectionTexts::MaterialText(section),
                             strDepth,
                             strDepth};
        QString strGrade;
        QString strAdvice;
        // The grade number comes from the return value and its text comes through strGrade.
        // strGrade and strAdvice are reused below for the functional half.
        int nGrade = file.GetStructGrade(strGrade);
        file.GetRepairGrade(strAdvice);
        cells << AssessmentCells(file.m_nStructDefectNum, file.m_fS, file.m_fSmax, nGrade, file.m_fSM, file.m_fRI,
                                 AssessmentText(file.GetStructDensityText(), strGrade, strAdvice));
        nGrade = file.GetFunctionGrade(strGrade);
        file.GetMaintainGrade(strAdvice);
        cells << AssessmentCells(file.m_nFuncDefectNum, file.m_fY, file.m_fYmax, nGrade, file.m_fYM, file.m_fMI,
                                 AssessmentText(file.GetFunctionDensityText(), strGrade, strAdvice));
        word.SetTableRowTexts(nTable, nRow, 1, cells, 1);
        ++nRow;
    }
}

// Appends six rows to rows without clearing it. The first five have three texts and the last has
// two. Lengths and depths get an "m" suffix, so 25.0 prints as "25m".
void RecordsReportSteps::GetSectionInfoRows(const CReportItem& item, QList<QStringList>& rows) const
{
    const CFileHQV& file = item.m_FileHQV;
    const PipelineParam& section = file.m_PipelineParam;
    const ProjectParam& project = file.m_ProjectParam;
    const QString strDepth = QStringLiteral("%1m").arg(GeneralNumber(section.fBuriedDepth));
    const QString strLength = QStringLiteral("%1m").arg(GeneralNumber(section.fPipeSectionLen));
    rows << QStringList {file.GetAVIPath(), section.strStartWellID, section.strEndWellID};
    rows << QStringList {section.strBuildDate, strDepth, strDepth};
    rows << QStringList {section.GetPipeTypeName(), PipeSectionTexts::MaterialText(section),
                         QStringLiteral("%1mm").arg(QString::number(section.nPipeSectionDiameter))};
    rows << QStringList {PipeSectionTexts::DirectionText(section.nTestDirction), strLength, strLength};
    rows << QStringList {QString::number(file.m_fRI, 'f', 2), QString::number(file.m_fMI, 'f', 2), project.strTester};
    rows << QStringList {project.strTestSite, project.strTestDate};
}

void RecordsReportSteps::WritePipeSectionResultTable(CModelReport& model, int nTable) const
{
    // The false is passed through to WriteSectionTables, the shared step that writes each
    // section's table.
    WriteSectionTables(model, nTable, false);
}

bool RecordsReportSteps::IncludesSection(const CReportItem&) const
{
    // Every section is given a detail table.
    return true;
}

void RecordsReportSteps::WriteSectionTable(CModelReport& model, int nTable, const CReportItem& item) const
{
    QList<QStringList> facts;
    GetSectionInfoRows(item, facts);
    // The block's rows take the height their texts need.
    model.m_WordEngine.SetTableBlockTexts(nTable, 1, 2, facts, 2, 1);

    const SectionPictures pictures(item,
                                   {240, 160, true, false, QCoreApplication::translate("CModelReport", "照片%1")});
    QList<QStringList> defectRows;
    const QList<CDefectItem>& defects = item.m_FileHQV.m_listDefects;
    for (int j = 0; j < defects.size(); ++j)
        defectRows << DefectRow(defects.at(j), pictures.CaptionNumber(j));
    // The defect rows are written before the pictures are placed into the same table.
    WriteDefectRows(model, nTable, defectRows);
    pictures.Write(model, nTable);
}
