/*
 * Tests the data exporter from start to finish: how project, road and pipe-type names become
 * folder parts, how the option switches shape the exported folder tree and file names, which
 * copies are refused or reported missing, and the rows written into the detected-and-evaluated and
 * interpretation sheets. Each case builds its project and videos through DataExportFixture, runs
 * one or more export calls on a CDataExporter with no parent, then reads the export folder, the
 * workbook or the exporter's outcome lists. Parameterized suites pair a case struct with one test
 * that interprets it, and each instantiation is named by the case's name field or diameter.
 */
#include "DataExportFixture.h"
#include "TestTime.h"
#include "database/CKVT_QX420DataBase.h"
#include "export/CDataExporter.h"
#include "export/FileNameParts.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "office/WorkbookReader.h"
#include "records/RegionSoilCategories.h"
#include "settings/CDataExportParam.h"
#include "settings/QSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The project name used both for the database row and as the top folder of every export.
const QString kProject = "Proj";

// One project, its name paired with the fixture's key, in the form the export calls take.
CDataExporter::Projects ProjectList()
{
    return {{kProject, DataExportFixture::kProjectKey}};
}

// A read failure is reported, but whatever was read (possibly nothing) is still returned, so
// callers check the sheet count themselves.
QList<WorksheetModel> ReadWorkbook(const QString& path)
{
    QList<WorksheetModel> sheets;
    EXPECT_TRUE(WorkbookReader::read(path, &sheets)) << path.toStdString();
    return sheets;
}

// ---------------------------------------------------------------------------
// Names that become path parts

struct PartCase
{
    const char* name;
    const char* project;
    const char* road;
    const char* pipeType;
    const char* folder; // relative to the export folder; empty when refused
};

class ExportDir : public DataExportFixture, public testing::WithParamInterface<PartCase>
{
};

// Each case passes raw project, road and type texts; the result must be the chosen folder plus the
// cleaned parts and "video/", or an empty string when any part is refused.
TEST_P(ExportDir, StaysUnderTheChosenFolder)
{
    const PartCase& c = GetParam();
    const QString chosen = ExportFolder() + "/chosen";
    CDataExportParam options;
    CDataExporter exporter(nullptr);
    const QString path = exporter.MakeExportDir(&options, chosen, QString::fromUtf8(c.project),
                                                QString::fromUtf8(c.road), QString::fromUtf8(c.pipeType), true);
    // An empty expected folder marks a case whose names must be refused.
    if (QString(c.folder).isEmpty()) {
        EXPECT_EQ(path, QString());
    } else {
        EXPECT_EQ(path, chosen + "/" + c.folder);
        EXPECT_TRUE(QDir(path).exists());
    }
    // Nothing was made beside the chosen folder.
    const QStringList beside = QDir(ExportFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(beside.isEmpty() || beside == QStringList {"chosen"}) << beside.join('|').toStdString();
}

// Traced: "P/../.." becomes "P_.._.." because every separator turns into an underscore, so the
// dots are plain text; " P:1 " is trimmed and its colon replaced, giving "P_1"; the road
// "R*?\x01\x1f|" keeps R and gets five underscores. A part of only "..", " . ", nothing or blanks
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportDir,
    testing::Values(PartCase {"Ordinary", "Proj", "Road A", "Sewage", "Proj/Road A/Sewage/video/"},
                    PartCase {"Separators", "P/../..", "a\\b", "../T", "P_.._../a_b/.._T/video/"},
                    PartCase {"ReservedAndControl", " P:1 ", "R*?\x01\x1f|", "\"T\"<>", "P_1/R_____/_T___/video/"},
                    PartCase {"DotProject", "..", "R", "T", ""}, PartCase {"DotRoad", "P", " . ", "T", ""},
                    PartCase {"EmptyRoad", "P", "", "T", ""}, PartCase {"BlankType", "P", "R", "  ", ""}),
    [](const testing::TestParamInfo<PartCase>& info) { return info.param.name; });

