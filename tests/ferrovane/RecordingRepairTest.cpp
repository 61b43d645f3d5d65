#include "CutRecordingFixture.h"
#include "DecodedFrames.h"
#include "ProbedVideo.h"
#include "ScopedEnvironmentVariable.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "mainwindow/CutRecordings.h"
#include "model/OperationLog.h"
#include "video/CFileSSA.h"
#include "video/H264AviFile.h"
#include "video/RecordingClaim.h"
#include "video/RecordingRepair.h"
#include "video/UnfinishedRecordings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

using CutRecordingFixture::kFrames;
using CutRecordingFixture::kSeconds;
using CutRecordingFixture::ReadFile;
using CutRecordingFixture::WriteFile;

// The recordings listed unfinished; their claims are let go at once.
QStringList ListedPaths()
{
    QStringList paths;
    for (const UnfinishedRecordings::Claimed& claimed : UnfinishedRecordings::List())
        paths << claimed.path;
    return paths;
}

// Room for the cut recording, its rebuilt copy and the copy's allowance.
constexpr int kDiskKilobytes = 4096;

class CutRecording : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recording = CutRecordingFixture::Bytes();
        ASSERT_GT(recording.size(), 1000) << "ffmpeg made no fixture";
        path = folder.path() + QStringLiteral("/cut.mp4");
        ASSERT_TRUE(WriteFile(path, recording));
    }

    // The rebuilt file plays at its real speed with its duration.
    void ExpectRebuilt(const RecordingRepair::Result& result)
    {
        EXPECT_EQ(result.outcome, RecordingRepair::Outcome::Repaired) << result.error.toStdString();
        EXPECT_EQ(result.frames, kFrames);
        EXPECT_DOUBLE_EQ(result.seconds, kSeconds);
        EXPECT_EQ(result.leftOut, 1) << "the picture cut short";
        const ProbedVideo video = probeVideo(path);
        EXPECT_NEAR(video.duration, kSeconds, 0.01);
        ASSERT_EQ(video.frameTimes.size(), kFrames);
        EXPECT_DOUBLE_EQ(video.frameTimes.at(19), 0.95);
        EXPECT_DOUBLE_EQ(video.frameTimes.at(20), 2.0) << "the dropped second keeps its place";
        EXPECT_DOUBLE_EQ(video.frameTimes.last(), kSeconds - 0.05);
        EXPECT_EQ(decodedFrames(path), kFrames);
        EXPECT_TRUE(RecordingRepair::RebuiltFiles(path).isEmpty());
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
    ASSERT_GE(before.frameTimes.size(), kFrames);
    ExpectRebuilt(RecordingRepair::Repair(path));
}

// A repair that a kill cut off leaves its half-written file beside the
// recording, which is still whole: the next repair removes it and starts
// over. Earlier versions wrote one fixed name.
TEST_F(CutRecording, KilledDuringTheRepairIsRepairedAgain)
{
    for (const QString& left : {path + QStringLiteral(".rebuilding"), path + QStringLiteral(".rebuilding-Xq3v9a")})
        ASSERT_TRUE(WriteFile(left, recording.left(recording.size() / 2)));
    ASSERT_EQ(RecordingRepair::RebuiltFiles(path).size(), 2);
    ExpectRebuilt(RecordingRepair::Repair(path));
}

// A disk too full for the copy: refused before a byte is written, so that
// each start does not copy the whole recording again to fail, with the room
// needed told; a disk that fills during the copy: the copy is given up. Either
// way the recording stays as it was and is repaired once there is room.
TEST_F(CutRecording, AFullDiskLeavesTheRecordingAsItWas)
{
    const struct
    {
        const char* what;
        bool fillsDuringTheCopy;
        RecordingRepair::Outcome outcome;
    } cases[] = {
        {"too full to begin", false, RecordingRepair::Outcome::NoRoom},
        {"filled during the copy", true, RecordingRepair::Outcome::NotWritten},
    };
    for (const auto& full : cases) {
        SCOPED_TRACE(full.what);
        SmallFileSystem disk(kDiskKilobytes);
        if (!disk.isMounted())
            GTEST_SKIP() << disk.error();
        const QString onDisk = disk.path() + QStringLiteral("/cut.mp4");
        ASSERT_TRUE(WriteFile(onDisk, recording));
        if (!full.fillsDuringTheCopy) {
            ASSERT_TRUE(disk.fillLeaving(recording.size() / 2));
        }
        const qint64 freeBefore = disk.bytesFree();
        int told = 0;
        const RecordingRepair::Result result = RecordingRepair::Repair(onDisk, [&](qint64, qint64) {
            if (full.fillsDuringTheCopy && told++ == 1)
                disk.fillLeaving(0);
        });
        EXPECT_EQ(result.outcome, full.outcome) << result.error.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(ReadFile(onDisk), recording);
        EXPECT_TRUE(RecordingRepair::RebuiltFiles(onDisk).isEmpty());
        if (!full.fillsDuringTheCopy) {
            EXPECT_EQ(disk.bytesFree(), freeBefore) << "nothing written";
            EXPECT_EQ(result.bytesFree, freeBefore);
            EXPECT_GT(result.bytesNeeded, recording.size());
            EXPECT_EQ(told, 0) << "nothing read";
        }

        disk.emptyFiller();
        EXPECT_EQ(RecordingRepair::Repair(onDisk).outcome, RecordingRepair::Outcome::Repaired) << "once there is room";
    }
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
        ASSERT_TRUE(WriteFile(path, bad.bytes));
        const RecordingRepair::Result result = RecordingRepair::Repair(path);
        EXPECT_EQ(result.outcome, RecordingRepair::Outcome::Refused);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(ReadFile(path), bad.bytes);
        EXPECT_TRUE(RecordingRepair::RebuiltFiles(path).isEmpty());
    }
    const RecordingRepair::Result folderInItsPlace = RecordingRepair::Repair(folder.path());
    EXPECT_EQ(folderInItsPlace.outcome, RecordingRepair::Outcome::Refused);
}

