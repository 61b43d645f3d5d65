/*
 * Checks that each CFileHQV owns a named QSqlDatabase connection of its own, under both the
 * acquisition and the report profile. Files opened on one thread, or on two threads writing in
 * turns, keep their rows apart. Every listed operation on a never-opened or closed object fails,
 * sets m_strLastError and writes nothing through Qt's default connection. A connection opened on
 * one thread is refused on another.
 */
#include "inspection/CFileHQV.h"

#include "InspectionFixtures.h"
#include "ProgramProfile.h"
#include "TestTime.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSqlDatabase>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// The upper bound for each turn's wait. A failed worker ends the waits early through
// bWorkerFailed.
const int kWaitMilliseconds = 10000;

// Each object has a connection of its own, in both programs.
class CFileHQVConnectionTest : public testing::TestWithParam<ProgramProfile::Program>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    QString Path(const QString& strName) const { return m_fixtures.Path(strName); }

    // A new file counts as ready only when it both opens and gets its tables.
    static bool OpenNew(CFileHQV& file, const QString& strPath)
    {
        return file.OpenFile(strPath, 16) && file.CreateTable();
    }

    static CRobotStateItem Sample(int nTimeIndex)
    {
        CRobotStateItem sample;
        sample.nTimeIndex = nTimeIndex;
        return sample;
    }

    // Joins the sorted time indexes with commas, e.g. "10,11,12". The inner ORDER BY fixes the
    // order that group_concat sees.
    static QString TrackRows(const QString& strPath)
    {
        return InspectionFixtures::Value(
                   strPath,
                   "select group_concat(nTimeIndex) from (select nTimeIndex from RobotTrackLog order by nTimeIndex)")
            .toString();
    }

    // The profile comes from the test parameter and is declared before the fixtures, so it is set
    // before they are built.
    ScopedProgramProfile m_profile {GetParam()};
    InspectionFixtures m_fixtures;
};

TEST_P(CFileHQVConnectionTest, TwoFilesOpenOnOneThreadKeepTheirOwnRows)
{
    CFileHQV first;
    CFileHQV second;
    ASSERT_TRUE(OpenNew(first, Path("first.hqv")));
    ASSERT_TRUE(OpenNew(second, Path("second.hqv")));
    EXPECT_NE(first.ConnectionName(), second.ConnectionName());
    // Both names carry the current profile's prefix and still differ from each other.
    EXPECT_TRUE(first.ConnectionName().startsWith(ProgramProfile::current().inspectionConnectionPrefix()));

    for (int nRow = 0; nRow < 3; ++nRow) {
        EXPECT_TRUE(first.InsertTrackLog(Sample(10 + nRow)));
        EXPECT_TRUE(second.InsertTrackLog(Sample(20 + nRow)));
    }
    first.m_PipelineParam.strStartWellID = "F1";
    second.m_PipelineParam.strStartWellID = "S1";
    // The updates run in the opposite order to the opens. A shared connection would then put the
    // wrong well number into one of the files.
    EXPECT_TRUE(second.UpdatePipelineParam());
    EXPECT_TRUE(first.UpdatePipelineParam());

    // Closing one leaves the other open on its own file.
    first.CloseFile();
    // CloseFile removes the connection from QSqlDatabase's list, and the other file stays usable.
    EXPECT_FALSE(QSqlDatabase::contains(first.ConnectionName()));
    EXPECT_TRUE(second.InsertTrackLog(Sample(23)));
    second.CloseFile();

    EXPECT_EQ(TrackRows(Path("first.hqv")), QString("10,11,12"));
    EXPECT_EQ(TrackRows(Path("second.hqv")), QString("20,21,22,23"));
    EXPECT_EQ(InspectionFixtures::Value(Path("first.hqv"), "select strStartWellID from PipelineParam").toString(),
              QString("F1"));
    EXPECT_EQ(InspectionFixtures::Value(Path("second.hqv"), "select strStartWellID from PipelineParam").toString(),
              QString("S1"));
}

TEST_P(CFileHQVConnectionTest, TwoFilesOpenOnTwoThreadsKeepTheirOwnRows)
{
    // The threads write in turns while both files are open: neither waits
    // for the other's file to be closed.
    const int kRounds = 5;
    // An even turn belongs to the main thread and an odd turn to the worker. Each side adds one
    // after writing, so the writes alternate through turns 0 to 9.
    std::atomic<int> nTurn {0};
    std::atomic<bool> bWorkerFailed {false};
    // A turn counts only if it arrives within the wait and the worker has not failed.
    const auto myTurn = [&nTurn, &bWorkerFailed](int nWanted) {
        return TestTime::waitFor([&] { return nTurn == nWanted || bWorkerFailed; }, kWaitMilliseconds) &&
               !bWorkerFailed;
    };

    CFileHQV first;
    ASSERT_TRUE(OpenNew(first, Path("first.hqv")));
    std::thread worker([&] {
        // Created on the worker thread, so its connection belongs to that thread.
        CFileHQV second;
        bool bDone = OpenNew(second, Path("second.hqv"));
        for (int nRound = 0; bDone && nRound < kRounds; ++nRound) {
            bDone = myTurn(2 * nRound + 1) && second.InsertTrackLog(Sample(20 + nRound));
            // The turn is passed on even after a failed write, so the main thread is not left
            // waiting for it.
            ++nTurn;
        }
        // Set after the loop. When it is true, the main thread's remaining waits end at once.
        bWorkerFailed = !bDone;
    });
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        EXPECT_TRUE(myTurn(2 * nRound)) << nRound;
        EXPECT_TRUE(first.InsertTrackLog(Sample(10 + nRound))) << qPrintable(first.m_strLastError);
        ++nTurn;
    }
    worker.join();
    first.CloseFile();

    EXPECT_FALSE(bWorkerFailed);
    EXPECT_EQ(TrackRows(Path("first.hqv")), QString("10,11,12,13,14"));
    EXPECT_EQ(TrackRows(Path("second.hqv")), QString("20,21,22,23,24"));
}