// SafePathPart trims outer spaces and replaces each separator, reserved character, tab and DEL
// with an underscore; the trailing space after \x7f is trimmed, leaving "k_". Three dots are kept,
// while ".", ".." and blank texts are refused. IsPathInside accepts only a strictly deeper path,
// tolerates doubled and trailing slashes, treats a ".." step as outside, and compares whole
// components, so "/x/yz" is not inside "/x/y".
TEST(FileNameParts, ReplaceAndRefuse)
{
    EXPECT_EQ(SafePathPart(" a/b\\c:d*e?f\"g<h>i|j\tk\x7f "), "a_b_c_d_e_f_g_h_i_j_k_");
    EXPECT_EQ(SafePathPart("..."), "...");
    for (const char* refused : {"", " ", ".", "..", " .. "})
        EXPECT_EQ(SafePathPart(refused), QString()) << refused;
    EXPECT_TRUE(IsPathInside("/x/y/z", "/x/y"));
    EXPECT_TRUE(IsPathInside("/x/y//z/", "/x/y/"));
    EXPECT_FALSE(IsPathInside("/x/y", "/x/y"));
    EXPECT_FALSE(IsPathInside("/x/y/../z", "/x/y"));
    EXPECT_FALSE(IsPathInside("/x/yz", "/x/y"));
}

// ---------------------------------------------------------------------------
// The folder tree of videos and pictures

struct TreeCase
{
    const char* name;
    bool bHasRoad;
    bool bHasPipeType;
    bool bHasPipeNum;
    bool bHasDate;
    // Every exported file; %T stands for the pipe type, %S for the stamp,
    // RANDOM for a random prefix.
    QStringList files;
    // The number of "illegal directory" messages expected from the export, and the file names
    // expected under NoUsableName.
    int nWarnings;
    QStringList skipped;
};

class FolderTree : public DataExportFixture, public testing::WithParamInterface<TreeCase>
{
};

TEST_P(FolderTree, FollowsTheOptions)
{
    const TreeCase& c = GetParam();
    AddProject(kProject);
    const QString type = FixturePipeType();
    AddVideo({"first.mp4", "Road A", "W1~W2", type, "layout1.hqv", nullptr});
    // Sections without defects: their videos are all they bring.
    const auto noDefects = [](CFileHQV& file) { SetDefects(file, {}); };
    // This video has no road and no suffix, so wherever a road level is used its folder part is
    // refused and it is skipped with one warning; without a road level it exports under its number
    // with no suffix.
    AddVideo({"second", "", "P-006", type, "layout1.hqv", noDefects});
    AddVideo({"third.mp4", "Road A", "P-007", type, "layout1.hqv", noDefects});
    CDataExportParam options;
    options.bHasRoad = c.bHasRoad;
    options.bHasPipeType = c.bHasPipeType;
    options.bHasPipeNum = c.bHasPipeNum;
    options.bHasDate = c.bHasDate;

    CDataExporter exporter(nullptr);
    exporter.ExportVideos(ProjectList(), &options, ExportFolder());
    exporter.ExportImages(ProjectList(), &options, ExportFolder());

    const QStringList files = ExportedFiles();
    ASSERT_EQ(files.size(), c.files.size()) << files.join(" | ").toStdString();
    // Each expected path becomes an anchored pattern: %T and %S are substituted before escaping,
    // and RANDOM is replaced after escaping by five capitals or digits; each pattern must match
    // exactly one exported file.
    for (QString expected : c.files) {
        const QRegularExpression pattern("^" +
                                         QRegularExpression::escape(expected.replace("%T", type).replace("%S", kStamp))
                                             .replace("RANDOM", "[A-Z0-9]{5}") +
                                         "$");
        EXPECT_EQ(files.filter(pattern).size(), 1)
            << expected.toStdString() << " in " << files.join(" | ").toStdString();
    }
    // Warnings reach the message sink through the event loop, so the test waits up to five seconds
    // for enough of them before comparing; processEvents flushes any still pending.
    if (c.nWarnings > 0) {
        EXPECT_TRUE(TestTime::waitFor([this, &c] { return m_answer->messages().size() >= c.nWarnings; }, 5000));
    }
    QCoreApplication::processEvents();
    QStringList warnings;
    for (int i = 0; i < c.nWarnings; ++i)
        warnings << "An illegal directory exists .";
    EXPECT_EQ(MessageTexts(), warnings);
    EXPECT_EQ(exporter.Outcome().Items(CDataExportOutcome::NoUsableName), c.skipped);
    EXPECT_EQ(exporter.Outcome().Items(CDataExportOutcome::CopyFailed), QStringList());
}

