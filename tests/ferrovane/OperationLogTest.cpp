/*
 * Tests that each log line gets the injected clock's stamp and goes to that month's file, that
 * empty text is written bare, and how writing copes with a removed or blocked folder. The
 * fixture's clock returns its own now field, so a test moves time by assigning to it.
 */
#include "ScopedEnvironmentVariable.h"
#include "model/OperationLog.h"
#include "system/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points every folder at a temporary home and the log at a fixed clock.
class OperationLogTest : public ::testing::Test
{
protected:
    OperationLogTest()
    {
        // The lambda captures this and reads now at each write, so changing now between writes
        // changes the stamp.
        OperationLog::SetClock([this] { return now; });
    }
    // The empty clock drops the captured this before the fixture is destroyed.
    ~OperationLogTest() override { OperationLog::SetClock({}); }

    static QByteArray Read(const QString& month)
    {
        QFile file(AppPaths::logDir() + month + ".log");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Two seconds before April, so the third write of the first test lands at 00:00:00 in the next
    // month's file.
    QDateTime now = QDateTime(QDate(2021, 3, 31), QTime(23, 59, 58));

private:
    QTemporaryDir m_home;
    // It is declared after m_home, so it is built once the folder exists and restored before the
    // folder is removed.
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
};

TEST_F(OperationLogTest, LinesAreStampedAndGoToTheMonthsFile)
{
    EXPECT_TRUE(WriteLog(QStringLiteral("StartAPP,V1.0.31112 000 000")));
    now = now.addSecs(1);
    EXPECT_TRUE(WriteLog(QString::fromUtf8("StartRecord,Path:/录像/管道1.mp4")));
    now = now.addSecs(1);
    EXPECT_TRUE(WriteLog(QStringLiteral("StopRecord")));

    EXPECT_EQ(Read("2021-03").toStdString(), "2021-03-31 23:59:58,StartAPP,V1.0.31112 000 000\n"
                                             "2021-03-31 23:59:59,StartRecord,Path:/录像/管道1.mp4\n");
    EXPECT_EQ(Read("2021-04").toStdString(), "2021-04-01 00:00:00,StopRecord\n");
    EXPECT_EQ(OperationLog::FilePath(now), AppPaths::logDir() + "2021-04.log");
}

TEST_F(OperationLogTest, EmptyTextAddsAnEmptyLineWithoutStamp)
{
    EXPECT_TRUE(WriteLog(QStringLiteral("ExitAPP,V1")));
    EXPECT_TRUE(WriteLog(QString()));
    EXPECT_EQ(Read("2021-03").toStdString(), "2021-03-31 23:59:58,ExitAPP,V1\n\n");
}

TEST_F(OperationLogTest, RemovedFolderIsCreatedAgain)
{
    EXPECT_TRUE(WriteLog(QStringLiteral("one")));
    ASSERT_TRUE(QDir(AppPaths::logDir()).removeRecursively());
    EXPECT_TRUE(WriteLog(QStringLiteral("two")));
    // Line one went with the folder, so the new file holds only line two.
    EXPECT_EQ(Read("2021-03").toStdString(), "2021-03-31 23:59:58,two\n");
}

TEST_F(OperationLogTest, FolderThatCannotBeMadeLosesTheLine)
{
    // A file where the folder should be.
    QDir().mkpath(QDir::cleanPath(AppPaths::logDir() + "/.."));
    // A plain file at the folder's path stops the folder from being made, and WriteLog reports
    // false.
    QFile blocker(QDir::cleanPath(AppPaths::logDir()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WriteLog(QStringLiteral("lost")));
}

} // namespace
