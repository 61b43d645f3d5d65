/*
 * Fills the bookmarks and tables of the Word report template through the model's QWordEngine: the
 * home page from the current project settings and system info, the project, work-amount, well and
 * pipeline defect tables from the model's totals and lists, and the per-section assessment and
 * result tables from each CReportItem's CFileHQV. Cells are addressed by table number, row and
 * column, and rows are inserted first where their count varies. Each length passes through
 * LengthText, which blanks non-finite numbers and logs their section. WritePipelineDefectTable
 * zeroes and recounts the model's structural and functional defect counts, which
 * DefectCountSummary then reads.
 */
#include "report/ProjectReportSteps.h"

#include "helpers/NumericTextHelpers.h"
#include "helpers/TextListHelpers.h"
#include "records/DefectParam.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "report/SectionPictures.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"

#include <QDebug>
#include <QLocale>
#include <QObject>

#include <cmath>

namespace {

// One statistics row per well type, the size of the arrays handed to GetWellStatistics.
constexpr int kWellTypes = 12;
// DefectName values below 0 or from this value on give no defect sentence.
constexpr int kDefectKinds = 16;

// "%1 sections/%2m": the count, and the length in whole metres.
QString SectionsAndLength(int nSections, float fLength)
{
    // For example, 12 sections over 348.6 metres give "12 sections/349m", the length rounded by
    // qRound.
    return QObject::tr("%1 sections/%2m").arg(QString::number(nSections), QString::number(qRound(fLength)));
}

// The text of a length or distance; one that is no number (NaN or infinite,
// from a damaged inspection file) gives an empty text, and its section is
// logged.
QString LengthText(float fValue, const QString& section, char format = 'f', int nPrecision = 2)
{
    // Formatting NaN or infinity would print them as text in the report; the cell stays empty
    // instead.
    if (!std::isfinite(fValue)) {
        qWarning() << "The section" << section << "holds a length that is no number:" << fValue;
        return QString();
    }
    return QString::number(fValue, format, nPrecision);
}

// The same in metres: "1.50m", or an empty text.
QString MetresText(float fValue, const QString& section, char format = 'f', int nPrecision = 2)
{
    const QString strNumber = LengthText(fValue, section, format, nPrecision);
    // 1.5 gives "1.50" and then "1.50m"; NaN gives an empty text, with no unit.
    return strNumber.isEmpty() ? QString() : QObject::tr("%1m").arg(strNumber);
}

// A ring position as the two digits of its clock hour.
QString TwoDigits(int nRing)
{
    // 3 gives "03" and 12 gives "12"; a wider number keeps all its digits.
    return QStringLiteral("%1").arg(nRing, 2, 10, QLatin1Char('0'));
}

// Appends a sentence to a cell's text, one per line.
void AppendLine(QString& strText, const QString& strLine)
{
    // The CRLF goes only between sentences, so a cell never starts or ends with a line break.
    if (!strText.isEmpty())
        strText += QStringLiteral("\r\n");
    strText += strLine;
}

} // namespace

