/*
 * Checks the process temporary folder end to end: this test program starts itself again on a
 * disabled probe case, with TMPDIR pointing at a fresh outer folder. The probe leaves files in its
 * temporary folder and in KVT_HOME, then passes or fails as the parameter asks. After a pass the
 * outer folder must be empty. After a failure it must hold only the kept folder, containing both
 * files and named on standard error.
 */
#include "TestTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The probe looks only at whether this variable is set, not at its value.
const char* const kProbeFails = "KVT_TEMPORARY_FOLDER_PROBE_FAILS";

// Run by the cases below in a process of its own: leaves a file in the
// temporary folder and one in the program folder, as a forgetful case would,
// and fails when asked to.
TEST(DISABLED_TemporaryFolderProbe, LeavesFilesBehind)
{
    // Both folders lie inside the child's own temporary folder: Qt takes tempPath from TMPDIR, and
    // the parent removed KVT_HOME so the child makes a fresh one.
    for (const QString& folder : {QDir::tempPath(), qEnvironmentVariable("KVT_HOME")}) {
        QFile file(QDir(folder).filePath(QStringLiteral("left-behind.db")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("rows");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet(kProbeFails)) << "failing as asked";
}

struct ProbeCase
{
    const char* name;
    bool bFails;
};

class ProcessTemporaryFolder : public ::testing::TestWithParam<ProbeCase>
{
};

TEST_P(ProcessTemporaryFolder, GoesWhenEveryCasePassesAndIsKeptAndNamedWhenOneFails)
{
    QTemporaryDir outer;
    ASSERT_TRUE(outer.isValid());
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), outer.path());
    // Without this the child would reuse the parent's home, and its file there would escape the
    // count below.
    environment.remove(QStringLiteral("KVT_HOME"));
    // The probe runs whole, not as a shard of this run.
    for (const char* shardVariable : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(shardVariable));
    if (GetParam().bFails)
        environment.insert(QString::fromLatin1(kProbeFails), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DISABLED_TemporaryFolderProbe.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(probe.waitForFinished(TestTime::scaled(30000)));
    EXPECT_EQ(probe.exitCode() != 0, GetParam().bFails);

    // Hidden entries count too, so nothing the child leaves in the outer folder goes unseen.
    const QStringList left = QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    if (!GetParam().bFails) {
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        return;
    }
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    const QDir kept(QDir(outer.path()).filePath(left.first()));
    EXPECT_TRUE(kept.exists(QStringLiteral("left-behind.db")));
    EXPECT_TRUE(kept.exists(QStringLiteral("home/left-behind.db")));
    EXPECT_TRUE(errors.contains(QStringLiteral("kept in ") + kept.path())) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Runs, ProcessTemporaryFolder,
                         ::testing::Values(ProbeCase {"Passed", false}, ProbeCase {"Failed", true}),
                         [](const ::testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

} // namespace
