/*
 * Checks CModelReport, which reads inspection files into report items, keeps running totals over
 * sections, defects, wells and work amounts, and writes a Word report from a template. Each test
 * uses a model built under the Report profile and fixture files made by a script. InsertReportItem
 * feeds the totals, GetReportItem and FindReportItem look items up, Reset clears them and
 * GenerateReport writes the document in a fixed order of steps. A subclass selects the Acquisition
 * profile, under which only file-based totals are gathered.
 */
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ModelReportTest : public testing::Test
{
protected:
    // Full path of a fixture file, given its name.
    QString path(const char* szName) const { return m_files.Path(szName); }

    // Declared before m_files, so the profile is already selected when the fixtures are set up.
    ScopedProgramProfile m_profile {ProgramProfile::Report};
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
};

TEST_F(ModelReportTest, AFileIsListedAndCountedOnce)
{
    // Stops the test when the fixture script could not produce the files.
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    EXPECT_TRUE(model.InsertReportItem(path("five.hqv")));
    // A second insert of the same path succeeds without adding to any total.
    EXPECT_TRUE(model.InsertReportItem(path("five.hqv")));
    EXPECT_EQ(model.m_nFileCount, 1);
    EXPECT_EQ(model.m_nDefectTotal, 5);
    EXPECT_EQ(model.m_nKindTotal[3], 1);
    EXPECT_EQ(model.m_nGradeTotal[0], 2);
    EXPECT_EQ(model.m_nStructuralKindTotal, 5);
}

TEST_F(ModelReportTest, SectionsWithoutRecordsOrWithTheMarkerOnly)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    // Of the three sections, the two with any record count as recorded, and only the one with a
    // defect counts as defective.
    for (const char* szName : {"none.hqv", "marker.hqv", "one.hqv"})
        ASSERT_TRUE(model.InsertReportItem(path(szName))) << szName;
    EXPECT_EQ(model.m_nFileCount, 3);
    EXPECT_EQ(model.m_nRecordedSections, 2);
    EXPECT_EQ(model.m_nDefectiveSections, 1);
    EXPECT_EQ(model.m_nDefectTotal, 1);
}

TEST_F(ModelReportTest, WorkAmountGroupsKeepTheOrderOfFirstAppearance)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    for (const char* szName : {"none.hqv", "five.hqv", "one.hqv", "marker.hqv"})
        ASSERT_TRUE(model.InsertReportItem(path(szName))) << szName;
    // The first group gathers three sections of type 1, material 4 and diameter 600, 72.5 m in
    // all; the second, with diameter 1000, brings the total to 127.5 m.
    ASSERT_EQ(model.m_listWorkAmount.size(), 2);
    const WorkAmountGroup& first = model.m_listWorkAmount.at(0);
    EXPECT_EQ(first.nPipeSectionType, 1);
    EXPECT_EQ(first.nPipeSectionMaterial, 4);
    EXPECT_EQ(first.nPipeSectionDiameter, 600);
    EXPECT_EQ(first.nSectionCount, 3);
    EXPECT_FLOAT_EQ(first.fPipeSectionLen, 72.5f);
    EXPECT_EQ(model.m_listWorkAmount.at(1).nPipeSectionDiameter, 1000);
    EXPECT_FLOAT_EQ(model.m_fSectionLenTotal, 127.5f);
}

TEST_F(ModelReportTest, AWellMetInTwoFilesIsListedOnceWithItsDefectsMerged)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    ASSERT_TRUE(model.InsertReportItem(path("none.hqv")));
    ASSERT_TRUE(model.InsertReportItem(path("one.hqv")));
    QStringList numbers;
    for (const CWellParam& well : model.m_listWells)
        numbers << well.strWellNum;
    // Each well is listed once by number, in order of first appearance; Y2 appears in both files,
    // so its two defect strings are joined with a semicolon.
    EXPECT_EQ(numbers, QStringList({"Y1", "Y2", "Y3"}));
    EXPECT_EQ(model.m_listWells.at(1).strWellDefect, "scum;heavy manhole covers (on road)");

    int types[12];
    // Zeroed first, so each expectation below equals exactly what the statistics put in.
    int defects[12][8] = {};
    model.GetWellStatistics(types, defects);
    // Each row adds up the eight CountDefects counters of the wells of one type, which for Y1 and
    // Y2 gives 3, 2, 1 and 1 in columns 0, 2, 3 and 6.
    EXPECT_EQ(types[1], 2);
    EXPECT_EQ(types[0], 1);
    // Y1: wall and silt; Y2: silt and the heavy cover, which counts as other.
    EXPECT_EQ(defects[1][0], 3);
    EXPECT_EQ(defects[1][2], 2);
    EXPECT_EQ(defects[1][3], 1);
    EXPECT_EQ(defects[1][6], 1);
    // The type 0 well has no defects, which lands in the last column, as an empty defect string
    // does in CountDefects.
    EXPECT_EQ(defects[0][7], 1);
}

