#include "CountingKeepAwake.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ReadOnlyFolder.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "DecodedFrames.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "WhenShown.h"
#include "config/ProjectParamConfigDlg.h"
#include "helpers/FileEnding.h"
#include "inspection/CFileHQV.h"
#include "model/OperationLog.h"
#include "video/CFileSSA.h"
#include "video/CVideoView.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// The window in demonstration mode, recording into a temporary folder.
class Recording : public MainWindow
{
protected:
    explicit Recording(quint16 cameraPort = 0)
        : MainWindow(cameraPort)
    {
        (*doc)->m_SysConfigParam.strVideoPath = records.path();
        (*doc)->m_SysConfigParam.title_nShowMode = 1;
        Build();
    }

    // A start offers the project settings first; they stay as they are.
    void Click()
    {
        const bool starting = !IsRecording();
        WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
        window->findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->click();
        EXPECT_EQ(keepProject.shown(), starting);
    }
    bool IsRecording() const { return (*doc)->m_ControlParam.bRecording; }
    // A second click asks before it stops.
    void ConfirmedStop()
    {
        ModalAnswerer yes(true);
        Click();
    }
    void RecordOnce()
    {
        Click();
        ConfirmedStop();
    }
    static QStringList FilesUnder(const QString& folder, const QString& pattern)
    {
        QStringList files;
        for (QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files;
    }
    static QString ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static QString OperationLogText() { return ReadAll(OperationLog::FilePath(QDateTime::currentDateTime())); }

    CountingKeepAwake keepAwake;
    QTemporaryDir records;
};

TEST_F(Recording, ADemonstrationRecordingMakesTheInspectionFileAndSubtitlesButNoVideo)
{
    Click();
    ASSERT_TRUE(IsRecording());
    EXPECT_TRUE((*doc)->m_ControlParam.bTitlesVisible);
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->text(), QStringLiteral("停止录像"));
    const QString video = (*doc)->m_strVideoPathName;
    EXPECT_TRUE(OperationLogText().contains(QStringLiteral("StartRecord,Path:") + video));
    // The sonar module window, acquiring since the window was built, holds
    // the machine already; the recording adds a token of its own.
    EXPECT_EQ(keepAwake.counts().holds, 1);
    EXPECT_EQ(KeepAwake::Instance().TokenCount(), 2);

    ConfirmedStop();
    EXPECT_FALSE(IsRecording());
    EXPECT_FALSE((*doc)->m_ControlParam.bTitlesVisible);
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->text(), QStringLiteral("录像"));
    EXPECT_TRUE(OperationLogText().contains(QStringLiteral("StopRecord")));
    // The recording's token is back; the sonar module's keeps the hold.
    EXPECT_EQ(KeepAwake::Instance().TokenCount(), 1);
    EXPECT_EQ(keepAwake.counts().releases, 0);
    EXPECT_FALSE(QFile::exists(video));
    QString base = video;
    base.chop(4);
    EXPECT_TRUE(QFile::exists(base + ".hqv"));
    EXPECT_TRUE(ReadAll(base + ".ssa-log").contains(QStringLiteral("Tarvick\\N")));
}

TEST_F(Recording, ADeclinedStopKeepsRecording)
{
    Click();
    {
        ModalAnswerer no(false);
        Click();
        EXPECT_EQ(no.boxes, QStringList {QStringLiteral("确定要停止录像吗?")});
    }
    EXPECT_TRUE(IsRecording());
    EXPECT_EQ(keepAwake.counts().releases, 0);
    ConfirmedStop();
}

TEST_F(Recording, TitleModeZeroRecordsWithoutTheTitleBlockOnFrames)
{
    (*doc)->m_SysConfigParam.title_nShowMode = 0;
    Click();
    EXPECT_FALSE((*doc)->m_ControlParam.bTitlesVisible);
    ConfirmedStop();
}

TEST_F(Recording, OperatorTextsAppearInTheTitleBlockAsTyped)
{
    (*doc)->m_ProjectParam.strTestSite = QStringLiteral("Site %2 east");
    (*doc)->m_PipelineParam.strStartWellID = QStringLiteral("Y1");
    (*doc)->m_PipelineParam.strEndWellID = QStringLiteral("Y%1");
    (*doc)->m_PipelineParam.nPipeSectionDiameter = 600;
    RecordOnce();
    QString subtitles = (*doc)->m_strVideoPathName;
    subtitles.replace(QLatin1String(".mp4"), QLatin1String(".ssa-log"));
    EXPECT_TRUE(ReadAll(subtitles).contains(QStringLiteral("Site %2 east\\NDN600mm\\NY1-Y%1\\N")));
}