TEST_P(CFileHQVConnectionTest, StatementsWithoutAnOpenFileFailAndTouchNoOtherDatabase)
{
    // Qt runs a query without a connection on its default connection.
    const QString strDefault = Path("default.hqv");
    {
        // Gives the default connection a real file with tables, so any stray write through that
        // connection would leave a row there.
        CFileHQV made;
        ASSERT_TRUE(OpenNew(made, strDefault));
    }
    {
        // The handle goes out of scope, but the connection stays registered and open under the
        // default name until it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        db.setDatabaseName(strDefault);
        ASSERT_TRUE(db.open());
    }

    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString strPicture = Path("picture.png");
    ASSERT_TRUE(image.save(strPicture, "PNG"));
    CDefectItem defect;
    defect.nTimeIndex = 4;
    defect.m_strOrgImgPath = strPicture;
    defect.m_strDefectImgPath = strPicture;

    // The named operations let a failure report which call succeeded when it should not have.
    const struct
    {
        const char* szOperation;
        std::function<bool(CFileHQV&)> run;
    } operations[] = {
        {"CreateTable", [](CFileHQV& file) { return file.CreateTable(); }},
        {"getFileHQVVersion", [](CFileHQV& file) { return file.getFileHQVVersion() != -1; }},
        {"queryProjectParam", [](CFileHQV& file) { return file.queryProjectParam(); }},
        {"UpdateProjectParam", [](CFileHQV& file) { return file.UpdateProjectParam(); }},
        {"UpdatePipelineParam", [](CFileHQV& file) { return file.UpdatePipelineParam(); }},
        {"queryPipelineParam", [](CFileHQV& file) { return file.queryPipelineParam(); }},
        {"InsertTrackLog", [](CFileHQV& file) { return file.InsertTrackLog(Sample(1)); }},
        {"InsertDefectItem", [&defect](CFileHQV& file) { return file.InsertDefectItem(defect); }},
        {"UpdateDefectItem", [&defect](CFileHQV& file) { return file.UpdateDefectItem(defect); }},
        {"TraversalFile", [](CFileHQV& file) { return file.TraversalFile(); }},
        {"LoadDefectsFound", [](CFileHQV& file) { return file.LoadDefectsFound(); }},
    };
    CFileHQV neverOpened;
    CFileHQV closed;
    ASSERT_TRUE(OpenNew(closed, Path("closed.hqv")));
    closed.CloseFile();
    for (CFileHQV* pFile : {&neverOpened, &closed}) {
        for (const auto& operation : operations) {
            // The error is cleared so that each operation must set its own.
            pFile->m_strLastError.clear();
            EXPECT_FALSE(operation.run(*pFile)) << operation.szOperation;
            EXPECT_FALSE(pFile->m_strLastError.isEmpty()) << operation.szOperation;
        }
    }
    // The default connection is removed so that it cannot reach later tests.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    for (const char* szTable : {"ProjectParam", "PipelineParam", "RobotTrackLog", "DefectsFound"})
        EXPECT_EQ(InspectionFixtures::Value(strDefault, QString("select count(*) from %1").arg(szTable)).toInt(), 0)
            << szTable;
}

TEST_P(CFileHQVConnectionTest, AnotherThreadCannotUseTheOpenFile)
{
    CFileHQV file;
    ASSERT_TRUE(OpenNew(file, Path("first.hqv")));
    bool bWritten = true;
    // The write from a thread other than the one that opened the connection must fail and set an
    // error.
    std::thread other([&] { bWritten = file.InsertTrackLog(Sample(1)); });
    other.join();
    EXPECT_FALSE(bWritten);
    EXPECT_FALSE(file.m_strLastError.isEmpty());

    EXPECT_TRUE(file.InsertTrackLog(Sample(2)));
    file.CloseFile();
    // Only the owner thread's write with time index 2 is in the file.
    EXPECT_EQ(TrackRows(Path("first.hqv")), QString("2"));
}

INSTANTIATE_TEST_SUITE_P(Programs, CFileHQVConnectionTest,
                         testing::Values(ProgramProfile::Acquisition, ProgramProfile::Report),
                         [](const testing::TestParamInfo<ProgramProfile::Program>& info) {
                             return std::string(info.param == ProgramProfile::Report ? "Report" : "Acquisition");
                         });

} // namespace