// The start: each marked recording is repaired, the operator is told which,
// and only a repair that could not be written is tried again.
TEST_F(CutRecording, TheStartTellsWhichRecordingWasCutOffAndWhatWasKept)
{
    const QString empty = folder.path() + QStringLiteral("/empty.mp4");
    ASSERT_TRUE(WriteFile(empty, QByteArray()));
    // Marked by a program that has ended: nothing claims them any more.
    ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);
    ASSERT_NE(UnfinishedRecordings::Mark(empty), nullptr);

    QStringList toldProgress;
    const QVector<RecordingRepair::Result> results =
        CutRecordings::RepairAll([&](const QString& repaired, int place, int count, int percent) {
            EXPECT_EQ(count, 2);
            EXPECT_GE(percent, 0);
            EXPECT_LE(percent, 100);
            toldProgress << QStringLiteral("%1 %2").arg(place).arg(repaired);
        });
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(toldProgress.contains(QStringLiteral("1 ") + path)) << toldProgress.join('\n').toStdString();
    EXPECT_TRUE(ListedPaths().isEmpty());
    const QString notice = CutRecordings::Notice(results);
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::number(kFrames))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(empty)) << notice.toStdString();
    const QString log = QString::fromUtf8(ReadFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingRepaired,") + path)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingNotRepaired,") + empty)) << log.toStdString();
    EXPECT_TRUE(CutRecordings::RepairAll().isEmpty()) << "told once";
}

// A subtitle track that cannot be ended with the rebuilt video stays as it
// is, and the start says so with the track's name and why.
TEST_F(CutRecording, ATrackThatCannotBeEndedIsToldAndKept)
{
    const QString track = CFileSSA::TrackOf(path);
    ASSERT_TRUE(QDir().mkpath(track)) << "a track no file can be written in place of";
    ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);

    const QVector<RecordingRepair::Result> results = CutRecordings::RepairAll();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().outcome, RecordingRepair::Outcome::Repaired);
    ASSERT_FALSE(results.first().error.isEmpty());
    const QString notice = CutRecordings::Notice(results);
    EXPECT_TRUE(notice.contains(track + QStringLiteral("无法截至录像结尾(") + results.first().error))
        << notice.toStdString();
    const QString log = QString::fromUtf8(ReadFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    EXPECT_TRUE(log.contains(QStringLiteral("SubtitleWriteFailed,") + track)) << log.toStdString();
    EXPECT_TRUE(QFileInfo(track).isDir());
}

// The operator is told the file and the room it needs, in a language of the
// program, and the start after the room is made repairs it.
TEST_F(CutRecording, ARepairWithoutRoomIsToldAndTriedAtTheNextStart)
{
    SmallFileSystem disk(kDiskKilobytes);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    const QString onDisk = disk.path() + QStringLiteral("/cut.mp4");
    ASSERT_TRUE(WriteFile(onDisk, recording));
    ASSERT_NE(UnfinishedRecordings::Mark(onDisk), nullptr);
    ASSERT_TRUE(disk.fillLeaving(recording.size() / 2));
    const QVector<RecordingRepair::Result> refused = CutRecordings::RepairAll();
    ASSERT_EQ(refused.size(), 1);
    const QString notice = CutRecordings::Notice(refused);
    EXPECT_TRUE(notice.contains(onDisk)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("%1 MB").arg(refused.first().bytesNeeded / 1048576.0, 0, 'f', 1)))
        << notice.toStdString();
    EXPECT_EQ(ListedPaths(), QStringList {onDisk});

    disk.emptyFiller();
    const QVector<RecordingRepair::Result> again = CutRecordings::RepairAll();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().outcome, RecordingRepair::Outcome::Repaired);
    EXPECT_TRUE(ListedPaths().isEmpty());
}