TEST_F(Recording, DefectsKeptWhileIdleAreStoredAtTheNextStop)
{
    CDefectItem defect;
    defect.nTimeIndex = 7;
    (*doc)->m_ModelData.AddDefect(defect);
    RecordOnce();
    EXPECT_TRUE((*doc)->m_ModelData.m_vecDefectItem.isEmpty());
    QString inspection = (*doc)->m_strVideoPathName;
    inspection.replace(QLatin1String(".mp4"), QLatin1String(".hqv"));
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(inspection));
    ASSERT_TRUE(file.LoadDefectsFound());
    ASSERT_EQ(file.m_listDefects.size(), 1);
    EXPECT_EQ(file.m_listDefects.first().nTimeIndex, 7);
}

TEST_F(Recording, AFolderNamedLikeAVideoKeepsEveryFileOfTheRecordingInIt)
{
    // The record folder's own name holds ".mp4": only the endings of the
    // recording's files change, never a folder's name.
    const QString root = records.filePath(QStringLiteral("run.mp4"));
    (*doc)->m_SysConfigParam.strVideoPath = root;
    CDefectItem defect;
    defect.nTimeIndex = 3;
    (*doc)->m_ModelData.AddDefect(defect);

    ModalAnswerer yes(true);
    Click();
    ASSERT_TRUE(IsRecording());
    EXPECT_TRUE(yes.tips.isEmpty()) << qPrintable(yes.tips.join('|'));
    Click();
    EXPECT_FALSE(IsRecording());
    EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要停止录像吗?")});

    const QString base = (*doc)->m_strVideoPathName.chopped(4);
    EXPECT_TRUE(base.startsWith(root + QLatin1Char('/')));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".hqv")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".ssa-log")));
    QStringList files = FilesUnder(records.path(), QStringLiteral("*"));
    files.sort();
    EXPECT_EQ(files, (QStringList {base + QStringLiteral(".hqv"), base + QStringLiteral(".ssa-log")}));
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(base + QStringLiteral(".hqv")));
    ASSERT_TRUE(file.LoadDefectsFound());
    ASSERT_EQ(file.m_listDefects.size(), 1);
    EXPECT_EQ(file.m_listDefects.first().nTimeIndex, 3);
}

TEST_F(Recording, AFolderOrRecorderThatFailsLeavesTheProgramIdle)
{
    QFile blocker(records.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct
    {
        QString videoPath;
        bool demonstration;
        QString tip;
    } cases[] = {
        {records.filePath(QStringLiteral("blocker/videos")), true, QStringLiteral("当前视频保存路径不存在,请重设")},
        // No camera has sent a picture: the recorder cannot start.
        {records.path(), false, QStringLiteral("录像失败")},
    };
    for (const auto& c : cases) {
        (*doc)->m_SysConfigParam.strVideoPath = c.videoPath;
        (*doc)->m_SysConfigParam.bDEBUG = c.demonstration;
        ModalAnswerer answerer(true);
        Click();
        EXPECT_FALSE(IsRecording()) << qPrintable(c.tip);
        EXPECT_EQ(answerer.tips, QStringList {c.tip});
        // Only the sonar module window's token is out.
        EXPECT_EQ(KeepAwake::Instance().TokenCount(), 1);
    }
}

// A write the recording's file did not take (a full disk) ends the
// recording at once, with the message, the warning on the video panel and
// one line in the operation log. A recording still writing its last frames
// after its stop is reported the same way and leaves the running one alone.
TEST_F(Recording, AFailedVideoWriteEndsTheRecordingAndSaysSo)
{
    Click();
    ASSERT_TRUE(IsRecording());
    VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
    const QString error = QStringLiteral("No space left on device");
    const QString first = (*doc)->m_strVideoPathName;
    {
        ModalAnswerer answerer(true);
        emit camera.RecordingWriteFailed(first, error);
        EXPECT_FALSE(IsRecording());
        EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->text(), QStringLiteral("录像"));
        ASSERT_TRUE(TestTime::waitFor([&] { return !answerer.boxes.isEmpty(); }));
        EXPECT_TRUE(answerer.boxes.first().contains(error));
        EXPECT_TRUE(answerer.boxes.first().contains(QDir::toNativeSeparators(first)));
    }
    const QString warning = Child<CVideoView>("MainVideoView")->RecorderWarning();
    EXPECT_TRUE(warning.contains(QStringLiteral("录像已停止"))) << warning.toStdString();
    EXPECT_EQ(OperationLogText().count(QStringLiteral("RecordWriteFailed,") + error), 1);
    EXPECT_TRUE(OperationLogText().contains(QStringLiteral("StopRecord")));
    // The next recording starts without the old warning.
    Click();
    ASSERT_TRUE(IsRecording());
    EXPECT_TRUE(Child<CVideoView>("MainVideoView")->RecorderWarning().isEmpty());
    {
        ModalAnswerer answerer(true);
        emit camera.RecordingWriteFailed(first, error);
        ASSERT_TRUE(TestTime::waitFor([&] { return !answerer.boxes.isEmpty(); }));
        EXPECT_TRUE(answerer.boxes.first().contains(QDir::toNativeSeparators(first)));
    }
    EXPECT_TRUE(IsRecording());
    EXPECT_EQ(OperationLogText().count(QStringLiteral("RecordWriteFailed,") + error), 2);
    ConfirmedStop();
}

