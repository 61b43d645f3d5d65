/*
 * Drives VideoCtrl_HIK against a simulated camera on the loopback address: logging in, serving
 * pictures, recovering from silence and dropped links, recording, sending pan-tilt and lens
 * commands, reading and writing head positions, and keeping credentials out of the log. The
 * fixture builds the controller lazily through Ctrl(), so a test can change settings or timing
 * first. It hands the controller a RecordingPtz whose shared state lets the test read every
 * command and written position after the controller owns the head. Playing() starts the controller
 * and waits for the first full picture.
 */
#include "LogCapture.h"
#include "QuietDocument.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "camera/PtzPositionRecord.h"
#include "camera/SimulatedPtz.h"
#include "video/VideoCtrl_HIK.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int kWaitMs = 8000;
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Returns whether done held within kWaitMs.
bool waitFor(const std::function<bool()>& done)
{
    return TestTime::waitFor(done, kWaitMs);
}

// A pan-tilt head that writes down what it is told and answers position
// reads with a record the test sets.
class RecordingPtz : public CameraPtz
{
public:
    // The test keeps its own pointer to this state, so it can still read it after the controller
    // has taken ownership of the RecordingPtz.
    struct Shared
    {
        // Each entry is the command, stop flag and speed of one Control call, in call order.
        std::vector<std::tuple<int, bool, int>> commands;
        // Returned by every ReadPosition call; it stays empty until a test sets it.
        QByteArray position;
        // The last record passed to WritePosition; it stays empty while no write happens.
        QByteArray written;
    };

    explicit RecordingPtz(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
    {
    }
    bool Control(int command, bool stop, int speed) override
    {
        m_shared->commands.emplace_back(command, stop, speed);
        return true;
    }
    bool ReadPosition(QByteArray& record) override
    {
        record = m_shared->position;
        return true;
    }
    bool WritePosition(const QByteArray& record) override
    {
        m_shared->written = record;
        return true;
    }

private:
    std::shared_ptr<Shared> m_shared;
};

class MainCamera : public ::testing::Test
{
protected:
    MainCamera()
        : camera(QStringLiteral("camera"), world, nullptr)
        , ptz(std::make_shared<RecordingPtz::Shared>())
    {
        EXPECT_TRUE(camera.SetPicture(kWidth, kHeight, 25));
        // Port 0 lets the simulated camera take a free port. The URL template carries that port,
        // with {host} left as a placeholder.
        EXPECT_TRUE(camera.Listen(0));
        QObject::connect(&camera, &SimCameraPart::ClientConnected, [this] { ++connections; });
        settings = {QStringLiteral("admin"), QStringLiteral("s3cret-pw"),
                    QStringLiteral("tcp://{host}:%1").arg(camera.Port())};
        // Quick checks keep the silence cases short.
        timing.runningCheckMs = TestTime::scaled(400);
        timing.pausedCheckMs = TestTime::scaled(600);
        timing.idleStepMs = 20;
        timing.connectMs = TestTime::scaled(1000);
        timing.silenceMs = TestTime::scaled(300);
        // Zero here; only the read-back test sets a real position wait.
        timing.positionWaitMs = 0;
    }

    VideoCtrl_HIK& Ctrl()
    {
        // Built on first use rather than in the constructor, so a test can change settings or
        // timing before the controller is made.
        if (!ctrl) {
            ctrl = std::make_unique<VideoCtrl_HIK>(settings, timing);
            ctrl->SetPtz(std::make_unique<RecordingPtz>(ptz));
        }
        return *ctrl;
    }

    // Started on 127.0.0.1 without a window, until pictures come.
    bool Playing()
    {
        Ctrl().SetParam(0, QStringLiteral("127.0.0.1"), true);
        // A full picture is kWidth*kHeight*3/2 bytes, which is 86400 for 320 by 180. The wait also
        // needs the controller's own data-arrived flag.
        return waitFor([&] { return NewestFrame().size() == kWidth * kHeight * 3 / 2 && ctrl->m_bDataArrived; });
    }