// The trailing number follows the video's place in the project, not the count of copies: with
// "second" skipped, the third video is still P-007_3. The first video's two pictures are _1 and
// _2. With the number off, a random five-character prefix replaces both number and date, even
// though bHasDate is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTree,
    testing::Values(TreeCase {"EveryLevelWithDate",
                              true,
                              true,
                              true,
                              true,
                              {"Proj/Road A/%T/image/W1~W2_%S_1.png", "Proj/Road A/%T/image/W1~W2_%S_2.png",
                               "Proj/Road A/%T/video/P-007_%S_3.mp4", "Proj/Road A/%T/video/W1~W2_%S_1.mp4"},
                              1,
                              {"second"}},
                    TreeCase {"RoadLevelOnly",
                              true,
                              false,
                              true,
                              false,
                              {"Proj/Road A/image/W1~W2_1.png", "Proj/Road A/image/W1~W2_2.png",
                               "Proj/Road A/video/P-007_3.mp4", "Proj/Road A/video/W1~W2_1.mp4"},
                              1,
                              {"second"}},
                    TreeCase {"NoLevels",
                              false,
                              false,
                              true,
                              false,
                              {"Proj/image/W1~W2_1.png", "Proj/image/W1~W2_2.png", "Proj/video/P-006_2",
                               "Proj/video/P-007_3.mp4", "Proj/video/W1~W2_1.mp4"},
                              0,
                              {}},
                    TreeCase {"RandomNamesIgnoreTheDate",
                              false,
                              false,
                              false,
                              true,
                              {"Proj/image/RANDOM_1.png", "Proj/image/RANDOM_2.png", "Proj/video/RANDOM_1.mp4",
                               "Proj/video/RANDOM_2", "Proj/video/RANDOM_3.mp4"},
                              0,
                              {}}),
    [](const testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

// A defect picture whose stored path lies outside the project's cache must not be copied, whether
// the path is plainly elsewhere or reaches there through parent steps.
TEST_F(DataExportFixture, APictureFromOutsideTheCacheIsNotCopied)
{
    AddProject(kProject);
    AddVideo({"first.mp4", "Road A", "W1~W2", FixturePipeType(), "layout1.hqv", nullptr});
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("secret.png");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("secret");
    file.close();
    // A picture path that leaves the cache through a parent step counts as
    // outside, too.
    const QString cache = QFileManager::getInstance()->GetCacheSubPath(kProjectKey);
    // The path starts with the cache text, climbs two levels and descends to the file, so a plain
    // prefix check would take it as inside.
    const QString climbing = cache + "/../../" + QDir(cache + "/../..").relativeFilePath(outside);
    // The defects at seconds 3 and 12 of the first video are pointed at the two paths.
    Run("update DefectInfo set ImagePath = '" + outside + "' where TimeIndex = 3");
    Run("update DefectInfo set ImagePath = '" + climbing + "' where TimeIndex = 12");
    CDataExportParam options;

    CDataExporter exporter(nullptr);
    exporter.ExportImages(ProjectList(), &options, ExportFolder());

    EXPECT_EQ(ExportedFiles(), QStringList());
    // Each by its section and time, not by the path it names.
    EXPECT_EQ(exporter.Outcome().Items(CDataExportOutcome::OutsideCache),
              QStringList({"Road A W1~W2, defect at 00:00:03", "Road A W1~W2, defect at 00:00:12"}));
    // Each outcome line is the item followed by " : " and the reason.
    EXPECT_EQ(exporter.Outcome().Lines().first(), "Road A W1~W2, defect at 00:00:03 : outside the project's cache");
}

// A video deleted from the cache and a picture path inside the cache whose file is gone both count
// as Missing, not OutsideCache; the video is named by its file name and the picture by its section
// and time.
TEST_F(DataExportFixture, MissingFilesAreNamedAsMissing)
{
    AddProject(kProject);
    const QString key = AddVideo({"first.mp4", "Road A", "W1", "T", "layout1.hqv", nullptr});
    QFile::remove(QFileManager::getInstance()->GetCachePath(kProjectKey, key) + "/" + key + ".mp4");
    // A picture path inside the cache whose file is gone.
    const QString gone = QFileManager::getInstance()->GetCacheSubPath(kProjectKey) + "/gone.png";
    Run("update DefectInfo set ImagePath = '" + gone + "' where TimeIndex = 3");
    CDataExportParam options;

    CDataExporter exporter(nullptr);
    exporter.ExportVideos(ProjectList(), &options, ExportFolder());
    exporter.ExportImages(ProjectList(), &options, ExportFolder());

    EXPECT_EQ(exporter.Outcome().Items(CDataExportOutcome::Missing),
              QStringList({"first.mp4", "Road A W1~W2, defect at 00:00:03"}));
    EXPECT_EQ(exporter.Outcome().Items(CDataExportOutcome::OutsideCache), QStringList());
    EXPECT_EQ(exporter.Outcome().Lines().first(), "first.mp4 : the file does not exist");
    // Any missing item makes the outcome incomplete.
    EXPECT_FALSE(exporter.Outcome().IsComplete());
}

// ---------------------------------------------------------------------------
// The rows of the detected-and-evaluated sheet

struct DiameterCase
{
    int nDiameter;
    int nE;
};

class PipeImportance : public DataExportFixture, public testing::WithParamInterface<DiameterCase>
{
};

// Column 22 holds the diameter as text and column 42 the importance factor taken from it.
TEST_P(PipeImportance, FollowsTheDiameter)
{
    AddProject(kProject);
    const int nDiameter = GetParam().nDiameter;
    const QString key = AddVideo({"v.mp4", "R", "W1~W2", "T", "layout1.hqv", [nDiameter](CFileHQV& file) {
                                      file.m_PipelineParam.nPipeSectionDiameter = nDiameter;
                                  }});
    // One row of kEvaluationColumns values is built for the given project and video keys.
    const QVariantList row = CDataExporter::BuildEvaluationRows(kProjectKey, key);
    ASSERT_EQ(row.size(), CDataExporter::kEvaluationColumns);
    EXPECT_EQ(row.at(22), QString::number(nDiameter));
    EXPECT_EQ(row.at(42), GetParam().nE);
}

// The boundary pairs fix the bands: up to 600 gives 0, 601 to 1000 gives 3, 1001 to 1500 gives 6
// and above 1500 gives 10.
INSTANTIATE_TEST_SUITE_P(Cases, PipeImportance,
                         testing::Values(DiameterCase {600, 0}, DiameterCase {601, 3}, DiameterCase {1000, 3},
                                         DiameterCase {1001, 6}, DiameterCase {1500, 6}, DiameterCase {1501, 10}),
                         [](const testing::TestParamInfo<DiameterCase>& info) {
                             return std::to_string(info.param.nDiameter);
                         });

struct SurroundingsCase
{
    const char* name;
    int nArea;
    int nSoil;
    const char* region;
    int nK;
    const char* soil;
    int nT;
};

class Surroundings : public DataExportFixture, public testing::WithParamInterface<SurroundingsCase>
{
};

// Columns 38 to 41 hold the region text, its K factor, the soil text and its T factor, each in a
// column of its own.
TEST_P(Surroundings, TextsWithoutTheirFactors)
{
    const SurroundingsCase& c = GetParam();
    AddProject(kProject);
    const QString key = AddVideo({"v.mp4", "R", "W1~W2", "T", "layout1.hqv", [&c](CFileHQV& file) {
                                      file.m_PipelineParam.nAreaProperty = c.nArea;
                                      file.m_PipelineParam.nSoilProperty = c.nSoil;
                                  }});
    const QVariantList row = CDataExporter::BuildEvaluationRows(kProjectKey, key);
    ASSERT_EQ(row.size(), CDataExporter::kEvaluationColumns);
    EXPECT_EQ(row.at(38), QString(c.region));
    EXPECT_EQ(row.at(39), c.nK);
    EXPECT_EQ(row.at(40), QString(c.soil));
    EXPECT_EQ(row.at(41), c.nT);
}

// An area property of 7 yields the K-10 region text, and a soil property of -1 yields the T-0 soil
// text, so neither out-of-range case leaves its cells empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Surroundings,
    testing::Values(SurroundingsCase {"RegionOutOfRange", 7, 2,
                                      "Central business district and the area where there is Class-A civil building "
                                      "engineering nearby",
                                      10, "Muddy soil", 8},
                    SurroundingsCase {"SoilOutOfRange", 3, -1, "All other regions or F < 4", 0,
                                      "General soil layer or F=0", 0},
                    SurroundingsCase {"Listed", 1, 3,
                                      "The area where there are main traffic roads and there are Class-B civil "
                                      "building engineering nearby",
                                      6, "Silt layer,Sludge", 10}),
    [](const testing::TestParamInfo<SurroundingsCase>& info) { return info.param.name; });