TEST_F(ModelReportTest, DatesOfBothFormsFormTheRange)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    LogCapture log;
    // The other two files write their dates in different forms; both are parsed and widen the
    // range, and each change of the start is logged.
    ASSERT_TRUE(model.InsertReportItem(path("marker.hqv")));
    EXPECT_FALSE(model.m_dateFrom.isValid());
    ASSERT_TRUE(model.InsertReportItem(path("none.hqv")));
    ASSERT_TRUE(model.InsertReportItem(path("one.hqv")));
    EXPECT_EQ(model.m_dateFrom, QDate(2020, 5, 20));
    EXPECT_EQ(model.m_dateTo, QDate(2020, 5, 26));
    EXPECT_FALSE(log.messages().filter("dateFrom change:").isEmpty());

    // Reset clears the range, the counts and the items, so the model can take a new set of files.
    model.Reset();
    EXPECT_FALSE(model.m_dateFrom.isValid());
    EXPECT_FALSE(model.m_dateTo.isValid());
    EXPECT_EQ(model.m_nFileCount, 0);
    EXPECT_EQ(model.GetReportItem(0), nullptr);
}

TEST_F(ModelReportTest, ItemsAreFoundByIndexAndPath)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    ASSERT_TRUE(model.InsertReportItem(path("one.hqv")));
    ASSERT_TRUE(model.InsertReportItem(path("three.hqv")));
    // Indexes outside 0 to count-1 give null.
    EXPECT_EQ(model.GetReportItem(-1), nullptr);
    EXPECT_EQ(model.GetReportItem(2), nullptr);
    ASSERT_NE(model.GetReportItem(1), nullptr);
    EXPECT_EQ(model.GetReportItem(1)->m_strFilePath, path("three.hqv"));
    EXPECT_EQ(model.FindReportItem(path("one.hqv")), model.GetReportItem(0));
    // The path comparison is on the exact text, so a difference in case finds nothing.
    EXPECT_EQ(model.FindReportItem(path("ONE.hqv")), nullptr);
}

TEST_F(ModelReportTest, UnreadableFilesAreLeftOut)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    // A corrupt file and a path that does not exist both return false and leave no item behind.
    EXPECT_FALSE(model.InsertReportItem(path("corrupt.hqv")));
    EXPECT_FALSE(model.InsertReportItem(path("absent.hqv")));
    EXPECT_TRUE(model.InsertReportItem(path("one.hqv")));
    EXPECT_EQ(model.m_nFileCount, 1);
    EXPECT_EQ(model.m_vecReportItems.size(), 1);
}

