/*
 * Builds reports in process through ReportStepsBase and reads them back through m_report to check
 * the tables the report holds per section. Tables are addressed by index: one assessment table,
 * then one section table per reported section from kFirstSectionTable onward. Rows and cells are
 * counted from 1. Each test inserts fixture files into a CModelReport, may change the loaded
 * defects or delete their pictures, then writes and inspects cells, picture counts, fills and row
 * heights. The project tests run under the Report profile and the records tests under Acquisition;
 * the two differ in which items get tables, how slashes fill empty cells and how captions are
 * numbered.
 */
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReportDocument.h"
#include "ReportStepsBase.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "report/SectionPictures.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

// Both indexes follow the template's table order. With three sections, the third section table has
// index 22.
constexpr int kAssessmentTable = 19;
constexpr int kFirstSectionTable = 20;
// The row count of a section table before any row is added. The expected counts below add the
// extra rows to it.
constexpr int kTemplateSectionRows = 12;
// Fill expected on caption cells in the Report profile. Acquisition captions have no fill.
const QString kCaptionFill = QStringLiteral("EEECE1");

// Reports of one profile over the report fixtures, read back, with the
// pictures of their section tables counted.
class SectionTablesBase : public ReportStepsBase
{
protected:
    explicit SectionTablesBase(ProgramProfile::Program program)
        : ReportStepsBase(program)
    {
        // Removing the saved settings file makes every test start from default settings rather
        // than from what an earlier run stored.
        QFile::remove(CKVT_QX420Setting::getInstance()->getSettingsPath());
    }

    // Cells of the table holding more than one picture.
    int crowdedCells(int nTable)
    {
        int nCrowded = 0;
        for (int nRow = 1; nRow <= m_report.rowCount(nTable); ++nRow) {
            for (int nColumn = 1; nColumn <= m_report.cellCount(nTable, nRow); ++nColumn)
                nCrowded += m_report.pictureCount(nTable, nRow, nColumn) > 1 ? 1 : 0;
        }
        return nCrowded;
    }

    // Total pictures in the table, used to check that missing or refused pictures were left out.
    int pictures(int nTable)
    {
        int nPictures = 0;
        for (int nRow = 1; nRow <= m_report.rowCount(nTable); ++nRow) {
            for (int nColumn = 1; nColumn <= m_report.cellCount(nTable, nRow); ++nColumn)
                nPictures += m_report.pictureCount(nTable, nRow, nColumn);
        }
        return nPictures;
    }
};

class ProjectSectionTablesTest : public SectionTablesBase
{
protected:
    ProjectSectionTablesTest()
        : SectionTablesBase(ProgramProfile::Report)
    {
    }
};

// The first write, over none.hqv alone, records the template's row count and the text of cell
// (3,13) for comparison. A grade outside 1 to 4 makes value() return an empty string, so a bad
// grade shows as an empty cell; grade 2, for example, expects "II". Column 12 is the density in
// brackets when there is one, then the grade text, a full stop and the advice.
TEST_F(ProjectSectionTablesTest, StructuralDefectsOnlyLeaveTheFunctionalColumns)
{
    CModelReport empty;
    insert(empty, {"none.hqv"});
    write(empty);
    const int nTemplateRows = m_report.rowCount(kAssessmentTable);
    const QString strTemplateCell = m_report.cellText(kAssessmentTable, 3, 13);
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 1), "");

    CModelReport model;
    insert(model, {"five.hqv", "none.hqv"});
    write(model);
    EXPECT_EQ(m_report.rowCount(kAssessmentTable), nTemplateRows);
    const CFileHQV& file = model.GetReportItem(0)->m_FileHQV;
    QString strGrade;
    QString strAdvice;
    const int nGrade = file.GetStructGrade(strGrade);
    file.GetRepairGrade(strAdvice);
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 1), file.m_PipelineParam.GetWellSectionText());
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 9), QStringList({"I", "II", "III", "IV"}).value(nGrade - 1));
    const QString strDensity = file.GetStructDensityText();
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 12),
              (strDensity.isEmpty() ? QString() : "(" + strDensity + ")") + strGrade + "." + strAdvice);
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 11), QString::number(file.m_fRI, 'f', 2));
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 13), strTemplateCell);
}