// Both defects are of kinds 10 and 11; the structural columns must be empty or zero and the
// functional ones filled.
TEST_F(DataExportFixture, ARowOfOnlyFunctionalDefects)
{
    AddProject(kProject);
    const QString key = AddVideo({"v.mp4", "R", "W1~W2", "T", "layout1.hqv", [](CFileHQV& file) {
                                      file.m_PipelineParam.nPipeSectionDiameter = 1200;
                                      file.m_PipelineParam.fPipeSectionLen = 40;
                                      file.m_PipelineParam.fPipeBranchDepth = 12.345f;
                                      file.m_PipelineParam.nPipeSectionMaterial = 2;
                                      file.m_PipelineParam.fstartBuriedDepth = 1.005f;
                                      SetDefects(file, {{10, 1, 2, 3.0f}, {11, 1, 1, 10.0f}});
                                  }});
    const QVariantList row = CDataExporter::BuildEvaluationRows(kProjectKey, key);
    ASSERT_EQ(row.size(), CDataExporter::kEvaluationColumns);
    // The first four columns stay empty here; in the sheet they hold the row number, file name,
    // road and pipe number, as RowsAreNumberedWithoutGaps shows.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row.at(i), QString()) << i;
    EXPECT_EQ(row.at(26), QSystemInfo::getInstance()->GetOption(QSystemInfo::PipeMaterial, 2));
    // Lengths and depths are written with two decimals and halves rounded up: 12.345 gives "12.35"
    // and 1.005 gives "1.01".
    EXPECT_EQ(row.at(27), "40.00");
    EXPECT_EQ(row.at(28), "12.35") << row.at(28).toString().toStdString();
    EXPECT_EQ(row.at(20), "1.01");
    EXPECT_EQ(row.at(37), "Kestrova");
    // Column 43 counts structural defects and 50 functional ones; "/" marks the structural results
    // that do not apply.
    EXPECT_EQ(row.at(43), 0);
    for (int i = 44; i <= 49; ++i)
        EXPECT_EQ(row.at(i), "/") << i;
    EXPECT_EQ(row.at(50), 2);
    for (int i = 51; i <= 56; ++i)
        EXPECT_NE(row.at(i).toString(), "/") << i;
    // G is the larger of the largest score (5, the CJ of grade 3) and the mean.
    EXPECT_EQ(row.at(53), "III");
}

