/*
 * Seeds a file whose DefectInfo table has an older layout, without DefectLength and TimeIndex,
 * then opens the store and checks what opening did to the file. The parameterised cases cover both
 * columns missing, an empty table, and only TimeIndex missing. For each, they check the columns,
 * the TimeIndex values taken from each key, and whether a transaction ran. The failing case adds a
 * trigger that aborts one row's update, and checks that none of the time indexes is filled in.
 */
#include "DataBaseFixture.h"
#include "LogCapture.h"
#include "StatementTrace.h"

namespace {

// DefectInfo as older files have it: no DefectLength, no TimeIndex.
const char* const kOldDefectInfo =
    "CREATE TABLE DefectInfo(RoadName TEXT NOT NULL,PipeNum TEXT NOT NULL,PipeType TEXT,PipeMeterial TEXT,"
    "PipeDiameter INT,DefectName TEXT,DefectLevel TEXT,DefectType TEXT,DefectPosion TEXT,TestDate TEXT,"
    "InterpretaionDate TEXT,HashCode TEXT PRIMARY KEY ,VedioHashCode TEXT NOT NULL,Remark TEXT,ImagePath TEXT,"
    "ProHashCode TEXT NOT NULL);";

QString OldRow(const QString& key)
{
    // Only the key and the NOT NULL columns are filled. The key's tail after "D_" is where the
    // expected TimeIndex comes from.
    return "INSERT INTO DefectInfo (RoadName, PipeNum, HashCode, VedioHashCode, ProHashCode) VALUES ('R', 'P', '" +
           key + "', 'V', 'P');";
}

struct MigrationCase
{
    const char* name;
    QString fixture;
    // TimeIndex and DefectLength of each row by key.
    QString rows;
    // Whether opening the file is expected to issue BEGIN, i.e. to update rows inside a
    // transaction.
    bool bTransaction;
};

class DefectInfoMigration : public DataBaseFixture, public testing::WithParamInterface<MigrationCase>
{
};

TEST_P(DefectInfoMigration, BringsTheColumnsAndTimeIndexes)
{
    const MigrationCase& c = GetParam();
    Sqlite3(c.fixture);
    StatementTrace trace;
    CKVT_QX420DataBase* db = Open();
    // After opening, both columns exist, whichever of them was missing before.
    EXPECT_EQ(db->IsColumnExist("DefectInfo", {"DefectLength", "TimeIndex"}), QList<bool>({true, true}));
    EXPECT_EQ(Sqlite3("SELECT HashCode, TimeIndex, DefectLength FROM DefectInfo ORDER BY HashCode;"), c.rows);
    // On failure the full statement list is printed, to show what opening ran.
    EXPECT_EQ(trace.statements().contains("BEGIN"), c.bTransaction) << trace.statements().join('\n').toStdString();
    // An opened file is never re-created.
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM sqlite_master WHERE name = 'ProjectDetail';"), "0");
}

// Key tails "1234", "x1" and "-7" give 1234, 0 and -7: a non-numeric tail leaves 0 and a sign is
// kept. With no rows, or with only TimeIndex missing, no BEGIN is expected. In the latter case
// TimeIndex stays 0, and the existing DefectLength of 2.5 is kept.
INSTANTIATE_TEST_SUITE_P(
    OlderFiles, DefectInfoMigration,
    testing::Values(
        MigrationCase {"BothColumnsMissing",
                       QString(kOldDefectInfo) + OldRow("ABCDEFGHIJKLMNOD_1234") + OldRow("ABCDEFGHIJKLMNOD_x1") +
                           OldRow("ABCDEFGHIJKLMNOD_-7"),
                       "ABCDEFGHIJKLMNOD_-7|-7|0.0\nABCDEFGHIJKLMNOD_1234|1234|0.0\nABCDEFGHIJKLMNOD_x1|0|0.0", true},
        MigrationCase {"EmptyTable", kOldDefectInfo, "", false},
        MigrationCase {"OnlyTimeIndexMissing",
                       QString(kOldDefectInfo) + "ALTER TABLE DefectInfo ADD DefectLength REAL DEFAULT 0;" +
                           OldRow("ABCDEFGHIJKLMNOD_1234") + "UPDATE DefectInfo SET DefectLength = 2.5;",
                       "ABCDEFGHIJKLMNOD_1234|0|2.5", false}),
    [](const testing::TestParamInfo<MigrationCase>& info) { return std::string(info.param.name); });

using FailedMigration = DataBaseFixture;

TEST_F(FailedMigration, LeavesTheOldTimeIndexes)
{
    // The trigger aborts the update of the second row, so filling the time indexes fails midway.
    Sqlite3(QString(kOldDefectInfo) + OldRow("ABCDEFGHIJKLMNOD_1") + OldRow("ABCDEFGHIJKLMNOD_2") +
            OldRow("ABCDEFGHIJKLMNOD_3") +
            "CREATE TRIGGER refuse BEFORE UPDATE ON DefectInfo WHEN old.HashCode = 'ABCDEFGHIJKLMNOD_2' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogCapture log;
    Open();
    // The trigger's error text reaches the log.
    EXPECT_TRUE(log.contains("refused"));
    // All three stay 0, including the rows the trigger lets through, so the updates are undone
    // together.
    EXPECT_EQ(Sqlite3("SELECT group_concat(TimeIndex) FROM DefectInfo;"), "0,0,0");
}

} // namespace