TEST_F(ProjectSectionTablesTest, ThreeSectionsFillThreeTablesWithPageBreaksBetween)
{
    CModelReport model;
    insert(model, {"one.hqv", "none.hqv", "three.hqv", "five.hqv"});
    write(model);
    // Two heading rows, then one row per section. none.hqv gives no row in this profile, so four
    // files give three sections.
    EXPECT_EQ(m_report.rowCount(kAssessmentTable) - 2, 3);
    for (int k = 0; k < 3; ++k) {
        // Skips item 1, which is none.hqv: k = 0, 1, 2 maps to items 0, 2, 3.
        const CReportItem* pItem = model.GetReportItem(k < 1 ? 0 : k + 1);
        EXPECT_EQ(m_report.cellText(kFirstSectionTable + k, 1, 4),
                  pItem->m_FileHQV.m_PipelineParam.m_StartWell.strWellNum);
    }
    // Each section table after the first starts a new page.
    EXPECT_TRUE(m_report.pageBreakBefore(kFirstSectionTable + 1));
    EXPECT_TRUE(m_report.pageBreakBefore(kFirstSectionTable + 2));
    EXPECT_FALSE(m_report.pageBreakBefore(kFirstSectionTable));
}

TEST_F(ProjectSectionTablesTest, AMarkerOnlySectionShowsSlashes)
{
    CModelReport model;
    insert(model, {"marker.hqv"});
    write(model);
    const int t = kFirstSectionTable;
    EXPECT_EQ(m_report.cellText(t, 8, 1), "0.00m");
    EXPECT_EQ(m_report.cellText(t, 8, 2), "(ZC)Normal");
    // Columns 3 to 5 of the marker's row show "/" while the distance and the caption number are
    // filled.
    for (int nColumn : {3, 4, 5})
        EXPECT_EQ(m_report.cellText(t, 8, nColumn), "/") << nColumn;
    EXPECT_EQ(m_report.cellText(t, 8, 6), "1");
    EXPECT_EQ(m_report.cellText(t, 5, 2), "/");
    EXPECT_EQ(m_report.cellText(t, 5, 4), "/");
}

TEST_F(ProjectSectionTablesTest, LengthsThatAreNoNumberLeaveEmptyCellsAndAreLogged)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    CFileHQV& file = model.GetReportItem(0)->m_FileHQV;
    // A NaN distance, an infinite length and a negative infinite depth are each expected to leave
    // an empty cell or an absent clause, not a printed number.
    file.m_listDefects[0].m_DefectParam.fDistance = std::numeric_limits<float>::quiet_NaN();
    file.m_listDefects[4].m_DefectParam.fLength = std::numeric_limits<float>::infinity();
    file.m_PipelineParam.fstartBuriedDepth = -std::numeric_limits<float>::infinity();
    // Created before write() so that it captures the messages the write logs.
    LogCapture log;

    write(model);

    const int t = kFirstSectionTable;
    EXPECT_EQ(m_report.cellText(t, 8, 1), "");
    // Only defect 0's distance was spoilt, so the next row keeps its value in metres.
    EXPECT_TRUE(m_report.cellText(t, 9, 1).endsWith("m"));
    EXPECT_TRUE(m_report.cellText(t, 12, 5).endsWith(", the position of circumferential 0911  . "))
        << m_report.cellText(t, 12, 5).toStdString();
    EXPECT_EQ(m_report.cellText(t, 2, 4), "");
    EXPECT_TRUE(log.contains("The section \"" + file.m_PipelineParam.GetWellSectionText() +
                             "\" holds a length that is no number"))
        << log.messages().join("|").toStdString();
}

TEST_F(ProjectSectionTablesTest, FiveDefectsWithPicturesFillThreePictureRows)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    // A zero length drops the longitudinal-length clause from the first defect's description, as
    // row 8 shows; row 12 keeps it.
    model.GetReportItem(0)->m_FileHQV.m_listDefects[0].m_DefectParam.fLength = 0;
    write(model);
    const int t = kFirstSectionTable;
    EXPECT_EQ(m_report.rowCount(t), kTemplateSectionRows + 3 + 4);
    EXPECT_EQ(m_report.cellText(t, 8, 5), "Structural defects, the position of circumferential 0103  . ");
    EXPECT_EQ(m_report.cellText(t, 12, 5),
              "Structural defects, the position of circumferential 0911  , longitudinal length of 0.50m .");
    EXPECT_EQ(m_report.cellText(t, 12, 6), "5");
    // Two pictures per picture row, each with its caption in the row below, numbered in defect
    // order. The fifth leaves (18,2) empty.
    const QList<QPair<int, int>> cells = {{14, 1}, {14, 2}, {16, 1}, {16, 2}, {18, 1}};
    for (int i = 0; i < cells.size(); ++i) {
        const int nRow = cells.at(i).first;
        const int nColumn = cells.at(i).second;
        EXPECT_EQ(m_report.pictureCount(t, nRow, nColumn), 1) << nRow << "," << nColumn;
        EXPECT_EQ(m_report.cellText(t, nRow + 1, nColumn), QString("image %1").arg(i + 1));
        EXPECT_EQ(m_report.cellFill(t, nRow + 1, nColumn), kCaptionFill);
    }
    EXPECT_EQ(m_report.pictureCount(t, 18, 2), 0);
    EXPECT_DOUBLE_EQ(m_report.rowHeight(t, 15), 20);
}