// A defect of kind -1 and property -1 means the section was inspected and found clean, so it still
// gives a row with both counts at 0.
TEST_F(DataExportFixture, TheNoDefectMarkerGivesARowWithoutDefects)
{
    AddProject(kProject);
    const QString marker = AddVideo({"v.mp4", "R", "W1~W2", "T", "layout1.hqv", [](CFileHQV& file) {
                                         SetDefects(file, {{-1, -1, 0, 0.0f}});
                                     }});
    const QString empty =
        AddVideo({"w.mp4", "R", "W1~W2", "T", "layout1.hqv", [](CFileHQV& file) { SetDefects(file, {}); }});

    const QVariantList row = CDataExporter::BuildEvaluationRows(kProjectKey, marker);
    ASSERT_EQ(row.size(), CDataExporter::kEvaluationColumns);
    EXPECT_EQ(row.at(43), 0);
    EXPECT_EQ(row.at(50), 0);
    // A section with no defects at all, and a key with no video, give an empty list instead of a
    // row.
    EXPECT_EQ(CDataExporter::BuildEvaluationRows(kProjectKey, empty), QVariantList());
    EXPECT_EQ(CDataExporter::BuildEvaluationRows(kProjectKey, "PRJ0000001NONE"), QVariantList());
}

TEST_F(DataExportFixture, RowsAreNumberedWithoutGaps)
{
    AddProject(kProject);
    // The project folder is made before the export, since the workbook is written into it.
    ASSERT_TRUE(QDir().mkpath(ExportFolder() + "/" + kProject));
    AddVideo({"one.mp4", "Road 1", "007", "T", "layout1.hqv", nullptr});
    AddVideo({"two.mp4", "Road 2", "008", "T", "layout1.hqv", [](CFileHQV& file) { SetDefects(file, {}); }});
    AddVideo({"three.mp4", "Road 3", "009", "T", "layout1.hqv", nullptr});
    CDataExportParam options;

    CDataExporter exporter(nullptr);
    exporter.ExportEvaluationInfo(ProjectList(), &options, ExportFolder());

    // The workbook path is the export folder, the project folder, and a file name built from the
    // date and the project name.
    const QString workbook = CDataExporter::WorkbookPath(ExportFolder(), kProject, QDate(2020, 5, 26));
    EXPECT_EQ(workbook, ExportFolder() + "/Proj/2020-05-26_Proj_sheet.xlsx");
    const QList<WorksheetModel> sheets = ReadWorkbook(workbook);
    ASSERT_EQ(sheets.size(), 2);
    const WorksheetModel& sheet = sheets.at(1);
    // The sheet name is cut to 31 characters, the most a sheet name may have in an xlsx workbook.
    EXPECT_EQ(sheet.name(), QString("Detected and evaluated information").left(31));
    // Title, group row and column titles come first.
    const QList<QStringList> expected = {{"1", "one.mp4", "Road 1", "007"}, {"2", "three.mp4", "Road 3", "009"}};
    for (int r = 0; r < expected.size(); ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(sheet.value(3 + r, c).toString(), expected.at(r).at(c)) << r << "," << c;
    }
    // Nothing follows the second data row.
    EXPECT_FALSE(sheet.value(5, 0).isValid());
    EXPECT_TRUE(exporter.Outcome().IsComplete());
}