// A recording whose file is not there (its drive away at this start) keeps
// its mark, and the operator is told which recording waits; a later start
// that finds the file again repairs it.
TEST_F(CutRecording, ARecordingWhoseFileIsAwayWaitsForIt)
{
    ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);
    const QString away = folder.path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(folder.path(), away));
    const QVector<RecordingRepair::Result> waiting = CutRecordings::RepairAll();
    ASSERT_TRUE(QDir().rename(away, folder.path()));
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().outcome, RecordingRepair::Outcome::Missing);
    const QString notice = CutRecordings::Notice(waiting);
    EXPECT_EQ(notice.count(QDir::toNativeSeparators(path)), 1) << notice.toStdString();
    EXPECT_EQ(ListedPaths(), QStringList {path});
    const QString log = QString::fromUtf8(ReadFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingNotRepaired,") + path)) << log.toStdString();

    const QVector<RecordingRepair::Result> back = CutRecordings::RepairAll();
    ASSERT_EQ(back.size(), 1);
    ExpectRebuilt(back.first());
    EXPECT_TRUE(ListedPaths().isEmpty());
}

// Two starts at once: the one that lists a recording first holds it to the
// end of its repair; the other, starting meanwhile, leaves it alone and
// tells nothing of it, and no start after them finds it again.
TEST_F(CutRecording, TwoStartsAtOnceRepairItOnce)
{
    ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);
    QVector<RecordingRepair::Result> meanwhile;
    bool started = false;
    const QVector<RecordingRepair::Result> first = CutRecordings::RepairAll([&](const QString&, int, int, int) {
        if (!std::exchange(started, true))
            meanwhile = CutRecordings::RepairAll();
    });
    ASSERT_TRUE(started);
    ASSERT_EQ(first.size(), 1);
    ExpectRebuilt(first.first());
    EXPECT_TRUE(meanwhile.isEmpty());
    EXPECT_TRUE(CutRecordings::RepairAll().isEmpty());
    const QString log = QString::fromUtf8(ReadFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    EXPECT_EQ(log.count(QStringLiteral("RecordingRepaired,") + path), 1) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("RecordingNotRepaired"))) << log.toStdString();
}

// What a claim says of its holder does not make it held: only a running
// program's lock does. A copy that died (a kill, a power cut) leaves a claim
// naming a process id that a later copy, after a restart even this one, may
// be given; earlier versions wrote fewer lines.
TEST_F(CutRecording, AClaimIsHeldOnlyWhileItsProgramRuns)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray thisProcess = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    enum class Holder { None, RunningProgram, RunningEarlierVersion };
    const struct
    {
        const char* what;
        QByteArray text;
        Holder holder;
        bool repaired;
    } cases[] = {
        {"left by a copy whose process id this one has now", RecordingClaim::HolderText(), Holder::None, true},
        {"left by an earlier version whose process id this one has now",
         thisProcess + '\n' + program + '\n' + host + '\n', Holder::None, true},
        {"left unreadable", QByteArray("\0\0\0", 3), Holder::None, true},
        {"held by a running copy", QByteArray(), Holder::RunningProgram, false},
        {"held by a running earlier version", QByteArray(), Holder::RunningEarlierVersion, false},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.what);
        ASSERT_TRUE(WriteFile(path, recording));
        ASSERT_NE(UnfinishedRecordings::Mark(path), nullptr);
        const QStringList markers = QDir(UnfinishedRecordings::Folder()).entryList({QStringLiteral("*.recording")});
        ASSERT_EQ(markers.size(), 1);
        const QString claimPath = UnfinishedRecordings::Folder() + QLatin1Char('/') + markers.first() + ".lock";
        std::unique_ptr<RecordingClaim> running;
        QLockFile earlierVersion(claimPath);
        if (claim.holder == Holder::None) {
            ASSERT_TRUE(WriteFile(claimPath, claim.text));
        } else if (claim.holder == Holder::RunningProgram) {
            running = RecordingClaim::Take(claimPath);
        } else {
            ASSERT_TRUE(earlierVersion.tryLock(0));
        }
        ASSERT_TRUE(claim.holder != Holder::RunningProgram || running);

        const QVector<RecordingRepair::Result> results = CutRecordings::RepairAll();
        EXPECT_EQ(results.size(), claim.repaired ? 1 : 0);
        EXPECT_EQ(ReadFile(path) == recording, !claim.repaired);
        running.reset();
        earlierVersion.unlock();
        CutRecordings::RepairAll();
        EXPECT_TRUE(ListedPaths().isEmpty()) << "repaired once its program ended";
        EXPECT_FALSE(QFile::exists(claimPath));
    }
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
    const QByteArray header = ReadFile(path);
    EXPECT_TRUE(CutRecordings::RepairAll().isEmpty());
    EXPECT_EQ(ReadFile(path), header);
    EXPECT_EQ(markers().size(), 1);
    file.Close();
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_TRUE(ListedPaths().isEmpty());
}

} // namespace