TEST_F(ProjectSectionTablesTest, ALongVideoPathMakesRowOneThreeLinesHigh)
{
    CModelReport model;
    // The second argument is a video path of 40 characters. The next item gets one of 18, whose
    // tables must have equal first-row heights.
    ASSERT_TRUE(model.InsertReportItem(m_files.Path("one.hqv"), QString(40, QLatin1Char('v'))));
    ASSERT_TRUE(model.InsertReportItem(m_files.Path("three.hqv"), QString(18, QLatin1Char('v'))));
    write(model);
    EXPECT_NEAR(m_report.rowHeight(kFirstSectionTable, 1), 59.53, 0.05);
    EXPECT_EQ(m_report.rowHeight(kFirstSectionTable + 1, 1), m_report.rowHeight(kFirstSectionTable + 2, 1));
}

TEST_F(ProjectSectionTablesTest, MissingAndStrayPicturesLeaveNoCellWithTwo)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    QList<CDefectItem>& defects = model.GetReportItem(0)->m_FileHQV.m_listDefects;
    // Defect 1's picture is deleted and defect 3 points outside the picture folder, so neither is
    // placed. Only 3 pictures remain, and the captions are numbered over the placed ones alone.
    ASSERT_TRUE(QFile::remove(defects[1].m_strDefectImgPath));
    // A copy of a real picture outside the file's picture folder.
    const QString strStray = m_out.filePath("stray.png");
    ASSERT_TRUE(QFile::copy(defects[2].m_strDefectImgPath, strStray));
    defects[3].SetDefectImgPath(strStray);
    write(model);
    const int t = kFirstSectionTable;
    EXPECT_EQ(crowdedCells(t), 0);
    EXPECT_EQ(pictures(t), 3);
    EXPECT_EQ(m_report.rowCount(t), kTemplateSectionRows + 3 + 2);
    EXPECT_EQ(m_report.cellText(t, 17, 1), "image 3");
    EXPECT_EQ(m_report.pictureCount(t, 16, 1), 1);
    // Each defect row names its own picture's caption.
    const QStringList numbers = {"1", "/", "2", "/", "3"};
    for (int j = 0; j < numbers.size(); ++j)
        EXPECT_EQ(m_report.cellText(t, 8 + j, 6), numbers.at(j)) << j;
}

TEST_F(ProjectSectionTablesTest, PicturesArePlacedOnlyFromTheFilesPictureFolder)
{
    CModelReport model;
    insert(model, {"one.hqv"});
    const CReportItem& item = *model.GetReportItem(0);
    const QString strPicture = item.m_FileHQV.m_listDefects.first().m_strDefectImgPath;
    EXPECT_TRUE(SectionPictures::IsPlaceable(item, strPicture));
    const QString strCopy = m_out.filePath("copy.png");
    ASSERT_TRUE(QFile::copy(strPicture, strCopy));
    EXPECT_FALSE(SectionPictures::IsPlaceable(item, strCopy));
    // A path that climbs out of the picture folder through ".." is refused even if a file exists
    // there, and so is a file that does not exist.
    EXPECT_FALSE(SectionPictures::IsPlaceable(item, item.m_FileHQV.GetPictureFolder() + "/../../copy.png"));
    EXPECT_FALSE(SectionPictures::IsPlaceable(item, item.m_FileHQV.GetPictureFolder() + "/absent.png"));
}

class RecordsSectionTablesTest : public SectionTablesBase
{
protected:
    RecordsSectionTablesTest()
        : SectionTablesBase(ProgramProfile::Acquisition)
    {
    }
};

