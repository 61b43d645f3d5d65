/*
 * Writes real .docx reports through CModelReport and checks them cell by cell. Each test inserts
 * fixture .hqv files or sets the model's lists directly, calls write from ReportStepsBase, and
 * reads back m_report's tables, bookmarks and chart points. ProjectReportStepsTest runs under the
 * Report profile and controls the user settings file around each test. RecordsReportStepsTest runs
 * under the Acquisition profile, whose expected texts are Chinese. A model reused across writes
 * keeps its items, so a later write reports all of them.
 */
#include "InspectionFixtures.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReportDocument.h"
#include "ReportStepsBase.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Builds a well with only its number, type and semicolon-separated defect text set; everything
// else keeps CWellParam's defaults.
CWellParam well(const QString& strNumber, int nType, const QString& strDefects)
{
    CWellParam well;
    well.strWellNum = strNumber;
    well.nWellType = nType;
    well.strWellDefect = strDefects;
    return well;
}

class ProjectReportStepsTest : public ReportStepsBase
{
protected:
    ProjectReportStepsTest()
        : ReportStepsBase(ProgramProfile::Report)
    {
        // The settings file is removed here and again in the destructor. m_bSettingsLoaded is
        // therefore false unless writeUserSettings runs first, and no test leaves its file behind
        // for the next one.
        QFile::remove(CKVT_QX420Setting::getInstance()->getSettingsPath());
    }
    ~ProjectReportStepsTest() override { QFile::remove(CKVT_QX420Setting::getInstance()->getSettingsPath()); }

