/*
 * Runs the sonar video panel against the simulated rig, which supplies a live head and winch
 * through the rig's documents and review files the panel can load. Tests drive the panel by
 * clicking tool buttons found by object name, by invoking its UpdateTime slot, or by calling its
 * public methods. They then read the play and scan states in the document's m_VideoParam, the
 * state label, the controls on show and what was asked of the head. Recording writes frames into
 * an SQLite file, which is read back with the sqlite3 tool. Further tests cover play speed, frame
 * stepping, repaint thresholds, the alarm timer, picture capture and the show switches.
 */
#include "sonar/dialogs/SonarVideoPlayerDlg.h"

#include "LogCapture.h"
#include "ModalAnswerer.h"
#include "PaintCounter.h"
#include "SimulatedSonarRig.h"
#include "TestTime.h"
#include "sonar/view/CSonarVideoView.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Upper bound in milliseconds for each wait on the simulated hardware, passed to
// TestTime::waitFor.
constexpr int kWaitMs = 20000;

// The controls whose showing depends on the state.
const char* const kStateControls[] = {"OpenBtn",     "PlayPauseBtn",   "StopBtn",    "PreFrameBtn", "NextFrameBtn",
                                      "SlowDownBtn", "FastForwardBtn", "PreviewBtn", "RecordBtn",   "nFrame"};
// The members of kStateControls shown in each state: acquiring without recording, recording (which
// adds the frame label), playing or paused on a recording, and idle with only Open.
const std::set<std::string> kAcquiringControls = {"PreviewBtn", "RecordBtn"};
const std::set<std::string> kRecordingControls = {"PreviewBtn", "RecordBtn", "nFrame"};
const std::set<std::string> kPlaybackControls = {"OpenBtn",      "PlayPauseBtn", "StopBtn",        "PreFrameBtn",
                                                 "NextFrameBtn", "SlowDownBtn",  "FastForwardBtn", "nFrame"};
const std::set<std::string> kIdleControls = {"OpenBtn"};

// Rows of the SonarVideo table of a sonar file, by frame index.
QStringList FrameIndices(const QString& path)
{
    // Runs the sqlite3 command-line tool, so the file is read by a separate process rather than
    // through the panel's own connection. "order by 1" sorts by the single selected column.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral("select nFrameIndex from SonarVideo order by 1")});
    sqlite.waitForFinished(TestTime::scaled(30000));
    // Each output line is one index. SkipEmptyParts drops the empty piece after the final newline,
    // so an empty table, or a tool that printed nothing, gives an empty list.
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool RunSqlite(const QString& path, const QString& sql)
{
    QProcess sqlite;
    // ".timeout 5000" makes the tool wait on a locked database rather than fail at once. Success
    // needs the process to finish within the scaled wait and to exit with code 0.
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), path, sql});
    return sqlite.waitForFinished(TestTime::scaled(30000)) && sqlite.exitCode() == 0;
}

// The panel against the simulated sonar head and winch on loopback, with
// the two documents it serves.
class PlayerTest : public SimulatedSonarRig
{
public:
    // Every test gets a new panel, built once the rig's own constructor has run.
    PlayerTest() { m_panel = std::make_unique<SonarVideoPlayerDlg>(); }

    template <class T = QWidget> T* Child(const char* name) const
    {
        return m_panel->findChild<T*>(QLatin1String(name));
    }
    void Click(const char* name) const { Child<QToolButton>(name)->click(); }
    QString Text(const char* name) const { return Child<QLabel>(name)->text(); }

    std::set<std::string> ShownControls() const
    {
        std::set<std::string> shown;
        for (const char* name : kStateControls)
            if (!Child(name)->isHidden())
                shown.insert(name);
        return shown;
    }

