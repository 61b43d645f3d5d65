#include "report/RecordsReportSteps.h"

#include "records/DefectCatalogue.h"
#include "records/PipeSectionTexts.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"

#include <QMap>
#include <QObject>

namespace {

QString WholeMetres(float fLength)
{
    return QString::number(static_cast<qint64>(fLength));
}

QString SectionCountText(int nSections)
{
    return QObject::tr("分%1段").arg(QString::number(nSections));
}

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

} // namespace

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
        SectionGroup& group = groups[strTypeAndMaterial + QString::number(section.nPipeSectionDiameter)];
        group.strTypeAndMaterial = strTypeAndMaterial;
        group.nDiameter = section.nPipeSectionDiameter;
        group.nWholeMetres += static_cast<qint64>(section.fPipeSectionLen);
        ++group.nSections;
    }

    word.InsertTableRow(nTable, 2, groups.size());
    int nRow = 2;
    for (const SectionGroup& group : groups) {
        const QString strLength = QString::number(group.nWholeMetres);
        word.SetTableRowTexts(nTable, nRow, 1,
                              {QString::number(nRow - 1), group.strTypeAndMaterial, QString::number(group.nDiameter),
                               strLength, strLength, SectionCountText(group.nSections)},
                              1);
        ++nRow;
    }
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
    model.m_WordEngine.SetTableRowTexts(nTable, 3, 5, {strWells, strWells, strWells}, 1);
}

void RecordsReportSteps::WriteWellDefectTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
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
    const QStringList names = DefectCatalogue::GetDefectSourceNames();
    QString strKind;
    if (defect.DefectName == -1)
        strKind = QStringLiteral("正常");
    else if (defect.DefectName < 0 || defect.DefectName >= names.size())
        strKind = QStringLiteral("NULL");
    else
        strKind = names.at(defect.DefectName).mid(4);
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
    return DefectCatalogue::GetDefectSourceNames();
}
