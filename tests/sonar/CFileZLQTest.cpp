/*
 * Tests CFileZLQ, which keeps a sonar video in an SQLite file whose schema holds a project table,
 * a pipeline table and one SonarVideo row per frame. Files are either made through the store with
 * MakeFile or copied from fixtures that a shell script builds once per test program. They are read
 * back by loading into a CSonarVideo or by running the sqlite3 program on the file. Cases cover
 * the schema and frame rows; reopening an old file; older files without the contour column; stored
 * distances and defects; damaged and cut files; quotes and Chinese text; inserts from another
 * thread; control characters in records; and hostile XML held to RecordTextBounds.
 */
#include "sonar/model/CFileZLQ.h"

#include "HostileXml.h"
#include "LogCapture.h"
#include "ParamName.h"
#include "ProgramProfile.h"
#include "TestTime.h"
#include "inspection/CFileHQV.h"
#include "records/XmlDocumentHelper.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarVideo.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <thread>

namespace {

// Beams per test frame; each FrameData must be a JSON array of this many entries.
constexpr int kBeamCount = 128;

// The fixture files are made once per test program; each test works on
// copies of its own.
const QTemporaryDir* MadeFixtures()
{
    // A function-local static, so the script runs on first use only and the folder lasts until the
    // program exits. A failed script leaves null, and Fixture then returns an empty path.
    static std::shared_ptr<QTemporaryDir> made = [] {
        auto folder = std::make_shared<QTemporaryDir>();
        QProcess script;
        script.start("sh", {QStringLiteral(KVT_FIXTURES_DIR) + "/sonar/make-fixtures.sh", folder->path()});
        // A timeout, an abnormal exit and a nonzero exit code all count as failure.
        const bool ok = script.waitForFinished(TestTime::scaled(60000)) &&
                        script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
        return ok ? folder : nullptr;
    }();
    return made.get();
}

// What the sqlite3 program prints for `sql`, without the last line break.
QString Sqlite(const QString& path, const QString& sql)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {path, sql});
    // A timeout is not reported; whatever output was read by then is returned.
    sqlite.waitForFinished(TestTime::scaled(30000));
    // trimmed drops the last line break, so a result of several rows compares as "a\nb".
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

void FillFrame(CSonarFrame& frame)
{
    qint16 samples[16];
    // Every beam gets 16 samples: 100 everywhere except a single 3000 at index 10.
    for (int i = 0; i < 16; ++i)
        samples[i] = i == 10 ? 3000 : 100;
    for (int b = 0; b < kBeamCount; ++b) {
        auto* beam = new CSonarWaveBeam(16, samples);
        // Beam indexes run from 0 to kBeamCount - 1.
        beam->nWaveBeamIndex = b;
        frame.AddWaveBeam(beam);
    }
}

std::unique_ptr<CSonarFrame> MakeFrame(float distance)
{
    auto frame = std::make_unique<CSonarFrame>();
    frame->fDistance = distance;
    FillFrame(*frame);
    return frame;
}

class CFileZLQTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A copy of a fixture file of this test's own.
    QString Fixture(const QString& name) const
    {
        const QTemporaryDir* made = MadeFixtures();
        if (made == nullptr)
            return QString();
        // The copy's result is not checked; the path is returned either way.
        QFile::copy(QDir(made->path()).filePath(name), Path(name));
        return Path(name);
    }

    // A new file with its tables, parameter rows and `frames` frames.
    bool MakeFile(CFileZLQ& store, const QString& path, int frames)
    {
        // The file must be open and its tables made before parameter rows and frames are written.
        // The first failing step returns false and leaves its message in LastError.
        if (!store.OpenFile(path) || !store.CreateTable() || !store.UpdateProjectParam() ||
            !store.UpdatePipelineParam())
            return false;
        // Indexes start at 1, and each distance is half its index: frames 1, 2 and 3 stand at 0.5,
        // 1.0 and 1.5.
        for (int i = 1; i <= frames; ++i) {
            if (!store.InsertSonarFrame(i, MakeFrame(i * 0.5f).get()))
                return false;
        }
        return true;
    }

    bool Load(CFileZLQ& store, const QString& path, CSonarVideo& video)
    {
        // Parameters load first, then the frames.
        return store.OpenFile(path) && store.LoadProjectParam() && store.LoadPipelineParam() &&
               store.LoadSonarVideoData(&video);
    }

    QTemporaryDir m_dir;
};

