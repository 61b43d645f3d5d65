#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "camera/CameraStream.h"
#include "camera/Yv12Converter.h"
#include "camera/Yv12Layout.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <atomic>
#include <mutex>
#include <vector>
#include <gtest/gtest.h>
#include <thread>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace {

constexpr int kWaitMs = 5000;
constexpr int kWidth = 320;
constexpr int kHeight = 180;

bool waitFor(const std::function<bool()>& done)
{
    return TestTime::waitFor(done, kWaitMs);
}

QString tcpUrl(quint16 port)
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port);
}

// A login blocks; the simulated peers need this thread's event loop
// meanwhile, so the login runs beside it.
bool loginBeside(CameraStream& stream, const QString& url, QString& error)
{
    std::atomic<bool> done {false}, opened {false};
    std::thread login([&] {
        opened = stream.Login(url, error);
        done = true;
    });
    EXPECT_TRUE(waitFor([&] { return done.load(); }));
    login.join();
    return opened;
}

// What the stream's callbacks saw, from the reader thread.
struct Seen
{
    std::atomic<int> bytes {0};
    std::atomic<int> pictures {0};
    std::atomic<int> disconnects {0};
    std::atomic<bool> wholeYv12 {true};
    // The first pictures as handed on, and the bytes they had then.
    static constexpr int kKept = 3;
    std::mutex keptLock;
    std::vector<std::shared_ptr<const QByteArray>> kept;
    std::vector<QByteArray> keptBytes;

    CameraStream::Callbacks Callbacks()
    {
        CameraStream::Callbacks callbacks;
        callbacks.received = [this](int n) { bytes += n; };
        callbacks.decoded = [this](const std::shared_ptr<const QByteArray>& picture, int width, int height, int type) {
            const int size = picture ? picture->size() : 0;
            if (type != CameraStream::kYv12 || width != kWidth || height != kHeight || size != width * height * 3 / 2)
                wholeYv12 = false;
            {
                std::lock_guard<std::mutex> guard(keptLock);
                if (picture && int(kept.size()) < kKept) {
                    kept.push_back(picture);
                    keptBytes.emplace_back(picture->constData(), picture->size());
                }
            }
            ++pictures;
        };
        callbacks.disconnected = [this] { ++disconnects; };
        return callbacks;
    }
};

class CameraStreamTest : public ::testing::Test
{
protected:
    CameraStreamTest()
        : camera(QStringLiteral("camera"), world, nullptr)
        , stream(2000, 600)
    {
        EXPECT_TRUE(camera.SetPicture(kWidth, kHeight, 15));
        EXPECT_TRUE(camera.Listen(0));
        stream.SetCallbacks(seen.Callbacks());
    }

    bool LoginAndPlay()
    {
        QString error;
        const bool ok = loginBeside(stream, tcpUrl(camera.Port()), error) && stream.Play();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return ok;
    }

    SimWorld world;
    SimCameraPart camera;
    Seen seen;
    CameraStream stream;
};

TEST_F(CameraStreamTest, PlayDeliversWholeYv12PicturesAndCountsBytes)
{
    ASSERT_TRUE(LoginAndPlay());
    EXPECT_TRUE(waitFor([&] { return seen.pictures >= 3; }));
    EXPECT_TRUE(seen.wholeYv12);
    // The buffers are reused, but never one somebody still holds.
    EXPECT_TRUE(waitFor([&] { return seen.pictures >= 12; }));
    std::lock_guard<std::mutex> guard(seen.keptLock);
    ASSERT_EQ(seen.kept.size(), size_t(Seen::kKept));
    for (size_t i = 0; i < seen.kept.size(); ++i)
        EXPECT_TRUE(*seen.kept[i] == seen.keptBytes[i]) << "picture " << i << " was written over";
    EXPECT_GT(seen.bytes, 0);
    EXPECT_TRUE(stream.IsPlaying());
    EXPECT_EQ(seen.disconnects, 0);
}

TEST_F(CameraStreamTest, SilenceAndDropsEndTheReaderAndLoginComesBack)
{
    for (SimDevicePart::Fault fault : {SimDevicePart::kSilent, SimDevicePart::kClose}) {
        SCOPED_TRACE(int(fault));
        ASSERT_TRUE(LoginAndPlay());
        ASSERT_TRUE(waitFor([&] { return seen.pictures > 0; }));
        const int disconnects = seen.disconnects;
        ASSERT_TRUE(camera.SetFault(fault));
        EXPECT_TRUE(waitFor([&] { return seen.disconnects == disconnects + 1; }));
        EXPECT_FALSE(stream.IsPlaying());
        camera.SetFault(SimDevicePart::kNormal);
        seen.pictures = 0;
        ASSERT_TRUE(LoginAndPlay());
        EXPECT_TRUE(waitFor([&] { return seen.pictures > 0; }));
    }
}