    static void writeUserSettings()
    {
        QFile file(CKVT_QX420Setting::getInstance()->getSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The values written here come back as "East Sewer", "City", "Plans", "Crawler" and "R-1"
        // in the home page and project table checks.
        file.write("<Settings><UserSettings><currentProNum>P-9</currentProNum><currentProName>East Sewer"
                   "</currentProName><ProjectParam><strClientUnits>City</strClientUnits><strDesignUnits>Plans"
                   "</strDesignUnits><strMoveMethod>Crawler</strMoveMethod><strReportNum>R-1</strReportNum>"
                   "</ProjectParam></UserSettings></Settings>");
    }
};

TEST_F(ProjectReportStepsTest, WithoutUserSettingsTheHomePageGetsTenBookmarksAndTableOneStays)
{
    CModelReport model;
    // With no settings file the model loads none, so the project bookmarks stay empty; the report
    // number comes from the current file instead.
    ASSERT_FALSE(model.m_bSettingsLoaded);
    insert(model, {"one.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbProjectName"), "");
    EXPECT_EQ(m_report.bookmarkText("lbReportSN"),
              CKVT_QX420Setting::getInstance()->getCurrentFile()->m_ProjectParam.strReportNum);
    EXPECT_EQ(m_report.cellText(1, 1, 2), "");
    EXPECT_EQ(m_report.cellText(1, 10, 2), "");
}

TEST_F(ProjectReportStepsTest, UserSettingsFillTheHomePageAndTheProjectTable)
{
    // This must come before the model is built, since the model reports the file as loaded right
    // after construction.
    writeUserSettings();
    CModelReport model;
    ASSERT_TRUE(model.m_bSettingsLoaded);
    // "Riverside %1" must come through literally, so a QString::arg anywhere on its way would show
    // up as a mismatch.
    CKVT_QX420Setting::getInstance()->setCurrentProject("P-9", "h", "East Sewer", "Riverside %1");
    insert(model, {"none.hqv", "one.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbProjectName"), "East Sewer");
    EXPECT_EQ(m_report.bookmarkText("lbProjectSN"), "P-9");
    EXPECT_EQ(m_report.bookmarkText("lbProjectAddress"), "Riverside %1");
    EXPECT_EQ(m_report.bookmarkText("lbEntrustUnit"), "City");
    EXPECT_EQ(m_report.bookmarkText("lbReportSN"), "R-1");
    EXPECT_EQ(m_report.bookmarkText("lbOrgAddress"), QSystemInfo::getInstance()->UnitSite);
    EXPECT_EQ(m_report.cellText(1, 1, 2), "East Sewer");
    EXPECT_EQ(m_report.cellText(1, 2, 2), "Riverside %1");
    EXPECT_EQ(m_report.cellText(1, 4, 2), "Plans");
    // 40 + 12.5 metres, rounded.
    EXPECT_EQ(m_report.cellText(1, 9, 2), "2 sections/53m");
    EXPECT_EQ(m_report.cellText(1, 10, 2), "Routine test");
    EXPECT_EQ(m_report.cellText(1, 12, 3), "Crawler");
    const QDate from(2020, 5, 20);
    const QDate to(2020, 5, 26);
    const QLocale locale = QLocale::system();
    // The expected range follows the language active at run time: a fixed Chinese form, or the
    // system locale's short dates in English.
    const QString strRange = CLanguageSettings::getInstance()->IsChinese()
                                 ? QStringLiteral("2020年05月20日至2020年05月26日")
                                 : "From " + locale.toString(from, QLocale::ShortFormat) + " to " +
                                       locale.toString(to, QLocale::ShortFormat);
    EXPECT_EQ(m_report.cellText(1, 10, 4), strRange);
}

TEST_F(ProjectReportStepsTest, TheReportWriterOfTheSystemSettingsSignsTheReport)
{
    QSystemInfo* system = QSystemInfo::getInstance();
    // Reporters is a field of a shared singleton, so it is saved here and put back after the loop.
    const QString strKept = system->Reporters;
    for (const QString& writer : {QString("Li Wei"), QString("  ")}) {
        system->Reporters = writer;
        CModelReport model;
        insert(model, {"one.hqv"});
        write(model);
        const QString strTester = CKVT_QX420Setting::getInstance()->getCurrentFile()->m_ProjectParam.strTester;
        // A blank writer such as two spaces trims to empty and falls back to the current file's
        // tester; "Li Wei" is printed as given.
        EXPECT_EQ(m_report.bookmarkText("lbReportWriter"), writer.trimmed().isEmpty() ? strTester : writer);
    }
    system->Reporters = strKept;
}

TEST_F(ProjectReportStepsTest, NoValidTestDateGivesASlash)
{
    writeUserSettings();
    CModelReport model;
    insert(model, {"marker.hqv"});
    write(model);
    EXPECT_EQ(m_report.cellText(1, 10, 4), "/");
}

TEST_F(ProjectReportStepsTest, WorkAmountSentenceIsShortWhenEverySectionHasRecords)
{
    CModelReport model;
    insert(model, {"one.hqv", "five.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount2"),
              "Totally 2 sections of pipelines are tested and evaluated this time");
    // The model still holds one.hqv and five.hqv, so this write covers three sections. Once
    // none.hqv joins, the sentence takes its long form: 3 tested, 2 evaluated, double space
    // included.
    insert(model, {"none.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount2"),
              "Totally 3 sections of pipelines are tested and  2 sections evaluated this time");
}

TEST_F(ProjectReportStepsTest, WorkAmountRowsPerGroupInGeneralFormat)
{
    CModelReport model;
    write(model);
    // An empty model keeps the heading row and one blank template row.
    EXPECT_EQ(m_report.rowCount(2), 2);
    EXPECT_EQ(m_report.cellText(2, 2, 1), "");

    WorkAmountGroup first;
    first.nPipeSectionType = 1;
    first.nPipeSectionMaterial = 4;
    first.nPipeSectionDiameter = 600;
    first.fPipeSectionLen = 12.5f;
    first.fPipeBranchDepth = 40;
    first.nSectionCount = 2;
    WorkAmountGroup second = first;
    second.nPipeSectionType = 3;
    second.fPipeSectionLen = 40;
    // The groups are set directly instead of coming from files: type 1 reads "Sewerage pipe", type
    // 3 "Unknow", and material 4 "HN Concrete pipe".
    model.m_listWorkAmount = {first, second};
    write(model);
    // The heading plus one row per group gives 1 + 2 = 3, and column 1 numbers the groups.
    EXPECT_EQ(m_report.rowCount(2), 3);
    EXPECT_EQ(m_report.cellText(2, 2, 2), "Sewerage pipe(HN Concrete pipe)");
    EXPECT_EQ(m_report.cellText(2, 2, 4), "12.5");
    EXPECT_EQ(m_report.cellText(2, 2, 5), "40");
    EXPECT_EQ(m_report.cellText(2, 2, 6), "2 section");
    EXPECT_EQ(m_report.cellText(2, 3, 1), "2");
    EXPECT_EQ(m_report.cellText(2, 3, 2), "Unknow(HN Concrete pipe)");
    EXPECT_EQ(m_report.cellText(2, 3, 4), "40");
}

TEST_F(ProjectReportStepsTest, WithoutWellsBothWellTablesStay)
{
    CModelReport model;
    write(model);
    // Without wells, the count cell stays empty and the well list keeps its heading and blank
    // template row.
    EXPECT_EQ(m_report.cellText(3, 3, 5), "");
    EXPECT_EQ(m_report.rowCount(4), 2);
    EXPECT_EQ(m_report.cellText(4, 2, 2), "");
}

TEST_F(ProjectReportStepsTest, WellTablesCountAndSplitTheDefects)
{
    CModelReport model;
    // W%1 checks that the number is copied literally; W4's ";;" holds an empty defect between two
    // real ones.
    model.m_listWells = {well("W%1", 1, "Wall Cracks;scum"), well("W2", 1, ""),
                         well("W3", 0, "heavy manhole covers (on road)"), well("W4", 0, "scum;;cover frame gap")};
    write(model);
    // Row 3 counts the two type-1 wells, which table 4 labels "Inspection well", across columns 5
    // to 12. Column 13 shows "/" because they have no other defect.
    const QStringList inspectionWells = {"2", "2", "1", "0", "1", "1", "0", "0"};
    for (int i = 0; i < inspectionWells.size(); ++i)
        EXPECT_EQ(m_report.cellText(3, 3, 5 + i), inspectionWells.at(i)) << "column " << 5 + i;
    EXPECT_EQ(m_report.cellText(3, 3, 13), "/");
    // The inlets: the heavy cover is no defect item but another defect.
    EXPECT_EQ(m_report.cellText(3, 2, 5), "2");
    EXPECT_EQ(m_report.cellText(3, 2, 6), "3");
    EXPECT_EQ(m_report.cellText(3, 2, 13), "there are 3 other defects");

    // The heading plus four wells, in the order given.
    EXPECT_EQ(m_report.rowCount(4), 5);
    EXPECT_EQ(m_report.cellText(4, 2, 2), "W%1");
    EXPECT_EQ(m_report.cellText(4, 2, 3), "Inspection well");
    EXPECT_EQ(m_report.cellText(4, 2, 6), "/");
    EXPECT_EQ(m_report.cellText(4, 2, 7), "Wall Cracks;scum");
    EXPECT_EQ(m_report.cellText(4, 4, 6), "heavy manhole covers (on road)");
    EXPECT_EQ(m_report.cellText(4, 4, 7), "/");
    // W4's defects are split across two columns and the empty entry is dropped: "cover frame gap"
    // goes to column 6 and "scum" to column 7.
    EXPECT_EQ(m_report.cellText(4, 5, 1), "4");
    EXPECT_EQ(m_report.cellText(4, 5, 6), "cover frame gap");
    EXPECT_EQ(m_report.cellText(4, 5, 7), "scum");
}

TEST_F(ProjectReportStepsTest, OneSectionFillsTheTemplateRow)
{
    CModelReport model;
    insert(model, {"one.hqv"});
    // The start well is changed on the inserted item before writing. The row must show "Y%1"
    // literally, joined to the end well by "~".
    model.GetReportItem(0)->m_FileHQV.m_PipelineParam.m_StartWell.strWellNum = "Y%1";
    write(model);
    EXPECT_EQ(m_report.rowCount(5), 2);
    EXPECT_EQ(m_report.cellText(5, 2, 2), "Y%1~Y3");
    // The length is printed with two decimals, so 12.5 becomes "12.50".
    EXPECT_EQ(m_report.cellText(5, 2, 5), "12.50");
    EXPECT_EQ(m_report.cellText(5, 2, 7),
              "There is Level-2  Rupture deformation in the position of longitudinal 5.50m and circumferential 0309");
    // Column 7 holds the structural defect text and column 8 the functional one; one.hqv's rupture
    // leaves column 8 empty.
    EXPECT_EQ(m_report.cellText(5, 2, 8), "");
}

TEST_F(ProjectReportStepsTest, SectionsWithoutDefectsAreNamedLast)
{
    CModelReport model;
    insert(model, {"marker.hqv", "none.hqv", "one.hqv"});
    write(model);
    // Three files are inserted but only two section rows follow the heading. "M1~M2" comes first
    // with an empty defect cell, and the summary ends by naming the 1 section without defects.
    EXPECT_EQ(m_report.rowCount(5), 3);
    EXPECT_EQ(m_report.cellText(5, 2, 2), "M1~M2");
    EXPECT_EQ(m_report.cellText(5, 2, 7), "");
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount1"),
              "Totally 2 sections of pipelines are evaluated, and there are defects in 1 positions"
              "(1 section have structural defect  then ),1 section don't exist defect .");
}