// A section without defects gives no row; one without its inspection file
// gives none either, and is named as the report names it.
TEST_F(DataExportFixture, NoSheetWhenNoVideoGivesARow)
{
    AddProject(kProject);
    ASSERT_TRUE(QDir().mkpath(ExportFolder() + "/" + kProject));
    AddVideo({"one.mp4", "Road 1", "007", "T", "layout1.hqv", [](CFileHQV& file) { SetDefects(file, {}); }});
    const QString key = AddVideo({"two.mp4", "Road 2", "008", "T", "", nullptr});
    CDataExportParam options;

    CDataExporter exporter(nullptr);
    exporter.ExportEvaluationInfo(ProjectList(), &options, ExportFolder());

    // Neither video yields a row, so no workbook is written, and the one without its inspection
    // file produces a single outcome line: road, number and file name, then the path and why it
    // could not be read.
    EXPECT_EQ(ExportedFiles(), QStringList());
    const QString file = QFileManager::getInstance()->GetCachePath(kProjectKey, key) + "/" + key + ".hqv";
    EXPECT_EQ(exporter.Outcome().Lines(), QStringList("Road 2 008 two.mp4, " + file +
                                                      " (there is no such file) : its inspection file cannot be read"));
}

// ---------------------------------------------------------------------------
// The interpretation sheet