TEST_F(CameraStreamTest, LogoutStopsWithoutDisconnectAndLoginEndsTheOpenStream)
{
    ASSERT_TRUE(LoginAndPlay());
    ASSERT_TRUE(waitFor([&] { return camera.ClientCount() == 1; }));
    ASSERT_TRUE(LoginAndPlay());
    // The first connection goes when the second login opens its own.
    EXPECT_TRUE(waitFor([&] { return camera.ClientCount() == 1 && seen.pictures > 0; }));
    stream.Logout();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_TRUE(waitFor([&] { return camera.ClientCount() == 0; }));
    EXPECT_EQ(seen.disconnects, 0);
    EXPECT_FALSE(stream.Play());
}

TEST(CameraStreamLogin, RefusesUnreachableAndNonVideoSources)
{
    // A port nothing listens on: take a free one and let it go.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();

    // A peer that answers with text, not a transport stream.
    QTcpServer chatter;
    ASSERT_TRUE(chatter.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&chatter, &QTcpServer::newConnection, [&chatter] {
        QTcpSocket* socket = chatter.nextPendingConnection();
        socket->write(QByteArray(200000, 'x'));
    });

    CameraStream stream(1000, 1000);
    for (const QString& url : {tcpUrl(closedPort), tcpUrl(chatter.serverPort())}) {
        SCOPED_TRACE(url.toStdString());
        QString error;
        EXPECT_FALSE(loginBeside(stream, url, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(stream.IsOpen());
    }
}

TEST(CameraStreamPack, PlanesGoYThenVThenUWithoutPadding)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 6;
    frame->height = 4;
    ASSERT_GE(av_frame_get_buffer(frame, 32), 0);
    ASSERT_GT(frame->linesize[0], 6); // padded lines, so that packing matters
    for (int plane = 0; plane < 3; ++plane)
        memset(frame->data[plane], 'Y' + plane, size_t(frame->linesize[plane] * (plane ? 2 : 4)));
    frame->data[1][0] = 'u';
    frame->data[2][0] = 'v';

    QByteArray packed;
    ASSERT_TRUE(CameraStream::PackYv12(frame, packed));
    EXPECT_EQ(packed, QByteArray(24, 'Y') + "v" + QByteArray(5, 'Y' + 2) + "u" + QByteArray(5, 'Y' + 1));
    av_frame_free(&frame);
}

// Odd sizes: the chroma planes hold whole halves only, so neither the packing
// scaler nor the converter may touch a half line or column past them (the
// sanitized build sees any byte outside the packed buffer).
TEST(CameraStreamPack, OddSizedPicturesStayInsideTheirPlanes)
{
    for (const QSize size : {QSize(7, 5), QSize(6, 5), QSize(7, 4), QSize(1, 1)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV444P;
        frame->width = size.width();
        frame->height = size.height();
        ASSERT_GE(av_frame_get_buffer(frame, 32), 0);
        for (int plane = 0; plane < 3; ++plane)
            memset(frame->data[plane], plane ? 128 : 200, size_t(frame->linesize[plane] * size.height()));

        QByteArray packed;
        const bool wholeHalves = !Yv12Layout(size).ScaledArea().isEmpty();
        ASSERT_EQ(CameraStream::PackYv12(frame, packed), wholeHalves);
        av_frame_free(&frame);
        if (!wholeHalves)
            continue;
        ASSERT_EQ(packed.size(), Yv12Layout(size).Bytes());
        // The scaled area is light; an odd edge the scaler leaves is mid-grey.
        EXPECT_EQ(uchar(packed.at(0)), 200);
        EXPECT_EQ(uchar(packed.at(size.width() * size.height() - 1)),
                  size.width() % 2 || size.height() % 2 ? 128 : 200);

        Yv12Converter converter;
        const QImage rgb =
            converter.Convert(reinterpret_cast<const uchar*>(packed.constData()), size.width(), size.height(), size);
        ASSERT_EQ(rgb.size(), size);
        EXPECT_GT(qGray(rgb.pixel(0, 0)), 150);
    }
}

} // namespace
