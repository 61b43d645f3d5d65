/*
 * Tests CModelDoc, the single document that holds settings, starts and stops the robot and winch
 * links, turns device replies into ControlParam, raises alarms, rebuilds command frames and writes
 * the operation log. The fixture gives each test a temporary KVT_HOME and a device host on this
 * machine. It starts simulated robot and winch parts on free ports and fixes the operation log's
 * clock. Most tests use QuietDoc, hand reply bytes to a link with TakeRead, call UpdateRobotState
 * or UpdateWinchState, and then check ControlParam fields or bytes of the rebuilt frames.
 */
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "TestReplies.h"
#include "TestTime.h"
#include "model/CModelDoc.h"
#include "model/OperationLog.h"
#include "system/AppPaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The settings file that the start-routine test copies into the program folder.
const QString kFixture = QStringLiteral(KVT_FIXTURES_DIR "/ferrovane/FERROPOD_CONFIG.INI");
// Serves both as the log clock and to locate the log file in LogLines.
const QDateTime kNow(QDate(2021, 3, 15), QTime(9, 30));

// Every document gets a temporary program folder, devices on this machine
// only (simulated on ephemeral ports, so that a simulator on the fixed ports
// never answers) and a fixed clock for the operation log.
class ModelDocTest : public ::testing::Test
{
protected:
    ModelDocTest()
    {
        // Port 0 lets the simulators take free ports, which Simulated reports back.
        EXPECT_TRUE(robot.Listen(0));
        EXPECT_TRUE(winch.Listen(0));
        OperationLog::SetClock([] { return kNow; });
    }
    ~ModelDocTest() override
    {
        // The document is destroyed before the clock is reset. The simulators and environment
        // scopes are members, so they go only after this body.
        doc.reset();
        OperationLog::SetClock({});
    }

    DeviceEndpoints Simulated() const
    {
        return {QStringLiteral("127.0.0.1"), robot.Port(), QStringLiteral("127.0.0.1"), winch.Port()};
    }

    // A document whose links have no address and are stopped, so that only
    // the replies a test hands in reach it.
    CModelDoc& QuietDoc()
    {
        // The earlier document must be gone before the new one is constructed, because a second
        // live document is refused.
        doc.reset(); // one document at a time
        doc.reset(new CModelDoc(DeviceEndpoints()));
        doc->StopAPP();
        return *doc;
    }

