#include "SimReplies.h"
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "model/CRobotCtrl.h"
#include "model/WireBytes.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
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
        timing.linkCheckMs = 300;
        timing.connectWaitMs = 500;
    }

    // A link to one of the simulated devices, stopped and joined when the
    // test ends.
    CRobotCtrl& Link(int mode, quint16 port)
    {
        link.reset(new CRobotCtrl);
        link->SetTiming(timing);
        link->SetLinkParam(mode, QStringLiteral("127.0.0.1"), port);
        return *link;
    }

    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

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
        times.append(clock.elapsed());
    });
    if (!QTest::qWaitFor([&] { return times.size() > frames; }, kWaitMs))
        return -1;
    return double(times.last() - times.first()) / (times.size() - 1);
}

TEST_F(DeviceLink, SendsTheFrameOfItsModeEveryPeriod)
{
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    l.Start();
    // A loop without its sleep would send far faster than one frame a period.
    const double pipeGap = meanGapMs(robot, 8, 36);
    EXPECT_GE(pipeGap, 45.0);
    EXPECT_LT(pipeGap, 1000.0);

    // The start routine switches the edition while the link runs.
    l.SetLinkParam(kAllTerrainLink, QStringLiteral("127.0.0.1"), robot.Port());
    const double allTerrainGap = meanGapMs(robot, 5, 28);
    EXPECT_GE(allTerrainGap, 95.0);
    EXPECT_LT(allTerrainGap, 1000.0);
}

TEST_F(DeviceLink, ValidRepliesAreStoredAndSignalled)
{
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
    EXPECT_EQ(reply.Pitch(), int(std::trunc(world.Pitch())));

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
    EXPECT_FLOAT_EQ(l.WinchStatus().CableCounter(), 12.5f * 25000);
    EXPECT_NEAR(l.WinchStatus().WellLatitude(), 30.52, 1e-9);
}

TEST_F(DeviceLink, SplitAndMergedRepliesAreParsed)
{
    for (SimDevicePart::Fault fault : {SimDevicePart::kSplit, SimDevicePart::kMerge}) {
        world.Place(20 + fault, 250 + fault * 20, 90, 180);
        robot.SetFault(fault);
        CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
        SignalCount changes(l, &CRobotCtrl::StateChanged);
        l.Start();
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
    ASSERT_TRUE(WaitFor([&] { return checks.count >= 1 && connects >= 2; }));
    EXPECT_FALSE(l.IsConnected());

    // Once the device talks again the next check finds the link up.
    robot.SetFault(SimDevicePart::kNormal);
    const int seen = checks.count;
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
    ASSERT_TRUE(WaitFor([&] { return connects >= 2 && changes.count > before; }));
}

TEST_F(DeviceLink, CloseDropsEveryClient)
{
    int connects = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::ClientConnected, &context, [&] { ++connects; });
    QTcpSocket first;
    QTcpSocket second;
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
    l.EditFrames([&](CommandFrames& frames) { frames.SetMotorValues(image); });
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return lastFrame.size() == CommandFrames::kPipeRobotLength; }));

    l.SetMotorCalibration(true);
    ASSERT_TRUE(WaitFor([&] { return lastFrame == image; })) << lastFrame.toHex(' ').toStdString();
    l.SetMotorCalibration(false);
    ASSERT_TRUE(WaitFor([&] { return lastFrame.size() == CommandFrames::kPipeRobotLength; }));
    EXPECT_EQ(lastFrame.at(0), 'S');
}

TEST_F(DeviceLink, EmptyAddressNeverConnects)
{
    int frames = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &context, [&] { ++frames; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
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
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return connects == 1; }));
    EXPECT_EQ(l.State(), CRobotCtrl::kRunning);

    l.Stop();
    ASSERT_TRUE(l.wait(kWaitMs));
    EXPECT_EQ(l.State(), CRobotCtrl::kStopped);

    SignalCount changes(l, &CRobotCtrl::StateChanged);
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return connects == 2 && changes.count > 0; }));
    // A second start of a running link opens no second connection.
    QTest::qWait(200);
    EXPECT_EQ(connects, 2);
}

