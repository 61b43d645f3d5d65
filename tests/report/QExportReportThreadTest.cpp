/*
 * Tests QExportReportThread end to end. Inspection fixtures are copied into a temporary project
 * folder under the cache root, and a report is started for entries of the form key;name. Each test
 * waits for signal_mysuccess and the thread's end before it checks what was written. The cases
 * cover entries that cannot be read, how entries are split, record paths that lead outside the
 * cache, a missing template, and a record open on the test's own thread during export.
 */
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReportDocument.h"
#include "TestTime.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "report/QExportReportThread.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ExportReportThreadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fixtures must be built and the temporary project folder created before any test can
        // copy records into the cache.
        ASSERT_TRUE(m_files.IsReady());
        ASSERT_TRUE(m_cache.isValid());
    }

    // Puts a fixture into the project's cache folder under key.
    void cache(const char* szFixture, const QString& strKey)
    {
        // A record is found as key.hqv inside the cache folder for the project and key.
        const QString strFolder = QFileManager::getInstance()->GetCachePath(m_strFolder, strKey);
        ASSERT_TRUE(QDir().mkpath(strFolder));
        ASSERT_TRUE(QFile::copy(m_files.Path(szFixture), strFolder + "/" + strKey + ".hqv"));
    }

    // Runs one report and waits for its signal.
    void run(QExportReportThread& thread, const QStringList& entries, const QString& strOut)
    {
        // The spy is attached before StartReport, so an early emission is not missed.
        QSignalSpy done(&thread, &QExportReportThread::signal_mysuccess);
        thread.StartReport(m_strFolder, entries, strOut);
        EXPECT_TRUE(done.wait(TestTime::scaled(60000)));
        EXPECT_TRUE(thread.wait(TestTime::scaled(10000)));
        // processEvents delivers queued events before the count is checked; each run must signal
        // exactly once.
        QApplication::processEvents();
        EXPECT_EQ(done.count(), 1);
    }

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_cache {QFileManager::getInstance()->GetCacheRoot() + "/project-XXXXXX"};
    // Declared after m_cache, which it reads during construction; only the folder's last component
    // is kept and passed as the project folder.
    QString m_strFolder = QFileInfo(m_cache.path()).fileName();
    QTemporaryDir m_out;
};

// A report of no section would pass for the report of the sections asked
// for: when no entry's file can be read nothing is written and the file
// chosen stays as it was; one sound file is enough for a report.
struct NothingReadableCase
{
    const char* name;
    QStringList entries;
    bool bWritten;
    // How many entries the thread reports as left out of the report.
    int nLeftOut;
};

class NothingReadable : public ExportReportThreadTest, public testing::WithParamInterface<NothingReadableCase>
{
};