TEST_F(CFileZLQTest, NewFileHoldsTheThreeTablesAndTheFrameRows)
{
    CFileZLQ store;
    ASSERT_TRUE(MakeFile(store, Path("new.zlq"), 3));
    ASSERT_TRUE(store.CloseFile());

    // SQLite keeps each CREATE statement as written, so the expected text includes the statements'
    // inner spacing, and any change to it fails here.
    const QString schema = Sqlite(Path("new.zlq"), ".schema");
    EXPECT_EQ(schema,
              "CREATE TABLE ProjectParam (id INTEGER UNIQUE PRIMARY KEY, strTester VARCHAR,                 "
              "strTestUnit VARCHAR,                strTestDevice VARCHAR,                strTestSite VARCHAR,"
              "                strTestDate VARCHAR,                strProjectName VARCHAR);\n"
              "CREATE TABLE PipelineParam (strStartWellID VARCHAR, strEndWellID VARCHAR,                 "
              "strParam VARCHAR,CONSTRAINT pk_PipelineID PRIMARY KEY (strStartWellID,strEndWellID));\n"
              "CREATE TABLE SonarVideo (nFrameIndex INTEGER,                 strFrameParam VARCHAR,                "
              "bNormal VARCHAR,                strDefectInfo VARCHAR,                FrameData BLOB,                 "
              "strWallContour VARCHAR,                PRIMARY KEY (nFrameIndex));");
    EXPECT_EQ(Sqlite(Path("new.zlq"), "select nFrameIndex, bNormal, typeof(FrameData) from SonarVideo"),
              "1|true|blob\n2|true|blob\n3|true|blob");
    for (int i = 1; i <= 3; ++i) {
        // Each FrameData blob is printed by sqlite3 as text and parsed as JSON, one array element
        // per beam.
        const QByteArray json =
            Sqlite(Path("new.zlq"), QString("select FrameData from SonarVideo where nFrameIndex = %1").arg(i)).toUtf8();
        EXPECT_TRUE(QJsonDocument::fromJson(json).isArray()) << i;
        EXPECT_EQ(QJsonDocument::fromJson(json).array().size(), kBeamCount);
    }
    EXPECT_EQ(store.FilePath(), Path("new.zlq"));
}

TEST_F(CFileZLQTest, CreatingOverAnOldFileKeepsItsFramesAndReplacesTheParameterRows)
{
    {
        // Scoped, so the first store is destroyed before the second one opens the same file.
        CFileZLQ store;
        ASSERT_TRUE(MakeFile(store, Path("old.zlq"), 2));
    }
    CFileZLQ store;
    store.m_ProjectParam.strTester = "Second";
    store.m_PipelineParam.StartWell.strID = "A7";
    // With 0 frames, MakeFile only makes the tables and writes the parameter rows on the existing
    // file.
    ASSERT_TRUE(MakeFile(store, Path("old.zlq"), 0));
    // Frame 2 already exists from the first store, so inserting it again must fail.
    EXPECT_FALSE(store.InsertSonarFrame(2, MakeFrame(9).get()));
    EXPECT_EQ(store.LastError(), "InsertSonarFrame failed!");
    store.CloseFile();

    EXPECT_EQ(Sqlite(Path("old.zlq"), "select count(*) from SonarVideo"), "2");
    // id 1 with the new tester, so the parameter row is replaced rather than added.
    EXPECT_EQ(Sqlite(Path("old.zlq"), "select id, strTester from ProjectParam"), "1|Second");
    EXPECT_EQ(Sqlite(Path("old.zlq"), "select strStartWellID from PipelineParam"), "A7");
}