// The disk fills while recording: the subtitle track's first line that
// does not fit is said once, as a failed video write is (a message naming the
// track, the main panel, the operation log), and the recording goes on.
TEST_F(Recording, ASubtitleTrackTheDiskRefusesIsSaidOnce)
{
    SmallFileSystem small(1024);
    if (!small.isMounted())
        GTEST_SKIP() << small.error();
    (*doc)->m_SysConfigParam.strVideoPath = small.path();
    Click();
    ASSERT_TRUE(IsRecording());
    const QString track = CFileSSA::TrackOf((*doc)->m_strVideoPathName);
    ASSERT_TRUE(QFileInfo(track).size() > 0);
    ASSERT_TRUE(small.fillLeaving(0));
    ModalAnswerer answerer(true);
    // More lines than the track's last block of the disk holds.
    constexpr int kSeconds = 100;
    for (int second = 0; second < kSeconds; ++second)
        (*doc)->RecordTrackLog();
    ASSERT_TRUE(TestTime::waitFor([&] { return !answerer.boxes.isEmpty(); }));
    EXPECT_TRUE(IsRecording());
    const QString warning = Child<CVideoView>("MainVideoView")->RecorderWarning();
    EXPECT_TRUE(warning.contains(QStringLiteral("字幕文件写入失败"))) << warning.toStdString();
    Click();
    EXPECT_FALSE(IsRecording());
    const QStringList told = answerer.boxes.filter(QStringLiteral("字幕文件写入失败"));
    ASSERT_EQ(told.size(), 1) << answerer.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().contains(QDir::toNativeSeparators(track))) << told.first().toStdString();
    EXPECT_EQ(OperationLogText().count(QStringLiteral("SubtitleWriteFailed,")), 1);
}

TEST_F(Recording, DroppedFramesShowWhileTheyHappenAndTheCountsGoIntoTheLog)
{
    Click();
    VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
    emit camera.FramesDropped(7);
    EXPECT_TRUE(Child<CVideoView>("MainVideoView")->RecorderWarning().contains(QStringLiteral("7")));
    EXPECT_TRUE(
        TestTime::waitFor([&] { return Child<CVideoView>("MainVideoView")->RecorderWarning().isEmpty(); }, 6000));
    ConfirmedStop();
    emit camera.RecordingFinished(QStringLiteral("/records/clip.mp4"), 120, 110, 7, 3);
    EXPECT_TRUE(
        OperationLogText().contains(QStringLiteral("RecordFrames,received:120,encoded:110,dropped:7,skipped:3")));
}

struct ClosingWay
{
    const char* name;
    std::function<void(FerrovaneMainDlg&)> close;
};