void ProjectReportSteps::WriteHomePage(CModelReport& model) const
{
    CKVT_QX420Setting* pSettings = CKVT_QX420Setting::getInstance();
    const ProjectParam& project = pSettings->getCurrentFile()->m_ProjectParam;
    const QSystemInfo* pSystem = QSystemInfo::getInstance();
    QWordEngine& word = model.m_WordEngine;
    // Without loaded settings, the bookmarks written only when bLoaded is set keep the template's
    // text.
    const bool bLoaded = model.m_bSettingsLoaded;

    if (bLoaded) {
        word.SetBookmarkText(QStringLiteral("lbProjectName"), pSettings->getCurrentProName());
        word.SetBookmarkText(QStringLiteral("lbProjectSN"), pSettings->getCurrentProNum());
    }
    word.SetBookmarkText(QStringLiteral("lbProjectAddress"),
                         bLoaded ? pSettings->getCurrentProSite() : project.strTestSite);
    if (bLoaded)
        word.SetBookmarkText(QStringLiteral("lbEntrustUnit"), project.strClientUnits);
    word.SetBookmarkText(QStringLiteral("lbDetectUnit"), project.strTestUnit);
    word.SetBookmarkText(QStringLiteral("lbProjectDate"), project.strTestDate);
    word.SetBookmarkText(QStringLiteral("lbReportSN"), project.strReportNum);
    word.SetBookmarkText(QStringLiteral("lbOperators"), project.strTester);
    // The report writer of the system settings signs the report; without one
    // the project's tester does.
    const QString strWriter = pSystem->Reporters.trimmed();
    word.SetBookmarkText(QStringLiteral("lbReportWriter"), strWriter.isEmpty() ? project.strTester : strWriter);
    word.SetBookmarkText(QStringLiteral("lbOrgAddress"), pSystem->UnitSite);
    word.SetBookmarkText(QStringLiteral("lbOrgZipCode"), pSystem->PostCode);
    word.SetBookmarkText(QStringLiteral("lbOrgTelephone"), pSystem->ContactNumber);
    word.SetBookmarkText(QStringLiteral("lbOrgContacter"), pSystem->Contacts);
}

QString ProjectReportSteps::DateRange(const CModelReport& model)
{
    // The Chinese form comes from ChineseDateRange; otherwise an invalid start date gives
    // SlashIfEmpty of an empty text and a valid one gives "From a to b" in the system's short date
    // format. m_dateTo is used without its own check.
    if (CLanguageSettings::getInstance()->IsChinese())
        return ChineseDateRange(model.m_dateFrom, model.m_dateTo);
    if (!model.m_dateFrom.isValid())
        return SlashIfEmpty(QString());
    const QLocale locale = QLocale::system();
    return QObject::tr("From ") + locale.toString(model.m_dateFrom, QLocale::ShortFormat) + QObject::tr(" to ") +
           locale.toString(model.m_dateTo, QLocale::ShortFormat);
}

void ProjectReportSteps::WriteProjectInfoTable(CModelReport& model, int nTable) const
{
    // Without loaded settings the whole table keeps the template's text.
    if (!model.m_bSettingsLoaded)
        return;
    CKVT_QX420Setting* pSettings = CKVT_QX420Setting::getInstance();
    const ProjectParam& project = pSettings->getCurrentFile()->m_ProjectParam;
    QWordEngine& word = model.m_WordEngine;
    const int nItems = model.m_vecReportItems.size();

    const QStringList firstColumn = {pSettings->getCurrentProName(), pSettings->getCurrentProSite(),
                                     project.strConstructionUnits,   project.strDesignUnits,
                                     project.strBuildUnits,          project.strSuperviseUnits,
                                     project.strClientUnits};
    // Rows 1 to 7, column 2, in the order of firstColumn.
    for (int nRow = 1; nRow <= firstColumn.size(); ++nRow)
        word.SetTableCellText(nTable, nRow, 2, firstColumn.at(nRow - 1));
    // Row 9 holds, in column 2, the file count with the total section length and, in column 4, the
    // item count with the total branch depth; 5 files over 123.4 metres read "5 sections/123m".
    word.SetTableCellText(nTable, 9, 2, SectionsAndLength(model.m_nFileCount, model.m_fSectionLenTotal));
    word.SetTableCellText(nTable, 9, 4, SectionsAndLength(nItems, model.m_fBranchDepthTotal));
    word.SetTableCellText(nTable, 10, 2, QObject::tr("Routine test"));
    word.SetTableCellText(nTable, 10, 4, DateRange(model));
    const QStringList methods = {project.strTestDevice, project.strMoveMethod, project.strSealMethod,
                                 project.strDrainageMethod, project.strDesiltMethod};
    // The five methods fill rows 11 to 15 of column 3.
    for (int i = 0; i < methods.size(); ++i)
        word.SetTableCellText(nTable, 11 + i, 3, methods.at(i));
}