// Under Acquisition none.hqv also gets an assessment row (row 4), with "/" in every column from 7
// to 18. Its first column joins the start and end well IDs with "-".
TEST_F(RecordsSectionTablesTest, EveryItemHasAnAssessmentRowWithSlashesWhereNothingWasFound)
{
    CModelReport model;
    insert(model, {"five.hqv", "none.hqv"});
    write(model);
    const CFileHQV& five = model.GetReportItem(0)->m_FileHQV;
    // Formatted with 'g' and 6 significant digits, unlike the fixed two decimals of the Report
    // profile's column 11.
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 7), QString::number(five.m_fS, 'g', 6));
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, 13), "/");
    for (int nColumn = 7; nColumn <= 18; ++nColumn)
        EXPECT_EQ(m_report.cellText(kAssessmentTable, 4, nColumn), "/") << nColumn;
    EXPECT_EQ(m_report.cellText(kAssessmentTable, 4, 1),
              model.GetReportItem(1)->m_FileHQV.m_PipelineParam.strStartWellID + "-" +
                  model.GetReportItem(1)->m_FileHQV.m_PipelineParam.strEndWellID);
}

TEST_F(RecordsSectionTablesTest, TwoDefectsPutTheirPicturesInThePictureRowAndCaptionsBelow)
{
    CModelReport model;
    insert(model, {"three.hqv", "none.hqv"});
    // Dropping the last defect leaves two, which fit the template's own picture row at row 11 with
    // captions at row 12, so no row is added.
    model.GetReportItem(0)->m_FileHQV.m_listDefects.removeLast();
    write(model);
    const int t = kFirstSectionTable;
    EXPECT_EQ(m_report.rowCount(t), kTemplateSectionRows);
    EXPECT_EQ(m_report.pictureCount(t, 11, 1), 1);
    EXPECT_EQ(m_report.pictureCount(t, 11, 2), 1);
    EXPECT_EQ(m_report.cellText(t, 12, 1), "照片1");
    EXPECT_EQ(m_report.cellText(t, 12, 2), "照片2");
    EXPECT_EQ(m_report.cellFill(t, 12, 1), "");
    EXPECT_TRUE(m_report.cellText(t, 8, 5).startsWith("结构性缺陷,环向0001位置，纵向长度0.30m"));
    // A section without records still gets its table, and no page breaks.
    EXPECT_EQ(m_report.cellText(t + 1, 1, 4), model.GetReportItem(1)->m_FileHQV.m_PipelineParam.strStartWellID);
    EXPECT_FALSE(m_report.pageBreakBefore(t + 1));
}

// Unlike the Report profile, a missing picture keeps its caption number: cell (14,2) holds no
// picture yet (15,2) still carries caption 2, and caption 5 lands at row 19.
TEST_F(RecordsSectionTablesTest, AMissingPictureKeepsItsCaptionSlot)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    QList<CDefectItem>& defects = model.GetReportItem(0)->m_FileHQV.m_listDefects;
    ASSERT_TRUE(QFile::remove(defects[1].m_strDefectImgPath));
    write(model);
    const int t = kFirstSectionTable;
    EXPECT_EQ(crowdedCells(t), 0);
    EXPECT_EQ(pictures(t), 4);
    EXPECT_EQ(m_report.pictureCount(t, 14, 2), 0);
    EXPECT_EQ(m_report.cellText(t, 15, 2), "照片2");
    EXPECT_EQ(m_report.cellText(t, 19, 1), "照片5");
}

// The acquisition program asks for its reports in Chinese: the report
// program runs on the Chinese catalogue, and the defect descriptions and
// picture captions are Chinese sentences.
TEST_F(ProjectSectionTablesTest, TheChineseReportHasChineseDescriptionsAndCaptions)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    // writeIn(true, ...) writes the report in Chinese.
    writeIn(true, model);

    const int t = kFirstSectionTable;
    // Every description from row 8 to 12 must be a whole sentence with a four-digit
    // circumferential position and a length given to two decimals.
    const QRegularExpression description(
        QStringLiteral("^(结构性|功能性)缺陷，环向\\d{4}位置，纵向长度\\d+\\.\\d\\dm。$"));
    for (int nRow = 8; nRow <= 12; ++nRow)
        EXPECT_TRUE(description.match(m_report.cellText(t, nRow, 5)).hasMatch())
            << m_report.cellText(t, nRow, 5).toStdString();
    // The Report profile's Chinese captions use different wording from the Acquisition captions
    // checked above.
    EXPECT_EQ(m_report.cellText(t, 15, 1), QStringLiteral("图片1"));
    EXPECT_EQ(m_report.cellText(t, 15, 2), QStringLiteral("图片2"));
}

} // namespace
