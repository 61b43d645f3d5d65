/*
 * Drives the main window's device controls through its widgets, gamepad samples and keys, then
 * checks the command frames, stored control values, tips and picture files that result.
 * DeviceCommands joins a served camera with the window fixture. It reads the pipe robot's command
 * frame by offset and can swap the main camera's pan-tilt head for one that records each lens
 * command into a shared list. GamePadDriving feeds settable samples to the gamepad and calls the
 * window's handler itself after each poll, so each sample is handled once and in order.
 * KeyDrivingOverTheLink builds a real document against simulated robot and winch parts and watches
 * the running codes that reach the robot.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ScopedEnvironmentVariable.h"
#include "ServedCamera.h"
#include "SimCameraPart.h"
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "camera/SimulatedPtz.h"
#include "helpers/QFileManager.h"
#include "instruments/DebugLoginDlg.h"
#include "model/WireBytes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Upper bound for waits on camera playback and on link frames.
constexpr int kWaitMs = 10000;
// Value of every axis at rest; the stick zone edges tested below lie either side of it.
constexpr quint32 kCentre = 32767;
// Places in the pipe robot's command frame.
constexpr int kRunningByte = 6;
// Integer fields are four bytes from their offset, so the running code spans 6 to 9 and the speed
// 10 to 13; the lift and camera fields at 24 and 25 are single bytes.
constexpr int kSpeedByte = 10;
constexpr int kMainLedByte = 16;
constexpr int kAuxLedByte = 20;
constexpr int kLiftByte = 24;
constexpr int kCameraByte = 25;
// Lens codes of the main camera.
constexpr int kZoomIn = 11;
// Compared against the pairs NotingPtz records, each with its stop flag.
constexpr int kZoomOut = 12;
constexpr int kFocusNear = 13;
constexpr int kFocusFar = 14;

// Expected text of the tip shown when the snapshot folder does not exist, as collected by
// ModalAnswerer.
const QString kMissingFolderTip = QString::fromUtf8("当前截图保存路径不存在,请重设");
// Expected tip after a snapshot; two quick clicks still yield this tip only once.
const QString kCaughtTip = QString::fromUtf8("抓图成功");

// A sample with all six axes at kCentre and the hat centred, the state each driving case starts
// from.
JOYINFOEX Resting()
{
    JOYINFOEX info;
    info.dwXpos = info.dwYpos = info.dwZpos = info.dwRpos = info.dwUpos = info.dwVpos = kCentre;
    info.dwPOV = JOYINFOEX::kPovCentered;
    return info;
}

// A pan-tilt head that notes every command and otherwise behaves as the
// simulated one.
class NotingPtz : public CameraPtz
{
public:
    using Commands = std::vector<std::pair<int, bool>>;

    // The list is shared with the fixture, so the test can clear and read it while the camera owns
    // this head.
    explicit NotingPtz(std::shared_ptr<Commands> commands)
        : m_commands(std::move(commands))
    {
    }
    bool Control(int command, bool stop, int speed) override
    {
        // Recorded before forwarding, so a command is noted whatever the simulated head returns.
        m_commands->emplace_back(command, stop);
        return m_head.Control(command, stop, speed);
    }
    bool ReadPosition(QByteArray& record) override { return m_head.ReadPosition(record); }
    bool WritePosition(const QByteArray& record) override { return m_head.WritePosition(record); }

private:
    std::shared_ptr<Commands> m_commands;
    // Does the real work; the predicate handed to it always returns true.
    SimulatedPtz m_head {[] { return true; }};
};

class DeviceCommands : public ServedCamera, public MainWindow
{
protected:
    // ServedCamera is the first base, so the camera is constructed before MainWindow reads
    // camera.Port().
    DeviceCommands()
        : MainWindow(camera.Port())
    {
    }

    ControlParam& Control() const { return (*doc)->m_ControlParam; }
    // Each call takes the current frame, so a value read after a widget change shows whether the
    // frame was rebuilt.
    QByteArray Frame() const { return (*doc)->m_RobotCtrl.Frames().PipeRobot(); }
    // Reads a four-byte integer at the offset; callers mask with 0xFFFF where only the low 16 bits
    // are compared.
    int FrameInt(int offset) const { return WireBytes::Int32(Frame(), offset); }
    int FrameByte(int offset) const { return WireBytes::Byte(Frame(), offset); }
    QSlider* Slider(const char* name) const { return Child<QSlider>(name); }

    // The main camera plays and its commands are noted.
    bool CameraPlays()
    {
        VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
        // The noting head goes in before playback is awaited, so every later lens command is
        // recorded.
        camera.SetPtz(std::make_unique<NotingPtz>(lens));
        return TestTime::waitFor(
            [&] {
                QByteArray frame;
                int width = 0, height = 0;
                // Playback counts only once the arrival flag is set and LastFrame fills the
                // buffer; the width and height are discarded.
                return camera.m_bDataArrived && camera.LastFrame(frame, width, height);
            },
            kWaitMs);
    }

    // Shared with every NotingPtz the fixture installs; EachButton clears it before each sample.
    std::shared_ptr<NotingPtz::Commands> lens = std::make_shared<NotingPtz::Commands>();
    // Snapshot folder; tests check it stays empty when nothing should be written there.
    QTemporaryDir pictures;
};

TEST_F(DeviceCommands, LightSlidersSendElevenForTheLevelsThatDoNotGlow)
{
    Build();
    const struct
    {
        const char* slider;
        int offset;
    } lights[] = {{"nMainLed", kMainLedByte}, {"nAuxLed", kAuxLedByte}};
    for (const auto& light : lights) {
        // Each light sends 3 as 11, while 0 and 10 go through unchanged.
        for (const auto& [value, sent] : {std::pair {3, 11}, {0, 0}, {10, 10}}) {
            Slider(light.slider)->setValue(value);
            EXPECT_EQ(FrameInt(light.offset) & 0xFFFF, sent) << light.slider << " " << value;
        }
        // 5 differs from the stored 11, so the frame is rebuilt with 11; a
        // drive code stored without a rebuild shows that it was.
        Slider(light.slider)->setValue(3);
        // Setting the running state directly does not rebuild the frame; only the following slider
        // move does.
        Control().nRunningState = 1;
        Slider(light.slider)->setValue(5);
        EXPECT_EQ(FrameInt(light.offset) & 0xFFFF, 11) << light.slider;
        EXPECT_EQ(FrameInt(kRunningByte), 1) << light.slider;
        Control().nRunningState = 0;
    }
}

TEST_F(DeviceCommands, SpeedAndWinchSlidersStoreTheirLevels)
{
    Build();
    // 300 must appear in three places: the stored level, the frame and the label text "V:300".
    Slider("nSpeedLevel")->setValue(300);
    EXPECT_EQ(Control().nSpeedLevel, 300);
    EXPECT_EQ(FrameInt(kSpeedByte), 300);
    EXPECT_EQ(Child<QLabel>("nSpeedValue")->text(), QStringLiteral("V:300"));

    const QByteArray winchBefore = (*doc)->m_WinchCtrl.Frames().Winch();
    Slider("nWindUpSpeed")->setValue(150);
    EXPECT_EQ(Control().nWindUpSpeed, 150);
    // The winch frame is compared only after automatic wind-up is on and the slider has moved
    // again.
    Control().bAutoWindUp = true;
    Slider("nWindUpSpeed")->setValue(250);
    EXPECT_NE((*doc)->m_WinchCtrl.Frames().Winch(), winchBefore) << "the winch frame follows";
}

TEST_F(DeviceCommands, RestoreCodesStayInTheFrameUntilTheNextRebuild)
{
    Build();
    Child<QPushButton>("RestoreBtn")->click();
    // Restore writes 5 to the camera byte and 3 to the lift byte, yet the stored states stay 0, so
    // the codes live only in the frame.
    EXPECT_EQ(FrameByte(kCameraByte), 5);
    EXPECT_EQ(FrameByte(kLiftByte), 3);
    EXPECT_EQ(Control().nCameraMoveState, 0);
    EXPECT_EQ(Control().nPanUpDownState, 0);
    // A rebuild from any slider writes both bytes from the zero states, which clears the codes.
    Slider("nMainLed")->setValue(20);
    EXPECT_EQ(FrameByte(kCameraByte), 0);
    EXPECT_EQ(FrameByte(kLiftByte), 0);

    // The custom restore writes 6 to the camera byte, and the next rebuild clears it in the same
    // way.
    Child<QPushButton>("RestoreCustomBtn")->click();
    EXPECT_EQ(FrameByte(kCameraByte), 6);
    EXPECT_EQ(Control().nCameraMoveState, 0);
    Slider("nMainLed")->setValue(30);
    EXPECT_EQ(FrameByte(kCameraByte), 0);
}

TEST_F(DeviceCommands, AllTerrainRestoreAlsoTurnsTheCameraToPanOneTiltOne)
{
    (*doc)->m_SysConfigParam.nRobotType = 1;
    (*doc)->m_SysConfigParam.nResetAngleH = 120;
    (*doc)->m_SysConfigParam.nResetAngleV = 40;
    Build();
    // A playing camera is needed so the head can move and report its position.
    ASSERT_TRUE(CameraPlays());
    VideoCtrl_HIK& camera = (*doc)->m_VideoCtrl_HIK;
    int pan = 0, tilt = 0;

    // The compass shows where the head went once it got there.
    const auto compassShows = [this](float heading, float tilt) {
        // Waits until both compass fields equal the expected angles.
        return TestTime::waitFor([&] { return Control().fCameraHTilt == heading && Control().fCameraVTilt == tilt; });
    };
    Child<QPushButton>("RestoreCustomBtn")->click();
    // Custom restore turns the head to the configured 120 and 40, and the compass then reads 300
    // and 130.
    EXPECT_TRUE(compassShows(300, 130));
    ASSERT_TRUE(camera.GetPTZPos(pan, tilt));
    EXPECT_EQ(std::pair(pan, tilt), std::pair(120, 40));
    EXPECT_EQ(Control().nCameraMoveState, 0) << "the all-terrain robot's camera is the network camera";

    Child<QPushButton>("RestoreBtn")->click();
    // Plain restore turns the head to 1 and 1, which the compass shows as 181 and 90.
    EXPECT_TRUE(compassShows(181, 90));
    ASSERT_TRUE(camera.GetPTZPos(pan, tilt));
    EXPECT_EQ(std::pair(pan, tilt), std::pair(1, 1));
}

TEST_F(DeviceCommands, AMissingSnapshotFolderIsToldAndNothingIsWritten)
{
    Build();
    const QString missing = pictures.filePath(QStringLiteral("missing"));
    Control().bRecording = false;
    (*doc)->m_SysConfigParam.strCatchPicPath = missing;
    // Normal and demonstration modes must both give the missing-folder tip, and neither may create
    // the folder.
    for (const bool demonstration : {false, true}) {
        (*doc)->m_SysConfigParam.bDEBUG = demonstration;
        // Made afresh on each pass, so each click's tips are checked on their own.
        ModalAnswerer answerer(true);
        Child<QPushButton>("CatchPicBtn")->click();
        EXPECT_EQ(answerer.tips, QStringList {kMissingFolderTip}) << demonstration;
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QDir(pictures.path()).isEmpty());
}

TEST_F(DeviceCommands, DemonstrationSnapshotGoesToTheCacheTempFolder)
{
    Build();
    ASSERT_TRUE(CameraPlays());
    (*doc)->m_SysConfigParam.strCatchPicPath = pictures.path();
    const QString temp = QFileManager::getInstance()->GetTempPath();
    ASSERT_TRUE(QDir().mkpath(temp));
    // The demonstration picture is expected under the cache temp folder with this fixed name, not
    // in the configured folder; removing it first stops a stale file from passing the test.
    const QString demo = temp + QStringLiteral("/TEST-Pic1.png");
    QFile::remove(demo);

    ModalAnswerer answerer(true);
    Child<QPushButton>("CatchPicBtn")->click();
    EXPECT_EQ(answerer.tips, QStringList {kCaughtTip});
    EXPECT_TRUE(QFile::exists(demo));
    EXPECT_TRUE(QDir(pictures.path()).isEmpty());
}

TEST_F(DeviceCommands, SnapshotsWithinOneSecondAreKeptApart)
{
    Build();
    ASSERT_TRUE(CameraPlays());
    SysConfigParam& sys = (*doc)->m_SysConfigParam;
    sys.bDEBUG = false;
    sys.strCatchPicPath = pictures.path();
    (*doc)->SetClock([] { return QDateTime(QDate(2021, 3, 15), QTime(9, 30, 5)); });
    const struct
    {
        int type;
        QStringList names;
    } cases[] = {
        {1, {"20210315-093005-2-FerrovanePic.jpg", "20210315-093005-FerrovanePic.jpg"}},
        {0, {"20210315-093005-2-FerrovanePic.png", "20210315-093005-FerrovanePic.png"}},
    };
    for (const auto& c : cases) {
        // Type 1 writes .jpg and type 0 writes .png, as the expected names show.
        sys.CatchPicType = c.type;
        ModalAnswerer answerer(true);
        Child<QPushButton>("CatchPicBtn")->click();
        Child<QPushButton>("CatchPicBtn")->click();
        EXPECT_EQ(answerer.tips, QStringList {kCaughtTip});
        // Filtering by this case's extension keeps the other case's files out; sorted by name,
        // "-2-" comes first because '2' sorts before 'F'.
        const QStringList written =
            QDir(pictures.path()).entryList({"*." + c.names.first().section('.', -1)}, QDir::Files, QDir::Name);
        EXPECT_EQ(written, c.names) << c.type;
    }
    (*doc)->SetClock({});
}

// Samples handed to the window one at a time, as the poller hands them over.
class GamePadDriving : public DeviceCommands
{
protected:
    // While unplugged the source reports failure; otherwise it copies the current sample, so a
    // test controls both connection and input.
    GamePadDriving()
    {
        (*doc)->m_GamePad.SetSource([this](JOYINFOEX& info) {
            if (!plugged)
                return false;
            info = sample;
            return true;
        });
    }

    FerrovaneMainDlg& BuildHandled()
    {
        FerrovaneMainDlg& w = Build();
        // With this connection gone, Handle's explicit call is the only one, so each sample is
        // handled exactly once.
        QObject::disconnect(&(*doc)->m_GamePad, &CGamePad::StateChanged, &w, &FerrovaneMainDlg::GamePadStateChanged);
        return w;
    }

    void Handle(const JOYINFOEX& next)
    {
        // The poll comes first, so the gamepad holds the new sample when the window reads its
        // state.
        sample = next;
        (*doc)->m_GamePad.PollOnce();
        window->GamePadStateChanged();
    }

    JOYINFOEX Buttons(std::initializer_list<int> held) const
    {
        JOYINFOEX s = Resting();
        // Buttons count from 1, so button n sets bit n-1; {5, 6} sets 0x30.
        for (int button : held)
            s.dwButtons |= 1u << (button - 1);
        return s;
    }

    bool plugged = true;
    JOYINFOEX sample = Resting();
};

TEST_F(GamePadDriving, SticksAtTheEdgesOfTheirZones)
{
    BuildHandled();
    const struct
    {
        quint32 x, y;
        int running;
    } cases[] = {
        {5000, kCentre, 3},  {60000, kCentre, 4}, {kCentre, 5000, 1},  {kCentre, 60000, 2},
        {11999, kCentre, 3}, {12000, kCentre, 0}, {53535, kCentre, 0}, {53536, kCentre, 4},
        {kCentre, 11999, 1}, {kCentre, 12000, 0}, {kCentre, 53535, 0}, {kCentre, 53536, 2},
    };
    // X below the centre drives 3 and above it 4; Y below drives 1 and above it 2. 11999 and 53536
    // are the outermost values tested inside the drive zones, 12000 and 53535 the first inside the
    // dead zone.
    for (const auto& c : cases) {
        JOYINFOEX s = Resting();
        s.dwXpos = c.x;
        s.dwYpos = c.y;
        Handle(s);
        EXPECT_EQ(Control().nRunningState, c.running) << c.x << "," << c.y;
        EXPECT_EQ(FrameInt(kRunningByte), c.running) << c.x << "," << c.y;
    }
}

TEST_F(GamePadDriving, EachButton)
{
    BuildHandled();
    ASSERT_TRUE(CameraPlays());
    (*doc)->m_SysConfigParam.strCatchPicPath = pictures.filePath(QStringLiteral("missing"));
    // With no zoom or focus button held, all four lens actions are sent as stops, in this order.
    const std::vector<std::pair<int, bool>> lensStop = {
        {kZoomOut, true}, {kZoomIn, true}, {kFocusNear, true}, {kFocusFar, true}};
    const struct
    {
        int button;
        std::vector<std::pair<int, bool>> lens;
        int mainLed;
        int cameraByte;
        int liftByte;
        bool tip;
        bool fullScreenStep;
    } cases[] = {
        {0, lensStop, 50, 0, 0, false, false},
        {1, {{kZoomOut, false}}, 50, 0, 0, false, false},
        {2, {{kFocusNear, false}}, 50, 0, 0, false, false},
        {3, {{kFocusFar, false}}, 50, 0, 0, false, false},
        {4, {{kZoomIn, false}}, 50, 0, 0, false, false},
        {5, lensStop, 40, 0, 0, false, false},
        {6, lensStop, 60, 0, 0, false, false},
        {7, lensStop, 50, 0, 3, false, false},
        {8, lensStop, 50, 0, 0, false, true},
        {9, lensStop, 50, 0, 0, true, false},
        {10, lensStop, 50, 5, 0, false, false},
    };
    for (const auto& c : cases) {
        // The light is reset to 50 and the frame rebuilt, so each case starts from the same frame.
        Slider("nMainLed")->setValue(50);
        (*doc)->RobotIOCtrlChanged();
        const int showMode = Control().nMainVideoShowMode;
        lens->clear();
        ModalAnswerer answerer(true);
        // Button 0 stands for a sample with no button held.
        Handle(c.button == 0 ? Resting() : Buttons({c.button}));
        EXPECT_EQ(*lens, c.lens) << "button " << c.button;
        EXPECT_EQ(Control().nMainLed, c.mainLed) << "button " << c.button;
        EXPECT_EQ(Slider("nMainLed")->value(), c.mainLed) << "button " << c.button;
        EXPECT_EQ(FrameByte(kCameraByte), c.cameraByte) << "button " << c.button;
        EXPECT_EQ(FrameByte(kLiftByte), c.liftByte) << "button " << c.button;
        EXPECT_EQ(Control().nCameraMoveState, 0) << "button " << c.button;
        EXPECT_EQ(Control().nPanUpDownState, 0) << "button " << c.button;
        // Button 9 takes a snapshot, which meets the missing folder set above and raises its tip.
        EXPECT_EQ(answerer.tips, c.tip ? QStringList {kMissingFolderTip} : QStringList()) << "button " << c.button;
        // Only button 8 changes the main video show mode.
        EXPECT_EQ(Control().nMainVideoShowMode != showMode, c.fullScreenStep) << "button " << c.button;
    }
}

TEST_F(GamePadDriving, MainLightSteps)
{
    BuildHandled();
    const struct
    {
        int stored;
        std::initializer_list<int> buttons;
        int level;
    } cases[] = {
        {50, {5, 6}, 40}, {15, {5}, 11}, {11, {5}, 11}, {0, {6}, 10}, {135, {6}, 140},
    };
    // Button 5 lowers the light by 10 and button 6 raises it by 10; with both held 50 goes to 40.
    // Lowering stops at 11 (15 and 11 both give 11), and raising goes from 0 to 10 and from 135 to
    // 140.
    for (const auto& c : cases) {
        Control().nMainLed = c.stored;
        Handle(Buttons(c.buttons));
        EXPECT_EQ(Control().nMainLed, c.level) << c.stored;
        EXPECT_EQ(FrameInt(kMainLedByte), c.level) << c.stored;
    }
}

TEST_F(GamePadDriving, HatLeftRestoresAndHatRightSwitchesTheAuxiliaryLight)
{
    BuildHandled();
    JOYINFOEX s = Resting();
    // The hat at 27000 does the custom restore, writing 6 to the camera byte.
    s.dwPOV = 27000;
    Handle(s);
    EXPECT_EQ(FrameByte(kCameraByte), 6);

    s.dwPOV = 9000;
    // The hat at 9000 switches the auxiliary light: stored 19 and 0 go to 98, while 20 and 98 go
    // to 0.
    for (const auto& [stored, level] : {std::pair {19, 98}, {20, 0}, {0, 98}, {98, 0}}) {
        Control().nAuxLed = stored;
        Handle(s);
        EXPECT_EQ(Control().nAuxLed, level) << stored;
        EXPECT_EQ(FrameInt(kAuxLedByte) & 0xFFFF, level) << stored;
    }
    EXPECT_EQ(Slider("nAuxLed")->value(), 0) << "the slider stays where it was";
}

TEST_F(GamePadDriving, SpeedAxisStepsEveryPollToTheEnds)
{
    // Set before building, so the window starts with a maximum of 25.
    Control().nSpeedMax = 25;
    BuildHandled();
    JOYINFOEX s = Resting();
    const struct
    {
        quint32 z;
        std::vector<int> levels;
    } holds[] = {
        {19999, {10, 20, 25, 25}},
        {20000, {25}},
        {45408, {25}},
        {45409, {15, 5, 0, 0}},
    };
    // Below 20000 each poll adds 10 up to the maximum (10, 20, 25, 25). From 20000 to 45408 the
    // level holds, and from 45409 each poll takes 10 off down to 0.
    for (const auto& hold : holds) {
        s.dwZpos = hold.z;
        for (int level : hold.levels) {
            Handle(s);
            EXPECT_EQ(Control().nSpeedLevel, level) << hold.z;
            EXPECT_EQ(FrameInt(kSpeedByte), level) << hold.z;
            EXPECT_EQ(Slider("nSpeedLevel")->value(), level) << hold.z;
            EXPECT_EQ(Child<QLabel>("nSpeedValue")->text(), QStringLiteral("V:%1").arg(level)) << hold.z;
        }
    }
}

TEST_F(GamePadDriving, NothingWhileNoGamepadIsConnected)
{
    BuildHandled();
    ASSERT_TRUE(CameraPlays());
    // With the source failing, none of these inputs (buttons 6 and 10, the stick fully left, the
    // speed axis at 0, the hat right) may touch the frame, lights, speed or lens.
    plugged = false;
    Control().nAuxLed = 0;
    JOYINFOEX s = Buttons({6, 10});
    s.dwXpos = 0;
    s.dwZpos = 0;
    s.dwPOV = 9000;
    const QByteArray before = Frame();
    Handle(s);
    ASSERT_FALSE((*doc)->m_GamePad.IsConnected());
    EXPECT_EQ(Frame(), before);
    EXPECT_EQ(Control().nMainLed, 0);
    EXPECT_EQ(Control().nAuxLed, 0);
    EXPECT_EQ(Control().nSpeedLevel, 0);
    EXPECT_TRUE(lens->empty());
}

// Notes and refuses every maintenance login that opens while it lives.
class LoginRefuser
{
public:
    LoginRefuser()
    {
        // Polls every 10 ms from the event loop, so it finds a modal login opened inside a key
        // handler and rejects it, which lets that handler return.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* login = qobject_cast<DebugLoginDlg*>(widget); login && login->isVisible()) {
                    ++logins;
                    login->reject();
                }
            }
        });
        m_timer.start(10);
    }
    int logins = 0;

private:
    QTimer m_timer;
};

TEST_F(DeviceCommands, CtrlThenCOpensTheMaintenanceLogin)
{
    FerrovaneMainDlg& w = Build();
    const auto key = [&](QEvent::Type type, Qt::Key k) {
        // Keys carry no modifiers, so the window must track Ctrl from its own press and release
        // events.
        QKeyEvent event(type, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &event);
    };
    const struct
    {
        const char* name;
        std::vector<std::pair<QEvent::Type, Qt::Key>> keys;
        int logins;
    } cases[] = {
        {"CtrlThenC", {{QEvent::KeyPress, Qt::Key_Control}, {QEvent::KeyPress, Qt::Key_C}}, 1},
        {"CAlone", {{QEvent::KeyPress, Qt::Key_C}}, 0},
        {"CtrlReleasedBetween",
         {{QEvent::KeyPress, Qt::Key_Control}, {QEvent::KeyRelease, Qt::Key_Control}, {QEvent::KeyPress, Qt::Key_C}},
         0},
        {"LatchUsedOnce",
         {{QEvent::KeyPress, Qt::Key_Control}, {QEvent::KeyPress, Qt::Key_C}, {QEvent::KeyPress, Qt::Key_C}},
         1},
    };
    for (const auto& c : cases) {
        LoginRefuser refuser;
        for (const auto& [type, k] : c.keys)
            key(type, k);
        // Releasing Ctrl after each case keeps one case's latch from reaching the next.
        key(QEvent::KeyRelease, Qt::Key_Control);
        EXPECT_EQ(refuser.logins, c.logins) << c.name;
    }
}

TEST_F(DeviceCommands, TheSonarButtonOpensTheSameWindowEachTime)
{
    Build();
    QVector<QWidget*> shown;
    QTimer closer;
    // Rejecting from the timer lets each click's modal window return; the test then expects both
    // recorded pointers to be equal, the same window object each time.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* sonar = qobject_cast<SonarModulMainDlg*>(widget); sonar && sonar->isVisible()) {
                shown << sonar;
                sonar->reject();
            }
    });
    closer.start(10);
    Child<QPushButton>("SonarBtn")->click();
    Child<QPushButton>("SonarBtn")->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), shown.at(1));
}

// The window driving the simulated robot over its link.
class KeyDrivingOverTheLink : public ::testing::Test
{
protected:
    KeyDrivingOverTheLink()
    {
        // Port 0 lets each part take a free port, read back through Port().
        EXPECT_TRUE(robot.Listen(0));
        EXPECT_TRUE(winch.Listen(0));
        QObject::connect(&robot, &SimDevicePart::FrameReceived, [this](const QByteArray& frame) {
            // Only frames of the pipe robot's length carry a running code; others are ignored.
            if (frame.size() == CommandFrames::kPipeRobotLength)
                runningCodes.push_back(WireBytes::Int32(frame, kRunningByte));
        });
    }

    // True once the robot's latest frame carries `code`.
    bool Arrives(int code)
    {
        // Checks the latest code only, so a code seen earlier and then replaced does not count.
        return TestTime::waitFor([&] { return !runningCodes.empty() && runningCodes.back() == code; }, kWaitMs);
    }

    QTemporaryDir home;
    // Sets KVT_HOME to the temporary folder while the fixture lives.
    ScopedEnvironmentVariable homeScope {"KVT_HOME", home.path()};
    SimWorld world;
    SimRobotPart robot {world, nullptr};
    SimWinchPart winch {world, nullptr};
    std::vector<int> runningCodes;
};

TEST_F(KeyDrivingOverTheLink, AKeyPressReachesTheRobotAndItsReleaseStopsIt)
{
    CModelDoc doc({QStringLiteral("127.0.0.1"), robot.Port(), QStringLiteral("127.0.0.1"), winch.Port()});
    CSonarModelDoc sonar {SonarEndpoints()};
    FerrovaneMainDlg w;
    // Before any key, the frames carry running code 0.
    ASSERT_TRUE(Arrives(0));

    QTest::keyPress(&w, Qt::Key_W);
    ASSERT_TRUE(Arrives(1));
    const size_t pressed = runningCodes.size();
    // Waits for at least three more frames while W is held; none of them may carry 0.
    EXPECT_TRUE(TestTime::waitFor([&] { return runningCodes.size() >= pressed + 3; }, kWaitMs));
    EXPECT_EQ(std::count(runningCodes.begin() + pressed, runningCodes.end(), 0), 0) << "the robot keeps driving";

    QTest::keyRelease(&w, Qt::Key_W);
    EXPECT_TRUE(Arrives(0));
    doc.StopAPP();
}

} // namespace
