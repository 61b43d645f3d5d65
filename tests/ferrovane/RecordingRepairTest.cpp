#include "DecodedFrames.h"
#include "ProbedVideo.h"
#include "ScopedEnvironmentVariable.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "mainwindow/CutRecordings.h"
#include "model/OperationLog.h"
#include "video/H264AviFile.h"
#include "video/RecordingRepair.h"
#include "video/UnfinishedRecordings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The cut-off recording: 3 s at 20 pictures a second, pictures 20 to 39
// dropped (a second of empty chunks), written as the muxer writes when it
// cannot go back (no index, no counts in the header) and cut in the middle of
// its last chunk, as a kill leaves it.
constexpr int kFixtureFrames = 39;
constexpr double kFixtureSeconds = 2.95;

QByteArray cutRecording()
{
    QProcess tool;
    tool.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"),        QStringLiteral("error"),
                                          QStringLiteral("-f"),        QStringLiteral("lavfi"),
                                          QStringLiteral("-i"),        QStringLiteral("testsrc=size=160x90:rate=20"),
                                          QStringLiteral("-t"),        QStringLiteral("3"),
                                          QStringLiteral("-vf"),       QStringLiteral("select='not(between(n,20,39))'"),
                                          QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                          QStringLiteral("-c:v"),      QStringLiteral("libx264"),
                                          QStringLiteral("-bf"),       QStringLiteral("0"),
                                          QStringLiteral("-g"),        QStringLiteral("10"),
                                          QStringLiteral("-f"),        QStringLiteral("avi"),
                                          QStringLiteral("pipe:1")});
    if (!tool.waitForFinished(TestTime::scaled(60000)) || tool.exitCode() != 0)
        return QByteArray();
    const QByteArray whole = tool.readAllStandardOutput();
    return whole.left(whole.size() - 40);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CutRecording : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recording = cutRecording();
        ASSERT_GT(recording.size(), 1000) << "ffmpeg made no fixture";
        path = folder.path() + QStringLiteral("/cut.mp4");
        ASSERT_TRUE(writeFile(path, recording));
    }

    // The rebuilt file plays at its real speed with its duration.
    void ExpectRebuilt(const RecordingRepair::Result& result)
    {
        EXPECT_EQ(result.outcome, RecordingRepair::Outcome::Repaired) << result.error.toStdString();
        EXPECT_EQ(result.frames, kFixtureFrames);
        EXPECT_DOUBLE_EQ(result.seconds, kFixtureSeconds);
        EXPECT_EQ(result.leftOut, 1) << "the picture cut short";
        const ProbedVideo video = probeVideo(path);
        EXPECT_NEAR(video.duration, kFixtureSeconds, 0.01);
        ASSERT_EQ(video.frameTimes.size(), kFixtureFrames);
        EXPECT_DOUBLE_EQ(video.frameTimes.at(19), 0.95);
        EXPECT_DOUBLE_EQ(video.frameTimes.at(20), 2.0) << "the dropped second keeps its place";
        EXPECT_DOUBLE_EQ(video.frameTimes.last(), kFixtureSeconds - 0.05);
        EXPECT_EQ(decodedFrames(path), kFixtureFrames);
        EXPECT_FALSE(QFile::exists(RecordingRepair::RebuiltPath(path)));
    }

    // Markers of this test's recordings only.
    QTemporaryDir home;
    ScopedEnvironmentVariable homeVariable {"KVT_HOME", home.path()};
    QTemporaryDir folder;
    QByteArray recording;
    QString path;
};

TEST_F(CutRecording, IsRebuiltWithItsDurationAndEachPicturesTime)
{
    const ProbedVideo before = probeVideo(path);
    ASSERT_GE(before.frameTimes.size(), kFixtureFrames);
    ExpectRebuilt(RecordingRepair::Repair(path));
}

// A repair that a kill cut off leaves its half-written file beside the
// recording, which is still whole: the next repair starts over.
TEST_F(CutRecording, KilledDuringTheRepairIsRepairedAgain)
{
    ASSERT_TRUE(writeFile(RecordingRepair::RebuiltPath(path), recording.left(recording.size() / 2)));
    ExpectRebuilt(RecordingRepair::Repair(path));
}