    QByteArray NewestFrame() const
    {
        QByteArray frame;
        int width = 0, height = 0;
        // A frame of any other size counts as none, so comparisons between frames only see
        // pictures of the camera's size.
        if (!ctrl->LastFrame(frame, width, height) || width != kWidth || height != kHeight)
            return {};
        return frame;
    }

    // Returns true once the newest picture differs from the one seen at the call, showing that
    // pictures flow again.
    bool FramesResume()
    {
        const QByteArray before = NewestFrame();
        return waitFor([&] { return NewestFrame() != before; });
    }

    SimWorld world;
    SimCameraPart camera;
    int connections = 0;
    CameraSettings settings;
    VideoCtrl_HIK::Timing timing;
    std::shared_ptr<RecordingPtz::Shared> ptz;
    std::unique_ptr<VideoCtrl_HIK> ctrl;
};

TEST_F(MainCamera, LogsInAtTheFirstCheckAndServesPicturesOfTheCameraSize)
{
    ASSERT_TRUE(Playing());
    EXPECT_EQ(ctrl->OutputSize(), QSize(kWidth, kHeight));
    // The controller is held in g_pMainVideoCtrl while it lives, and the pointer is cleared when
    // it is destroyed.
    EXPECT_EQ(g_pMainVideoCtrl.load(), ctrl.get());
    ctrl.reset();
    EXPECT_EQ(g_pMainVideoCtrl.load(), nullptr);
}

TEST_F(MainCamera, SilenceGivesANewLoginRunningAndPausedAndDropsAreRecovered)
{
    ASSERT_TRUE(Playing());
    // The same silence must be handled both while playing and while paused.
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        if (paused) {
            ctrl->Pause();
            ASSERT_TRUE(waitFor([&] { return ctrl->State() == VideoCtrl_HIK::kPaused; }));
        }
        // A silent camera sends nothing. The controller must clear its data-arrived flag and log
        // in again, which shows up here as a new connection.
        const int before = connections;
        ASSERT_TRUE(camera.SetFault(SimDevicePart::kSilent));
        EXPECT_TRUE(waitFor([&] { return connections > before; }));
        EXPECT_TRUE(waitFor([&] { return !ctrl->m_bDataArrived; }));
        camera.SetFault(SimDevicePart::kNormal);
        EXPECT_TRUE(FramesResume());
    }
    ctrl->Resume();
    // A closed link is the other fault: pictures must come back after the camera drops the client.
    ASSERT_TRUE(camera.SetFault(SimDevicePart::kClose));
    EXPECT_TRUE(FramesResume());
}

TEST_F(MainCamera, ARecordingReportsItsCountsOnceItsFileIsWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Playing());
    // The report comes from the recorder's thread; the test's thread takes
    // it queued.
    QObject receiver;
    QList<quint64> reported;
    QObject::connect(ctrl.get(), &VideoCtrl_HIK::RecordingFinished, &receiver,
                     [&](const QString&, quint64 received, quint64 encoded, quint64 dropped, quint64 skipped) {
                         reported << received << encoded << dropped << skipped;
                     });
    ASSERT_TRUE(ctrl->StartRecord(dir.filePath(QStringLiteral("clip.mp4"))));
    // Waiting for ten encoded pictures gives the file real content before the stop.
    ASSERT_TRUE(waitFor([&] { return ctrl->RecordingCounts().encoded >= 10; }));
    ASSERT_TRUE(ctrl->StopRecord());
    // The report arrives queued after StopRecord, so the wait needs both the reported values and
    // the recording flag cleared.
    ASSERT_TRUE(waitFor([&] { return !reported.isEmpty() && !ctrl->m_bRecording; }));
    const VideoRecorder::Counts counts = ctrl->RecordingCounts();
    EXPECT_EQ(reported, (QList<quint64> {counts.received, counts.encoded, counts.dropped, counts.skipped}));
    // Every received picture ends as encoded, dropped or skipped, and none stay queued once the
    // file is finished.
    EXPECT_EQ(counts.encoded + counts.dropped + counts.skipped, counts.received);
    EXPECT_EQ(ctrl->QueuedFrameCount(), 0);
    // Pictures after the stop go nowhere.
    EXPECT_TRUE(FramesResume());
    EXPECT_EQ(ctrl->RecordingCounts().received, counts.received);
}

