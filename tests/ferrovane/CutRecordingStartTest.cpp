#include "CutRecordingFixture.h"
#include "ProbedVideo.h"
#include "ScopedEnvironmentVariable.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "model/OperationLog.h"
#include "system/AppPaths.h"
#include "video/RecordingRepair.h"
#include "video/UnfinishedRecordings.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CutRecordingFixture::ReadFile;
using CutRecordingFixture::WriteFile;

// What the operator sees of one run of the acquisition program, answered
// with the mouse: OK on every message box, the main window closed with its
// close button.
struct ProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QString said;

    bool Shows(const QString& text) const { return said.contains(text); }
};

// The acquisition program as the operator starts it after a kill or a power
// cut ended a recording: its program folder holds the recording's marker.
// The program runs offscreen and reaches no device but the loopback address.
class CutRecordingStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recording = CutRecordingFixture::Bytes();
        ASSERT_GT(recording.size(), 1000) << "ffmpeg made no fixture";
        path = records.path() + QStringLiteral("/cut.mp4");
        ASSERT_TRUE(WriteFile(path, recording));
    }

    // Marked as a recording is when its program is killed: the marker stays,
    // its claim died with the program.
    void MarkCutOff(const QString& recordingPath)
    {
        const ScopedEnvironmentVariable programFolder("KVT_HOME", home.path());
        ASSERT_NE(UnfinishedRecordings::Mark(recordingPath), nullptr);
    }

    std::unique_ptr<QProcess> Start(const QString& pictures = QString()) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("FERROVANE_DEVICE_HOST"), QStringLiteral("127.0.0.1"));
        environment.insert(QStringLiteral("KVT_HOME"), home.path());
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KVT_TEST_PLUGIN_DIR));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kvtoperator"));
        environment.insert(QStringLiteral("KVT_OPERATOR_CLICKS"),
                           QStringLiteral("frmMessageBox/btnOk,FerrovaneMainDlg/CloseBtn"));
        environment.insert(QStringLiteral("KVT_OPERATOR_PICTURES"), pictures);
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(AppPaths::installDir() + QStringLiteral("/Ferrovane"), QStringList());
        return program;
    }

    static ProgramRun Finish(QProcess& program)
    {
        ProgramRun run;
        run.finished = program.waitForFinished(TestTime::scaled(60000));
        if (!run.finished) {
            program.kill();
            program.waitForFinished(TestTime::scaled(10000));
        }
        run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.said = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

    // The program ended as the operator closed it, after its main window was
    // shown and answered the close button with the question to quit.
    static void ExpectClosedByTheOperator(const ProgramRun& run)
    {
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.said.toStdString();
        EXPECT_TRUE(run.Shows(QStringLiteral("clicked FerrovaneMainDlg/CloseBtn"))) << run.said.toStdString();
        EXPECT_TRUE(run.said.indexOf(QStringLiteral("clicked frmMessageBox/btnOk"),
                                     run.said.indexOf(QStringLiteral("clicked FerrovaneMainDlg/CloseBtn"))) > 0)
            << "the question to quit is answered";
        EXPECT_FALSE(run.Shows(QStringLiteral("double free"))) << run.said.toStdString();
        EXPECT_FALSE(run.Shows(QStringLiteral("no button"))) << run.said.toStdString();
    }

    // The notice of the recording at `recordingPath`, as the operator saw it:
    // its paragraphs run until the operator answers it.
    static bool ToldOf(const ProgramRun& run, const QString& recordingPath)
    {
        const int notice = run.said.indexOf(QStringLiteral("shown frmMessageBox: "));
        const int answered = run.said.indexOf(QStringLiteral("clicked frmMessageBox/btnOk"), notice);
        return notice >= 0 && answered > notice &&
               run.said.mid(notice, answered - notice).contains(QDir::toNativeSeparators(recordingPath));
    }

    QString OperationLogText() const
    {
        const ScopedEnvironmentVariable programFolder("KVT_HOME", home.path());
        return QString::fromUtf8(ReadFile(OperationLog::FilePath(QDateTime::currentDateTime())));
    }

    QStringList Markers() const
    {
        return QDir(home.path() + QStringLiteral("/unfinished-recordings")).entryList({QStringLiteral("*.recording")});
    }

    QTemporaryDir home;
    QTemporaryDir records;
    QByteArray recording;
    QString path;
};

// The notice that the recording was rebuilt is answered with OK: the main
// window comes up and answers its close button; the recording plays with its
// duration.
TEST_F(CutRecordingStart, TheNoticeAnsweredTheMainWindowWorks)
{
    MarkCutOff(path);
    QTemporaryDir pictures;
    auto program = Start(pictures.path());
    const ProgramRun run = Finish(*program);
    ExpectClosedByTheOperator(run);
    EXPECT_TRUE(ToldOf(run, path)) << run.said.toStdString();
    EXPECT_TRUE(run.Shows(QStringLiteral("shown frmMessageBox: 录像已修复 | "))) << run.said.toStdString();
    EXPECT_LT(run.said.indexOf(QStringLiteral("clicked frmMessageBox/btnOk")),
              run.said.indexOf(QStringLiteral("shown FerrovaneMainDlg")))
        << "the notice comes before the main window";
    EXPECT_EQ(probeVideo(path).duration, CutRecordingFixture::kSeconds);
    EXPECT_TRUE(Markers().isEmpty());
    const QString log = OperationLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("RecordingRepaired,") + path)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ExitAPP,"))) << log.toStdString();
    EXPECT_EQ(QDir(pictures.path()).entryList({QStringLiteral("*FerrovaneMainDlg.png")}).size(), 1);
    if (qEnvironmentVariableIsSet("KVT_KEEP_PICTURES"))
        pictures.setAutoRemove(false);
}

