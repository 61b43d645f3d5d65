/*
 * Runs the window's one-second update by hand and checks what each tick does to the document's
 * control block: the demister time limit, speed from distance, title hiding, the operation log,
 * the alarm, demonstration animation, lost links and closing. The Tick fixture builds with bDEBUG
 * off and stops the window's first QTimer child, so only Run's direct UpdateTime calls advance
 * time and tick counts are exact. StarvedTick leaves the timer running during a real recording. It
 * checks that each second still writes one track row and one subtitle line while the operator's
 * actions take event-loop time.
 */
#include "CountingKeepAwake.h"
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ScopedEnvironmentVariable.h"
#include "ServedCamera.h"
#include "TestTime.h"
#include "instruments/CJoystickCtrl.h"
#include "instruments/CameraTiltView.h"
#include "mainwindow/AlarmSound.h"
#include "model/OperationLog.h"
#include "video/CVideoView.h"
#include "widgets/QSwitchButton.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>

namespace {

// The window's one-second tick, run by hand with the timer held.
class Tick : public MainWindow
{
protected:
    Tick()
    {
        (*doc)->m_SysConfigParam.bDEBUG = false;
        Build();
        // Stopping the timer keeps the loop from adding ticks behind the test's count.
        window->findChild<QTimer*>()->stop();
    }
    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            window->UpdateTime();
    }
    ControlParam& Control() const { return (*doc)->m_ControlParam; }
    static QString OperationLogText()
    {
        QFile file(OperationLog::FilePath(QDateTime::currentDateTime()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// Ticks before the switch goes on do not count. With a use time of 60, the switch stays on through
// 60 ticks and goes off on the 61st, unchecking the switch as well.
TEST_F(Tick, TheDemisterGoesOffOnceItsUseTimeIsExceeded)
{
    Control().nDemistUseTime = 60;
    Run(5);
    Child<QSwitchButton>("bDemist")->setChecked(true);
    ASSERT_TRUE(Control().bDemist);
    Run(60);
    EXPECT_TRUE(Control().bDemist);
    Run(1);
    EXPECT_FALSE(Control().bDemist);
    EXPECT_FALSE(Child<QSwitchButton>("bDemist")->isChecked());
}

// The speed changes only every fourth tick. Distance 10 gives 10/4 = 2.5, then 12 gives (12-10)/4
// = 0.5, then 212 gives (212-12)/4 = 50, which is capped at 35.
TEST_F(Tick, TheSpeedIsAQuarterOfTheDistanceOfFourTicksAtMost35)
{
    Control().bCalcRunSpeedFromDistance = true;
    const struct
    {
        float distance;
        float speed;
    } steps[] = {{10.0f, 2.5f}, {12.0f, 0.5f}, {212.0f, 35.0f}};
    for (const auto& s : steps) {
        Control().fDistance = s.distance;
        Run(3);
        EXPECT_NE(Control().fRunningSpeed, s.speed) << s.distance;
        Run(1);
        EXPECT_FLOAT_EQ(Control().fRunningSpeed, s.speed) << s.distance;
    }
}

// With title_nShowMode 2, the titles stay through 11 ticks and the 12th hides them.
TEST_F(Tick, ATitleBlockShownOnlyAtTheStartGoesAtTheTwelfthTick)
{
    (*doc)->m_SysConfigParam.title_nShowMode = 2;
    Control().bTitlesVisible = true;
    Run(11);
    EXPECT_TRUE(Control().bTitlesVisible);
    Run(1);
    EXPECT_FALSE(Control().bTitlesVisible);
}

TEST_F(Tick, TheFirstStateLineGoesToTheOperationLogAtTheThirtiethTick)
{
    Control().nRunningState = 4;
    Run(29);
    // StateLogText gives the exact line the tick writes for this state.
    const QString line = CModelDoc::StateLogText(Control());
    EXPECT_FALSE(OperationLogText().contains(line));
    Run(1);
    EXPECT_TRUE(OperationLogText().contains(line));
}

TEST_F(Tick, TheAlarmChimesEveryTickWhileSwitchedOn)
{
    const auto* sound = window->findChild<AlarmSound*>();
    Control().strAlarmInfo = QStringLiteral("alarm");
    (*doc)->m_SysConfigParam.bShowAlarmSound = false;
    // While an alarm text is set, each tick plays once, but only with the sound setting on. Two
    // ticks give 2, and clearing the text stops further plays.
    Run(2);
    EXPECT_EQ(sound->PlayCount(), 0);
    (*doc)->m_SysConfigParam.bShowAlarmSound = true;
    Run(2);
    EXPECT_EQ(sound->PlayCount(), 2);
    Control().strAlarmInfo.clear();
    Run(1);
    EXPECT_EQ(sound->PlayCount(), 2);
}

TEST_F(Tick, DemonstrationModeAnimatesTheInstruments)
{
    (*doc)->m_SysConfigParam.bDEBUG = true;
    Control().fTiltL2R = 89;
    Control().nPanHeight = 245;
    Control().fCameraHTilt = 355;
    Control().fCameraVTilt = 0;
    Run(1);
    // One tick takes the left-right tilt from 89 to -90, the pan height from 245 to 0 and the
    // horizontal camera angle from 355 to 0. The vertical angle goes from 0 to 10.
    EXPECT_FLOAT_EQ(Control().fTiltL2R, -90);
    EXPECT_FLOAT_EQ(Control().fTiltF2B, -90);
    EXPECT_EQ(Control().nPanHeight, 0);
    EXPECT_FLOAT_EQ(Control().fCameraHTilt, 0);
    EXPECT_FLOAT_EQ(Control().fCameraVTilt, 10);
    EXPECT_FLOAT_EQ(Child<CameraTiltView>("CameraTilt_View")->Angle(), -90);
    // The cable counter follows the ticks: 10000 counts a tick, 25000 a metre.
    EXPECT_FLOAT_EQ(Control().fDistance, 0.4f);
    Run(1);
    EXPECT_FLOAT_EQ(Control().fDistance, 0.8f);
}

TEST_F(Tick, ALostRobotLinkStopsOnlyADrivingRobot)
{
    auto* drive = Child<QWidget>("frame_L")->findChild<CJoystickCtrl*>("JoystickView");
    {
        ModalAnswerer answerer(true);
        // While the robot is not driving, a lost link shows no tip.
        window->RobotConnectStateChanged();
        EXPECT_TRUE(answerer.tips.isEmpty());
    }
    // Driving starts through the joystick's notification, which must reach the document.
    drive->NotifyRunningState(1);
    ASSERT_EQ(Control().nRunningState, 1);
    ModalAnswerer answerer(true);
    // Now the lost link stops the document and the joystick, and shows exactly one tip.
    window->RobotConnectStateChanged();
    EXPECT_EQ(Control().nRunningState, 0);
    EXPECT_EQ(drive->GetRunningState(), 0);
    EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("与车体断开连接,停止行驶")});
}

TEST_F(Tick, ALostWinchLinkClearsThePressureAlarm)
{
    Control().bQiYaAlarm = true;
    window->WinchConnectStateChanged();
    EXPECT_FALSE(Control().bQiYaAlarm);
}

TEST_F(Tick, BothCamerasAreGivenTheOverriddenHost)
{
    // The variable is set before the second Build, so the new window gives both camera controllers
    // that host.
    ScopedEnvironmentVariable host("FERROVANE_DEVICE_HOST", QStringLiteral("127.0.0.1"));
    Build();
    EXPECT_EQ((*doc)->m_VideoCtrl_HIK.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ((*doc)->m_VideoCtrl.Address(), QStringLiteral("127.0.0.1"));
}

TEST_F(Tick, ClosingAsksAndOnlyAnAcceptedCloseIsLoggedAndStopsTheLinks)
{
    // While recording, closing shows only a tip, asks nothing and keeps recording.
    Control().bRecording = true;
    {
        ModalAnswerer no(false, true);
        window->on_CloseBtn_clicked();
        EXPECT_TRUE(no.boxes.isEmpty());
        EXPECT_EQ(no.tips, QStringList {QStringLiteral("请先停止录像,再退出!")});
    }
    EXPECT_TRUE(Control().bRecording);
    Control().bRecording = false;
    window->show();
    {
        ModalAnswerer no(false);
        // A refused confirmation logs nothing and leaves the window open.
        window->on_CloseBtn_clicked();
        EXPECT_EQ(no.boxes, QStringList {QStringLiteral("确定要退出程序吗?")});
    }
    EXPECT_FALSE(OperationLogText().contains(QStringLiteral("ExitAPP,")));
    EXPECT_TRUE(window->isVisible());

    QTcpServer silentSonar;
    // The sonar link needs a peer that accepts, so Start has a running link for the close to end.
    ASSERT_TRUE(silentSonar.listen(QHostAddress::LocalHost, 0));
    sonarDoc.m_SonarCtrl.SetLinkParam(sonarDoc.m_SonarCtrl.LinkType(), QStringLiteral("127.0.0.1"),
                                      silentSonar.serverPort());
    sonarDoc.m_SonarCtrl.Start();
    ModalAnswerer yes(true);
    window->on_CloseBtn_clicked();
    // An accepted close logs ExitAPP with the version and a blank line, hides the window and stops
    // the sonar, robot and game pad threads.
    EXPECT_TRUE(
        OperationLogText().contains(QStringLiteral("ExitAPP,") + (*doc)->GetVersion() + QStringLiteral("\n\n")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(sonarDoc.m_SonarCtrl.isFinished());
    EXPECT_FALSE((*doc)->m_RobotCtrl.isRunning());
    EXPECT_FALSE((*doc)->m_GamePad.isRunning());
}

// Uses the plain fixture, where bDEBUG stays set. Show mode 2 fills the primary screen and hides
// the side frame and title. Mode 0 restores the moved geometry and the bottom frame.
TEST_F(MainWindow, DemonstrationFullScreenAndBackRestoresTheWindow)
{
    FerrovaneMainDlg& w = Build();
    w.move(20, 30);
    const QRect normal = w.geometry();
    ControlParam& control = (*doc)->m_ControlParam;
    control.nMainVideoShowMode = 2;
    w.AuxVideoShowModeChanged();
    EXPECT_EQ(w.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(Shown("frame_L"));
    EXPECT_FALSE(Shown("widget_title"));
    control.nMainVideoShowMode = 0;
    w.AuxVideoShowModeChanged();
    EXPECT_EQ(w.geometry(), normal);
    EXPECT_TRUE(Shown("frame_B"));
}

// What the operator does once a second while the tick is counted.
struct StarvingWork
{
    // Also names the test through PrintTo and the name generator.
    const char* name;
    // The main camera plays; else no camera answers.
    bool cameraPlays;
    // Called once per operator second, on the window being measured.
    std::function<void(FerrovaneMainDlg&)> operate;
};

// GoogleTest calls this to print a parameter, so failures show its name and not its bytes.
void PrintTo(const StarvingWork& work, std::ostream* out)
{
    *out << work.name;
}

// A recording of the all-terrain robot, whose tick also reads the camera
// head, with the window's own timer running while the operator works the
// cameras.
class StarvedTick : public ServedCamera, public MainWindow, public ::testing::WithParamInterface<StarvingWork>
{
protected:
    // How long the rows are counted: a span, not a bound.
    static constexpr int kMeasuredMs = 10000;

    // ServedCamera comes first among the bases and is built first, so camera.Port() is ready when
    // MainWindow's constructor needs it.
    StarvedTick()
        : MainWindow(GetParam().cameraPlays ? camera.Port() : 0)
    {
        (*doc)->m_SysConfigParam.bDEBUG = false;
        (*doc)->m_SysConfigParam.nRobotType = 1;
        Build();
    }

    // The track and subtitle files of a recording without its video.
    void StartTrack()
    {
        CModelDoc& d = **doc;
        d.m_strVideoPathName = records.filePath(QStringLiteral("track.mp4"));
        ASSERT_TRUE(d.CreateHQVFile());
        ASSERT_TRUE(d.m_SubtitleFile.OpenFile(records.filePath(QStringLiteral("track.ssa-log"))));
        d.m_CurRobotState.nTimeIndex = 0;
        d.m_ControlParam.bRecording = true;
    }
    void StopTrack()
    {
        CModelDoc& d = **doc;
        // Recording is switched off before the files close, so no tick writes into a closed file.
        d.m_ControlParam.bRecording = false;
        d.m_FileHQV.CloseFile();
        d.m_SubtitleFile.CloseFile();
    }
    int TrackRows() const
    {
        return InspectionFixtures::Value(records.filePath(QStringLiteral("track.hqv")),
                                         QStringLiteral("SELECT COUNT(*) FROM RobotTrackLog"))
            .toInt();
    }
    // The file is split on CRLF and only Dialogue lines are kept. An unreadable file gives an
    // empty list.
    QStringList SubtitleLines() const
    {
        QFile file(records.filePath(QStringLiteral("track.ssa-log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")).filter(QStringLiteral("Dialogue:"));
    }
    bool CameraPlays() const
    {
        // Waits until the main camera has delivered data.
        return TestTime::waitFor([this] { return (*doc)->m_VideoCtrl_HIK.m_bDataArrived.load(); });
    }

    QTemporaryDir records;
};

TEST_P(StarvedTick, EverySecondOfTheRecordingKeepsItsTrackRowAndSubtitleLine)
{
    if (GetParam().cameraPlays) {
        ASSERT_TRUE(CameraPlays());
    }
    StartTrack();
    QElapsedTimer measured;
    measured.start();
    // qWait runs the event loop, so the window's own timer ticks during each one-second pause.
    while (measured.elapsed() < kMeasuredMs) {
        GetParam().operate(*window);
        // The operator's pace; the window's timer ticks meanwhile.
        QTest::qWait(1000);
    }
    // Whole seconds, truncated: 10.4 s counts as 10.
    const int seconds = int(measured.elapsed() / 1000);
    StopTrack();
    const int rows = TrackRows();
    const QStringList lines = SubtitleLines();
    RecordProperty("seconds", seconds);
    RecordProperty("trackRows", rows);
    // A tick or two may fall outside the measured seconds.
    EXPECT_GE(rows, seconds - 2);
    // Each tick that wrote a track row must also have written exactly one subtitle line.
    EXPECT_EQ(lines.size(), rows);
}

// One case plays with no answering camera, and the other restores the head of a camera that plays.
// The name generator gives each case its own name.
INSTANTIATE_TEST_SUITE_P(
    OperatorWork, StarvedTick,
    ::testing::Values(StarvingWork {"PlayWithSilentCameras", false,
                                    [](FerrovaneMainDlg& window) { window.on_PlayVideoBtn_clicked(); }},
                      StarvingWork {"RestoreThePlayingCameraHead", true,
                                    [](FerrovaneMainDlg& window) {
                                        // click() emits clicked, so the two clicks run the same
                                        // slots as the operator's.
                                        window.findChild<QPushButton*>(QStringLiteral("RestoreBtn"))->click();
                                        window.findChild<QPushButton*>(QStringLiteral("RestoreCustomBtn"))->click();
                                    }}),
    [](const ::testing::TestParamInfo<StarvingWork>& info) { return std::string(info.param.name); });

} // namespace