TEST_F(MainCamera, ARecordingGoesOnTakingPicturesAfterTheCameraIsLinkedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ctrl->StartRecord(dir.filePath(QStringLiteral("clip.mp4"))));
    ASSERT_TRUE(waitFor([&] { return ctrl->RecordingCounts().received >= 5; }));
    const int before = connections;
    ASSERT_TRUE(camera.SetFault(SimDevicePart::kSilent));
    ASSERT_TRUE(waitFor([&] { return connections > before; }));
    camera.SetFault(SimDevicePart::kNormal);
    // Counted after the relink, so the ten further pictures must come over the new connection.
    const quint64 received = ctrl->RecordingCounts().received;
    EXPECT_TRUE(waitFor([&] { return ctrl->RecordingCounts().received >= received + 10; }))
        << ctrl->RecordingCounts().received << " vs " << received;
    ASSERT_TRUE(ctrl->StopRecord());
}

TEST_F(MainCamera, CommandsGoOutInOrderWithSpeedsOfAtLeastOne)
{
    // Calls made before Playing fail without sending anything. The speeds set here, 0 and -3, are
    // sent as 1 later.
    Ctrl().m_nTiltSpeed = 0;
    ctrl->m_nPanSpeed = -3;
    EXPECT_FALSE(ctrl->LensControl(16));
    EXPECT_FALSE(ctrl->PanTiltControl(21));
    EXPECT_TRUE(ptz->commands.empty());

    ASSERT_TRUE(Playing());
    ctrl->LensStop();
    ctrl->PanTiltStop();
    ctrl->TiltUp();
    ctrl->PanLeft();
    ctrl->ZoomIn();
    using C = std::tuple<int, bool, int>;
    // LensStop sends four stop commands and PanTiltStop four more, each with speed 6. TiltUp then
    // goes out with the tilt speed 0 raised to 1, PanLeft with the pan speed -3 raised to 1, and
    // ZoomIn with speed 6.
    EXPECT_EQ(ptz->commands, (std::vector<C> {C {12, true, 6}, C {11, true, 6}, C {13, true, 6}, C {14, true, 6},
                                              C {21, true, 6}, C {22, true, 6}, C {23, true, 6}, C {24, true, 6},
                                              C {21, false, 1}, C {23, false, 1}, C {11, false, 6}}));

    ptz->commands.clear();
    // Once the play handle is reset, commands fail again without reaching the head.
    ctrl->ResetPlayHandle();
    EXPECT_FALSE(ctrl->LensControl(11));
    EXPECT_FALSE(ctrl->PanTiltControl(24));
    EXPECT_TRUE(ptz->commands.empty());
}

struct PositionCase
{
    int pan, tilt;
    quint16 panWord, tiltWord;
};