// Two copies started together: one repairs the recording and tells it, the
// other leaves it alone and tells nothing of it; both start and close.
TEST_F(CutRecordingStart, TwoCopiesStartedTogetherRepairItOnce)
{
    MarkCutOff(path);
    std::vector<std::unique_ptr<QProcess>> copies;
    copies.push_back(Start());
    copies.push_back(Start());
    int told = 0;
    for (const auto& copy : copies) {
        const ProgramRun run = Finish(*copy);
        ExpectClosedByTheOperator(run);
        told += ToldOf(run, path) ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(probeVideo(path).duration, CutRecordingFixture::kSeconds);
    const QString log = OperationLogText();
    EXPECT_EQ(log.count(QStringLiteral("RecordingRepaired,") + path), 1) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("RecordingNotRepaired"))) << log.toStdString();
    EXPECT_TRUE(RecordingRepair::RebuiltFiles(path).isEmpty());
}

// A repair killed midway left its half-written copy: the next start removes
// it and repairs the recording, which it had left whole.
TEST_F(CutRecordingStart, ARepairKilledMidwayIsDoneAgain)
{
    MarkCutOff(path);
    const QString halfWritten = path + QStringLiteral(".rebuilding-k1lled");
    ASSERT_TRUE(WriteFile(halfWritten, recording.left(recording.size() / 2)));
    auto program = Start();
    const ProgramRun run = Finish(*program);
    ExpectClosedByTheOperator(run);
    EXPECT_TRUE(ToldOf(run, path)) << run.said.toStdString();
    EXPECT_EQ(probeVideo(path).duration, CutRecordingFixture::kSeconds);
    EXPECT_FALSE(QFile::exists(halfWritten));
}

// A marker naming a recording on a disk too full for its repair: the
// operator is told the file and the room it needs, the recording stays as it
// was and keeps its marker, and the start after the room is made repairs it.
TEST_F(CutRecordingStart, ARecordingOnAFullDiskIsToldAndKept)
{
    SmallFileSystem disk(4096);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    const QString onDisk = disk.path() + QStringLiteral("/cut.mp4");
    ASSERT_TRUE(WriteFile(onDisk, recording));
    MarkCutOff(onDisk);
    ASSERT_TRUE(disk.fillLeaving(recording.size() / 2));
    {
        auto program = Start();
        const ProgramRun run = Finish(*program);
        ExpectClosedByTheOperator(run);
        EXPECT_TRUE(ToldOf(run, onDisk)) << run.said.toStdString();
        EXPECT_TRUE(run.Shows(QStringLiteral(" MB"))) << run.said.toStdString();
        EXPECT_EQ(ReadFile(onDisk), recording);
        EXPECT_EQ(Markers().size(), 1);
    }
    disk.emptyFiller();
    auto program = Start();
    const ProgramRun run = Finish(*program);
    ExpectClosedByTheOperator(run);
    EXPECT_TRUE(ToldOf(run, onDisk)) << run.said.toStdString();
    EXPECT_EQ(probeVideo(onDisk).duration, CutRecordingFixture::kSeconds);
    EXPECT_TRUE(Markers().isEmpty());
}

// A marker naming a recording on a drive that is not there at this start:
// the operator is told once which recording waits, its marker stays, and the
// start after the drive is back repairs it.
TEST_F(CutRecordingStart, ARecordingOnADriveThatIsAwayWaitsForIt)
{
    MarkCutOff(path);
    const QString away = records.path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(records.path(), away));
    {
        auto program = Start();
        const ProgramRun run = Finish(*program);
        ASSERT_TRUE(QDir().rename(away, records.path()));
        ExpectClosedByTheOperator(run);
        EXPECT_TRUE(ToldOf(run, path)) << run.said.toStdString();
        const QStringList boxes = run.said.split(QLatin1Char('\n')).filter(QStringLiteral("shown frmMessageBox: "));
        EXPECT_EQ(boxes.filter(QDir::toNativeSeparators(path)).size(), 1) << run.said.toStdString();
        EXPECT_EQ(Markers().size(), 1);
    }
    auto program = Start();
    const ProgramRun run = Finish(*program);
    ExpectClosedByTheOperator(run);
    EXPECT_TRUE(ToldOf(run, path)) << run.said.toStdString();
    EXPECT_EQ(probeVideo(path).duration, CutRecordingFixture::kSeconds);
    EXPECT_TRUE(Markers().isEmpty());
}

// Two recordings cut off, one repaired and one whose drive is away: one
// notice names both under a title that says not all were repaired.
TEST_F(CutRecordingStart, SeveralRecordingsAreToldInOneNoticeTitledByWhatHappened)
{
    QTemporaryDir otherDrive;
    const QString waiting = otherDrive.path() + QStringLiteral("/cut.mp4");
    ASSERT_TRUE(WriteFile(waiting, recording));
    MarkCutOff(path);
    MarkCutOff(waiting);
    const QString away = otherDrive.path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(otherDrive.path(), away));
    auto program = Start();
    const ProgramRun run = Finish(*program);
    ASSERT_TRUE(QDir().rename(away, otherDrive.path()));
    ExpectClosedByTheOperator(run);
    EXPECT_TRUE(ToldOf(run, path)) << run.said.toStdString();
    EXPECT_TRUE(ToldOf(run, waiting)) << run.said.toStdString();
    EXPECT_TRUE(run.Shows(QStringLiteral("shown frmMessageBox: 部分录像未能修复 | "))) << run.said.toStdString();
    EXPECT_EQ(Markers().size(), 1);
}

} // namespace