TEST_F(ProjectReportStepsTest, StructuralOnlyAndBothKindsInTheirOrder)
{
    CModelReport model;
    insert(model, {"one.hqv", "three.hqv", "five.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount1"),
              "Totally 3 sections of pipelines are evaluated, and there are defects in 3 positions"
              "(2 section have structural defect , then 1 section exist structural and functional defects  at the "
              "same time)");
    // Each defect is one paragraph in its cell, so cellLines counts them.
    EXPECT_EQ(m_report.cellLines(5, 3, 7).size(), 2);
    EXPECT_EQ(m_report.cellLines(5, 3, 8).size(), 1);
    const QStringList five = m_report.cellLines(5, 4, 7);
    ASSERT_EQ(five.size(), 5);
    EXPECT_FALSE(five.last().isEmpty());
    // The counts live on the model. Writing again must recompute them rather than add to them, so
    // 8 and 1 still hold after the second write.
    EXPECT_EQ(model.m_nStructDefectCount, 8);
    EXPECT_EQ(model.m_nFuncDefectCount, 1);
    write(model);
    EXPECT_EQ(model.m_nStructDefectCount, 8);
    EXPECT_EQ(model.m_nFuncDefectCount, 1);
}

TEST_F(ProjectReportStepsTest, WithoutDefectsTheCountsAreZeroAndTheChartIsEmpty)
{
    CModelReport model;
    insert(model, {"none.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount"),
              "Totally 0 sections of pipelines are evaluated, and there are defects in 0 positions");
    EXPECT_EQ(m_report.cellText(6, 3, 3), "0");
    EXPECT_EQ(m_report.cellText(6, 18, 7), "0");
    EXPECT_EQ(m_report.cellText(6, 19, 6), "0");
    // With no defects the chart has no points, so both read-back lists are empty.
    EXPECT_TRUE(m_report.chartCategories().isEmpty());
    EXPECT_TRUE(m_report.chartValues().isEmpty());
}