    // The two timers are told apart by interval. The alarm timer runs at 200 ms, while the play
    // intervals seen here run from 120 to 1080 in steps of 120 and never equal 200.
    QTimer* PlayTimer() const
    {
        for (QTimer* timer : m_panel->findChildren<QTimer*>())
            if (timer->interval() != 200)
                return timer;
        return nullptr;
    }
    QTimer* AlarmTimer() const
    {
        for (QTimer* timer : m_panel->findChildren<QTimer*>())
            if (timer->interval() == 200)
                return timer;
        return nullptr;
    }

    // Calls the UpdateTime slot by name, as one play-timer tick would, without waiting for the
    // timer.
    void Tick() const { QMetaObject::invokeMethod(m_panel.get(), "UpdateTime"); }

    int Revolutions() const { return m_revolutions; }
    void CountRevolutions()
    {
        // Each StateChanged of the sonar control adds one to the count. Tests wait on this count
        // to be sure the head has answered several more times.
        QObject::connect(&m_doc->m_SonarCtrl, &CSonarCtrl::StateChanged, m_panel.get(), [this] { ++m_revolutions; });
    }

    // The review file loaded, shown paused on frame 0.
    void LoadRecording(int count)
    {
        // After loading, the controls and the view are brought up to date so the panel shows the
        // paused first frame.
        LoadReviewFile(count);
        m_panel->UpdateControlsVisible();
        m_panel->UpdateSonarView(true);
    }

    // The distance of the frame record currently held by the view.
    float ShownDistance() const { return Child<CSonarVideoView>("SonarVideoView")->m_SonarFrame.fDistance; }

    std::unique_ptr<SonarVideoPlayerDlg> m_panel;
    int m_revolutions = 0;
};

// One step of the state table: what is done, how a question is answered,
// and the state the panel shows afterwards.
struct Step
{
    const char* what;
    std::function<void(PlayerTest&)> act;
    std::optional<bool> answer; // a question is expected and answered so
    // Expected m_VideoParam states. In the table the play state is 0 when built or stopped, 3 once
    // started, 1 while playing and 2 when paused. The scan state is 0 with scanning off, 1 under
    // preview and 2 while recording.
    int playState;
    int scanState;
    // Only the start of the state label is compared, because a paused or playing label can carry a
    // speed after it.
    const char* stateText;
    std::set<std::string> shown;
};

class PlayerStates : public PlayerTest
{
protected:
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            QStringList questions;
            {
                // The answerer lives only for the act, answering every box with the step's answer,
                // or with no when none is expected. Its box count therefore covers this step
                // alone.
                ModalAnswerer answerer(step.answer.value_or(false), true);
                step.act(*this);
                questions = answerer.boxes;
            }
            // A step with an answer expects exactly one question; any other step expects none.
            EXPECT_EQ(questions.size(), step.answer ? 1 : 0);
            const SonarVideoParam& param = m_doc->m_VideoParam;
            EXPECT_EQ(param.nPlayState, step.playState);
            EXPECT_EQ(param.nScanState, step.scanState);
            EXPECT_TRUE(Text("strCurVideoState").startsWith(QString::fromUtf8(step.stateText)))
                << Text("strCurVideoState").toStdString();
            EXPECT_EQ(ShownControls(), step.shown);
            // The request for the head must ask for scanning exactly when the panel previews or
            // records.
            EXPECT_EQ(m_doc->m_SonarCtrl.Request().scan, param.nScanState != 0);
        }
    }
};