// However the operator closes the window while recording, it is refused the
// same way: the recording goes on until the record button ends it, which
// stores its defects; then every way asks the same question and closes.
// Escape, taken by the keyboard driving, closes nothing.
TEST_F(Recording, EveryWayOfClosingTheWindowIsRefusedWhileRecordingAndAsksAfter)
{
    const ClosingWay ways[] = {
        {"close_button", [](FerrovaneMainDlg& w) { w.findChild<QPushButton*>(QStringLiteral("CloseBtn"))->click(); }},
        {"window_manager", [](FerrovaneMainDlg& w) { w.windowHandle()->close(); }},
    };
    for (const ClosingWay& way : ways) {
        SCOPED_TRACE(way.name);
        Build().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Click();
        ASSERT_TRUE(IsRecording());
        {
            ModalAnswerer yes(true);
            // Where the operator's key goes: the widget with the focus.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : window.get(), Qt::Key_Escape);
            QTest::keyClick(window.get(), Qt::Key_Escape);
            EXPECT_TRUE(yes.boxes.isEmpty());
        }
        EXPECT_TRUE(IsRecording());
        EXPECT_TRUE(window->isVisible());
        const QString video = (*doc)->m_strVideoPathName;
        CDefectItem defect;
        defect.nTimeIndex = 4;
        (*doc)->m_ModelData.AddDefect(defect);
        {
            ModalAnswerer yes(true, true);
            way.close(*window);
            EXPECT_TRUE(yes.boxes.isEmpty());
            EXPECT_EQ(yes.tips, QStringList {QStringLiteral("请先停止录像,再退出!")});
        }
        EXPECT_TRUE(IsRecording());
        EXPECT_TRUE(window->isVisible());

        ModalAnswerer yes(true);
        Click();
        ASSERT_FALSE(IsRecording());
        way.close(*window);
        EXPECT_EQ(yes.boxes.last(), QStringLiteral("确定要退出程序吗?"));
        EXPECT_FALSE(window->isVisible());
        const QString log = OperationLogText();
        EXPECT_TRUE(log.indexOf(QStringLiteral("StopRecord")) < log.lastIndexOf(QStringLiteral("ExitAPP,")));
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(ReplaceFileEnding(video, QStringLiteral(".mp4"), QStringLiteral(".hqv"))));
        ASSERT_TRUE(file.LoadDefectsFound());
        ASSERT_EQ(file.m_listDefects.size(), 1);
        EXPECT_EQ(file.m_listDefects.first().nTimeIndex, 4);
    }
}

// The simulated main camera with pictures that change, made before the
// window's document reads where its camera is.
struct ChangingCamera
{
    ChangingCamera()
    {
        EXPECT_TRUE(camera.SetPicture(640, 360, 20));
        EXPECT_TRUE(camera.SetLiveContent(true));
        EXPECT_TRUE(camera.Listen(0));
    }
    SimWorld world;
    SimCameraPart camera {QStringLiteral("camera"), world, nullptr};
};

// The window recording the camera into a folder on a small file system.
class RecordingOnASmallDisk : public ChangingCamera, public Recording
{
protected:
    RecordingOnASmallDisk()
        : Recording(camera.Port())
    {
    }
};

// The window recording the camera.
class RecordingTheCamera : public ChangingCamera, public Recording
{
protected:
    RecordingTheCamera()
        : Recording(camera.Port())
    {
        (*doc)->m_SysConfigParam.bDEBUG = false;
    }

    // Pictures arrive now, also after a link check logged in again.
    bool CameraSendsPictures() const
    {
        return TestTime::waitFor(
            [&] {
                QByteArray frame;
                int width = 0, height = 0;
                const VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
                return camera.m_bDataArrived && camera.LastFrame(frame, width, height);
            },
            15000);
    }
    // The counts of each recording the operation log holds, in the order
    // they were logged: received, encoded, dropped, skipped.
    static QList<QList<quint64>> LoggedCounts()
    {
        const QRegularExpression line(
            QStringLiteral("RecordFrames,received:(\\d+),encoded:(\\d+),dropped:(\\d+),skipped:(\\d+)"));
        QList<QList<quint64>> recordings;
        for (auto it = line.globalMatch(OperationLogText()); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QList<quint64> counts;
            for (int i = 1; i <= 4; ++i)
                counts << match.captured(i).toULongLong();
            recordings << counts;
        }
        return recordings;
    }
};