void ProjectReportSteps::WriteWorkAmountTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    // One count is named when every file was recorded, both when the counts differ.
    const QString strSentence =
        model.m_nFileCount == model.m_nRecordedSections
            ? QObject::tr("Totally %1 sections of pipelines are tested and evaluated this time")
                  .arg(QString::number(model.m_nFileCount))
            : QObject::tr("Totally %1 sections of pipelines are tested and  %2 sections evaluated this time")
                  .arg(QString::number(model.m_nFileCount), QString::number(model.m_nRecordedSections));
    word.SetBookmarkText(QStringLiteral("lbDefectCount2"), strSentence);

    // The loop then writes rows 2 to size+1, one per group, numbered from 1 in column 1.
    word.InsertTableRow(nTable, 2, model.m_listWorkAmount.size() - 1);
    for (int i = 0; i < model.m_listWorkAmount.size(); ++i) {
        const WorkAmountGroup& group = model.m_listWorkAmount.at(i);
        const int nRow = i + 2;
        word.SetTableCellText(nTable, nRow, 1, QString::number(i + 1));
        word.SetTableCellText(nTable, nRow, 2,
                              QStringLiteral("%1(%2)").arg(PipelineParam::PipeTypeText(group.nPipeSectionType),
                                                           PipelineParam::MaterialText(group.nPipeSectionMaterial)));
        word.SetTableCellText(nTable, nRow, 3, QString::number(group.nPipeSectionDiameter));
        // Up to six significant digits: 123.456789 prints as "123.457" and 120.0 as "120".
        word.SetTableCellText(nTable, nRow, 4, QString::number(group.fPipeSectionLen, 'g', 6));
        word.SetTableCellText(nTable, nRow, 5, QString::number(group.fPipeBranchDepth, 'g', 6));
        word.SetTableCellText(nTable, nRow, 6, QObject::tr("%1 section").arg(QString::number(group.nSectionCount)));
    }
}

void ProjectReportSteps::WriteWellInfoTable(CModelReport& model, int nTable) const
{
    // types is filled by GetWellStatistics; defects is zeroed here before the call.
    int types[kWellTypes];
    int defects[kWellTypes][8] = {};
    model.GetWellStatistics(types, defects);
    QWordEngine& word = model.m_WordEngine;
    for (int nType = 0; nType < kWellTypes; ++nType) {
        // A type without wells leaves its template row untouched.
        if (types[nType] == 0)
            continue;
        const int* c = defects[nType];
        // Each type has a fixed row, so rows of absent types stay in place.
        const int nRow = 2 + nType;
        // Count, defect items, wells without defects, lost covers, silt,
        // wall, frame, surroundings.
        const int columns[] = {types[nType], c[0], c[7], c[1], c[2], c[3], c[4], c[5]};
        // Columns 5 to 12; column 13 is written only when the type has other defects.
        for (int i = 0; i < 8; ++i)
            word.SetTableCellText(nTable, nRow, 5 + i, QString::number(columns[i]));
        if (c[6] > 0)
            word.SetTableCellText(nTable, nRow, 13,
                                  CModelReport::tr("there are %1 other defects").arg(QString::number(c[6])));
    }
}

void ProjectReportSteps::WriteWellDefectTable(CModelReport& model, int nTable) const
{
    const QList<CWellParam>& wells = model.m_listWells;
    const QSystemInfo* pSystem = QSystemInfo::getInstance();
    QWordEngine& word = model.m_WordEngine;
    // Rows are inserted after row 2 so the loop's rows 2 to size+1 hold one well each.
    word.InsertTableRow(nTable, 2, wells.size() - 1);
    for (int i = 0; i < wells.size(); ++i) {
        const CWellParam& well = wells.at(i);
        const int nRow = i + 2;
        QString strOuter;
        QString strInner;
        // Splits the well's defect text into outer and inner parts; an empty part shows through
        // SlashIfEmpty.
        CWellParam::SplitDefects(well.strWellDefect, strOuter, strInner);
        const QStringList texts = {QString::number(i + 1),
                                   well.strWellNum,
                                   well.GetWellTypeText(),
                                   pSystem->GetOption(QSystemInfo::InspectionWellMaterial, well.nWellMeterial),
                                   pSystem->GetOption(QSystemInfo::ManholeCoversMaterial, well.nWellLidMeterial),
                                   SlashIfEmpty(strOuter),
                                   SlashIfEmpty(strInner)};
        word.SetTableRowTexts(nTable, nRow, 1, texts, 1);
    }
}