TEST_F(PlayerStates, FollowTheTransitionTable)
{
    auto start = [](bool scan) { return [scan](PlayerTest& t) { t.m_panel->StartSampleData(scan); }; };
    auto stop = [](PlayerTest& t) { t.m_panel->StopSampleData(); };
    auto click = [](const char* name) { return [name](PlayerTest& t) { t.Click(name); }; };
    // Starting while already acquiring keeps the current scan state, so the second start does not
    // turn on scanning. Leaving a recording by either button asks first, and a no keeps it
    // recording. With a two-frame file, the first tick reaches the last frame and the next tick
    // pauses. Stop on a paused recording stays paused, and starting acquisition from review keeps
    // the loaded frames.
    const std::vector<Step> steps = {
        {"built", [](PlayerTest&) {}, {}, 0, 0, "状态:停止播放", kIdleControls},
        {"stop while idle", stop, {}, 0, 0, "状态:停止播放", kIdleControls},
        {"start", start(false), {}, 3, 0, "状态:停止预览", kAcquiringControls},
        {"start again with scanning", start(true), {}, 3, 0, "状态:停止预览", kAcquiringControls},
        {"preview on", click("PreviewBtn"), {}, 3, 1, "状态:扫描预览", kAcquiringControls},
        {"preview off", click("PreviewBtn"), {}, 3, 0, "状态:停止预览", kAcquiringControls},
        {"record from scan off", click("RecordBtn"), {}, 3, 2, "状态:扫描录制", kRecordingControls},
        {"preview cancelled", click("PreviewBtn"), false, 3, 2, "状态:扫描录制", kRecordingControls},
        {"preview confirmed", click("PreviewBtn"), true, 3, 0, "状态:停止预览", kAcquiringControls},
        {"preview on again", click("PreviewBtn"), {}, 3, 1, "状态:扫描预览", kAcquiringControls},
        {"record from scanning", click("RecordBtn"), {}, 3, 2, "状态:扫描录制", kRecordingControls},
        {"record cancelled", click("RecordBtn"), false, 3, 2, "状态:扫描录制", kRecordingControls},
        {"record confirmed", click("RecordBtn"), true, 3, 0, "状态:停止预览", kAcquiringControls},
        {"stop", stop, {}, 0, 0, "状态:停止播放", kIdleControls},
        {"start with scanning", start(true), {}, 3, 1, "状态:扫描预览", kAcquiringControls},
        {"preview off to stop", click("PreviewBtn"), {}, 3, 0, "状态:停止预览", kAcquiringControls},
        {"stop to review", stop, {}, 0, 0, "状态:停止播放", kIdleControls},
        {"recording loaded", [](PlayerTest& t) { t.LoadRecording(2); }, {}, 2, 0, "状态:暂停播放", kPlaybackControls},
        {"play", click("PlayPauseBtn"), {}, 1, 0, "状态:正在播放", kPlaybackControls},
        {"tick to the last frame", [](PlayerTest& t) { t.Tick(); }, {}, 1, 0, "状态:正在播放", kPlaybackControls},
        {"tick at the last frame", [](PlayerTest& t) { t.Tick(); }, {}, 2, 0, "状态:暂停播放", kPlaybackControls},
        {"tick while paused", [](PlayerTest& t) { t.Tick(); }, {}, 2, 0, "状态:暂停播放", kPlaybackControls},
        {"play again", click("PlayPauseBtn"), {}, 1, 0, "状态:正在播放", kPlaybackControls},
        {"pause", click("PlayPauseBtn"), {}, 2, 0, "状态:暂停播放", kPlaybackControls},
        {"stop button", click("StopBtn"), {}, 2, 0, "状态:暂停播放", kPlaybackControls},
        {"start from review", start(false), {}, 3, 0, "状态:停止预览", kAcquiringControls},
    };
    Run(steps);
    // Starting acquisition leaves a loaded recording alone.
    EXPECT_EQ(m_doc->RecordedFrameCount(), 2);
}

TEST_F(PlayerTest, TheHeadIsAskedToScanOnlyWhileThePanelScans)
{
    m_panel->StartSampleData(false);
    // The first request must come after the start and must not ask for scanning, since preview is
    // off.
    ASSERT_TRUE(TestTime::waitFor([&] { return m_head.RequestCount() > 0; }, kWaitMs));
    EXPECT_FALSE(m_head.LastRequest().scan);
    Click("PreviewBtn");
    // Each preview press changes the next request the head receives. The test waits for it because
    // the request travels through the rig.
    EXPECT_TRUE(TestTime::waitFor([&] { return m_head.LastRequest().scan; }, kWaitMs));
    Click("PreviewBtn");
    EXPECT_TRUE(TestTime::waitFor([&] { return !m_head.LastRequest().scan; }, kWaitMs));
}

