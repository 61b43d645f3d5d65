/*
 * Checks the device link alone against simulated robot and winch parts: which frame it sends and
 * how often in each mode, how it parses and stores replies, how it handles split, merged, garbage,
 * silent and closed connections, and its start, stop and pause states. DeviceLink gives each test
 * fresh parts on free ports and short link checks. Link() replaces the single owned link,
 * destroying any earlier one first. Link signals are counted through SignalCount on the test
 * thread, and meanGapMs times frames as the robot part receives them.
 */
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "model/CRobotCtrl.h"
#include "model/WireBytes.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 5000;

// Counts a link's signals on the test thread, where they arrive queued.
class SignalCount : public QObject
{
public:
    template <class Signal> SignalCount(CRobotCtrl& link, Signal signal)
    {
        // Using this object as context ends the connection when the counter is destroyed.
        connect(&link, signal, this, [this] { ++count; });
    }
    int count = 0;
};

class DeviceLink : public ::testing::Test
{
protected:
    DeviceLink()
        : robot(world, nullptr)
        , winch(world, nullptr)
    {
        EXPECT_TRUE(robot.Listen(0));
        EXPECT_TRUE(winch.Listen(0));
        // Quick link checks keep the silence cases short.
        timing.linkCheckMs = TestTime::scaled(300);
        // A short connect wait lets the reconnect cases finish well within kWaitMs.
        timing.connectWaitMs = TestTime::scaled(500);
    }

    // A link to one of the simulated devices, stopped and joined when the
    // test ends.
    CRobotCtrl& Link(int mode, quint16 port)
    {
        // Resetting destroys any earlier link before the new one is made, which lets looping tests
        // reuse the fixture.
        link.reset(new CRobotCtrl);
        // Timing and address are set before Start, so the first loop already uses them.
        link->SetTiming(timing);
        link->SetLinkParam(mode, QStringLiteral("127.0.0.1"), port);
        return *link;
    }

    static bool WaitFor(const std::function<bool()>& done) { return TestTime::waitFor(done, kWaitMs); }

    SimWorld world;
    SimRobotPart robot;
    SimWinchPart winch;
    CRobotCtrl::Timing timing;
    std::unique_ptr<CRobotCtrl> link;
};

// The mean gap between the next `frames` frames the robot part receives.
double meanGapMs(SimDevicePart& part, int frames, int length)
{
    QElapsedTimer clock;
    QVector<qint64> times;
    QObject context;
    QObject::connect(&part, &SimDevicePart::FrameReceived, &context, [&](const QByteArray& frame) {
        if (frame.size() != length)
            return;
        if (times.isEmpty())
            clock.start();
        // The clock starts at the first matching frame, so each entry is an offset from that
        // arrival.
        times.append(clock.elapsed());
    });
    // Returns -1 on timeout, which fails every range check that uses the result.
    if (!TestTime::waitFor([&] { return times.size() > frames; }, kWaitMs))
        return -1;
    // Span from first to last arrival over the number of gaps; 9 arrivals spread over 160 ms give
    // 20 ms.
    return double(times.last() - times.first()) / (times.size() - 1);
}

TEST_F(DeviceLink, SendsTheFrameOfItsModeEveryPeriod)
{
    // Periods far apart, so that generous ranges still tell them apart: a
    // loop without its wait sends far faster than its period, one waiting
    // the other edition's period far slower.
    timing.periodMs = 20;
    timing.allTerrainPeriodMs = 250;
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    l.Start();
    const double pipeGap = meanGapMs(robot, 8, CommandFrames::kPipeRobotLength);
    // The 20 ms period must land between 10 and 125, halfway to the other period.
    EXPECT_GE(pipeGap, 10.0);
    EXPECT_LT(pipeGap, 125.0);

    // The start routine switches the edition while the link runs.
    l.SetLinkParam(kAllTerrainLink, QStringLiteral("127.0.0.1"), robot.Port());
    EXPECT_GE(meanGapMs(robot, 4, CommandFrames::kAllTerrainLength), 125.0);
}

TEST_F(DeviceLink, ValidRepliesAreStoredAndSignalled)
{
    // The second to fourth placed values come back as lift height, vertical tilt and horizontal
    // tilt.
    world.Place(12.5, 300, 95, 170);
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    SignalCount changes(l, &CRobotCtrl::StateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return changes.count > 0; }));
    const PipeRobotReply reply = l.PipeRobotStatus();
    EXPECT_EQ(reply.LiftHeight(), 300);
    EXPECT_EQ(reply.CameraVTilt(), 95);
    EXPECT_EQ(reply.CameraHTilt(), 170);
    EXPECT_EQ(reply.FirstPressure(), world.FirstPressure());
    // Pitch is compared after truncation toward zero.
    EXPECT_EQ(reply.Pitch(), int(std::trunc(world.Pitch())));

    // Counted after the first reply; a later link check must find the link up.
    SignalCount checks(l, &CRobotCtrl::ConnectStateChanged);
    ASSERT_TRUE(WaitFor([&] { return checks.count > 0; }));
    EXPECT_TRUE(l.IsConnected());
}

