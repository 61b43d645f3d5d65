#include "DataBaseFixture.h"
#include "StatementTrace.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

namespace {

// Collects what any thread logs.
class ThreadSafeLog
{
public:
    ThreadSafeLog()
        : m_previous(qInstallMessageHandler(&ThreadSafeLog::handler))
    {
        s_active = this;
    }
    ~ThreadSafeLog()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }

    QString text() const
    {
        QMutexLocker locker(&m_lock);
        return m_messages.join('\n');
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (ThreadSafeLog* log = s_active) {
            QMutexLocker locker(&log->m_lock);
            log->m_messages << message;
        }
    }

    mutable QMutex m_lock;
    QStringList m_messages;
    QtMessageHandler m_previous;
    static inline std::atomic<ThreadSafeLog*> s_active {nullptr};
};

QStringList WorkerConnections()
{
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
    ThreadSafeLog log;
    StatementTrace trace;

    std::atomic<int> nStored {0};
    std::atomic<bool> bConnectionOwn {false};
    QThread* worker = QThread::create([&] {
        for (int nBatch = 0; nBatch < kBatches; ++nBatch) {
            QList<CDefectItem> items;
            for (int i = 0; i < kRowsPerBatch; ++i)
                items << Defect(nBatch * kRowsPerBatch + i);
            nStored += db->InsertDefectItems("Road", "PROJECTKEYVIDEO", "2020-05-26", Pipe(), items);
        }
        bConnectionOwn = WorkerConnections().size() == 1;
    });
    worker->start();
    int nLastCount = 0;
    bool bCountsRise = true;
    const QDeadlineTimer deadline(60000);
    while (!worker->isFinished() && !deadline.hasExpired()) {
        const int nCount = db->GetRecordNums("DefectInfo", "1=1");
        bCountsRise = bCountsRise && nCount >= nLastCount;
        nLastCount = nCount;
    }
    EXPECT_TRUE(worker->wait(60000));
    delete worker;

    EXPECT_TRUE(bCountsRise);
    EXPECT_EQ(nStored, kBatches * kRowsPerBatch);
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "1=1"), kBatches * kRowsPerBatch);
    EXPECT_FALSE(log.text().contains("locked")) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("ERROR")) << log.text().toStdString();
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
        QThread* worker = QThread::create([&] { nCount = db->GetRecordNums("DefectInfo", "1=1"); });
        worker->start();
        EXPECT_TRUE(worker->wait(60000));
        delete worker;
        return nCount;
    };
    ASSERT_TRUE(db->InsertDefectItem("Road", "PROJECTKEYVIDEO", "2020-05-26", Pipe(), Defect(1)));
    EXPECT_EQ(countOnWorker(), 1);
    db->closeDatabase();
    EXPECT_EQ(countOnWorker(), -1);
}

} // namespace