TEST_F(PlayerTest, AMissingRecordFolderIsShownAndChangesNothing)
{
    // A plain file at the record path means no folder exists there, although the path itself does.
    QFile blocker(m_folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_doc->m_SysConfigParam.strVideoPath = blocker.fileName();
    m_panel->StartSampleData(false);

    // Every question is answered yes, so only the missing folder can stop the recording from
    // starting.
    ModalAnswerer answerer(true, true);
    Click("RecordBtn");
    // Only the tip is shown: the scan state, the label and the head request all stay as they were
    // before the press.
    EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("当前文件保存路径不存在,请重设")});
    EXPECT_EQ(m_doc->m_VideoParam.nScanState, 0);
    EXPECT_EQ(Text("strCurVideoState"), QStringLiteral("状态:停止预览"));
    EXPECT_FALSE(m_doc->m_SonarCtrl.Request().scan);
}

// Ending a recording by either button.
class PlayerRecording : public PlayerTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(PlayerRecording, KeepsEveryFrameInItsFileAndEndsWithScanningOff)
{
    CountRevolutions();
    m_panel->StartSampleData(false);
    Click("RecordBtn");
    EXPECT_EQ(Text("strCurVideoState"), QStringLiteral("状态:扫描录制"));
    // The frame label is reset and made visible as recording begins.
    EXPECT_EQ(Text("nFrame"), QStringLiteral("已检测长度:0.00m 录制总帧数:0"));
    EXPECT_FALSE(Child("nFrame")->isHidden());
    QString path = m_doc->m_strVideoPathName;
    // Frames go into a file named after the video path, with .zlq in place of .mp4.
    path.replace(QStringLiteral(".mp4"), QStringLiteral(".zlq"));

    ASSERT_TRUE(TestTime::waitFor([&] { return m_doc->RecordedFrameCount() >= 3; }, kWaitMs));
    // Read before stopping. Frames may still be added until the stop, so the file can hold more
    // than this.
    const int recordedBeforeStop = m_doc->RecordedFrameCount();
    {
        ModalAnswerer answerer(true, true);
        Click(GetParam());
        // Leaving a recording by either button asks exactly once, and the answer here is yes.
        EXPECT_EQ(answerer.boxes.size(), 1);
    }
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 3);
    EXPECT_EQ(m_doc->m_VideoParam.nScanState, 0);
    EXPECT_EQ(Text("strCurVideoState"), QStringLiteral("状态:停止预览"));
    // The in-memory frame count is cleared when the recording ends.
    EXPECT_EQ(m_doc->RecordedFrameCount(), 0);
    EXPECT_TRUE(Child("nFrame")->isHidden());

    // The file holds every frame the recording took, numbered without a gap.
    const QStringList indices = FrameIndices(path);
    ASSERT_GE(indices.size(), recordedBeforeStop);
    // Indices run 1, 2, 3 and on without a gap, so no frame insert was skipped.
    for (int i = 0; i < indices.size(); ++i)
        EXPECT_EQ(indices[i].toInt(), i + 1);
    EXPECT_EQ(m_doc->FailedFrameInserts(), 0);
    // Nothing more is recorded once the recording ended.
    const int revolutions = Revolutions();
    Click("PreviewBtn");
    // More than two further revolutions under preview give new frames time to arrive, yet none of
    // them reach the file or the count.
    EXPECT_TRUE(TestTime::waitFor([&] { return Revolutions() > revolutions + 2; }, kWaitMs));
    EXPECT_EQ(FrameIndices(path).size(), indices.size());
    EXPECT_EQ(m_doc->RecordedFrameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EndedBy, PlayerRecording, ::testing::Values("RecordBtn", "PreviewBtn"));