TEST_F(DeviceLink, WinchCounterFollowsTheRobot)
{
    world.Place(12.5, 158, 90, 180);
    CRobotCtrl& l = Link(kWinchLink, winch.Port());
    SignalCount changes(l, &CRobotCtrl::StateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return changes.count > 0; }));
    // The counter is the first placed value times 25000: 12.5 × 25000 = 312500.
    EXPECT_FLOAT_EQ(l.WinchStatus().CableCounter(), 12.5f * 25000);
    EXPECT_NEAR(l.WinchStatus().WellLatitude(), 30.52, 1e-9);
}

TEST_F(DeviceLink, SplitAndMergedRepliesAreParsed)
{
    for (SimDevicePart::Fault fault : {SimDevicePart::kSplit, SimDevicePart::kMerge}) {
        // The fault's value shifts the lift height, so each pass expects its own: 250 + 20 ×
        // fault.
        world.Place(20 + fault, 250 + fault * 20, 90, 180);
        robot.SetFault(fault);
        CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
        SignalCount changes(l, &CRobotCtrl::StateChanged);
        l.Start();
        // Three state changes show parsing goes on past the split or merged replies.
        ASSERT_TRUE(WaitFor([&] { return changes.count >= 3; })) << fault;
        EXPECT_EQ(l.PipeRobotStatus().LiftHeight(), 250 + fault * 20) << fault;
    }
}

TEST_F(DeviceLink, GarbageCountsAsConnectedButIsNeverStored)
{
    robot.SetFault(SimDevicePart::kGarbage);
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    SignalCount changes(l, &CRobotCtrl::StateChanged);
    SignalCount checks(l, &CRobotCtrl::ConnectStateChanged);
    l.Start();
    // Two link checks: the device answers, so the link counts as up, yet no reply is valid, so
    // StateChanged never fires and the stored status stays 66 zero bytes.
    ASSERT_TRUE(WaitFor([&] { return checks.count >= 2; }));
    EXPECT_TRUE(l.IsConnected());
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(l.PipeRobotStatus().Bytes(), QByteArray(66, '\0'));
}

TEST_F(DeviceLink, SilentPeerIsReportedLostAndReconnected)
{
    robot.SetFault(SimDevicePart::kSilent);
    int connects = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::ClientConnected, &context, [&] { ++connects; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    SignalCount checks(l, &CRobotCtrl::ConnectStateChanged);
    l.Start();
    // A second client connection shows the link dropped the silent peer and connected again.
    ASSERT_TRUE(WaitFor([&] { return checks.count >= 1 && connects >= 2; }));
    EXPECT_FALSE(l.IsConnected());

    // Once the device talks again the next check finds the link up.
    robot.SetFault(SimDevicePart::kNormal);
    const int seen = checks.count;
    // Waits past at least two more checks and for the link to report up again.
    ASSERT_TRUE(WaitFor([&] { return checks.count > seen + 1 && l.IsConnected(); }));
}

TEST_F(DeviceLink, ClosedConnectionIsReopenedAfterTheSilence)
{
    int connects = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::ClientConnected, &context, [&] { ++connects; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    SignalCount changes(l, &CRobotCtrl::StateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return changes.count > 0; }));
    robot.SetFault(SimDevicePart::kClose);
    const int before = changes.count;
    // A new connection and a fresh state change show the link reopened and reads replies again.
    ASSERT_TRUE(WaitFor([&] { return connects >= 2 && changes.count > before; }));
}

TEST_F(DeviceLink, CloseDropsEveryClient)
{
    int connects = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::ClientConnected, &context, [&] { ++connects; });
    QTcpSocket first;
    QTcpSocket second;
    // Raw sockets, with no link, so only the part's own handling of kClose is tested.
    first.connectToHost(QHostAddress::LocalHost, robot.Port());
    second.connectToHost(QHostAddress::LocalHost, robot.Port());
    ASSERT_TRUE(WaitFor([&] { return connects == 2; }));
    robot.SetFault(SimDevicePart::kClose);
    EXPECT_TRUE(WaitFor([&] {
        return first.state() == QAbstractSocket::UnconnectedState &&
               second.state() == QAbstractSocket::UnconnectedState;
    }));
}