TEST_F(CutRecording, FillingTheDiskLeavesTheRecordingAsItWas)
{
    SmallFileSystem disk(256);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    const QString onDisk = disk.path() + QStringLiteral("/cut.mp4");
    ASSERT_TRUE(writeFile(onDisk, recording));
    ASSERT_TRUE(disk.fillLeaving(recording.size() / 2));

    const RecordingRepair::Result result = RecordingRepair::Repair(onDisk);
    EXPECT_EQ(result.outcome, RecordingRepair::Outcome::NotWritten);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readFile(onDisk), recording);
    EXPECT_FALSE(QFile::exists(RecordingRepair::RebuiltPath(onDisk)));

    disk.emptyFiller();
    EXPECT_EQ(RecordingRepair::Repair(onDisk).outcome, RecordingRepair::Outcome::Repaired) << "once there is room";
}

// Files that hold no picture to keep: the repair refuses them as they are.
TEST_F(CutRecording, RefusesWhatHoldsNoPicture)
{
    const int headerBytes = recording.indexOf("movi") + 4;
    ASSERT_GT(headerBytes, 4);
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArrayLiteral("Dialogue: Marked=0,0:00:00.00,0:00:01.00,Default,,0000,0000,0000,,text\r\n")},
        {"header only", recording.left(headerBytes)},
        {"zeros after the header", recording.left(headerBytes) + QByteArray(recording.size() - headerBytes, '\0')},
        {"random bytes", QByteArray(4096, '\x5a')},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        ASSERT_TRUE(writeFile(path, bad.bytes));
        const RecordingRepair::Result result = RecordingRepair::Repair(path);
        EXPECT_EQ(result.outcome, RecordingRepair::Outcome::Refused);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(readFile(path), bad.bytes);
        EXPECT_FALSE(QFile::exists(RecordingRepair::RebuiltPath(path)));
    }
    const RecordingRepair::Result missing = RecordingRepair::Repair(folder.path() + QStringLiteral("/gone.mp4"));
    EXPECT_EQ(missing.outcome, RecordingRepair::Outcome::Refused);
}

// The start: each marked recording is repaired, the operator is told which,
// and only a repair that could not be written is tried again.
TEST_F(CutRecording, TheStartTellsWhichRecordingWasCutOffAndWhatWasKept)
{
    const QString empty = folder.path() + QStringLiteral("/empty.mp4");
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    // Marked by a program that has ended: nothing claims them any more.
    ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);
    ASSERT_NE(UnfinishedRecordings::Mark(empty), nullptr);

    const QVector<RecordingRepair::Result> results = CutRecordings::RepairAll();
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(UnfinishedRecordings::List().isEmpty());
    const QString notice = CutRecordings::Notice(results);
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::number(kFixtureFrames))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(empty)) << notice.toStdString();
    const QString log = QString::fromUtf8(readFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingRepaired,") + path)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingNotRepaired,") + empty)) << log.toStdString();
    EXPECT_TRUE(CutRecordings::RepairAll().isEmpty()) << "told once";
}

TEST_F(CutRecording, ARepairThatCouldNotBeWrittenIsTriedAtTheNextStart)
{
    SmallFileSystem disk(256);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    const QString onDisk = disk.path() + QStringLiteral("/cut.mp4");
    ASSERT_TRUE(writeFile(onDisk, recording));
    ASSERT_NE(UnfinishedRecordings::Mark(onDisk), nullptr);
    ASSERT_TRUE(disk.fillLeaving(recording.size() / 2));
    ASSERT_EQ(CutRecordings::RepairAll().size(), 1);
    EXPECT_EQ(UnfinishedRecordings::List(), QStringList {onDisk});

    disk.emptyFiller();
    const QVector<RecordingRepair::Result> again = CutRecordings::RepairAll();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().outcome, RecordingRepair::Outcome::Repaired);
    EXPECT_TRUE(UnfinishedRecordings::List().isEmpty());
}

// A recording is marked from its file's opening until a close that wrote its
// index; while it is open, another instance of the program starting leaves
// it alone.
TEST(UnfinishedRecording, IsMarkedWhileItsFileIsOpenAndLeftAloneByAnotherStart)
{
    QTemporaryDir home;
    const ScopedEnvironmentVariable homeVariable("KVT_HOME", home.path());
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/open.mp4");
    const auto markers = [] { return QDir(UnfinishedRecordings::Folder()).entryList({"*.recording"}); };
    H264AviFile file;
    ASSERT_EQ(file.OpenEncoder(QSize(160, 90), H264AviFile::Settings()), 1);
    ASSERT_TRUE(file.OpenFile(path));
    EXPECT_EQ(markers().size(), 1);
    const QByteArray header = readFile(path);
    EXPECT_TRUE(CutRecordings::RepairAll().isEmpty());
    EXPECT_EQ(readFile(path), header);
    EXPECT_EQ(markers().size(), 1);
    file.Close();
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_TRUE(UnfinishedRecordings::List().isEmpty());
}

} // namespace