TEST_F(PlayerTest, FramesLostToTheFileAreReportedOncePerRecording)
{
    CountRevolutions();
    m_panel->StartSampleData(true);
    Click("RecordBtn");
    QString path = m_doc->m_strVideoPathName;
    path.replace(QStringLiteral(".mp4"), QStringLiteral(".zlq"));
    ASSERT_TRUE(TestTime::waitFor([&] { return m_doc->RecordedFrameCount() >= 1; }, kWaitMs));

    ModalAnswerer answerer(true, true);
    // Dropping the table from another process makes every later insert fail while the recording
    // goes on.
    ASSERT_TRUE(RunSqlite(path, QStringLiteral("drop table SonarVideo")));
    ASSERT_TRUE(TestTime::waitFor([&] { return !answerer.boxes.isEmpty(); }, kWaitMs));
    const int revolutions = Revolutions();
    // Several more revolutions, each with a failing insert, must still leave just the one box.
    EXPECT_TRUE(TestTime::waitFor([&] { return Revolutions() > revolutions + 3; }, kWaitMs));
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_TRUE(answerer.boxes.first().contains(QStringLiteral("帧"))) << answerer.boxes.first().toStdString();
    // The recording goes on in memory until the operator ends it.
    EXPECT_EQ(m_doc->m_VideoParam.nScanState, 2);
    // The frames kept in memory keep growing even though none of them reach the file.
    EXPECT_GT(m_doc->RecordedFrameCount(), 1);
}

// Speed presses from the normal speed: the play timer's interval and the
// factor shown after each.
struct SpeedCase
{
    const char* button;
    // The expected play timer interval in milliseconds after each press.
    std::vector<int> intervals;
    // The expected factor in the label after each press.
    std::vector<const char*> shown;
};

class PlayerSpeed : public PlayerTest, public ::testing::WithParamInterface<SpeedCase>
{
};

// From the normal 600 ms, each FastForward press takes 120 off, down to 120, and each SlowDown
// press adds 120, up to 1080. The shown factor moves 0.2 per step, so 480 shows 1.2 and 1080 shows
// 0.2, and a fifth press changes nothing.
TEST_P(PlayerSpeed, StepsThroughTheNineSpeedsAndStopsAtTheEnd)
{
    LoadRecording(2);
    const SpeedCase& speed = GetParam();
    for (size_t i = 0; i < speed.intervals.size(); ++i) {
        SCOPED_TRACE(i);
        LogCapture log;
        Click(speed.button);
        EXPECT_EQ(PlayTimer()->interval(), speed.intervals[i]);
        // Every press logs the new interval.
        EXPECT_TRUE(log.contains(QStringLiteral("intervale： %1").arg(speed.intervals[i])));
        EXPECT_EQ(Text("strCurVideoState"), QStringLiteral("状态:暂停播放  播放速度:%1倍").arg(speed.shown[i]));
    }
}

// Each instance is named after its button.
INSTANTIATE_TEST_SUITE_P(
    Presses, PlayerSpeed,
    ::testing::Values(SpeedCase {"FastForwardBtn", {480, 360, 240, 120, 120}, {"1.2", "1.4", "1.6", "1.8", "1.8"}},
                      SpeedCase {"SlowDownBtn", {720, 840, 960, 1080, 1080}, {"0.8", "0.6", "0.4", "0.2", "0.2"}}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.button); });

TEST_F(PlayerTest, SpeedPressesWhileIdleSetTheStoppedTimerAndShowNoSpeed)
{
    // While idle a press still sets the interval, but the timer stays stopped and the label shows
    // no speed.
    Click("FastForwardBtn");
    EXPECT_EQ(PlayTimer()->interval(), 480);
    EXPECT_FALSE(PlayTimer()->isActive());
    EXPECT_EQ(Text("strCurVideoState"), QStringLiteral("状态:停止播放"));
    Click("PlayPauseBtn");
    // Starting play afterwards keeps the interval that was set while idle.
    EXPECT_EQ(PlayTimer()->interval(), 480);
}

