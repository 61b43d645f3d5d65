/*
 * Lays out a section's defect pictures. The constructor settles, before anything is written, which
 * defects get a slot and which path each slot holds. CaptionNumber gives those numbers to the
 * defect rows, and Write inserts rows and fills pictures and captions. IsPlaceable lets a path
 * through only when it resolves inside an allowed folder and has an accepted picture header.
 */
#include "report/SectionPictures.h"

#include "ProgramProfile.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "report/ReportPicture.h"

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
    // The trailing slash stops "pics2" from matching folder "pics"; a folder that does not exist
    // has an empty canonical path and matches nothing.
    return !strCanonicalFolder.isEmpty() && strCanonicalFile.startsWith(strCanonicalFolder + QLatin1Char('/'));
}

bool LiesWherePicturesAre(const CReportItem& item, const QString& strCanonical)
{
    if (LiesInside(strCanonical, item.m_FileHQV.GetPictureFolder()))
        return true;
    // Captures and marked pictures of a recording are saved together in
    // the capture folder beside its inspection file.
    return !ProgramProfile::current().reportForm().bProjectRecords &&
           LiesInside(strCanonical, QFileInfo(item.m_strFilePath).absolutePath() + QLatin1Char('/') +
                                        QLatin1String(ProgramProfile::current().pictureFolderName()));
}

} // namespace

SectionPictures::SectionPictures(const CReportItem& item, const Layout& layout)
    : m_layout(layout)
{
    const QList<CDefectItem>& defects = item.m_FileHQV.m_listDefects;
    m_nDefects = defects.size();
    for (const CDefectItem& defect : defects) {
        const bool bPlaceable = IsPlaceable(item, defect.m_strDefectImgPath);
        // Example: defects A and C placeable, B not. Without bSlotPerDefect, A and C get slots 0
        // and 1 and B gets -1. With it, B takes slot 1 with an empty path and C takes slot 2.
        if (layout.bSlotPerDefect || bPlaceable) {
            m_defectSlots << m_slotPaths.size();
            m_slotPaths << (bPlaceable ? defect.m_strDefectImgPath : QString());
        } else {
            m_defectSlots << -1;
        }
    }
}

QString SectionPictures::CaptionNumber(int nDefect) const
{
    const int nSlot = m_defectSlots.value(nDefect, -1);
    return nSlot < 0 ? QStringLiteral("/") : QString::number(nSlot + 1);
}

int SectionPictures::FirstPictureRow(int nDefects)
{
    // Example: 3 defects fill rows 8 to 10, so pictures start at row 12. A single defect still
    // counts the template's two rows, giving 11.
    return kFirstDefectRow + std::max(nDefects, kTemplateDefectRows) + 1;
}

bool SectionPictures::IsPlaceable(const CReportItem& item, const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    // The path is empty for a file that does not exist; links and ".." are resolved before the
    // folder check.
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    if (strCanonical.isEmpty())
        return false;
    if (!LiesWherePicturesAre(item, strCanonical)) {
        qDebug() << "picture outside the file's picture folder skipped:" << strPath;
        return false;
    }
    return ReportPicture::isUsable(strCanonical);
}

void SectionPictures::Write(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    const int nFirstRow = FirstPictureRow(m_nDefects);
    // The template holds one picture row pair; every further two slots need
    // another.
    if (m_slotPaths.size() > 2)
        word.InsertTableRow(nTable, nFirstRow, 2 * ((m_slotPaths.size() - 1) / 2));

    for (int nSlot = 0; nSlot < m_slotPaths.size(); ++nSlot) {
        const QString& strPath = m_slotPaths.at(nSlot);
        const int nRow = nFirstRow + 2 * (nSlot / 2);
        const int nColumn = 1 + nSlot % 2;
        if (nColumn == 1)
            word.SetTableRowHeight(nTable, nRow + 1, kCaptionRowHeight);
        // The defect rows already name this caption: a picture the engine
        // cannot place leaves its slot empty, not its number to the next.
        if (!strPath.isEmpty() && word.SetTableCellPic(nTable, model.m_nChartIndex, nRow, nColumn, strPath,
                                                       m_layout.nWidth, m_layout.nHeight)) {
            // The inline-shape number advances only for a placed picture.
            ++model.m_nChartIndex;
        }
        // The caption is written even for an empty slot, so the number its defect row names still
        // appears.
        word.SetTableCellText(nTable, nRow + 1, nColumn, m_layout.strCaption.arg(nSlot + 1));
        if (m_layout.bStyledCaptions) {
            word.SetTableCellShading(nTable, nRow + 1, nColumn, kCaptionShading);
            word.SelectTableCell(nTable, nRow + 1, nColumn);
            word.SetSelectionFont(QStringLiteral("Microsoft YaHei"), 9, true);
        }
    }
}