TEST_F(ProjectReportStepsTest, StructuralDefectsOnlyNeedNoComma)
{
    CModelReport model;
    insert(model, {"five.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount"),
              "Totally 1 sections of pipelines are evaluated, and there are defects in 5 positions"
              "(5 section have structural defect )");
    EXPECT_EQ(m_report.cellText(6, 6, 6), "1");
    EXPECT_EQ(m_report.cellText(6, 6, 7), "1");
    EXPECT_EQ(m_report.cellText(6, 19, 2), "2");
    EXPECT_EQ(m_report.cellText(6, 19, 6), "5");
    // Five defects give five categories of 1 each.
    EXPECT_EQ(m_report.chartValues(), QStringList({"1", "1", "1", "1", "1"}));
}

TEST_F(ProjectReportStepsTest, TheChartHoldsOneCategoryPerKindInCatalogueOrder)
{
    CModelReport model;
    insert(model, {"three.hqv"});
    write(model);
    // Each category is labelled "(code) name", and the categories follow the catalogue order.
    EXPECT_EQ(m_report.chartCategories(), QStringList({"(PL) Rupture", "(CK) Misplaced", "(CJ) Deposition"}));
    EXPECT_EQ(m_report.chartValues(), QStringList({"1", "1", "1"}));
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount"),
              "Totally 1 sections of pipelines are evaluated, and there are defects in 3 positions"
              "(2 section have structural defect ,1 section functional defect)");
}

class RecordsReportStepsTest : public ReportStepsBase
{
protected:
    // Runs under the Acquisition profile without touching the settings file; the project data
    // comes from the first inserted file.
    RecordsReportStepsTest()
        : ReportStepsBase(ProgramProfile::Acquisition)
    {
    }
};

TEST_F(RecordsReportStepsTest, TheFirstFileFillsTheHomePageAndTheProjectTable)
{
    CModelReport model;
    insert(model, {"one.hqv", "three.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbProjectName"), "North Road Sewer");
    EXPECT_EQ(m_report.bookmarkText("lbProjectSN"), "001");
    EXPECT_EQ(m_report.bookmarkText("lbOrgAddress"), "North Road");
    // 2 sections and 42 m in all, written in the Chinese form this profile uses.
    EXPECT_EQ(m_report.cellText(1, 9, 2), "2段/42m");
    EXPECT_EQ(m_report.cellText(1, 9, 4), "2段/42m");
    EXPECT_EQ(m_report.cellText(1, 10, 4), "2020年05月20日至2020年06月01日");
    EXPECT_EQ(m_report.cellText(1, 11, 3), "KVT-QX420");
    EXPECT_EQ(m_report.cellText(1, 15, 3), "高压水枪");
}