QString ProjectReportSteps::DefectSentence(const DefectParam& defect, const QString& section)
{
    // An out-of-range kind gives an empty sentence rather than a name lookup.
    if (defect.DefectName < 0 || defect.DefectName >= kDefectKinds)
        return QString();
    // %1 is the distance, %2 and %3 the two-digit start and end rings, %4 the level made 1-based
    // and %5 the name without its code prefix. Distance 12.3, rings 2 to 4 and level 1 read
    // "Level-2 ... longitudinal 12.30m and circumferential 0204".
    return QObject::tr("There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3")
        .arg(LengthText(defect.fDistance, section), TwoDigits(defect.nRingStart), TwoDigits(defect.nRingEnd),
             QString::number(defect.DefectLevel + 1), StripCodePrefix(defect.GetDefectNameText()));
}

void ProjectReportSteps::WritePipelineDefectTable(CModelReport& model, int nTable) const
{
    // Zeroed so that writing the table again does not add to earlier counts.
    model.m_nStructDefectCount = 0;
    model.m_nFuncDefectCount = 0;
    QWordEngine& word = model.m_WordEngine;
    const QSystemInfo* pSystem = QSystemInfo::getInstance();
    // Rows are sized by m_nRecordedSections, while the loop writes one row for each item with at
    // least one defect record; nRow advances only on a written row.
    word.InsertTableRow(nTable, 2, model.m_nRecordedSections - 1);

    int nStructOnly = 0;
    int nFuncOnly = 0;
    int nBoth = 0;
    int nNeither = 0;
    int nRow = 2;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        if (pItem == nullptr || pItem->m_FileHQV.m_listDefects.isEmpty())
            continue;
        const PipelineParam& section = pItem->m_FileHQV.m_PipelineParam;
        const QString strSection = section.GetWellSectionText();
        QString strStructural;
        QString strFunctional;
        for (const CDefectItem& item : pItem->m_FileHQV.m_listDefects) {
            const DefectParam& defect = item.m_DefectParam;
            // Property 0 counts as structural and 1 as functional; any other property adds no
            // sentence and no count.
            if (defect.DefectProperty == 0) {
                AppendLine(strStructural, DefectSentence(defect, strSection));
                ++model.m_nStructDefectCount;
            } else if (defect.DefectProperty == 1) {
                AppendLine(strFunctional, DefectSentence(defect, strSection));
                ++model.m_nFuncDefectCount;
            }
        }
        // A section whose defects all have another property counts as having neither kind.
        if (strStructural.isEmpty() && strFunctional.isEmpty())
            ++nNeither;
        else if (strFunctional.isEmpty())
            ++nStructOnly;
        else if (strStructural.isEmpty())
            ++nFuncOnly;
        else
            ++nBoth;

        // Column 1 is the running number nRow-1, starting at 1.
        const QStringList texts = {QString::number(nRow - 1),
                                   strSection,
                                   QString::number(section.nPipeSectionDiameter),
                                   pSystem->GetOption(QSystemInfo::PipeMaterial, section.nPipeSectionMaterial),
                                   LengthText(section.fPipeSectionLen, strSection),
                                   LengthText(section.fPipeBranchDepth, strSection),
                                   strStructural,
                                   strFunctional};
        word.SetTableRowTexts(nTable, nRow, 1, texts, 1);
        ++nRow;
    }

    // %2 is the model's number of defective sections. With 4 structural-only, 1 of both and 2
    // defect-free sections this reads "...(4 section have structural defect , then 1 section exist
    // structural and functional defects  at the same time),2 section don't exist defect .".
    QString strSummary =
        QObject::tr("Totally %1 sections of pipelines are evaluated, and there are defects in %2 "
                    "positions")
            .arg(QString::number(model.m_nRecordedSections), QString::number(model.m_nDefectiveSections));
    if (nStructOnly > 0 || nFuncOnly > 0 || nBoth > 0) {
        strSummary += QStringLiteral("(");
        if (nStructOnly > 0) {
            strSummary += QObject::tr("%1 section have structural defect ").arg(QString::number(nStructOnly));
            if (nFuncOnly > 0 || nBoth > 0)
                strSummary += QStringLiteral(",");
        }
        if (nFuncOnly > 0) {
            strSummary += QObject::tr("%1 section functional defect ").arg(QString::number(nFuncOnly));
            if (nBoth > 0)
                strSummary += QStringLiteral(",");
        }
        if (nStructOnly > 0 || nFuncOnly > 0)
            strSummary += QObject::tr(" then ");
        if (nBoth > 0)
            strSummary += QObject::tr("%1 section exist structural and functional defects  at the same time")
                              .arg(QString::number(nBoth));
        strSummary += QStringLiteral(")");
    }
    if (nNeither > 0)
        strSummary += QObject::tr(",%1 section don't exist defect .").arg(QString::number(nNeither));
    word.SetBookmarkText(QStringLiteral("lbDefectCount1"), strSummary);
}