TEST_P(NothingReadable, WritesNoReportAndKeepsTheChosenFile)
{
    const NothingReadableCase& c = GetParam();
    // KC holds a corrupt record and K1 a sound one; KGONE has no cache folder at all.
    cache("corrupt.hqv", "KC");
    cache("one.hqv", "K1");
    const QString strOut = m_out.filePath("report.docx");
    {
        QFile earlier(strOut);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    // Recorded so that the test can show an unwritten report leaves the file's time unchanged as
    // well as its bytes.
    const QDateTime modified = QFileInfo(strOut).lastModified();
    QExportReportThread thread;

    run(thread, c.entries, strOut);

    EXPECT_EQ(thread.IsReportWritten(), c.bWritten);
    // In these cases nothing readable and nothing written go together.
    EXPECT_EQ(thread.IsNothingReadable(), !c.bWritten);
    EXPECT_EQ(thread.GetLeftOutFiles().size(), c.nLeftOut);
    if (c.bWritten) {
        // A report that was written must pass the OOXML check without problems.
        EXPECT_EQ(OoxmlCheck::problems(strOut, OoxmlCheck::kWordDocument), QStringList());
        return;
    }
    QFile earlier(strOut);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(QFileInfo(strOut).lastModified(), modified);
}

INSTANTIATE_TEST_SUITE_P(Entries, NothingReadable,
                         testing::Values(NothingReadableCase {"NoEntry", {}, false, 0},
                                         NothingReadableCase {
                                             "OnlyUnreadableFiles", {"KC;c.mp4", "KGONE;g.mp4"}, false, 2},
                                         NothingReadableCase {"OneSoundFile", {"KC;c.mp4", "K1;one.mp4"}, true, 1}),
                         [](const testing::TestParamInfo<NothingReadableCase>& info) { return info.param.name; });

TEST_F(ExportReportThreadTest, EntriesAreSplitAtTheFirstSemicolonAndBadKeysSkipped)
{
    cache("one.hqv", "K1");
    cache("five.hqv", "K2");
    QExportReportThread thread;
    LogCapture log;
    // One key without a semicolon, one with an empty name, one that climbs out of the cache and is
    // logged and skipped, and one whose name holds a second semicolon that stays in the name.
    run(thread, {"K2", "K1;", "../K2;v.mp4", "K2;videos/a;b.mp4"}, m_out.filePath("report.docx"));
    ASSERT_TRUE(thread.IsReportWritten());
    EXPECT_TRUE(log.contains("report entry skipped, its key is no file key: \"../K2\""));
    ReportDocument report;
    ASSERT_TRUE(report.open(m_out.filePath("report.docx")));
    EXPECT_EQ(report.cellText(20, 1, 2), "");
    EXPECT_EQ(report.cellText(21, 1, 2), "videos/a;b.mp4");
    EXPECT_EQ(report.rowCount(22), 0);
}

TEST_F(ExportReportThreadTest, AFileOutsideTheCacheIsRefused)
{
    const QString strKeyFolder = QFileManager::getInstance()->GetCachePath(m_strFolder, "K3");
    // The key folder is made a link to the output folder, so the record would lie outside the
    // cache; RecordPathOf returns an empty path.
    ASSERT_TRUE(QFile::link(m_out.path(), strKeyFolder));
    ASSERT_TRUE(QFile::copy(m_files.Path("one.hqv"), m_out.filePath("K3.hqv")));
    EXPECT_EQ(QExportReportThread::RecordPathOf(m_strFolder, "K3"), QString());
    cache("one.hqv", "K4");
    EXPECT_FALSE(QExportReportThread::RecordPathOf(m_strFolder, "K4").isEmpty());
    // A key of 65 characters gets no path either.
    EXPECT_EQ(QExportReportThread::RecordPathOf(m_strFolder, QString(65, 'k')), QString());
}

TEST_F(ExportReportThreadTest, AMissingTemplateFailsOnceAndKeepsTheEarlierFile)
{
    const QString strOut = m_out.filePath("report.docx");
    {
        QFile earlier(strOut);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    cache("one.hqv", "K1");
    QExportReportThread thread;
    // A folder that does not exist makes the template unreadable.
    thread.SetTemplateFolder(m_out.filePath("none"));
    run(thread, {"K1;one.mp4"}, strOut);
    EXPECT_FALSE(thread.IsReportWritten());
    EXPECT_EQ(thread.GetReportError(), CModelReport::ReportError::TemplateUnreadable);
    EXPECT_TRUE(thread.GetTemplateFailure().contains(m_out.filePath("none")))
        << thread.GetTemplateFailure().toStdString();
    // No window is left open for the failure.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
    QFile earlier(strOut);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");

    // The object runs again with new values.
    thread.SetTemplateFolder(QString());
    // An empty folder means the default template; the same object then writes the report and
    // clears the earlier failure.
    run(thread, {"K1;one.mp4"}, strOut);
    EXPECT_TRUE(thread.IsReportWritten());
    EXPECT_TRUE(thread.GetTemplateFailure().isEmpty());
}

TEST_F(ExportReportThreadTest, AFileHeldOpenOnTheGuiThreadStaysUsable)
{
    cache("three.hqv", "K5");
    CFileHQV held;
    // The held file is opened from a different fixture than the one cached under K5, on the test's
    // own thread.
    ASSERT_TRUE(held.OpenFile(m_files.Path("five.hqv"), 0));
    QExportReportThread thread;
    run(thread, {"K5;a.mp4"}, m_out.filePath("report.docx"));
    EXPECT_TRUE(thread.IsReportWritten());
    // After the export, the held file still reads all five of its defects.
    EXPECT_TRUE(held.queryDefectItem());
    EXPECT_EQ(held.m_listDefects.size(), 5);
    held.CloseFile();
}

} // namespace