TEST_F(PlayerTest, PausingLeavesTheTimerRunningAndItsTicksDoNothing)
{
    LoadRecording(3);
    Click("PlayPauseBtn");
    Tick();
    // One tick after play moves to frame 1.
    ASSERT_EQ(m_doc->m_VideoParam.nCurFrameIndex, 1);
    Click("PlayPauseBtn");
    // Pausing only changes the play state. The timer keeps running, and its ticks are ignored
    // while the panel is paused.
    EXPECT_TRUE(PlayTimer()->isActive());
    Tick();
    EXPECT_EQ(m_doc->m_VideoParam.nCurFrameIndex, 1);
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 2);
    // The interval is still the normal 600 ms.
    EXPECT_EQ(PlayTimer()->interval(), 600);
}

TEST_F(PlayerTest, FrameButtonsStayWithinTheRecordingAndStillRefresh)
{
    LoadRecording(3);
    QSignalSpy changed(m_panel.get(), &SonarVideoPlayerDlg::sCurFrameChanged);
    // On the first frame, Previous stays on frame 0 but still emits sCurFrameChanged and redraws.
    Click("PreFrameBtn");
    EXPECT_EQ(m_doc->m_VideoParam.nCurFrameIndex, 0);
    EXPECT_EQ(changed.count(), 1);
    // In this review file, frame 0 lies at 1.0 and frame 2 at 3.0.
    EXPECT_FLOAT_EQ(ShownDistance(), 1.0f);
    Click("NextFrameBtn");
    Click("NextFrameBtn");
    // The frame label counts from 1, current over total.
    EXPECT_EQ(Text("nFrame"), QStringLiteral("3/3帧"));
    EXPECT_FLOAT_EQ(ShownDistance(), 3.0f);
    Click("NextFrameBtn");
    EXPECT_EQ(m_doc->m_VideoParam.nCurFrameIndex, 2);
    // Four presses give four signals, including the two that did not move the frame.
    EXPECT_EQ(changed.count(), 4);
    // The record handed to the view follows the frame on show.
    EXPECT_FLOAT_EQ(m_doc->m_VideoParam.fDistance, 3.0f);
}

TEST_F(PlayerTest, PlaybackEndsPausedOnTheFirstFrame)
{
    LoadRecording(3);
    Click("NextFrameBtn");
    Click("PlayPauseBtn");
    // Playing from frame 1 runs on the real timer to the end, then pauses back on the first frame
    // and resets the button's tooltip.
    EXPECT_TRUE(TestTime::waitFor([&] { return m_doc->m_VideoParam.nPlayState == 2; }, kWaitMs));
    EXPECT_EQ(m_doc->m_VideoParam.nCurFrameIndex, 0);
    EXPECT_FLOAT_EQ(ShownDistance(), 1.0f);
    EXPECT_EQ(Text("nFrame"), QStringLiteral("1/3帧"));
    EXPECT_EQ(Child<QToolButton>("PlayPauseBtn")->toolTip(), QStringLiteral("播放"));
}