    QStringList LogLines() const
    {
        QFile file(OperationLog::FilePath(kNow));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty piece after the last newline.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    void PipeReply(const TestReplies::Pipe& values)
    {
        // An ASSERT in this helper ends only the helper, not the calling test. After TakeRead puts
        // the bytes on the link's read side, UpdateRobotState decodes them.
        ASSERT_TRUE(doc->m_RobotCtrl.TakeRead(TestReplies::PipeBytes(values)));
        doc->UpdateRobotState();
    }

    ScopedProgramProfile profile {ProgramProfile::Acquisition};
    SimWorld world;
    SimRobotPart robot {world, nullptr};
    SimWinchPart winch {world, nullptr};
    std::unique_ptr<CModelDoc> doc;

private:
    QTemporaryDir m_home;
    // m_home is declared first, so its path exists when this scope sets KVT_HOME. Both variables
    // are restored on destruction.
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
    ScopedEnvironmentVariable m_hostScope {"FERROVANE_DEVICE_HOST", "127.0.0.1"};
};

TEST_F(ModelDocTest, StartRoutineRunsTwiceAroundTheSettings)
{
    ASSERT_TRUE(QFile::copy(kFixture, AppPaths::programDir() + "/FERROPOD_CONFIG.INI"));
    // With the settings file in place, the constructor runs the start routine with the simulated
    // endpoints.
    doc.reset(new CModelDoc(Simulated()));
    EXPECT_EQ(CModelDoc::Instance(), doc.get());
    EXPECT_EQ(doc->m_RobotCtrl.Mode(), kPipeRobotLink);
    EXPECT_EQ(doc->m_RobotCtrl.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(doc->m_RobotCtrl.Port(), robot.Port());
    EXPECT_EQ(doc->m_WinchCtrl.Mode(), kWinchLink);
    EXPECT_EQ(doc->m_WinchCtrl.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(doc->m_WinchCtrl.Port(), winch.Port());
    EXPECT_EQ(doc->m_RobotCtrl.State(), CRobotCtrl::kRunning);
    EXPECT_EQ(doc->m_WinchCtrl.State(), CRobotCtrl::kRunning);
    EXPECT_EQ(doc->m_ProjectParam.strTester, QStringLiteral("Tester"));
    EXPECT_EQ(doc->m_ProjectParam.strTestUnit, QStringLiteral("Kestrova"));
    EXPECT_EQ(doc->m_ProjectParam.strTestDevice, QStringLiteral("KVT-Ferrovane"));
    EXPECT_EQ(doc->m_ProjectParam.strTestSite, QStringLiteral("Tarvick"));
    EXPECT_EQ(doc->m_ProjectParam.strProjectName, QStringLiteral("Project-1"));
    EXPECT_TRUE(doc->m_ProjectParam.strTestDate.isEmpty());

    // Loads the copied fixture over the values the start routine read.
    ASSERT_TRUE(doc->OpenINIFile());
    EXPECT_EQ(doc->m_strVideoPathName, QString::fromUtf8("/数据/录像/"));
    EXPECT_EQ(doc->m_ProjectParam.strTester, QString::fromUtf8("张三"));
    doc->m_strSavePath = QStringLiteral("/somewhere");
    // Running the start routine again clears the save path.
    doc->StartAPP();
    // The all-terrain edition of the file switches the running link.
    EXPECT_EQ(doc->m_RobotCtrl.Mode(), kAllTerrainLink);
    EXPECT_EQ(doc->m_RobotCtrl.State(), CRobotCtrl::kRunning);
    EXPECT_TRUE(doc->m_strSavePath.isEmpty());
    // The firmware digits are those of whatever replied so far.
    const QStringList lines = LogLines();
    // One line per start routine. The first carries two space-separated firmware numbers, as from
    // the pipe-robot link. The second carries three dash-separated ones, in the all-terrain format
    // checked for GetVersion below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(
        QRegularExpression("^2021-03-15 09:30:00,StartAPP,V1\\.0\\.31112 \\d+ \\d+$").match(lines[0]).hasMatch())
        << qPrintable(lines[0]);
    EXPECT_TRUE(
        QRegularExpression("^2021-03-15 09:30:00,StartAPP,V1\\.0\\.31112 \\d+-\\d+-\\d+$").match(lines[1]).hasMatch())
        << qPrintable(lines[1]);

    doc->StopAPP();
    EXPECT_EQ(doc->m_RobotCtrl.State(), CRobotCtrl::kStopped);
    EXPECT_EQ(doc->m_WinchCtrl.State(), CRobotCtrl::kStopped);
}

// Only the addresses are compared: nothing here connects to a fixed port.
TEST_F(ModelDocTest, EveryFixedDeviceAddressStaysOnThisMachine)
{
    // A default-constructed link uses port 9125.
    const CRobotCtrl fresh;
    EXPECT_EQ(fresh.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(fresh.Port(), 9125);
    const DeviceEndpoints fixed = DeviceEndpoints::Fixed();
    EXPECT_EQ(fixed.robotHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(fixed.robotPort, 2020);
    EXPECT_EQ(fixed.winchHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(fixed.winchPort, 2000);
}

TEST_F(ModelDocTest, SecondDocumentIsRefused)
{
    const CModelDoc& first = QuietDoc();
    // EXPECT_DEATH runs the block in a child process whose output must contain "second document";
    // the parent's instance is untouched.
    EXPECT_DEATH({ CModelDoc second {DeviceEndpoints()}; }, "second document");
    EXPECT_EQ(CModelDoc::Instance(), &first);
}

TEST_F(ModelDocTest, DemonstrationModeStartsNoLink)
{
    CModelDoc& d = QuietDoc();
    d.m_SysConfigParam.bDEBUG = true;
    d.StartAPP();
    EXPECT_EQ(d.m_RobotCtrl.State(), CRobotCtrl::kStopped);
    EXPECT_EQ(d.m_WinchCtrl.State(), CRobotCtrl::kStopped);
}

TEST_F(ModelDocTest, SettingsSavedByTheDocumentLoadBack)
{
    CModelDoc& d = QuietDoc();
    d.m_ProjectParam.strTestSite = QString::fromUtf8("汉口");
    d.m_SysConfigParam.fSetStartDistance = 3.5f;
    d.m_ControlParam.nWinchSpeedMax = 1200;
    // Saved under the temporary KVT_HOME, then loaded back by a fresh document.
    ASSERT_TRUE(d.SaveINIFile());
    EXPECT_TRUE(QFile::exists(AppPaths::programDir() + "/FERROPOD_CONFIG.INI"));

    CModelDoc& again = QuietDoc();
    ASSERT_TRUE(again.OpenINIFile());
    EXPECT_EQ(again.m_ProjectParam.strTestSite, QString::fromUtf8("汉口"));
    EXPECT_EQ(again.m_SysConfigParam.fSetStartDistance, 3.5f);
    EXPECT_EQ(again.m_ControlParam.nWinchSpeedMax, 1200);
}

TEST_F(ModelDocTest, MissingSettingsKeepDefaults)
{
    CModelDoc& d = QuietDoc();
    LogCapture log;
    EXPECT_FALSE(d.OpenINIFile());
    EXPECT_TRUE(log.contains(QStringLiteral("open ini failed")));
    EXPECT_TRUE(d.m_strVideoPathName.isEmpty());
    // 950 is the default top speed, which a failed load leaves in place.
    EXPECT_EQ(d.m_ControlParam.nSpeedMax, 950);
}

TEST_F(ModelDocTest, PipeRobotReplyIsTakenIntoTheControlState)
{
    CModelDoc& d = QuietDoc();
    d.m_SysConfigParam.fSlopCrrection = 0.5f;
    PipeReply(TestReplies::Pipe());
    const ControlParam& c = d.m_ControlParam;
    EXPECT_FLOAT_EQ(c.fTiltF2B, 1.5f);
    EXPECT_FLOAT_EQ(c.fGrade, 1.5f);
    EXPECT_FLOAT_EQ(c.fTiltL2R, 11);
    EXPECT_EQ(c.nPanHeight, 300);
    // A raw value of 130000 shows as 1.3 bar, so the gauge reading is raw divided by 100000.
    EXPECT_FLOAT_EQ(c.fOrgQiYa1, 130000);
    EXPECT_FLOAT_EQ(c.fQiYa1, 1.3f);
    EXPECT_FLOAT_EQ(c.fOrgQiYa2, 120000);
    EXPECT_FLOAT_EQ(c.fQiYa2, 1.2f);
    EXPECT_EQ(c.nTLYyaw, 90);
    EXPECT_FLOAT_EQ(c.fCameraVTilt, 95);
    EXPECT_FLOAT_EQ(c.fCameraHTilt, -20);
    EXPECT_EQ(c.nLPhead, 123);
    // The version is a fixed prefix followed by two numbers from the reply.
    EXPECT_EQ(d.GetVersion(), QStringLiteral("V1.0.31112 123 456"));

    // The selector sends the other pressure to the third gauge; pressures
    // below one bar show as one bar.
    TestReplies::Pipe third;
    // Selector 1 sends otherPressure to the third gauge, where 0.9 bar is raised to 1. The second
    // gauge keeps 120000 from the previous reply, and a first pressure of 0.5 bar shows as 1.
    third.selector = 1;
    third.otherPressure = 90000;
    third.firstPressure = 50000;
    PipeReply(third);
    EXPECT_FLOAT_EQ(c.fOrgQiYa3, 90000);
    EXPECT_FLOAT_EQ(c.fQiYa3, 1);
    EXPECT_FLOAT_EQ(c.fOrgQiYa2, 120000);
    EXPECT_FLOAT_EQ(c.fQiYa1, 1);
}

TEST_F(ModelDocTest, AllTerrainReplyIsTakenIntoTheControlState)
{
    CModelDoc& d = QuietDoc();
    // Robot type 1 together with the all-terrain link selects the all-terrain decoding.
    d.m_SysConfigParam.nRobotType = 1;
    d.m_RobotCtrl.SetLinkParam(kAllTerrainLink, QString(), 0);
    d.m_ControlParam.nPanHeight = 222;
    ASSERT_TRUE(d.m_RobotCtrl.TakeRead(TestReplies::AllTerrainBytes(350, 42.7f)));
    d.UpdateRobotState();
    const ControlParam& c = d.m_ControlParam;
    EXPECT_FLOAT_EQ(c.fTiltF2B, -10);
    EXPECT_FLOAT_EQ(c.fGrade, -10);
    EXPECT_FLOAT_EQ(c.fTiltL2R, 2.5f);
    EXPECT_EQ(c.nLaserLightLen, 1234);
    EXPECT_EQ(c.nLPhead, 123);
    EXPECT_EQ(c.nBatteryLevel, 42);
    EXPECT_FLOAT_EQ(c.fQiYa1, 1.01325f);
    EXPECT_FLOAT_EQ(c.fQiYa2, 1);
    EXPECT_EQ(c.nPanHeight, 222); // the all-terrain robot has no lift
    EXPECT_EQ(d.GetVersion(), QStringLiteral("V1.0.31112 9-8-7"));
}

TEST_F(ModelDocTest, BurnInRuleDrivesLiftAndCamera)
{
    CModelDoc& d = QuietDoc();
    ControlParam& c = d.m_ControlParam;
    // State carries over between steps: one document runs all of them.
    c.bAutoPanUpDown = true;
    const struct
    {
        const char* what;
        int height, tilt;
        bool autoV, autoH;
        int lift, camera;
    } steps[] = {
        {"low lift goes up, level camera tilts up", 150, 90, false, false, 1, 1},
        {"high lift goes down", 450, 90, false, false, 2, 1},
        {"between the limits the lift keeps going", 300, 90, false, false, 2, 1},
        {"down to the lower limit goes up", 170, 90, false, false, 1, 1},
        {"camera at its lower limit tilts up", 300, 10, true, false, 1, 1},
        {"camera at its upper limit tilts down", 300, 170, true, false, 1, 2},
        {"camera between its limits keeps going", 300, 90, true, false, 1, 2},
        {"sideways only turns one way", 300, 90, false, true, 1, 4},
    };
    for (const auto& s : steps) {
        // As the burn-in dialog does: switch, then rebuild.
        c.bAutoCameraV = s.autoV;
        c.bAutoCameraH = s.autoH;
        d.RobotIOCtrlChanged();
        TestReplies::Pipe values;
        values.lift = s.height;
        values.cameraV = s.tilt;
        PipeReply(values);
        EXPECT_EQ(c.nAutoPanUpDownState, s.lift) << s.what;
        EXPECT_EQ(c.nAutoCameraMoveState, s.camera) << s.what;
        // The rule rebuilt the frame: the burn-in commands are what is sent.
        const QByteArray frame = d.m_RobotCtrl.Frames().PipeRobot();
        // Byte 24 carries the lift command. Byte 25 carries the camera command only while a camera
        // rule is on, and 0 otherwise.
        EXPECT_EQ(frame.at(24), s.lift) << s.what;
        EXPECT_EQ(frame.at(25), s.autoV || s.autoH ? s.camera : 0) << s.what;
    }

    // An odd upper lift limit turns the other way.
    c.nAutoPanMax = 441;
    PipeReply(TestReplies::Pipe());
    EXPECT_EQ(c.nAutoCameraMoveState, 3);
}

TEST_F(ModelDocTest, BurnInCycleTurnsSidewaysEveryFifteenReplies)
{
    CModelDoc& d = QuietDoc();
    d.m_ControlParam.bAutoCameraV = true;
    d.m_ControlParam.bAutoCameraH = true;
    // A tilt of 5 is below the lower camera limit, so without the cycle every reply would say tilt
    // up.
    TestReplies::Pipe low;
    low.cameraV = 5;
    QString commands;
    for (int reply = 1; reply <= 17; ++reply) {
        PipeReply(low);
        commands += QString::number(d.m_ControlParam.nAutoCameraMoveState);
    }
    // Ten replies tilt up (1), the next five turn sideways (4), then tilting up resumes.
    EXPECT_EQ(commands.toStdString(), "11111111114444411");
}

TEST_F(ModelDocTest, WinchReplyGivesTheDistance)
{
    CModelDoc& d = QuietDoc();
    d.m_RobotCtrl.SetLinkParam(kPipeRobotLink, QString(), 0);
    d.m_WinchCtrl.SetLinkParam(kWinchLink, QString(), 0);
    ControlParam& c = d.m_ControlParam;
    // With zero distance 2 and start distance 5, distance is cable + 5 - 2. A counter of 250000
    // with factor 1 gives 10 m of cable and 13 m. Factor 1.1 gives 11 and 14. Factor 0 acts as 1.
    // A counter of 1625000 gives 65 and 68.
    c.fZeroDistance = 2;
    c.nRunningState = 2;
    c.nSpeedLevel = 100;
    c.nPanHeight = 321;
    c.fTiltF2B = 4.5f;
    d.m_SysConfigParam.fSetStartDistance = 5;
    const struct
    {
        float counter;
        float factor;
        float cable;
        float distance;
        int winchSpeed;
    } cases[] = {
        {250000, 1, 10, 13, 157},
        {250000, 1.1f, 11, 14, 157},
        {250000, 0, 10, 13, 157}, // no factor
        {1625000, 1, 65, 68, 2000}, // backing far out: the winch hurries
    };
    for (const auto& k : cases) {
        d.m_SysConfigParam.fDistanceCorrectionFactor = k.factor;
        ASSERT_TRUE(d.m_WinchCtrl.TakeRead(TestReplies::WinchBytes(k.counter)));
        d.UpdateWinchState();
        EXPECT_FLOAT_EQ(c.fWinchDistance, k.cable) << k.counter << "/" << k.factor;
        EXPECT_FLOAT_EQ(c.fDistance, k.distance) << k.counter << "/" << k.factor;
        // The winch speed is an int32 at byte 8 of the winch frame.
        EXPECT_EQ(WireBytes::Int32(d.m_WinchCtrl.Frames().Winch(), 8), k.winchSpeed);
    }
    // The last case's distance and the preset lift and tilt are copied into the current robot
    // state.
    EXPECT_FLOAT_EQ(d.m_CurRobotState.fDistance, 68);
    EXPECT_EQ(d.m_CurRobotState.nPanHeight, 321);
    EXPECT_FLOAT_EQ(d.m_CurRobotState.fTiltF2B, 4.5f);
    EXPECT_DOUBLE_EQ(d.m_PipelineParam.fWellLatitude, 30.12345);
    EXPECT_DOUBLE_EQ(d.m_PipelineParam.fWellLongitude, 120.98765);
}

TEST_F(ModelDocTest, AlarmTextsWithoutTheRobotLink)
{
    CModelDoc& d = QuietDoc();
    ControlParam& c = d.m_ControlParam;
    const QString retract = QString::fromUtf8("回线小于10m,请手动收线");
    const QString distance = QString::fromUtf8("当前距离已超过距离报警值");
    const struct
    {
        int state;
        float at;
        bool distanceAlarm;
        QString text;
    } cases[] = {
        {2, 10, false, retract}, {2, 10.5f, false, QString()}, {1, 5, false, QString()},
        {2, 60, true, distance}, {2, 8, true, retract},        {1, 50, true, QString()},
    };
    d.m_SysConfigParam.fAlarmDistance = 50;
    // Stale pressures out of range raise nothing while the robot is not linked.
    c.fQiYa1 = 0.5f;
    for (const auto& k : cases) {
        c.nRunningState = k.state;
        c.fDistance = k.at;
        d.m_SysConfigParam.bAlarmDistance = k.distanceAlarm;
        d.CheckAlarm();
        EXPECT_EQ(c.strAlarmInfo, k.text) << k.state << " at " << k.at;
        EXPECT_FALSE(c.bQiYaAlarm);
    }
    // An alarm raised while linked is kept, and the winch keeps hearing it.
    c.bQiYaAlarm = true;
    d.CheckAlarm();
    EXPECT_TRUE(c.bQiYaAlarm);
    // Byte 5 of the winch frame carries the pressure alarm.
    EXPECT_EQ(d.m_WinchCtrl.Frames().Winch().at(5), 1);
}

TEST_F(ModelDocTest, PressureAlarmWhileTheRobotIsLinked)
{
    doc.reset(new CModelDoc(Simulated()));
    CRobotCtrl::Timing quick;
    // A shorter link check, scaled by TestTime, lets the link come up within the 5-second wait.
    quick.linkCheckMs = TestTime::scaled(200);
    doc->m_RobotCtrl.SetTiming(quick);
    ASSERT_TRUE(TestTime::waitFor([&] { return doc->m_RobotCtrl.IsConnected(); }, 5000));

    ControlParam& c = doc->m_ControlParam;
    doc->m_SysConfigParam.bAlarmDistance = true;
    doc->m_SysConfigParam.fAlarmDistance = 50;
    c.fDistance = 60;
    const struct
    {
        float first, second;
        bool alarm;
    } cases[] = {{1.3f, 1.3f, false}, {1.1f, 1.3f, true}, {1.3f, 1.6f, true}, {1.2f, 1.5f, false}};
    for (const auto& k : cases) {
        c.fQiYa1 = k.first;
        c.fQiYa2 = k.second;
        doc->CheckAlarm();
        EXPECT_EQ(c.bQiYaAlarm, k.alarm) << k.first << "/" << k.second;
        EXPECT_EQ(c.strAlarmInfo, QString::fromUtf8(k.alarm ? "气压不在设置范围内 当前距离已超过距离报警值"
                                                            : "当前距离已超过距离报警值"));
        EXPECT_EQ(doc->m_WinchCtrl.Frames().Winch().at(5), k.alarm ? 1 : 0);
    }
}

TEST_F(ModelDocTest, AlarmTextsComeInEnglishWithTheTranslation)
{
    CModelDoc& d = QuietDoc();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
    // The alarm text is translated when CheckAlarm runs, so it stays English after the translator
    // is removed.
    QCoreApplication::installTranslator(&english);
    d.m_ControlParam.nRunningState = 2;
    d.m_ControlParam.fDistance = 5;
    d.CheckAlarm();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(d.m_ControlParam.strAlarmInfo,
              QStringLiteral("The return line is less than 10m, please manually retract line"));
}

TEST_F(ModelDocTest, CommandChangesRebuildBothFrames)
{
    CModelDoc& d = QuietDoc();
    ControlParam& c = d.m_ControlParam;
    c.nRunningState = 1;
    c.nSpeedLevel = 700;
    c.nSpeedMax = 0; // a damaged setting must not stop the program
    // With the start routine done, this rebuild sets winch byte 6.
    c.bAutoWindUp = true;
    d.RobotIOCtrlChanged();
    const CommandFrames frames = d.m_RobotCtrl.Frames();
    // Running state is an int32 at byte 6 and speed an int32 at byte 10. The speed of 700 reaches
    // the winch frame despite a top speed of 0.
    EXPECT_EQ(WireBytes::Int32(frames.PipeRobot(), 6), 1);
    EXPECT_EQ(WireBytes::Int32(frames.PipeRobot(), 10), 700);
    EXPECT_EQ(WireBytes::Int32(d.m_WinchCtrl.Frames().Winch(), 8), 700);
    EXPECT_EQ(d.m_WinchCtrl.Frames().Winch().at(6), 1); // set by the start routine's winch rebuild

    c.bAutoWindUp = false;
    d.RobotIOCtrlChanged();
    // A robot rebuild leaves the winch frame's byte 6 alone; only WinchIOCtrlChanged writes it
    // back to 0.
    EXPECT_EQ(d.m_WinchCtrl.Frames().Winch().at(6), 1);
    d.WinchIOCtrlChanged();
    EXPECT_EQ(d.m_WinchCtrl.Frames().Winch().at(6), 0);

    d.m_SysConfigParam.nRobotType = 1;
    d.RobotIOCtrlChanged();
    // For robot type 1, the speed goes into the all-terrain frame as a uint16 at byte 10.
    EXPECT_EQ(WireBytes::UInt16(d.m_RobotCtrl.Frames().AllTerrain(), 10), 700);
}

TEST_F(ModelDocTest, MotorCalibrationValuesReachTheMotorFrame)
{
    CModelDoc& d = QuietDoc();
    // A 40-byte frame of kind 'A' carrying eight int32 values from byte 6, 100 to 107;
    // SetMotorParam must store it unchanged.
    QByteArray image = WireBytes::NewFrame('A', 40);
    for (int i = 0; i < 8; ++i)
        WireBytes::PutInt32(image, 6 + 4 * i, 100 + i);
    d.SetMotorParam(image);
    EXPECT_EQ(d.m_RobotCtrl.Frames().Motor(), image);
}

TEST_F(ModelDocTest, StatusLineOfTheOperationLog)
{
    CModelDoc& d = QuietDoc();
    ControlParam& c = d.m_ControlParam;
    c.nRunningState = 0;
    c.fQiYa1 = 1;
    c.fQiYa2 = 1;
    c.fWinchDistance = 12.5f;
    c.fDistance = 10;
    c.nPanHeight = 300;
    c.fTiltF2B = c.fTiltL2R = c.fCameraVTilt = c.fCameraHTilt = 0;
    d.WriteStateLog();
    // Time, running state, two pressures, cable and distance, lift as an integer, then four
    // angles, with every float to two decimals.
    EXPECT_EQ(LogLines().last(), QStringLiteral("2021-03-15 09:30:00,0,1.00,1.00,12.50,10.00,300,0.00,0.00,0.00,0.00"));

    c.nRunningState = 2;
    c.fTiltF2B = -1.234f;
    c.fCameraHTilt = 180;
    // StateLogText is the same line without the time; -1.234 rounds to -1.23.
    EXPECT_EQ(CModelDoc::StateLogText(c), QStringLiteral("2,1.00,1.00,12.50,10.00,300,-1.23,0.00,0.00,180.00"));
}

} // namespace