QString ProjectReportSteps::DefectCountSummary(const CModelReport& model) const
{
    // Here %2 is the model's total defect count, and the parenthesis holds the defect counts
    // WritePipelineDefectTable made, counts of defect records rather than of sections.
    QString strSummary = QObject::tr("Totally %1 sections of pipelines are evaluated, and there are defects in %2 "
                                     "positions")
                             .arg(QString::number(model.m_nRecordedSections), QString::number(model.m_nDefectTotal));
    // Without defective sections the sentence ends with no parenthesis.
    if (model.m_nDefectiveSections <= 0)
        return strSummary;
    strSummary += QStringLiteral("(");
    if (model.m_nStructDefectCount > 0) {
        strSummary +=
            QObject::tr("%1 section have structural defect ").arg(QString::number(model.m_nStructDefectCount));
        if (model.m_nFuncDefectCount > 0)
            strSummary += QStringLiteral(",");
    }
    if (model.m_nFuncDefectCount > 0)
        strSummary += QObject::tr("%1 section functional defect").arg(QString::number(model.m_nFuncDefectCount));
    return strSummary + QStringLiteral(")");
}

QStringList ProjectReportSteps::ChartKindNames() const
{
    // The chart's kinds are all the defect names DefectParam knows, in its order.
    return DefectParam::GetDefectNames();
}