TEST_F(DeviceLink, MotorFrameIsSentWhileTheCalibrationFlagIsSet)
{
    QByteArray lastFrame;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &context,
                     [&](const QByteArray& frame) { lastFrame = frame; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    QByteArray image = WireBytes::NewFrame('A', CommandFrames::kMotorLength);
    for (int i = 0; i < 8; ++i)
        WireBytes::PutInt32(image, 6 + 4 * i, 400 - 10 * i);
    // Stored before Start; with the flag set the link must send this frame byte for byte.
    l.EditFrames([&](CommandFrames& frames) { frames.SetMotorValues(image); });
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return lastFrame.size() == CommandFrames::kPipeRobotLength; }));

    l.SetMotorCalibration(true);
    ASSERT_TRUE(WaitFor([&] { return lastFrame == image; })) << lastFrame.toHex(' ').toStdString();
    l.SetMotorCalibration(false);
    ASSERT_TRUE(WaitFor([&] { return lastFrame.size() == CommandFrames::kPipeRobotLength; }));
    // Back to the drive frame, whose first byte is 'S', whereas the motor frame was built with
    // 'A'.
    EXPECT_EQ(lastFrame.at(0), 'S');
}

TEST_F(DeviceLink, EmptyAddressNeverConnects)
{
    int frames = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &context, [&] { ++frames; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    // Clearing the address after Link() leaves the link nothing to connect to, though its checks
    // still run.
    l.SetLinkParam(kPipeRobotLink, QString(), robot.Port());
    SignalCount checks(l, &CRobotCtrl::ConnectStateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return checks.count >= 2; }));
    EXPECT_FALSE(l.IsConnected());
    EXPECT_EQ(frames, 0);
}

TEST_F(DeviceLink, StartsOnceAndAgainAfterStop)
{
    int connects = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::ClientConnected, &context, [&] { ++connects; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    EXPECT_EQ(l.State(), CRobotCtrl::kStopped);
    l.Start();
    // A second Start while running must not open a second connection.
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return connects == 1; }));
    EXPECT_EQ(l.State(), CRobotCtrl::kRunning);

    l.Stop();
    // Stop alone does not end the thread; wait joins it before the state is read.
    ASSERT_TRUE(l.wait(TestTime::scaled(kWaitMs)));
    EXPECT_EQ(l.State(), CRobotCtrl::kStopped);

    SignalCount changes(l, &CRobotCtrl::StateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return connects == 2 && changes.count > 0; }));
    l.Start();
    // 300 ms gives a duplicate connection time to show.
    EXPECT_FALSE(TestTime::waitFor([&] { return connects > 2; }, 300)) << "a second start opened a second connection";
}

// Start right after Stop or Pause, before the loop has seen either: the link
// runs on, or again. Only frames sent after the restart carry the motor
// calibration frame's length.
TEST_F(DeviceLink, StartRightAfterStopOrPauseSendsAgain)
{
    const struct
    {
        const char* what;
        void (CRobotCtrl::*halt)();
    } cases[] = {{"stop", &CRobotCtrl::Stop}, {"pause", &CRobotCtrl::Pause}};
    for (const auto& c : cases) {
        int frames = 0;
        int motorFrames = 0;
        QObject context;
        QObject::connect(&robot, &SimDevicePart::FrameReceived, &context, [&](const QByteArray& frame) {
            ++frames;
            motorFrames += frame.size() == CommandFrames::kMotorLength;
        });
        CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
        l.Start();
        ASSERT_TRUE(WaitFor([&] { return frames > 0; })) << c.what;
        (l.*c.halt)();
        l.Start();
        // The flag is set only after the restart, so motor-length frames come only from the
        // restarted loop.
        l.SetMotorCalibration(true);
        EXPECT_TRUE(WaitFor([&] { return motorFrames >= 3; })) << c.what;
        EXPECT_EQ(l.State(), CRobotCtrl::kRunning) << c.what;
        // Ends this pass's link before the next pass makes its own.
        link.reset();
    }
}

// Frames already on their way when the link pauses may still land; the
// motor calibration flag, switched while paused, marks every frame built
// after the pause by its length.
TEST_F(DeviceLink, PausedLinkSendsNothing)
{
    int driveFrames = 0;
    int motorFrames = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &context, [&](const QByteArray& frame) {
        driveFrames += frame.size() == CommandFrames::kPipeRobotLength;
        motorFrames += frame.size() == CommandFrames::kMotorLength;
    });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return driveFrames > 0; }));
    l.Pause();
    // Waiting for the paused state makes sure the loop has seen the pause before the flag changes.
    ASSERT_TRUE(WaitFor([&] { return l.State() == CRobotCtrl::kPaused; }));
    l.SetMotorCalibration(true);
    EXPECT_FALSE(TestTime::waitFor([&] { return motorFrames > 0; }, 300)) << "a paused link sent";
    l.Resume();
    // After Resume, motor frames must arrive and the state must read running.
    ASSERT_TRUE(WaitFor([&] { return motorFrames > 0 && l.State() == CRobotCtrl::kRunning; }));

    l.Pause();
    ASSERT_TRUE(WaitFor([&] { return l.State() == CRobotCtrl::kPaused; }));
    l.SetMotorCalibration(false);
    const int drivenBefore = driveFrames;
    l.Start(); // resumes a paused link too
    // A new drive frame shows the paused link is sending again with the flag cleared.
    ASSERT_TRUE(WaitFor([&] { return driveFrames > drivenBefore; }));
}

} // namespace