TEST_F(CFileZLQTest, FrameUpdateNeedsAnExistingRow)
{
    CFileZLQ store;
    ASSERT_TRUE(MakeFile(store, Path("f.zlq"), 1));
    auto frame = MakeFrame(3);
    EXPECT_TRUE(store.UpdateSonarFrame(1, frame.get()));
    // There is no row 7, so the update must fail rather than insert.
    EXPECT_FALSE(store.UpdateSonarFrame(7, frame.get()));
    EXPECT_EQ(store.LastError(), "UPDATE SonarVideo failed!");
    // A null frame is refused by both update and insert.
    EXPECT_FALSE(store.UpdateSonarFrame(1, nullptr));
    EXPECT_FALSE(store.InsertSonarFrame(2, nullptr));
}

TEST_F(CFileZLQTest, OldFileGetsTheContourColumnAndLoadsWithContoursFromTheBeams)
{
    // The fixture's SonarVideo table has no strWallContour column.
    const QString path = Fixture("no-contour.zlq");
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(Load(store, path, video));
    ASSERT_EQ(video.m_listFrame.size(), 3);
    for (const CSonarFrame* frame : qAsConst(video.m_listFrame))
        EXPECT_EQ(frame->m_WallContourParam.vecWallContour.size(), kBeamCount);

    ASSERT_TRUE(store.UpdateSonarFrame(1, video.GetFrame(0)));
    store.CloseFile();
    // After an update and a close, the column must exist and row 1 must hold a contour.
    EXPECT_EQ(Sqlite(path, "select count(*) from pragma_table_info('SonarVideo') where name = 'strWallContour'"), "1");
    EXPECT_FALSE(Sqlite(path, "select strWallContour from SonarVideo where nFrameIndex = 1").isEmpty());
}

struct DistanceCase
{
    const char* file;
    float first, second, third;
};

class CFileZLQDistanceTest : public CFileZLQTest, public ::testing::WithParamInterface<DistanceCase>
{
};

TEST_P(CFileZLQDistanceTest, StoredDistancesAreKeptUnlessAllFramesStandAtOne)
{
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(Load(store, Fixture(GetParam().file), video));
    ASSERT_EQ(video.m_listFrame.size(), 3);
    EXPECT_NEAR(video.GetFrame(0)->fDistance, GetParam().first, 1e-4);
    EXPECT_NEAR(video.GetFrame(1)->fDistance, GetParam().second, 1e-4);
    EXPECT_NEAR(video.GetFrame(2)->fDistance, GetParam().third, 1e-4);
    EXPECT_EQ(video.GetFrame(2)->nFrameIndex, 3);
    EXPECT_EQ(video.GetFrame(0)->nPipeDiameter, 750);
}

INSTANTIATE_TEST_SUITE_P(Files, CFileZLQDistanceTest,
                         ::testing::Values(DistanceCase {"three.zlq", 0.5f, 1.0f, 2.5f},
                                           DistanceCase {"at-zero.zlq", 0.0f, 0.6f, 1.2f},
                                           DistanceCase {"at-12.5.zlq", 12.5f, 13.1f, 13.7f}),
                         [](const ::testing::TestParamInfo<DistanceCase>& info) { return ParamName(info.param.file); });

TEST_F(CFileZLQTest, DefectIsReadOnlyFromAFrameMarkedAbnormal)
{
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(Load(store, Fixture("defects.zlq"), video));
    ASSERT_EQ(video.m_listFrame.size(), 2);
    // Only the first frame is marked abnormal; the second keeps the default DefectName of -1.
    EXPECT_EQ(video.GetFrame(0)->m_DefectParam.DefectName, 3);
    EXPECT_EQ(video.GetFrame(0)->m_DefectParam.strRemark, "silt");
    EXPECT_EQ(video.GetFrame(1)->m_DefectParam.DefectName, -1);
}