TEST_F(MainCamera, PositionGoesThroughTheTableAndKeepsTheOtherWords)
{
    // The words outside pan and tilt get distinct values, so the test can see that SetPTZPos
    // writes them back unchanged.
    PtzPositionRecord current;
    current.SetRawWord(PtzPositionRecord::kFirst, 0xABCD);
    current.SetRawWord(PtzPositionRecord::kPan, 0x0899);
    current.SetRawWord(PtzPositionRecord::kTilt, 0x0449);
    current.SetRawWord(PtzPositionRecord::kZoom, 0x0123);
    ptz->position = current.Bytes();

    int pan = -7, tilt = -7;
    // Before Playing, both calls fail, leave the outputs at -7 and write nothing.
    EXPECT_FALSE(Ctrl().GetPTZPos(pan, tilt));
    EXPECT_FALSE(ctrl->SetPTZPos(90, 45));
    EXPECT_EQ(pan, -7);
    EXPECT_EQ(tilt, -7);
    EXPECT_TRUE(ptz->written.isEmpty());

    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ctrl->GetPTZPos(pan, tilt));
    EXPECT_EQ(pan, 90);
    EXPECT_EQ(tilt, 45);
    // A pan of 360, 356 or -10 gives the same pan word as 0, while tilt 5 gives its own word. The
    // first and zoom words stay as they were read.
    for (const PositionCase& c : {PositionCase {90, 45, 0x0899, 0x0449}, PositionCase {0, 0, 0x0009, 0x0009},
                                  PositionCase {360, 45, 0x0009, 0x0449}, PositionCase {356, 45, 0x0009, 0x0449},
                                  PositionCase {-10, 5, 0x0009, 0x0049}}) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.pan).arg(c.tilt).toStdString());
        EXPECT_TRUE(ctrl->SetPTZPos(c.pan, c.tilt));
        PtzPositionRecord written;
        ASSERT_TRUE(written.FromBytes(ptz->written));
        EXPECT_EQ(written.RawWord(PtzPositionRecord::kPan), c.panWord);
        EXPECT_EQ(written.RawWord(PtzPositionRecord::kTilt), c.tiltWord);
        EXPECT_EQ(written.RawWord(PtzPositionRecord::kFirst), 0xABCD);
        EXPECT_EQ(written.RawWord(PtzPositionRecord::kZoom), 0x0123);
    }
}

// The caller goes on at once; the camera's thread sends the head and
// reads it back once it had the position wait to get there, and a read
// asked for meanwhile waits as long.
TEST_F(MainCamera, ARequestedPositionIsReadBackOnceTheHeadGotThere)
{
    timing.positionWaitMs = 300;
    Ctrl().SetPtz(std::make_unique<SimulatedPtz>([] { return true; }));
    ASSERT_TRUE(Playing());
    QObject receiver;
    QVector<QPair<int, int>> reports;
    QObject::connect(ctrl.get(), &VideoCtrl_HIK::PositionRead, &receiver, [&](int pan, int tilt) {
        reports.append({pan, tilt});
    });

    QElapsedTimer sent;
    sent.start();
    ctrl->RequestPosition(120, 40);
    ctrl->RequestPositionRead();
    ASSERT_TRUE(TestTime::waitFor([&] { return !reports.isEmpty(); }));
    // The report may come no sooner than the position wait after the request, because the read
    // waits until the head has had time to get there.
    EXPECT_GE(sent.elapsed(), timing.positionWaitMs);
    EXPECT_EQ(reports.first(), qMakePair(120, 40));

    // A second read, after the head has settled, still reports the requested position.
    ctrl->RequestPositionRead();
    const int before = reports.size();
    ASSERT_TRUE(TestTime::waitFor([&] { return reports.size() > before; }));
    EXPECT_EQ(reports.last(), qMakePair(120, 40));
}

TEST_F(MainCamera, LoginLogsNeitherPasswordNorUser)
{
    settings.urlTemplate = QStringLiteral("rtsp://{user}:{password}@{host}:1/live");
    Ctrl().SetParam(0, QStringLiteral("127.0.0.1"), true);
    // The controller's thread is stopped and joined, so only the direct Login call runs while the
    // log is captured.
    ctrl->Stop();
    ctrl->wait();
    LogCapture log;
    EXPECT_FALSE(ctrl->Login());
    // The login to port 1 must fail and log an error. No logged line may carry the password or the
    // user name from the template.
    ASSERT_TRUE(log.contains(QStringLiteral("Error:")));
    for (const QString& line : log.messages()) {
        EXPECT_FALSE(line.contains(settings.password)) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("admin"))) << line.toStdString();
    }
}

