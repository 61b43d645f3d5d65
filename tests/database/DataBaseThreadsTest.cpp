/*
 * Checks the store when two threads use it. In the first test, a worker inserts 2000 defect rows
 * in batches while the GUI thread keeps counting them. In the second, a worker reads through the
 * store before and after it is closed. Worker connections are recognised by the name fragment
 * DB-QX420-T. The first test expects exactly one during the worker's run and none after the thread
 * ends. It also expects no "locked" or "ERROR" in the log, and no connection used from a foreign
 * thread.
 */
#include "DataBaseFixture.h"
#include "LogCapture.h"
#include "StatementTrace.h"
#include "TestTime.h"

#include <QSqlDatabase>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

namespace {

QStringList WorkerConnections()
{
    // filter keeps every name containing the fragment, whatever comes before or after it.
    return QSqlDatabase::connectionNames().filter("DB-QX420-T");
}

using DataBaseThreads = DataBaseFixture;

// The import writes defect rows on its own thread while the pages count
// rows on the GUI thread.
TEST_F(DataBaseThreads, AWorkerWritesWhileTheGuiThreadReads)
{
    constexpr int kBatches = 40;
    constexpr int kRowsPerBatch = 50;
    CKVT_QX420DataBase* db = Open();
    LogCapture log;
    StatementTrace trace;

    std::atomic<int> nStored {0};
    std::atomic<bool> bConnectionOwn {false};
    QThread* worker = QThread::create([&] {
        for (int nBatch = 0; nBatch < kBatches; ++nBatch) {
            QList<CDefectItem> items;
            for (int i = 0; i < kRowsPerBatch; ++i)
                items << Defect(nBatch * kRowsPerBatch + i);
            // Every batch goes to one video key. Time indexes run 0..1999 across the batches, so
            // no defect key collides and every row is expected to be stored.
            nStored += db->InsertDefectItems("Road", "PROJECTKEYVIDEO", "2020-05-26", Pipe(), items);
        }
        // Checked on the worker before it ends, while its own connection still exists.
        bConnectionOwn = WorkerConnections().size() == 1;
    });
    worker->start();
    int nLastCount = 0;
    bool bCountsRise = true;
    const QDeadlineTimer deadline(60000);
    // Polls until the worker finishes. The deadline keeps a stuck worker from hanging the test.
    while (!worker->isFinished() && !deadline.hasExpired()) {
        const int nCount = db->GetRecordNums("DefectInfo", "1=1");
        // Rows are only ever added, so a count may repeat between polls but must never fall.
        bCountsRise = bCountsRise && nCount >= nLastCount;
        nLastCount = nCount;
    }
    EXPECT_TRUE(worker->wait(TestTime::scaled(60000)));
    delete worker;

    EXPECT_TRUE(bCountsRise);
    EXPECT_EQ(nStored, kBatches * kRowsPerBatch);
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "1=1"), kBatches * kRowsPerBatch);
    const QString text = log.messages().join('\n');
    EXPECT_FALSE(text.contains("locked")) << text.toStdString();
    EXPECT_FALSE(text.contains("ERROR")) << text.toStdString();
    EXPECT_EQ(trace.foreignThreadUses(), 0);
    EXPECT_TRUE(bConnectionOwn);
    // The worker's connection went with its thread.
    EXPECT_TRUE(WorkerConnections().isEmpty());
}

TEST_F(DataBaseThreads, AWorkerFollowsTheStoreItUses)
{
    CKVT_QX420DataBase* db = Open();
    auto countOnWorker = [&] {
        int nCount = -2;
        // -2 means the lambda never ran. -1 is what GetRecordNums gives when the query cannot run.
        QThread* worker = QThread::create([&] { nCount = db->GetRecordNums("DefectInfo", "1=1"); });
        worker->start();
        EXPECT_TRUE(worker->wait(TestTime::scaled(60000)));
        delete worker;
        return nCount;
    };
    ASSERT_TRUE(db->InsertDefectItem("Road", "PROJECTKEYVIDEO", "2020-05-26", Pipe(), Defect(1)));
    EXPECT_EQ(countOnWorker(), 1);
    db->closeDatabase();
    // After closeDatabase a fresh worker also gets -1, so its connection follows the closed store
    // rather than staying open.
    EXPECT_EQ(countOnWorker(), -1);
}

} // namespace