// Closing the program right after a stop waits for the recording's last
// frames: the video holds every frame its counts say, and nothing queued at
// the close is dropped.
TEST_F(RecordingTheCamera, ClosingTheWindowRightAfterAStopKeepsTheRecordingsTail)
{
    ASSERT_TRUE(CameraSendsPictures());
    VideoCtrl_HIK& ctrl = (*doc)->m_VideoCtrl_HIK;
    ModalAnswerer yes(true, true);
    Click();
    ASSERT_TRUE(IsRecording());
    const QString video = (*doc)->m_strVideoPathName;
    ASSERT_TRUE(TestTime::waitFor([&] { return ctrl.RecordingCounts().received >= 20; }));
    const quint64 droppedBefore = ctrl.RecordingCounts().dropped;
    Click();
    window->findChild<QPushButton*>(QStringLiteral("CloseBtn"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ctrl.OpenRecordings(), 0);
    ASSERT_FALSE(LoggedCounts().isEmpty());
    const QList<quint64> counts = LoggedCounts().last();
    EXPECT_EQ(counts.at(1) + counts.at(2) + counts.at(3), counts.at(0));
    EXPECT_LE(counts.at(2), droppedBefore + 1);
    EXPECT_EQ(decodedFrames(video), int(counts.at(1)));
}

// The track of a finished recording that cannot be ended with its video
// (its folder takes no new file) stays as it was, and the operator is told
// as of a track write that failed: a message naming the track, the main
// panel and the operation log.
TEST_F(RecordingTheCamera, ATrackThatCannotBeEndedWithItsVideoIsSaidAndKept)
{
    ASSERT_TRUE(CameraSendsPictures());
    VideoCtrl_HIK& ctrl = (*doc)->m_VideoCtrl_HIK;
    ModalAnswerer yes(true);
    Click();
    ASSERT_TRUE(IsRecording());
    const QString track = CFileSSA::TrackOf((*doc)->m_strVideoPathName);
    ASSERT_TRUE(TestTime::waitFor([&] { return ctrl.RecordingCounts().received >= 5; }));
    const ReadOnlyFolder folder(QFileInfo(track).absolutePath());
    if (folder.isWritable())
        GTEST_SKIP() << "the folder stays writable here";
    Click();
    ASSERT_FALSE(IsRecording());
    const QString notEnded = QStringLiteral("字幕未截至录像结尾");
    ASSERT_TRUE(TestTime::waitFor([&] { return !yes.boxes.filter(notEnded).isEmpty(); }))
        << yes.boxes.join(QLatin1Char('|')).toStdString();

    const QStringList told = yes.boxes.filter(notEnded);
    ASSERT_EQ(told.size(), 1) << yes.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().contains(QDir::toNativeSeparators(track))) << told.first().toStdString();
    const QString warning = Child<CVideoView>("MainVideoView")->RecorderWarning();
    EXPECT_TRUE(warning.contains(notEnded)) << warning.toStdString();
    EXPECT_EQ(OperationLogText().count(QStringLiteral("SubtitleWriteFailed,")), 1);
    EXPECT_GT(QFileInfo(track).size(), 0);
}

// Ten recordings started and stopped in a row through the record button,
// each as soon as it has a few pictures: each has a video and an inspection
// file of its own, every picture it took is in its video or counted, and the
// operator is asked the stop question each time and told nothing else. A
// busy machine may drop a picture while a recording runs; a stop drops none,
// though one picture may be on its way in as it comes.
TEST_F(RecordingTheCamera, TenRecordingsStartedAndStoppedInARowEachKeepTheirFilesAndPictures)
{
    constexpr int kRecordings = 10;
    ASSERT_TRUE(CameraSendsPictures());
    VideoCtrl_HIK& ctrl = (*doc)->m_VideoCtrl_HIK;
    ModalAnswerer yes(true);
    QStringList videos;
    quint64 droppedBeforeStops = 0;
    for (int i = 0; i < kRecordings; ++i) {
        Click();
        ASSERT_TRUE(IsRecording());
        videos << (*doc)->m_strVideoPathName;
        ASSERT_TRUE(TestTime::waitFor([&] { return ctrl.RecordingCounts().received >= 5; }));
        droppedBeforeStops += ctrl.RecordingCounts().dropped;
        Click();
        ASSERT_FALSE(IsRecording());
    }
    ASSERT_TRUE(TestTime::waitFor([&] { return ctrl.OpenRecordings() == 0 && LoggedCounts().size() == kRecordings; }));

    EXPECT_EQ(videos.size(), QSet<QString>(videos.begin(), videos.end()).size());
    ASSERT_EQ(yes.boxes.size(), kRecordings);
    EXPECT_EQ(yes.boxes.count(yes.boxes.first()), kRecordings) << yes.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(yes.tips.isEmpty()) << yes.tips.join(QLatin1Char('\n')).toStdString();
    quint64 encoded = 0;
    quint64 dropped = 0;
    for (const QList<quint64>& counts : LoggedCounts()) {
        EXPECT_EQ(counts.at(1) + counts.at(2) + counts.at(3), counts.at(0));
        encoded += counts.at(1);
        dropped += counts.at(2);
    }
    EXPECT_LE(dropped, droppedBeforeStops + kRecordings);
    int decoded = 0;
    for (const QString& video : qAsConst(videos)) {
        EXPECT_TRUE(QFile::exists(ReplaceFileEnding(video, QStringLiteral(".mp4"), QStringLiteral(".hqv"))))
            << video.toStdString();
        const int frames = decodedFrames(video);
        EXPECT_GT(frames, 0) << video.toStdString();
        decoded += frames;
    }
    EXPECT_EQ(quint64(decoded), encoded);
}

