#include "report/SectionPictures.h"

#include "ProgramProfile.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kFirstDefectRow = 8;
constexpr int kTemplateDefectRows = 2;
constexpr float kCaptionRowHeight = 20;
constexpr int kCaptionShading = 0xE1ECEE;

bool LiesInside(const QString& strCanonicalFile, const QString& strFolder)
{
    const QString strCanonicalFolder = QDir(strFolder).canonicalPath();
    return !strCanonicalFolder.isEmpty() && strCanonicalFile.startsWith(strCanonicalFolder + QLatin1Char('/'));
}

} // namespace

int SectionPictures::FirstPictureRow(int nDefects)
{
    return kFirstDefectRow + std::max(nDefects, kTemplateDefectRows) + 1;
}

bool SectionPictures::IsPlaceable(const CReportItem& item, const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    if (strCanonical.isEmpty())
        return false;
    if (LiesInside(strCanonical, item.m_FileHQV.GetPictureFolder()))
        return true;
    // Captures and marked pictures of a recording are saved together in
    // the capture folder beside its inspection file.
    if (!ProgramProfile::current().reportForm().bProjectRecords &&
        LiesInside(strCanonical, QFileInfo(item.m_strFilePath).absolutePath() + QLatin1Char('/') +
                                     QLatin1String(ProgramProfile::current().pictureFolderName()))) {
        return true;
    }
    qDebug() << "picture outside the file's picture folder skipped:" << strPath;
    return false;
}

void SectionPictures::Write(CModelReport& model, int nTable, const CReportItem& item, const Layout& layout)
{
    const QList<CDefectItem>& defects = item.m_FileHQV.m_listDefects;
    QVector<QString> slotPaths;
    for (const CDefectItem& defect : defects) {
        const bool bPlaceable = IsPlaceable(item, defect.m_strDefectImgPath);
        if (layout.bSlotPerDefect || bPlaceable)
            slotPaths << (bPlaceable ? defect.m_strDefectImgPath : QString());
    }

    QWordEngine& word = model.m_WordEngine;
    const int nFirstRow = FirstPictureRow(defects.size());
    // The template holds one picture row pair; every further two slotPaths need
    // another.
    if (slotPaths.size() > 2)
        word.InsertTableRow(nTable, nFirstRow, 2 * ((slotPaths.size() - 1) / 2));

    int nSlot = 0;
    for (const QString& strPath : slotPaths) {
        const int nRow = nFirstRow + 2 * (nSlot / 2);
        const int nColumn = 1 + nSlot % 2;
        if (nColumn == 1)
            word.SetTableRowHeight(nTable, nRow + 1, kCaptionRowHeight);
        const bool bPlaced = !strPath.isEmpty() && word.SetTableCellPic(nTable, model.m_nChartIndex, nRow, nColumn,
                                                                        strPath, layout.nWidth, layout.nHeight);
        if (bPlaced)
            ++model.m_nChartIndex;
        if (!bPlaced && !layout.bSlotPerDefect)
            continue;
        word.SetTableCellText(nTable, nRow + 1, nColumn, layout.strCaption.arg(nSlot + 1));
        if (layout.bStyledCaptions) {
            word.SetTableCellShading(nTable, nRow + 1, nColumn, kCaptionShading);
            word.SelectTableCell(nTable, nRow + 1, nColumn);
            word.SetSelectionFont(QStringLiteral("Microsoft YaHei"), 9, true);
        }
        ++nSlot;
    }
}