TEST_F(PlayerTest, OnlyAWinchMoveBeyondACentimetreRepaints)
{
    m_panel->show();
    int winchReplies = 0;
    // Counts the winch control's StateChanged signals, so the test can wait for replies after the
    // move.
    QObject::connect(&m_robotDoc->m_WinchCtrl, &CRobotCtrl::StateChanged, m_panel.get(), [&] { ++winchReplies; });
    LogCapture log;
    m_world.Place(2.0, 0, 0, 0);
    m_robotDoc->m_WinchCtrl.Start();
    // The panel logs each distance it takes up, so this line shows that the 2.0 position reached
    // the video settings.
    ASSERT_TRUE(TestTime::waitFor([&] { return log.contains(QStringLiteral("update distance: 2")); }, kWaitMs));
    EXPECT_FLOAT_EQ(m_doc->m_VideoParam.fDistance, 2.0f);

    PaintCounter paints(Child("SonarVideoView"));
    m_doc->m_VideoParam.bShowProbeStateInfo = false; // no blinking meanwhile
    m_panel->UpdateVideoParam(false);
    // Lets pending paints run before the counter is zeroed.
    QTest::qWait(0);
    paints.count = 0;
    const int before = log.messages().size();
    // An 8 mm move stays below the one-centimetre threshold.
    m_world.Place(2.008, 0, 0, 0);
    const int replies = winchReplies;
    // Several winch replies after the move show that the new position was reported, yet no
    // repaint, log line or distance change followed.
    ASSERT_TRUE(TestTime::waitFor([&] { return winchReplies > replies + 3; }, kWaitMs));
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(log.messages().mid(before).filter(QStringLiteral("update distance:")).size(), 0);
    EXPECT_FLOAT_EQ(m_doc->m_VideoParam.fDistance, 2.0f);
}

TEST_F(PlayerTest, TheAlarmTimerRunsButNothingFlashesWithProbeInfoOff)
{
    m_doc->m_VideoParam.bShowProbeStateInfo = false;
    m_panel->UpdateVideoParam(false);
    m_panel->show();
    QTest::qWait(0);
    PaintCounter paints(Child("SonarVideoView"));
    // Counts the ticks of the 200 ms alarm timer.
    QSignalSpy ticks(AlarmTimer(), &QTimer::timeout);
    ASSERT_TRUE(TestTime::waitFor([&] { return ticks.count() >= 3; }, kWaitMs));
    // Three alarm ticks pass without a single repaint of the view.
    EXPECT_EQ(paints.count, 0);

    // Switched on, the dials are drawn and then flash.
    m_doc->m_VideoParam.bShowProbeStateInfo = true;
    // With probe info switched on, the same timer now causes repeated repaints.
    m_panel->UpdateVideoParam(true);
    EXPECT_TRUE(TestTime::waitFor([&] { return paints.count >= 3; }, kWaitMs));
}

TEST_F(PlayerTest, ACapturedPictureIsAPngOfTheView)
{
    m_panel->resize(800, 600);
    m_panel->show();
    const QString chosen = m_folder.filePath(QStringLiteral("picture.png"));
    QString offered;
    // The chooser takes the place of the save dialog: it records the name offered to it and
    // returns the chosen path.
    m_panel->SetSaveNameChooser([&](const QString& defaultFile) {
        offered = defaultFile;
        return chosen;
    });
    Click("CatchPicBtn");
    EXPECT_EQ(offered, m_doc->GetCatchPicName());
    const QImage picture(chosen, "PNG");
    ASSERT_FALSE(picture.isNull());
    const QWidget* view = Child("SonarVideoView");
    // The picture is the view grabbed at device pixels, so its size is the view size times the
    // pixel ratio.
    EXPECT_EQ(picture.size(), view->size() * view->devicePixelRatioF());

    QFile::remove(chosen);
    // An empty name abandons the save, and no file is written.
    m_panel->SetSaveNameChooser([](const QString&) { return QString(); });
    Click("CatchPicBtn");
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(PlayerTest, ShowSwitchesTurnRedWhileOn)
{
    Click("bShowGridScal");
    EXPECT_TRUE(m_doc->m_VideoParam.bShowGridScal);
    // The switch turns red while on; the other switch's style sheet stays empty.
    EXPECT_EQ(Child("bShowGridScal")->styleSheet(), QStringLiteral("color: rgb(255,0,0);"));
    EXPECT_TRUE(Child("bShowMeasureRuler")->styleSheet().isEmpty());
    Click("bShowGridScal");
    EXPECT_FALSE(m_doc->m_VideoParam.bShowGridScal);
    // Switching it off again clears the style sheet.
    EXPECT_TRUE(Child("bShowGridScal")->styleSheet().isEmpty());
}

} // namespace
