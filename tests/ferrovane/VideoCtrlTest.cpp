/*
 * Checks VideoCtrl against a simulated camera: when TimeOut starts a new connection attempt, and
 * how a dropped stream or a second login is handled. It also checks that a full-length IPv4
 * address reaches the connection, that commands fail without a login, that a login logs no
 * credentials, and that CatchPic saves the newest picture. Playing() waits until the controller
 * plays and its connect thread has stopped. LoginBeside() runs the blocking Login on another
 * thread while this one keeps waiting.
 */
#include "LogCapture.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "video/CVideoConnectThread.h"
#include "video/VideoCtrl.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 8000;

bool waitFor(const std::function<bool()>& done)
{
    return TestTime::waitFor(done, kWaitMs);
}

class AuxiliaryCamera : public ::testing::Test
{
protected:
    AuxiliaryCamera()
        : camera(QStringLiteral("auxcamera"), world, nullptr)
    {
        EXPECT_TRUE(camera.SetPicture(320, 180, 25));
        EXPECT_TRUE(camera.Listen(0));
        QObject::connect(&camera, &SimCameraPart::ClientConnected, [this] { ++connections; });
        settings = {QStringLiteral("admin"), QStringLiteral("s3cret-pw"),
                    QStringLiteral("tcp://{host}:%1").arg(camera.Port())};
        timing.connectMs = TestTime::scaled(1000);
        timing.silenceMs = TestTime::scaled(300);
    }

    VideoCtrl& Ctrl()
    {
        if (!ctrl)
            ctrl = std::make_unique<VideoCtrl>(settings, timing);
        return *ctrl;
    }

    bool Playing()
    {
        Ctrl().SetParam(0, QStringLiteral("127.0.0.1"));
        // Playing alone is not enough: the connect thread must also have finished, so later checks
        // start with no attempt under way.
        return waitFor([&] { return ctrl->IsPlaying() && IdleThread(); });
    }

    bool IdleThread() const { return ctrl->ConnectThread().State() == CVideoConnectThread::kStopped; }

    // A login blocks; the simulated camera needs this thread meanwhile.
    bool LoginBeside()
    {
        // Login runs on its own thread while waitFor keeps this thread turning, and that thread is
        // joined before its result is read.
        std::atomic<bool> done {false}, ok {false};
        std::thread login([&] {
            ok = ctrl->Login();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done.load(); }));
        login.join();
        return ok;
    }

    SimWorld world;
    SimCameraPart camera;
    int connections = 0;
    CameraSettings settings;
    VideoCtrl::Timing timing;
    std::unique_ptr<VideoCtrl> ctrl;
};

TEST_F(AuxiliaryCamera, TimeOutStartsAnAttemptOnlyWhenNotPlaying)
{
    ASSERT_TRUE(Playing());
    EXPECT_EQ(connections, 1);
    // While the controller plays, TimeOut must leave the connect thread stopped.
    ctrl->TimeOut();
    EXPECT_TRUE(IdleThread());

    // Logged in, live view gone.
    ctrl->Logout();
    ASSERT_TRUE(LoginBeside());
    EXPECT_FALSE(ctrl->IsPlaying());
    const int before = connections;
    // After a login without live view, TimeOut starts one attempt. The extra Start during it must
    // not add a second, so connections rise by exactly one.
    ctrl->TimeOut();
    ctrl->ConnectThread().Start(); // during the attempt: no second one
    EXPECT_TRUE(waitFor([&] { return ctrl->IsPlaying() && IdleThread(); }));
    EXPECT_EQ(connections, before + 1);
    // The earlier client is gone by the end, leaving the camera with one.
    EXPECT_TRUE(waitFor([&] { return camera.ClientCount() == 1; }));
}

TEST_F(AuxiliaryCamera, ADroppedStreamGivesOneNewAttempt)
{
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(camera.SetFault(SimDevicePart::kClose));
    // After the camera closes the link, exactly one new connection is made and play resumes.
    EXPECT_TRUE(waitFor([&] { return connections == 2 && ctrl->IsPlaying() && IdleThread(); }));
    EXPECT_EQ(camera.ClientCount(), 1);
    EXPECT_EQ(connections, 2);
}

TEST_F(AuxiliaryCamera, ASecondLoginEndsTheFirst)
{
    ASSERT_TRUE(Playing());
    // A second login while playing makes a new connection, and the camera is left with one client,
    // so the first one ended.
    ASSERT_TRUE(LoginBeside());
    EXPECT_TRUE(waitFor([&] { return connections == 2 && camera.ClientCount() == 1; }));
}

TEST_F(AuxiliaryCamera, AFifteenCharacterAddressReachesTheLayerWhole)
{
    // Every address in 127.0.0.0/8 is this machine; the override would put
    // its own host in place of the one under test.
    const QByteArray savedHost = qgetenv("FERROVANE_DEVICE_HOST");
    qunsetenv("FERROVANE_DEVICE_HOST");
    // Fifteen characters is the longest a dotted IPv4 address gets, and the peer only sees a
    // connection if the whole address arrives.
    const QString address = QStringLiteral("127.100.100.101");
    ASSERT_EQ(address.size(), 15);
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress(address), 0));
    settings.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(peer.serverPort());
    Ctrl().SetParam(0, address);
    EXPECT_TRUE(waitFor([&] { return peer.hasPendingConnections(); }));
    // The controller is destroyed before the environment variable is put back.
    ctrl.reset();
    qputenv("FERROVANE_DEVICE_HOST", savedHost);
}

TEST_F(AuxiliaryCamera, CommandsNeedALoginAndLoginLogsNoCredentials)
{
    // None of these calls works before a login.
    EXPECT_FALSE(Ctrl().PTZControl(8));
    EXPECT_FALSE(ctrl->StartRecord(QStringLiteral("x.mp4")));
    EXPECT_FALSE(ctrl->GetConfigInfo());
    QTemporaryDir dir;
    EXPECT_FALSE(ctrl->CatchPic(dir.filePath(QStringLiteral("none.png"))));

    settings.urlTemplate = QStringLiteral("rtsp://{user}:{password}@{host}:1/live");
    // A new controller takes the template that carries credentials; its login to port 1 is
    // expected to fail.
    ctrl = std::make_unique<VideoCtrl>(settings, timing);
    ctrl->SetParam(0, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return IdleThread(); }));
    LogCapture log;
    EXPECT_FALSE(ctrl->Login());
    ASSERT_FALSE(log.messages().isEmpty());
    for (const QString& line : log.messages()) {
        EXPECT_FALSE(line.contains(settings.password)) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("admin"))) << line.toStdString();
    }
}

TEST_F(AuxiliaryCamera, CatchPicSavesTheNewestPicture)
{
    ASSERT_TRUE(Playing());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aux.png"));
    // CatchPic can fail until a picture has arrived, so it is retried until it succeeds.
    ASSERT_TRUE(waitFor([&] { return ctrl->CatchPic(path); }));
    EXPECT_EQ(QImage(path).size(), QSize(320, 180));
}

} // namespace