namespace {

// Lengths, distances and indexes smaller than this in magnitude are treated as zero.
constexpr float kZeroTolerance = 0.00001f;
constexpr int kVideoPathCharsPerLine = 18;
constexpr double kVideoPathLineCm = 0.7;
// 72 points per inch over 2.54 cm per inch, about 28.35 points per centimetre.
constexpr double kPointsPerCm = 72 / 2.54;

QString IndexOrSlash(const CFileHQV& file, float fIndex)
{
    // A defect-free file or an index of about zero shows "/"; 3.456 shows "3.46".
    if (file.IsDefectFree() || std::fabs(fIndex) < kZeroTolerance)
        return QStringLiteral("/");
    return QString::number(fIndex, 'f', 2);
}

// The defect's description: its property, its ring positions and, when it
// has one, its length. Each form is one pattern, so that the Chinese report
// reads as one sentence; the English patterns are the fragments the English
// report has always joined, blanks included.
QString DefectDescription(const DefectParam& defect, const QString& section)
{
    // Rings 3 and 9 give "0309".
    const QString strRing = TwoDigits(defect.nRingStart) + TwoDigits(defect.nRingEnd);
    const QString strLength = LengthText(defect.fLength, section);
    // A zero or non-finite length takes the shorter pattern, with no length.
    if (std::fabs(defect.fLength) < kZeroTolerance || strLength.isEmpty())
        return QObject::tr("%1, the position of circumferential %2  . ").arg(defect.GetDefectPropertyText(), strRing);
    return QObject::tr("%1, the position of circumferential %2  , longitudinal length of %3m .")
        .arg(defect.GetDefectPropertyText(), strRing, strLength);
}

QStringList DefectRow(const CDefectItem& item, const QString& strCaption, const QString& section)
{
    const DefectParam& defect = item.m_DefectParam;
    // A distance of about zero is made exactly 0, so -0.000001 prints as "0.00m" and not "-0.00m".
    const float fDistance = std::fabs(defect.fDistance) < kZeroTolerance ? 0.0f : defect.fDistance;
    const QString strDistance = MetresText(fDistance, section);
    const QString strName = defect.GetDefectNameText();
    // The name is compared with the translated normal-finding text; such a row shows "/" for
    // score, level and description.
    if (strName == QObject::tr("(ZC)Normal")) {
        return {strDistance, strName, QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/"), strCaption};
    }
    // Score with one decimal, level made 1-based, then the description and the picture's caption.
    return {strDistance,
            strName,
            QString::number(defect.GetDefectScore(), 'f', 1),
            QString::number(defect.DefectLevel + 1),
            DefectDescription(defect, section),
            strCaption};
}

} // namespace

void ProjectReportSteps::WritePipeSectionAssessmentTable(CModelReport& model, int nTable) const
{
    QWordEngine& word = model.m_WordEngine;
    // Section rows start at row 3; only the rows beyond the template's own row are inserted, and
    // none for one section.
    if (model.m_nRecordedSections > 1)
        word.InsertTableRow(nTable, 3, model.m_nRecordedSections - 1);
    int nRow = 3;
    for (const CReportItem* pItem : model.m_vecReportItems) {
        // The same rule as the pipeline defect table: items without defect records get no row.
        if (pItem == nullptr || pItem->m_FileHQV.m_listDefects.isEmpty())
            continue;
        const CFileHQV& file = pItem->m_FileHQV;
        const PipelineParam& section = file.m_PipelineParam;
        const QString strSection = section.GetWellSectionText();
        // Columns 1 to 6: section, diameter, length, material and the two buried depths.
        word.SetTableRowTexts(nTable, nRow, 1,
                              {strSection, QString::number(section.nPipeSectionDiameter),
                               LengthText(section.fPipeSectionLen, strSection), section.GetMaterialText(),
                               LengthText(section.fstartBuriedDepth, strSection),
                               LengthText(section.fendBuriedDepth, strSection)},
                              1);
        QString strGrade;
        QString strAdvice;
        // Columns 7 to 12 are written only for a file with structural defects, else the template's
        // cells stay; GetStructGrade fills strGrade and returns the grade printed in Roman
        // numerals.
        if (file.m_nStructDefectNum > 0) {
            const int nGrade = file.GetStructGrade(strGrade);
            file.GetRepairGrade(strAdvice);
            word.SetTableRowTexts(nTable, nRow, 7,
                                  {FormatDecimal(file.m_fS, 2), FormatDecimal(file.m_fSmax, 2), IntToRoman(nGrade),
                                   FormatDecimal(file.m_fSM, 2), FormatDecimal(file.m_fRI, 2),
                                   AssessmentText(file.GetStructDensityText(), strGrade, strAdvice)},
                                  1);
        }
        // Columns 13 to 18 are written only for a file with functional defects, on the same
        // pattern.
        if (file.m_nFuncDefectNum > 0) {
            const int nGrade = file.GetFunctionGrade(strGrade);
            file.GetMaintainGrade(strAdvice);
            word.SetTableRowTexts(nTable, nRow, 13,
                                  {FormatDecimal(file.m_fY, 2), FormatDecimal(file.m_fYmax, 2), IntToRoman(nGrade),
                                   FormatDecimal(file.m_fYM, 2), FormatDecimal(file.m_fMI, 2),
                                   AssessmentText(file.GetFunctionDensityText(), strGrade, strAdvice)},
                                  1);
        }
        ++nRow;
    }
}

void ProjectReportSteps::GetSectionInfoRows(const CReportItem& item, QList<QStringList>& rows) const
{
    const CFileHQV& file = item.m_FileHQV;
    const PipelineParam& section = file.m_PipelineParam;
    const ProjectParam& project = file.m_ProjectParam;
    const QString strSection = section.GetWellSectionText();
    // Six rows of facts, the first starting with the video path that WriteSectionTable measures
    // for the first row's height.
    rows << QStringList {file.GetAVIPath(), section.m_StartWell.strWellNum, section.m_EndWell.strWellNum};
    rows << QStringList {section.strBuildDate, MetresText(section.fstartBuriedDepth, strSection, 'g', 6),
                         MetresText(section.fendBuriedDepth, strSection, 'g', 6)};
    rows << QStringList {section.GetPipeTypeText(), section.GetMaterialText(),
                         QObject::tr("%1mm").arg(QString::number(section.nPipeSectionDiameter))};
    rows << QStringList {section.GetTestDirectionText(), MetresText(section.fPipeSectionLen, strSection),
                         MetresText(section.fPipeBranchDepth, strSection)};
    // RI and MI follow IndexOrSlash, so a defect-free file shows "/" for both.
    rows << QStringList {IndexOrSlash(file, file.m_fRI), IndexOrSlash(file, file.m_fMI), project.strTester};
    rows << QStringList {project.strTestSite, project.strTestDate};
}

void ProjectReportSteps::WritePipeSectionResultTable(CModelReport& model, int nTable) const
{
    WriteSectionTables(model, nTable, true);
}

// A section gets its own table only when it holds at least one defect record, the same rule the
// assessment and defect tables apply.
bool ProjectReportSteps::IncludesSection(const CReportItem& item) const
{
    return !item.m_FileHQV.m_listDefects.isEmpty();
}

void ProjectReportSteps::WriteSectionTable(CModelReport& model, int nTable, const CReportItem& item) const
{
    QWordEngine& word = model.m_WordEngine;
    QList<QStringList> facts;
    GetSectionInfoRows(item, facts);
    const int nPathLength = facts.first().first().size();
    // A path of 18 characters or fewer keeps the template's row height. A 40-character path takes
    // (40+17)/18 = 3 lines, so 3 × 0.7 cm × 28.35 ≈ 59.5 points.
    if (nPathLength > kVideoPathCharsPerLine) {
        const int nLines = (nPathLength + kVideoPathCharsPerLine - 1) / kVideoPathCharsPerLine;
        word.SetTableRowHeight(nTable, 1, float(nLines * kVideoPathLineCm * kPointsPerCm));
    }
    word.SetTableBlockTexts(nTable, 1, 2, facts, 2, 1);

    // The pictures are built before the defect rows, so each row can carry its picture's caption
    // number, looked up by the defect's index.
    const SectionPictures pictures(item, {265, 187, false, true, QObject::tr("image %1")});
    QList<QStringList> defectRows;
    const QList<CDefectItem>& defects = item.m_FileHQV.m_listDefects;
    for (int j = 0; j < defects.size(); ++j)
        defectRows << DefectRow(defects.at(j), pictures.CaptionNumber(j),
                                item.m_FileHQV.m_PipelineParam.GetWellSectionText());
    // The defect rows are written before the pictures.
    WriteDefectRows(model, nTable, defectRows);
    pictures.Write(model, nTable);
}