TEST_F(ModelReportTest, UserSettingsAreReadWhenTheModelIsMade)
{
    // The constructor reads this settings file; removing it first makes the outcome depend only on
    // what this test writes.
    const QString strSettings = CKVT_QX420Setting::getInstance()->getSettingsPath();
    QFile::remove(strSettings);
    EXPECT_FALSE(CModelReport().m_bSettingsLoaded);
    QFile file(strSettings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Settings><UserSettings><currentProName>East</currentProName></UserSettings></Settings>");
    file.close();
    EXPECT_TRUE(CModelReport().m_bSettingsLoaded);
    EXPECT_EQ(CKVT_QX420Setting::getInstance()->getCurrentProName(), "East");
    // Removed again so that later tests see no settings file.
    QFile::remove(strSettings);
}

TEST_F(ModelReportTest, TheTemplateFollowsTheLanguage)
{
    CModelReport model;
    QString strWord;
    QString strWps;
    // The WPS template path names the same file as the Word one.
    ASSERT_TRUE(model.GetTemplatePath(strWord, strWps));
    const bool bChinese = CLanguageSettings::getInstance()->IsChinese();
    EXPECT_EQ(strWord,
              QCoreApplication::applicationDirPath() + "/Report-Modal/" + CModelReport::TemplateFileName(bChinese));
    EXPECT_EQ(strWps, strWord);
    EXPECT_EQ(CModelReport::TemplateFileName(true), "Report-Test.dotx");
    EXPECT_EQ(CModelReport::TemplateFileName(false), "Report-Test_en.dotx");
}

TEST_F(ModelReportTest, TheReportRunsItsStepsInOrderAndIsSaved)
{
    ASSERT_TRUE(m_files.IsReady());
    QTemporaryDir out;
    CModelReport model;
    for (const char* szName : {"one.hqv", "three.hqv", "five.hqv"})
        ASSERT_TRUE(model.InsertReportItem(path(szName))) << szName;
    const QString strReport = out.filePath("report.docx");
    LogCapture log;
    ASSERT_TRUE(model.GenerateReport(strReport));
    const QStringList steps = {"1 WriteHomePage",
                               "1 WriteProjectInfoTable",
                               "2 WriteWorkAmountTable",
                               "3 WriteWellInfoTable",
                               "4 WriteWellDefectTable",
                               "5 WritePipelineDefectTable",
                               "6 WritePipelineDefectCountTable",
                               "19 WritePipeSectionAssessmentTable",
                               "20 WritePipeSectionResultTable"};
    QStringList logged;
    for (const QString& strMessage : log.messages()) {
        // Only messages with " Write" are kept, so other log lines cannot disturb the exact
        // comparison of steps and order.
        if (strMessage.contains(" Write"))
            logged << strMessage;
    }
    EXPECT_EQ(logged, steps);
    // An empty problem list from OoxmlCheck for a Word document is the pass condition.
    EXPECT_TRUE(OoxmlCheck::problems(strReport, OoxmlCheck::kWordDocument).isEmpty());
    // The same model reports again.
    EXPECT_TRUE(model.GenerateReport(out.filePath("again.docx")));
}

TEST_F(ModelReportTest, AReportThatIsNotWrittenIsAFailure)
{
    ASSERT_TRUE(m_files.IsReady());
    QTemporaryDir out;
    CModelReport model;
    ASSERT_TRUE(model.InsertReportItem(path("one.hqv")));
    // An empty output path fails and writes nothing into the temporary folder.
    EXPECT_FALSE(model.GenerateReport(QString()));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // A file stands where the folder should be, so nothing can be saved
    // there, whoever runs the test.
    QFile blocker(out.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(model.GenerateReport(out.filePath("blocked/report.docx")));
}

// The acquisition program's report stands on its files alone.
class AcquisitionModelReportTest : public ModelReportTest
{
protected:
    // Constructed after the base's Report selection, so Acquisition is the profile in force during
    // each test body.
    ScopedProgramProfile m_acquisition {ProgramProfile::Acquisition};
};

TEST_F(AcquisitionModelReportTest, TotalsAreWholeMetresAndNothingElseIsGathered)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    for (const char* szName : {"one.hqv", "three.hqv", "five.hqv", "none.hqv"})
        ASSERT_TRUE(model.InsertReportItem(path(szName))) << szName;
    // 12.5 gives 12, + 30.7 gives 42, + 55 gives 97, + 40 gives 137.
    EXPECT_FLOAT_EQ(model.m_fSectionLenTotal, 137.0f);
    // The branch depths add up to the same whole-metre total.
    EXPECT_FLOAT_EQ(model.m_fBranchDepthTotal, 137.0f);
    EXPECT_EQ(model.m_nStructuralKindTotal, 8);
    EXPECT_TRUE(model.m_listWorkAmount.isEmpty());
    EXPECT_TRUE(model.m_listWells.isEmpty());
    // Under acquisition the model does not read user settings when it is made.
    EXPECT_FALSE(model.m_bSettingsLoaded);
    EXPECT_EQ(model.GetReportItem(0)->m_FileHQV.GetAVIPath(), "one.mp4");
}

TEST_F(AcquisitionModelReportTest, TheTemplateIsChineseInEitherLanguage)
{
    CModelReport model;
    QString strWord;
    QString strWps;
    // Overrides the application folder that the Report program takes templates from.
    model.SetTemplateFolder("/templates");
    ASSERT_TRUE(model.GetTemplatePath(strWord, strWps));
    // The Chinese template name is used whatever the language setting.
    EXPECT_EQ(strWord, "/templates/Report-Test.dotx");
}

TEST_F(AcquisitionModelReportTest, AnUnreadableFileIsReportedAndNotListed)
{
    ASSERT_TRUE(m_files.IsReady());
    CModelReport model;
    // notable.hqv is rejected under acquisition and adds nothing to the model.
    EXPECT_FALSE(model.InsertReportItem(path("notable.hqv")));
    EXPECT_EQ(model.m_nFileCount, 0);
    EXPECT_EQ(model.GetReportItem(0), nullptr);
}

TEST_F(AcquisitionModelReportTest, AMissingTemplateWritesNothing)
{
    ASSERT_TRUE(m_files.IsReady());
    QTemporaryDir out;
    CModelReport model;
    // A folder that does not exist, so no template can be opened.
    model.SetTemplateFolder(out.filePath("none"));
    LogCapture log;
    EXPECT_FALSE(model.GenerateReport(out.filePath("report.docx")));
    EXPECT_TRUE(log.contains("Open Word Failed"));
    // No output file is created when the template cannot be opened.
    EXPECT_FALSE(QFileInfo::exists(out.filePath("report.docx")));
}

} // namespace