TEST_F(RecordingOnASmallDisk, AFullDiskStopsTheRecordingAtOnceAndTheVideoUpToThereStaysPlayable)
{
    const SmallFileSystem small(384);
    if (!small.isMounted())
        GTEST_SKIP() << small.error();
    const QString folder = small.path();
    SysConfigParam& settings = (*doc)->m_SysConfigParam;
    settings.strVideoPath = folder;
    settings.bDEBUG = false;
    settings.nBitRate = 8000000;
    VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
    ASSERT_TRUE(TestTime::waitFor([&] {
        QByteArray frame;
        int width = 0, height = 0;
        return camera.m_bDataArrived && camera.LastFrame(frame, width, height);
    }));

    ModalAnswerer answerer(true, true);
    Click();
    ASSERT_TRUE(IsRecording());
    const QString video = (*doc)->m_strVideoPathName;
    ASSERT_TRUE(TestTime::waitFor([&] { return !IsRecording(); }, 60000)) << "the disk never filled";
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->text(), QStringLiteral("录像"));
    ASSERT_TRUE(TestTime::waitFor([&] { return !answerer.boxes.isEmpty() && !camera.m_bRecording; }));
    EXPECT_EQ(answerer.boxes.size(), 1);
    EXPECT_TRUE(answerer.boxes.first().contains(QStringLiteral("录像已停止"))) << answerer.boxes.first().toStdString();
    EXPECT_TRUE(Child<CVideoView>("MainVideoView")->RecorderWarning().contains(QStringLiteral("录像已停止")));
    EXPECT_EQ(OperationLogText().count(QStringLiteral("RecordWriteFailed,")), 1);
    EXPECT_GT(decodedFrames(video), 0);
    const VideoRecorder::Counts counts = camera.RecordingCounts();
    EXPECT_GT(counts.dropped, 0u);
    EXPECT_EQ(counts.encoded + counts.dropped + counts.skipped, counts.received);
}

// A write of the recording fails (a full disk) while the stop question is
// open: the recording ends then, once, and the operator's answer ends
// nothing more.
TEST_F(RecordingOnASmallDisk, AWriteThatFailsWhileTheStopQuestionIsOpenEndsTheRecordingOnce)
{
    SmallFileSystem small(8 * 1024);
    if (!small.isMounted())
        GTEST_SKIP() << small.error();
    SysConfigParam& settings = (*doc)->m_SysConfigParam;
    settings.strVideoPath = small.path();
    settings.bDEBUG = false;
    VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
    ASSERT_TRUE(TestTime::waitFor([&] {
        QByteArray frame;
        int width = 0, height = 0;
        return camera.m_bDataArrived && camera.LastFrame(frame, width, height);
    }));
    Click();
    ASSERT_TRUE(IsRecording());
    const int stopsBefore = OperationLogText().count(QStringLiteral("StopRecord"));

    QStringList told;
    const auto stopped = [&] { return !told.filter(QStringLiteral("录像已停止")).isEmpty(); };
    WhenShown<frmMessageBox> fillAndConfirm([&](frmMessageBox* question) {
        // The filler may stop short of its size when the recorder takes the
        // rest first.
        small.fillLeaving(0);
        // The failures' messages come over the question, and the operator
        // answers them first.
        EXPECT_TRUE(TestTime::waitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<frmMessageBox*>(widget);
                    if (box && box != question && box->isVisible()) {
                        told << box->findChild<QLabel*>(QStringLiteral("labInfo"))->text();
                        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                    }
                }
                return stopped();
            },
            15000))
            << "the disk never refused a write";
        EXPECT_FALSE(IsRecording());
        question->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Click();
    ASSERT_TRUE(fillAndConfirm.shown());
    EXPECT_FALSE(IsRecording());
    EXPECT_TRUE(stopped()) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OperationLogText().count(QStringLiteral("StopRecord")), stopsBefore + 1);
    EXPECT_EQ(KeepAwake::Instance().TokenCount(), 1);
}

} // namespace