TEST_F(CFileZLQTest, UnreadableRowsAreSkippedAndCounted)
{
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(Load(store, Fixture("damaged.zlq"), video));
    ASSERT_EQ(video.m_listFrame.size(), 2);
    EXPECT_EQ(video.GetFrame(0)->nFrameIndex, 1);
    EXPECT_EQ(video.GetFrame(1)->nFrameIndex, 5);
    // Frames 1 and 5 read, and LastError must start with the count of skipped rows, 3 here.
    EXPECT_TRUE(store.LastError().startsWith("3 ")) << qPrintable(store.LastError());
}

struct CutCase
{
    const char* name;
    // Bytes cut off the end; 0 means half the file.
    qint64 cut;
    // The frames before the damage.
    int framesRead;
};

class CFileZLQCutTest : public CFileZLQTest, public ::testing::WithParamInterface<CutCase>
{
};

// A file cut short is reported as damaged with the frames before the
// damage, never read as a whole file with frames missing.
TEST_P(CFileZLQCutTest, AFileCutShortIsReportedAsDamaged)
{
    constexpr int kFrames = 12;
    {
        CFileZLQ store;
        ASSERT_TRUE(MakeFile(store, Path("whole.zlq"), kFrames));
    }
    ASSERT_TRUE(QFile::copy(Path("whole.zlq"), Path("cut.zlq")));
    QFile cut(Path("cut.zlq"));
    const qint64 size = cut.size();
    // Example: one_byte keeps all but the last byte, last_page cuts 4096 bytes, and half keeps
    // size / 2.
    ASSERT_TRUE(cut.resize(GetParam().cut == 0 ? size / 2 : size - GetParam().cut));

    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(store.OpenFile(Path("cut.zlq")));
    // Loading must fail instead of returning a shorter video as if the file were whole; one_byte
    // must still hand over the 11 frames before the damage.
    EXPECT_FALSE(store.LoadSonarVideoData(&video));
    EXPECT_TRUE(store.LastError().contains("damaged") || store.LastError().contains("failed"))
        << qPrintable(store.LastError());
    EXPECT_EQ(video.m_listFrame.size(), GetParam().framesRead) << qPrintable(store.LastError());
}