struct SizeCase
{
    int bound, width, height;
    QSize expected;
};

TEST(MainCameraSize, OutputSizeKeepsProportionsUnderTheBoundAndStaysEven)
{
    // Worked: 2592 by 1520 under a bound of 1920 gives 1520*1920/2592 = 1125.9, cut to 1125 and
    // made even, so 1124. Under 1280 it gives 750.6, so 750. Sizes inside the bound only lose an
    // odd last pixel, and a bound of 0 or below means no bound. A zero side or a 1 by 1 picture
    // gives the default QSize.
    for (const SizeCase& c : {SizeCase {1920, 2592, 1520, {1920, 1124}}, SizeCase {1920, 1920, 1080, {1920, 1080}},
                              SizeCase {1920, 1280, 720, {1280, 720}}, SizeCase {1920, 2592, 1520, {1920, 1124}},
                              SizeCase {1920, 1280, 721, {1280, 720}}, SizeCase {1280, 2592, 1520, {1280, 750}},
                              SizeCase {0, 2592, 1520, {2592, 1520}}, SizeCase {-5, 641, 361, {640, 360}},
                              SizeCase {1920, 0, 1520, {}}, SizeCase {1920, 2592, 0, {}}, SizeCase {1920, 1, 1, {}}}) {
        SCOPED_TRACE(QStringLiteral("bound %1, %2 x %3").arg(c.bound).arg(c.width).arg(c.height).toStdString());
        EXPECT_EQ(VideoCtrl_HIK::OutputSizeFor(c.bound, c.width, c.height), c.expected);
    }
}

struct ShowStringCase
{
    QString text;
    // What the record keeps, and its length in characters.
    QString stored;
    int length;
};

// The record takes 127 bytes of text after its first 12 and a length word at
// byte 6: the length always names what the record holds.
TEST(ShowString, KeepsWhatFitsWholeWithItsOwnLength)
{
    // The field's systems run in UTF-8.
    QTextCodec* const before = QTextCodec::codecForLocale();
    // The locale codec is set to UTF-8 for the check and put back after the loop.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QString ascii127(127, QLatin1Char('a'));
    // 42 characters of three UTF-8 bytes each fill 126 of the 127 text bytes.
    const QString han42 = QString(42, QChar(0x6C34));
    // 126 ASCII characters plus one three-byte character would need 129 bytes, so only the 126 are
    // kept.
    for (const ShowStringCase& c :
         {ShowStringCase {QStringLiteral("K0+012.5"), QStringLiteral("K0+012.5"), 8},
          ShowStringCase {ascii127, ascii127, 127}, ShowStringCase {ascii127 + QStringLiteral("bc"), ascii127, 127},
          // Three bytes a character: 42 fit, the 43rd would be cut in two.
          ShowStringCase {han42 + QStringLiteral("水水"), han42, 42},
          ShowStringCase {QString(126, QLatin1Char('x')) + QStringLiteral("水"), QString(126, QLatin1Char('x')), 126},
          ShowStringCase {QString(), QString(), 0}}) {
        SCOPED_TRACE(c.text.toStdString());
        VideoCtrl_HIK camera;
        camera.SetShowString(c.text);
        const QByteArray& record = camera.ShowString();
        // Bytes 4 and 5 hold a little-endian word that is 1 in every case. Bytes 6 and 7 hold the
        // stored length.
        EXPECT_EQ(quint8(record.at(4)) | quint8(record.at(5)) << 8, 1);
        EXPECT_EQ(quint8(record.at(6)) | quint8(record.at(7)) << 8, c.length);
        EXPECT_EQ(QString::fromLocal8Bit(record.constData() + 12), c.stored);
        // Byte 139, just past the 127 text bytes, stays zero, so the text always ends within the
        // record.
        EXPECT_EQ(record.at(12 + 127), '\0');
    }
    QTextCodec::setCodecForLocale(before);
}

} // namespace