TEST_F(RecordsReportStepsTest, WorkAmountGroupsEndInAMergedTotalRow)
{
    CModelReport model;
    insert(model, {"one.hqv", "none.hqv", "three.hqv"});
    // Changes the third item's material, so its group is labelled "(%1 brick)" literally.
    model.GetReportItem(2)->m_FileHQV.m_PipelineParam.strPipeSectionMaterial = "%1 brick";
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount2"), "本次共检测3段管道，评估3段管道");
    // Two groups and the total row.
    EXPECT_EQ(m_report.rowCount(2), 4);
    EXPECT_EQ(m_report.cellText(2, 2, 2), "WS污水管道(HN混凝土管)");
    EXPECT_EQ(m_report.cellText(2, 2, 4), "52");
    EXPECT_EQ(m_report.cellText(2, 2, 6), "分2段");
    EXPECT_EQ(m_report.cellText(2, 3, 2), "YS雨水管道(%1 brick)");
    EXPECT_EQ(m_report.cellText(2, 3, 5), "30");
    // The total row is merged down to 4 cells, so its columns shift: the length 82 = 52 + 30 sits
    // in cell 2 and the section count in cell 4.
    EXPECT_EQ(m_report.cellCount(2, 4), 4);
    EXPECT_EQ(m_report.cellText(2, 4, 1), "总计");
    EXPECT_EQ(m_report.cellText(2, 4, 2), "82");
    EXPECT_EQ(m_report.cellText(2, 4, 4), "分3段");
}

TEST_F(RecordsReportStepsTest, TwoWellRowsPerSection)
{
    CModelReport model;
    insert(model, {"one.hqv", "three.hqv"});
    write(model);
    EXPECT_EQ(m_report.cellText(3, 3, 5), "4");
    EXPECT_EQ(m_report.cellText(3, 3, 7), "4");
    // Two sections give four well rows after the heading, the start and end well of each in turn;
    // row 4 is numbered 3.
    EXPECT_EQ(m_report.rowCount(4), 5);
    EXPECT_EQ(m_report.cellText(4, 4, 1), "3");
    EXPECT_EQ(m_report.cellText(4, 4, 2), "W10");
    EXPECT_EQ(m_report.cellText(4, 5, 2), "W11");
    EXPECT_EQ(m_report.cellText(4, 5, 3), "检查井");
    EXPECT_EQ(m_report.cellText(4, 5, 7), "/");
}

TEST_F(RecordsReportStepsTest, EverySectionHasADefectRowAndTheCountsAreWhole)
{
    CModelReport model;
    insert(model, {"none.hqv", "one.hqv", "three.hqv"});
    write(model);
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount1"), "本次共评估3段管道，其中2段管道存在缺陷");
    // Every section gets a row, none.hqv included, with "/" in both defect cells.
    EXPECT_EQ(m_report.rowCount(5), 4);
    EXPECT_EQ(m_report.cellText(5, 2, 2), "Y1-Y2");
    EXPECT_EQ(m_report.cellText(5, 2, 6), "40.00");
    EXPECT_EQ(m_report.cellText(5, 2, 7), "/");
    EXPECT_EQ(m_report.cellText(5, 2, 8), "/");
    // A defect cell holds its text paragraph followed by an empty one.
    EXPECT_EQ(m_report.cellLines(5, 3, 7), QStringList({"纵向长度0.50m,环向0003位置存在2级破裂", ""}));
    EXPECT_EQ(m_report.cellText(5, 4, 4), "Brick culvert");
    EXPECT_EQ(m_report.cellText(5, 4, 8), "纵向长度1.00m,环向0004位置存在2级沉积");
    EXPECT_EQ(m_report.bookmarkText("lbDefectCount"),
              "本次共评估3段管道，其中存在缺陷4处（结构性缺陷3处，功能性缺陷1处）");
    EXPECT_EQ(m_report.chartCategories(), QStringList({"（PL）破裂", "（CK）错口", "（CJ）沉积"}));
    // The chart values add up to the 4 defects of the summary: 2 + 1 + 1.
    EXPECT_EQ(m_report.chartValues(), QStringList({"2", "1", "1"}));
}

} // namespace