INSTANTIATE_TEST_SUITE_P(Cuts, CFileZLQCutTest,
                         ::testing::Values(CutCase {"one_byte", 1, 11}, CutCase {"last_page", 4096, 0},
                                           CutCase {"half", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CFileZLQTest, EmptyPathIsRefusedAndTheOpenFileStays)
{
    CFileZLQ store;
    ASSERT_TRUE(MakeFile(store, Path("kept.zlq"), 1));
    // A refused open must leave the earlier file open, as the insert that follows and the count of
    // 2 show.
    EXPECT_FALSE(store.OpenFile(QString()));
    EXPECT_FALSE(store.LastError().isEmpty());
    EXPECT_EQ(store.FilePath(), Path("kept.zlq"));
    EXPECT_TRUE(store.InsertSonarFrame(2, MakeFrame(1).get()));
    store.CloseFile();
    EXPECT_EQ(Sqlite(Path("kept.zlq"), "select count(*) from SonarVideo"), "2");
}

TEST_F(CFileZLQTest, TextsWithQuotesAndChineseRoundTrip)
{
    // Single quotes, double quotes and Chinese text go into every table, and each must come back
    // unchanged.
    const QString tester = "O'Brien";
    const QString remark = QString::fromUtf8("管道 'left' \"right\" 沉积");
    CFileZLQ store;
    store.m_ProjectParam.strTester = tester;
    store.m_ProjectParam.strTestSite = QString::fromUtf8("东门路");
    store.m_ProjectParam.strTestTime = "09:09:09";
    store.m_PipelineParam.StartWell.strID = "W'1";
    store.m_PipelineParam.strRemark = remark;
    ASSERT_TRUE(MakeFile(store, Path("t.zlq"), 1));
    ASSERT_TRUE(store.UpdateProjectParam()); // the row exists now: the update path
    ASSERT_TRUE(store.UpdatePipelineParam());
    auto frame = MakeFrame(1);
    frame->m_DefectParam.DefectName = 2;
    frame->m_DefectParam.strRemark = remark;
    ASSERT_TRUE(store.UpdateSonarFrame(1, frame.get()));
    store.CloseFile();
    // Updating a second time still leaves one pipeline row.
    EXPECT_EQ(Sqlite(Path("t.zlq"), "select count(*) from PipelineParam"), "1");

    CFileZLQ reader;
    // Set on the reader and expected unchanged after loading, so the load must not take the test
    // time from the file.
    reader.m_ProjectParam.strTestTime = "23:00:00";
    CSonarVideo video;
    ASSERT_TRUE(Load(reader, Path("t.zlq"), video));
    EXPECT_EQ(reader.m_ProjectParam.strTester, tester);
    EXPECT_EQ(reader.m_ProjectParam.strTestSite, QString::fromUtf8("东门路"));
    EXPECT_EQ(reader.m_ProjectParam.strTestTime, "23:00:00");
    EXPECT_EQ(reader.m_PipelineParam.StartWell.strID, "W'1");
    EXPECT_EQ(reader.m_PipelineParam.strRemark, remark);
    ASSERT_EQ(video.m_listFrame.size(), 1);
    EXPECT_EQ(video.GetFrame(0)->m_DefectParam.strRemark, remark);
}

TEST_F(CFileZLQTest, ProjectNameZeroLeavesTheRecordsName)
{
    const QString path = Fixture("three.zlq");
    // A project name of '0' counts as no name, so the store keeps the one it already held.
    Sqlite(path, "update ProjectParam set strProjectName = '0'");
    CFileZLQ store;
    store.m_ProjectParam.strProjectName = "Mine";
    ASSERT_TRUE(store.OpenFile(path));
    ASSERT_TRUE(store.LoadProjectParam());
    EXPECT_EQ(store.m_ProjectParam.strProjectName, "Mine");
    EXPECT_EQ(store.m_ProjectParam.strTestSite, "Tarvick");
}

class CFileZLQBesideInspectionTest : public CFileZLQTest, public ::testing::WithParamInterface<ProgramProfile::Program>
{
protected:
    // Each program profile of the suite in turn.
    ScopedProgramProfile m_profile {GetParam()};
};

TEST_P(CFileZLQBesideInspectionTest, SonarFileLeavesTheInspectionFileUsable)
{
    CFileHQV inspection;
    ASSERT_TRUE(inspection.OpenFile(Path("pipe.hqv"), 16));
    ASSERT_TRUE(inspection.CreateTable());
    {
        CFileZLQ store;
        ASSERT_TRUE(MakeFile(store, Path("pipe.zlq"), 2));
        ASSERT_TRUE(store.CloseFile());
    }
    inspection.m_PipelineParam.strStartWellID = "H1";
    // The inspection file must still take writes after the sonar store has opened and closed its
    // own file.
    EXPECT_TRUE(inspection.UpdatePipelineParam());
    inspection.CloseFile();
    EXPECT_EQ(Sqlite(Path("pipe.hqv"), "select strStartWellID from PipelineParam"), "H1");
    EXPECT_EQ(Sqlite(Path("pipe.zlq"), "select count(*) from SonarVideo"), "2");
}

INSTANTIATE_TEST_SUITE_P(Programs, CFileZLQBesideInspectionTest,
                         ::testing::Values(ProgramProfile::Acquisition, ProgramProfile::Report));

// Frames are inserted from a second thread while this thread rewrites the project row. The file
// must end with every frame in index order and the log must show no locking or thread messages.
TEST_F(CFileZLQTest, InsertsFromAnotherThreadRunInOrderBesideProjectRewrites)
{
    constexpr int kFrames = 40;
    LogCapture log;
    CFileZLQ store;
    ASSERT_TRUE(MakeFile(store, Path("two.zlq"), 0));

    std::thread link([&store] {
        CSonarFrame frame;
        for (int i = 1; i <= kFrames; ++i) {
            frame.fDistance = i * 0.1f;
            FillFrame(frame);
            store.InsertSonarFrame(i, &frame);
            frame.Clear(); // the link thread reuses its frame at once
        }
    });
    for (int i = 0; i < kFrames; ++i) {
        store.m_ProjectParam.strTester = QString("T%1").arg(i);
        EXPECT_TRUE(store.UpdateProjectParam());
    }
    link.join();
    // Lets the queued inserts finish before LastError and the file are read.
    store.WaitForQueue();
    EXPECT_TRUE(store.LastError().isEmpty()) << qPrintable(store.LastError());
    store.CloseFile();

    EXPECT_EQ(Sqlite(Path("two.zlq"), "select count(*), min(nFrameIndex), max(nFrameIndex) from SonarVideo"),
              QString("%1|1|%1").arg(kFrames));
    // A FrameData shorter than 1000 bytes would be a frame written after the thread cleared it, so
    // none may be short.
    EXPECT_EQ(Sqlite(Path("two.zlq"), "select count(*) from SonarVideo where length(FrameData) < 1000"), "0");
    for (const QString& message : log.messages()) {
        EXPECT_FALSE(message.contains("database is locked")) << qPrintable(message);
        EXPECT_FALSE(message.contains("thread")) << qPrintable(message);
    }
}

TEST_F(CFileZLQTest, CloseQueuedBehindInsertsFindsThemDone)
{
    CFileZLQ store;
    ASSERT_TRUE(MakeFile(store, Path("close.zlq"), 0));
    // The inserting thread has finished before CloseFile, which must still find all 20 inserts
    // written.
    std::thread link([&store] {
        for (int i = 1; i <= 20; ++i)
            store.InsertSonarFrame(i, MakeFrame(i).get());
    });
    link.join();
    EXPECT_TRUE(store.CloseFile());
    EXPECT_EQ(Sqlite(Path("close.zlq"), "select count(*) from SonarVideo"), "20");
}

// Writes `text` into one column of the file's rows, beside the store.
bool SetColumn(const QString& path, const QString& statement, const QString& text)
{
    bool done = false;
    {
        // A separate connection named zlq-peek, so the store's own connections are not touched.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "zlq-peek");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        done = db.open() && query.prepare(statement);
        // Bound even when prepare failed; exec is then skipped by the short-circuit.
        query.addBindValue(text);
        // numRowsAffected must be above 0, so a statement that matched no row counts as failure.
        done = done && query.exec() && query.numRowsAffected() > 0;
    }
    // db and query have left their scope here, as removeDatabase needs for the connection to be
    // removed while unused.
    QSqlDatabase::removeDatabase("zlq-peek");
    return done;
}

// Writers of earlier versions stored what was typed into a record, control
// characters and all: the records read without the characters XML forbids,
// every frame is read, and the log names the file once.
TEST_F(CFileZLQTest, RecordsTypedWithControlCharactersReadWithoutThem)
{
    const QString path = Path("typed.zlq");
    {
        CFileZLQ store;
        ASSERT_TRUE(MakeFile(store, path, 3));
        ASSERT_TRUE(store.CloseFile());
    }
    // Adds typed text before the closing root tag, holding a control character both raw and as a
    // character reference.
    ASSERT_TRUE(SetColumn(path, "UPDATE PipelineParam SET strParam = replace(strParam, '</KVT_CONFIG>', ?)",
                          QStringLiteral("<typed>W") + QChar(1) + QStringLiteral("&#2;20</typed></KVT_CONFIG>")));
    // The frame parameters get such characters in an attribute and in element text.
    ASSERT_TRUE(SetColumn(path, "UPDATE SonarVideo SET strFrameParam = replace(strFrameParam, '</SonarFrameParam>', ?)",
                          QStringLiteral("<typed v=\"&#xFFFE;") + QChar(0x1F) +
                              QStringLiteral("\">&#0;</typed></SonarFrameParam>")));

    LogCapture log;
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(store.OpenFile(path));
    EXPECT_TRUE(store.LoadPipelineParam());
    EXPECT_TRUE(store.LoadSonarVideoData(&video));
    EXPECT_EQ(video.m_listFrame.size(), 3);
    EXPECT_TRUE(store.LastError().isEmpty()) << qPrintable(store.LastError());
    const QStringList messages = log.messages();
    // Exactly one log line names the file, however many rows hold such characters.
    EXPECT_EQ(messages.filter(QStringLiteral("Records of %1 hold characters XML does not allow").arg(path)).size(), 1)
        << qPrintable(messages.join('\n'));
}

struct HostileRowCase
{
    const char* name;
    const char* statement;
    const char* root;
    const char* record;
    // Frames still read: a frame whose own parameters are refused is
    // skipped like any unreadable row; the other records leave defaults.
    int framesRead;
};

class CFileZLQBoundsTest : public CFileZLQTest,
                           public ::testing::WithParamInterface<std::tuple<HostileRowCase, HostileXml::Attack>>
{
};

// A record past the bounds is refused with the file, the row and the reason
// named; the other rows of the sonar file still read.
TEST_P(CFileZLQBoundsTest, AHostileRecordIsRefusedAndTheOtherRowsRead)
{
    const HostileRowCase& c = std::get<0>(GetParam());
    const HostileXml::Attack& attack = std::get<1>(GetParam());
    // The node limit of RecordTextBounds; each attack builds its document against it.
    const qint64 nodeBound = RecordTextBounds().maxNodes;
    const QString path = Path("hostile.zlq");
    {
        CFileZLQ store;
        ASSERT_TRUE(MakeFile(store, path, 3));
        ASSERT_TRUE(store.CloseFile());
    }
    // Writes the hostile document into the column that the case names.
    ASSERT_TRUE(SetColumn(path, c.statement, attack.Document(c.root, nodeBound)));

    LogCapture log;
    CFileZLQ store;
    CSonarVideo video;
    ASSERT_TRUE(store.OpenFile(path));
    EXPECT_TRUE(store.LoadPipelineParam());
    EXPECT_TRUE(store.LoadSonarVideoData(&video));
    EXPECT_EQ(video.m_listFrame.size(), c.framesRead);
    const QString said = QStringLiteral("%1 of %2 refused: line 1: %3").arg(c.record, path, attack.Reason(nodeBound));
    EXPECT_TRUE(log.contains(said)) << qPrintable(log.messages().join('\n'));
}

// Every row case is combined with every attack in HostileXml::kAttacks. The frame case refuses row
// 2's own parameters, so 2 of the 3 frames read; the others read all 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, CFileZLQBoundsTest,
    ::testing::Combine(
        ::testing::Values(HostileRowCase {"section", "UPDATE PipelineParam SET strParam = ?", "KVT_CONFIG",
                                          "strParam of PipelineParam", 3},
                          HostileRowCase {"frame", "UPDATE SonarVideo SET strFrameParam = ? WHERE nFrameIndex = 2",
                                          "SonarFrameParam", "strFrameParam of SonarVideo row 2", 2},
                          HostileRowCase {
                              "defect",
                              "UPDATE SonarVideo SET bNormal = 'false', strDefectInfo = ? WHERE nFrameIndex = 2",
                              "DefectParam", "strDefectInfo of SonarVideo row 2", 3},
                          HostileRowCase {"contour", "UPDATE SonarVideo SET strWallContour = ? WHERE nFrameIndex = 2",
                                          "KVT_WallContourParam", "strWallContour of SonarVideo row 2", 3}),
        ::testing::ValuesIn(HostileXml::kAttacks)),
    [](const ::testing::TestParamInfo<std::tuple<HostileRowCase, HostileXml::Attack>>& info) {
        // The row case's name and the attack's name are joined into one unique test name.
        return std::string(std::get<0>(info.param).name) + "_" + HostileXml::AttackName(std::get<1>(info.param));
    });

} // namespace