TEST(DefectScore, ByNameAndGrade)
{
    // The profile is held for this test's scope; a grade outside the defect's levels, here -1 or
    // 4, and an unknown name both score 0.
    ScopedProgramProfile profile(ProgramProfile::Report);
    EXPECT_FLOAT_EQ(CDataExporter::GetDefectScoreByName("(PL) Rupture", 2), 5.0f);
    EXPECT_FLOAT_EQ(CDataExporter::GetDefectScoreByName("(PL) Rupture", -1), 0.0f);
    EXPECT_FLOAT_EQ(CDataExporter::GetDefectScoreByName("(PL) Rupture", 4), 0.0f);
    EXPECT_FLOAT_EQ(CDataExporter::GetDefectScoreByName("no such defect", 1), 0.0f);
}

TEST_F(DataExportFixture, InterpretationRowsDescribeAndScoreEachDefect)
{
    AddProject(kProject);
    ASSERT_TRUE(QDir().mkpath(ExportFolder() + "/" + kProject));
    AddVideo({"one.mp4", "Road 1", "007", "T", "layout1.hqv", nullptr});
    // A grade stored without its level reads as 0.
    Run("update DefectInfo set DefectLevel = 'none' where TimeIndex = 12");
    CDataExportParam options;

    CDataExporter exporter(nullptr);
    exporter.ExportInterpretationInfo(ProjectList(), &options, ExportFolder());
    exporter.ExportImages(ProjectList(), &options, ExportFolder());

    const QList<WorksheetModel> sheets =
        ReadWorkbook(CDataExporter::WorkbookPath(ExportFolder(), kProject, QDate(2020, 5, 26)));
    ASSERT_EQ(sheets.size(), 2);
    const WorksheetModel& sheet = sheets.at(1);
    EXPECT_EQ(sheet.name(), "Interpretation information");
    // The fixture's defect at second 3 is a PL of grade 2, the one at 12 has
    // lost its grade.
    EXPECT_EQ(sheet.value(2, 6).toInt(), 2);
    EXPECT_TRUE(sheet.value(2, 10).toString().startsWith("level2:")) << sheet.value(2, 10).toString().toStdString();
    EXPECT_DOUBLE_EQ(sheet.value(2, 11).toDouble(), 2.0);
    // The picture goes by the name of the file the export wrote for it.
    EXPECT_EQ(sheet.value(2, 13).toString(), "W1~W2_1.png");
    EXPECT_EQ(ExportedFiles().filter(QRegularExpression("/image/W1~W2_1\\.png$")).size(), 1)
        << ExportedFiles().join(" | ").toStdString();
    // The defect that lost its grade gets "/" for its description and a score of 0.
    EXPECT_EQ(sheet.value(3, 10).toString(), "/");
    EXPECT_DOUBLE_EQ(sheet.value(3, 11).toDouble(), 0.0);
}

} // namespace
