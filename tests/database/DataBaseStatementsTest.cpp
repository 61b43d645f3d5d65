/*
 * Runs the store's write and read methods with keys, road names and remarks that contain
 * apostrophes. It then checks both the stored values and every SQL text the store ran.
 * StatementTrace records the statements. Each must be a ProjectDataBaseSql constant, BEGIN,
 * COMMIT, or the one count query whose filter the caller passes in. So values reach SQLite only as
 * bound parameters. Rows seeded through sqlite3 use SqlText to double their quotes.
 */
#include "DataBaseFixture.h"
#include "StatementTrace.h"
#include "database/ProjectDataBaseSql.h"

namespace {

// Texts that would end a quoted SQL literal early, used as keys and values.
const QString kRoad = "O'Brien Road";
// Ten characters, like every project key, three of them apostrophes.
const QString kProject = "O'BRIEN'S'";
// A 15-character video key whose first 10 characters are the project key.
const QString kVideo = kProject + "VI'D1";

using BoundStatements = DataBaseFixture;

// Every statement the store runs is one of its constants; the values travel
// bound, so none of them shows in a statement's text.
TEST_F(BoundStatements, ApostrophesNeitherBreakNorChangeAStatement)
{
    StatementTrace trace;
    CKVT_QX420DataBase* db = Open();
    AddProject(kProject);
    Sqlite3("INSERT INTO VedioCount (RoadName, PipeNum, VedioFileName, iDefectNums, PipeSectionLen, HashCode, "
            "ProHashCode) VALUES (" +
            SqlText(kRoad) + ", 'O''1~O''2', 'O''Brien.mp4', 1, 2.5, " + SqlText(kVideo) + ", " + SqlText(kProject) +
            ");");

    CDefectItem item = Defect(5);
    // A remark that would close the literal and start another statement if spliced into SQL text.
    // The row counts at the end show DefectInfo is still there.
    item.m_DefectParam.strRemark = "it's; DROP TABLE DefectInfo; --";
    ASSERT_TRUE(db->InsertDefectItem(kRoad, kVideo, "2020-05-26", Pipe(), item));
    // The batch stores defects 6 and 7 and returns how many went in.
    EXPECT_EQ(db->InsertDefectItems(kRoad, kVideo, "2020-05-26", Pipe(), {Defect(6), Defect(7)}), 2);
    item.m_DefectParam.strRemark = "O'Brien's remark";
    ASSERT_TRUE(db->UpdateDefectItem(kVideo, item));
    ASSERT_TRUE(db->updateVideoInterpretationNum(kVideo, 3));
    ASSERT_TRUE(db->UpdatePipelineInfoInDefectInfo());
    int nVideos = 0, nPipes = 0, nStandard = 0, nInterpretations = 0;
    float fMileages = 0;
    ASSERT_TRUE(db->UpdateProjectCountInfo(kProject, nVideos, nPipes, fMileages, nStandard, nInterpretations));
    EXPECT_EQ(nVideos, 1);
    EXPECT_EQ(nInterpretations, 3);
    EXPECT_EQ(db->GetVideoKeys(kProject).value(0).value(4), kVideo);
    EXPECT_EQ(db->GetDefectKeys(kProject).size(), 3);
    // Each entry is the video key and its file name, joined by ';'.
    EXPECT_EQ(db->GetVedioHashCodeFromDefectInfo(kProject), QStringList(kVideo + ";O'Brien.mp4"));
    int nRows = 0, nColumns = 0;
    // Column 12 of a defect's content row holds the remark.
    EXPECT_EQ(db->GetDefectContents(kProject, nRows, nColumns).value(0).toList().value(12), "O'Brien's remark");
    // The filter is SQL text supplied by the caller, so here the quote is doubled by hand. This is
    // the one statement allowed outside the constants.
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "RoadName = 'O''Brien Road'"), 3);
    // Leaves D_5 and D_7, the two rows counted below.
    ASSERT_TRUE(db->DeleteDefectItem(kVideo + "D_6"));

    EXPECT_EQ(Sqlite3("SELECT RoadName, Remark FROM DefectInfo WHERE HashCode = " + SqlText(kVideo + "D_5") + ";"),
              "O'Brien Road|O'Brien's remark");
    // UpdatePipelineInfoInDefectInfo copied PipeNum from the video row, apostrophes intact.
    EXPECT_EQ(Sqlite3("SELECT DISTINCT PipeNum FROM DefectInfo;"), "O'1~O'2");
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM DefectInfo;"), "2");

    namespace Sql = ProjectDataBaseSql;
    const QStringList constants = {
        Sql::kCreateProjectDetail,
        Sql::kCreateVedioCount,
        Sql::kCreateDefectInfo,
        Sql::kCreateProDeleteTrigger,
        Sql::kCreateVedioDeleteTrigger,
        Sql::kCreateDefectInfoIndex,
        Sql::kCreateVedioCountIndex,
        Sql::kColumnNames,
        Sql::kUpdatePipelineInfo,
        Sql::kCountProject,
        Sql::kUpdateProjectCounts,
        Sql::kDeleteDefect,
        Sql::kUpdateVideoDefectCount,
        Sql::kSelectVideoKeys,
        Sql::kSelectDefectPictures,
        Sql::kSelectVideoFileNames,
        Sql::kInsertDefect,
        Sql::kUpdateDefect,
        Sql::kSelectDefectContents,
        "BEGIN",
        "COMMIT",
    };
    // GetRecordNums appends the filter to kCountDefectInfo, so its statement text is that constant
    // followed by the filter.
    const QString kPageCount = QString(Sql::kCountDefectInfo) + "RoadName = 'O''Brien Road'";
    const QStringList statements = trace.statements();
    EXPECT_TRUE(statements.contains(Sql::kInsertDefect));
    for (const QString& statement : statements)
        EXPECT_TRUE(constants.contains(statement) || statement == kPageCount) << statement.toStdString();
    // No constant holds a quote or a % placeholder, so none of them can carry a value written or
    // formatted into it.
    for (const QString& constant : constants)
        EXPECT_FALSE(constant.contains('\'') || constant.contains('%')) << constant.toStdString();
}

} // namespace