TEST_F(DeviceLink, PausedLinkSendsNothing)
{
    int frames = 0;
    QObject context;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &context, [&] { ++frames; });
    CRobotCtrl& l = Link(kPipeRobotLink, robot.Port());
    l.Start();
    ASSERT_TRUE(WaitFor([&] { return frames > 0; }));
    l.Pause();
    ASSERT_TRUE(WaitFor([&] { return l.State() == CRobotCtrl::kPaused; }));
    QTest::qWait(100); // a frame already on its way may still land
    const int paused = frames;
    QTest::qWait(300);
    EXPECT_EQ(frames, paused);
    l.Resume();
    ASSERT_TRUE(WaitFor([&] { return frames > paused && l.State() == CRobotCtrl::kRunning; }));

    l.Pause();
    ASSERT_TRUE(WaitFor([&] { return l.State() == CRobotCtrl::kPaused; }));
    QTest::qWait(100);
    const int pausedAgain = frames;
    l.Start(); // resumes a paused link too
    ASSERT_TRUE(WaitFor([&] { return frames > pausedAgain; }));
}

// A peer that answers the first frame it gets with scripted writes, each
// `gapMs` after the previous one.
class ScriptedPeer : public QObject
{
public:
    ScriptedPeer(const QList<QByteArray>& writes, int gapMs)
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this, writes, gapMs] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [socket, writes, gapMs] {
                socket->readAll();
                if (socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                for (int i = 0; i < writes.size(); ++i) {
                    const QByteArray bytes = writes[i];
                    QTimer::singleShot(i * gapMs, socket, [socket, bytes] { socket->write(bytes); });
                }
            });
        });
    }
    QTcpServer server;
};

TEST_F(DeviceLink, EveryReplyOfAReadIsTakenAndTheNewestKept)
{
    world.Place(0, 300, 90, 180);
    const QByteArray older = SimReplies::PipeRobot(world);
    world.Place(0, 400, 90, 180);
    const QByteArray newer = SimReplies::PipeRobot(world);
    const struct
    {
        const char* what;
        QList<QByteArray> writes;
    } cases[] = {
        {"two replies in one write", {older + newer}},
        {"a reply over two writes", {newer.left(30), newer.mid(30)}},
        {"garbage, a reply and half, then the rest", {"xyzG" + older + newer.left(10), newer.mid(10)}},
    };
    for (const auto& c : cases) {
        ScriptedPeer peer(c.writes, 150);
        CRobotCtrl& l = Link(kPipeRobotLink, peer.server.serverPort());
        SignalCount changes(l, &CRobotCtrl::StateChanged);
        l.Start();
        ASSERT_TRUE(WaitFor([&] { return changes.count > 0 && l.PipeRobotStatus().LiftHeight() == 400; })) << c.what;
        link.reset();
    }
}

TEST_F(DeviceLink, InvalidRepliesChangeNothingAndSignalNothing)
{
    world.Place(0, 300, 90, 180);
    const QByteArray reply = SimReplies::PipeRobot(world);
    QByteArray wrongStart = reply;
    wrongStart[0] = 'F';
    QByteArray wrongLength = reply;
    wrongLength[1] = 65;
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"65 bytes", reply.left(65)},
        {"start mark F", wrongStart},
        {"length 65", wrongLength},
    };
    for (const auto& c : cases) {
        ScriptedPeer peer({c.bytes}, 0);
        CRobotCtrl& l = Link(kPipeRobotLink, peer.server.serverPort());
        SignalCount changes(l, &CRobotCtrl::StateChanged);
        SignalCount checks(l, &CRobotCtrl::ConnectStateChanged);
        l.Start();
        ASSERT_TRUE(WaitFor([&] { return checks.count > 0; })) << c.what;
        EXPECT_TRUE(l.IsConnected()) << c.what; // the bytes were counted
        EXPECT_EQ(changes.count, 0) << c.what;
        EXPECT_EQ(l.PipeRobotStatus().Bytes(), QByteArray(66, '\0')) << c.what;
        link.reset();
    }
}

} // namespace
