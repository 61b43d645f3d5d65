#include "DecodedFrames.h"
#include "QuietDocument.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "video/RecordingPictures.h"
#include "video/VideoCtrl_HIK.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 15000;
// No new picture for this long (scaled): the camera has fallen silent.
constexpr int kQuietMs = 500;

bool waitFor(const std::function<bool()>& done, int ms = kWaitMs)
{
    return TestTime::waitFor(done, ms);
}

// Standard output of an FFmpeg tool; empty, with the failure reported, when
// it did not run to a clean end.
QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(TestTime::scaled(60000)) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    const QByteArray errors = process.readAllStandardError();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    return process.readAllStandardOutput();
}

// The format, the streams, and the packets and decoded frames of a
// recording, each under its own key.
QJsonObject probe(const QString& path)
{
    const QByteArray json =
        runTool(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-of"), QStringLiteral("json"),
                 QStringLiteral("-show_entries"),
                 QStringLiteral("format=format_name:stream=codec_name,pix_fmt,width,height,time_base,has_b_frames:"
                                "packet=dts,duration:frame=key_frame"),
                 QStringLiteral("-show_packets"), QStringLiteral("-show_frames"), path});
    QJsonObject info = QJsonDocument::fromJson(json).object();
    QJsonArray packets, frames;
    for (const QJsonValue& entry : info.take(QStringLiteral("packets_and_frames")).toArray()) {
        if (entry[QStringLiteral("type")].toString() == QLatin1String("packet"))
            packets.append(entry);
        else
            frames.append(entry);
    }
    info[QStringLiteral("packets")] = packets;
    info[QStringLiteral("frames")] = frames;
    return info;
}

// The first recorded frame as RGB.
QImage firstFrame(const QString& path, const QSize& size)
{
    const QByteArray rgb =
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-frames:v"),
                 QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                 QStringLiteral("rgb24"), QStringLiteral("-")});
    if (rgb.size() != size.width() * size.height() * 3)
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(rgb.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888)
        .copy();
}

// The simulated camera looks down a pipe whose picture is mirror-symmetric
// about its middle column on the rows above its caption. A picture sheared by
// a wrong line length loses that: the mean difference between each pixel and
// its mirror image, in grey levels.
double mirrorDifference(const QImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = picture.height() * 55 / 100; y < picture.height() * 80 / 100; ++y)
        for (int x = 0; x < picture.width() / 2; ++x) {
            sum += qAbs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(picture.width() - 1 - x, y)));
            ++count;
        }
    return count ? sum / count : 255;
}

QByteArray head(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

class Recorder : public ::testing::Test
{
protected:
    Recorder()
        : camera(QStringLiteral("camera"), world, nullptr)
    {
        settings = {QStringLiteral("admin"), QStringLiteral("pw"), QString()};
        timing.runningCheckMs = 10000;
        timing.pausedCheckMs = 10000;
        timing.idleStepMs = 20;
        timing.connectMs = TestTime::scaled(3000);
        timing.silenceMs = TestTime::scaled(3000);
        timing.positionWaitMs = 0;
    }

    // A camera of `width` x `height` on an ephemeral port.
    bool Serve(int width, int height, int rate = 25)
    {
        if (!camera.SetPicture(width, height, rate) || !camera.Listen(0))
            return false;
        settings.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(camera.Port());
        return true;
    }

    VideoCtrl_HIK& Ctrl()
    {
        if (!ctrl)
            ctrl = std::make_unique<VideoCtrl_HIK>(settings, timing);
        return *ctrl;
    }

    // Started on 127.0.0.1 until pictures of the camera's size come. A
    // first login that times out on a busy machine is tried again at the
    // next link check, which the bound leaves time for.
    bool Playing(const QSize& size)
    {
        Ctrl().SetParam(0, QStringLiteral("127.0.0.1"), true);
        return waitFor(
            [&] {
                QByteArray frame;
                int width = 0, height = 0;
                return ctrl->m_bDataArrived && ctrl->LastFrame(frame, width, height) && QSize(width, height) == size;
            },
            kWaitMs + timing.runningCheckMs);
    }

    // Records for about `ms` into `path`; the time from the first picture
    // the recording took to the last picture that arrived, at most. The
    // camera falls silent first and the recording stops once the recorder
    // has caught up, so that a slow machine still records every queued
    // picture; a picture that came after the camera seemed quiet moves the
    // end to the stop.
    qint64 Record(const QString& path, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(ctrl->StartRecord(path));
        // A slow machine may hand the recording its first picture late.
        EXPECT_TRUE(waitFor([&] { return ctrl->RecordingCounts().received > 0; }, ms + kWaitMs));
        const qint64 firstArrival = clock.elapsed();
        EXPECT_TRUE(waitFor([&] { return clock.elapsed() >= ms; }, ms + kWaitMs));
        camera.SetFault(SimDevicePart::kSilent);
        // Pictures on their way still arrive for a while.
        QByteArray newest;
        qint64 lastArrival = clock.elapsed();
        EXPECT_TRUE(waitFor(
            [&] {
                QByteArray frame;
                int width = 0, height = 0;
                ctrl->LastFrame(frame, width, height);
                if (frame != newest) {
                    newest.swap(frame);
                    lastArrival = clock.elapsed();
                }
                return clock.elapsed() - lastArrival >= TestTime::scaled(kQuietMs);
            },
            4 * kWaitMs));
        EXPECT_TRUE(waitFor([&] { return ctrl->QueuedFrameCount() == 0; }, 4 * kWaitMs));
        EXPECT_TRUE(ctrl->StopRecord());
        // Whatever the recorder took arrived before the stop.
        QByteArray last;
        int width = 0, height = 0;
        ctrl->LastFrame(last, width, height);
        if (last != newest)
            lastArrival = clock.elapsed();
        EXPECT_TRUE(waitFor([&] { return !ctrl->m_bRecording; }));
        camera.SetFault(SimDevicePart::kNormal);
        return lastArrival - firstArrival;
    }

    QTemporaryDir dir;
    SimWorld world;
    SimCameraPart camera;
    CameraSettings settings;
    VideoCtrl_HIK::Timing timing;
    std::unique_ptr<VideoCtrl_HIK> ctrl;
};

TEST_F(Recorder, RecordsH264InAviAtTheEvenOutputSizeWithStampsOfRealTime)
{
    ASSERT_TRUE(Serve(2592, 1520, 20));
    ASSERT_TRUE(Playing(QSize(2592, 1520)));
    const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    const qint64 length = Record(path, 3000);

    const QJsonObject info = probe(path);
    EXPECT_EQ(info[QStringLiteral("format")][QStringLiteral("format_name")].toString(), QStringLiteral("avi"));
    const QJsonArray streams = info[QStringLiteral("streams")].toArray();
    ASSERT_EQ(streams.size(), 1);
    const QJsonObject stream = streams.at(0).toObject();
    EXPECT_EQ(stream[QStringLiteral("codec_name")].toString(), QStringLiteral("h264"));
    EXPECT_EQ(stream[QStringLiteral("pix_fmt")].toString(), QStringLiteral("yuv420p"));
    EXPECT_EQ(stream[QStringLiteral("width")].toInt(), 1920);
    EXPECT_EQ(stream[QStringLiteral("height")].toInt(), 1124);
    EXPECT_EQ(stream[QStringLiteral("time_base")].toString(), QStringLiteral("1/20"));
    EXPECT_EQ(stream[QStringLiteral("has_b_frames")].toInt(), 0);

    const QJsonArray frames = info[QStringLiteral("frames")].toArray();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.at(0)[QStringLiteral("key_frame")].toInt(), 1);
    int sinceKey = 0, longestRun = 0;
    for (const QJsonValue& frame : frames) {
        sinceKey = frame[QStringLiteral("key_frame")].toInt() ? 0 : sinceKey + 1;
        longestRun = qMax(longestRun, sinceKey);
    }
    EXPECT_LT(longestRun, 60);

    // AVI packets carry no presentation stamps: the decoding stamps count.
    const QJsonArray packets = info[QStringLiteral("packets")].toArray();
    ASSERT_GT(packets.size(), 1);
    qint64 previous = -1;
    for (const QJsonValue& packet : packets) {
        const qint64 dts = packet[QStringLiteral("dts")].toVariant().toLongLong();
        EXPECT_GT(dts, previous);
        EXPECT_EQ(packet[QStringLiteral("duration")].toInt(), 1);
        previous = dts;
    }
    const double span = double(previous - packets.at(0)[QStringLiteral("dts")].toVariant().toLongLong());
    const double expected = length * 20 / 1000.0;
    EXPECT_GT(span, expected * 0.6) << "recorded " << length << " ms";
    EXPECT_LT(span, expected * 1.1 + 1) << "recorded " << length << " ms";

    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
}

TEST_F(Recorder, LinesOfOddLengthKeepTheSourceSizeAndStayUpright)
{
    const QSize size(642, 362);
    ASSERT_TRUE(Serve(size.width(), size.height()));
    ASSERT_TRUE(Playing(size));
    EXPECT_EQ(ctrl->OutputSize(), size);
    const QString path = dir.filePath(QStringLiteral("odd.mp4"));
    Record(path, 800);
    const QImage recorded = firstFrame(path, size);
    ASSERT_FALSE(recorded.isNull());
    EXPECT_LT(mirrorDifference(recorded), 10.0);

    const QString bitmap = dir.filePath(QStringLiteral("odd.bmp"));
    ASSERT_TRUE(ctrl->CatchBmp(bitmap));
    QImage caught;
    ASSERT_TRUE(caught.load(bitmap, "BMP"));
    EXPECT_EQ(caught.size(), size);
    EXPECT_LT(mirrorDifference(caught), 10.0);
    // The measure does see the shear of packed lines read at four-byte steps.
    const QImage rgb = caught.convertToFormat(QImage::Format_RGB888);
    const int packedLine = size.width() * 3;
    const int paddedLine = (packedLine + 3) & ~3;
    QByteArray packed(paddedLine * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y)
        memcpy(packed.data() + y * packedLine, rgb.constScanLine(y), size_t(packedLine));
    const QImage sheared(reinterpret_cast<const uchar*>(packed.constData()), size.width(), size.height(), paddedLine,
                         QImage::Format_RGB888);
    EXPECT_GT(mirrorDifference(sheared), 20.0);
}

TEST_F(Recorder, StartIsRefusedWithoutDataOrAWritablePathAndLeavesNothingOpen)
{
    ASSERT_TRUE(Serve(320, 180));
    EXPECT_FALSE(Ctrl().StartRecord(dir.filePath(QStringLiteral("early.mp4"))));
    EXPECT_FALSE(ctrl->m_bRecording);
    EXPECT_TRUE(ctrl->StopRecord()) << "stopping while idle changes nothing";
    EXPECT_FALSE(ctrl->m_bRecording);

    ASSERT_TRUE(Playing(QSize(320, 180)));
    for (const QString& path :
         {dir.filePath(QStringLiteral("missing/clip.mp4")), dir.path(), QString(), QString(3000, QLatin1Char('a'))}) {
        SCOPED_TRACE(path.left(80).toStdString());
        EXPECT_FALSE(ctrl->StartRecord(path));
        EXPECT_FALSE(ctrl->m_bRecording);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("early.mp4"))));
    // Nothing was left open to stand in the way of the next recording.
    Record(dir.filePath(QStringLiteral("after.mp4")), 300);
    EXPECT_FALSE(probe(dir.filePath(QStringLiteral("after.mp4")))[QStringLiteral("packets")].toArray().isEmpty());
}

// Stop and start at once: the first recording writes every picture it took
// while the second one records, and each file holds the frames its counts
// say, none dropped after the stop.
TEST_F(Recorder, ARecordingStartedBeforeTheLastOneClosedLeavesBothFilesWhole)
{
    ASSERT_TRUE(Serve(320, 180));
    ASSERT_TRUE(Playing(QSize(320, 180)));
    QObject receiver;
    QMap<QString, VideoRecorder::Counts> finished;
    QObject::connect(ctrl.get(), &VideoCtrl_HIK::RecordingFinished, &receiver,
                     [&](const QString& path, quint64 received, quint64 encoded, quint64 dropped, quint64 skipped) {
                         finished[path] = {received, encoded, dropped, skipped};
                     });
    const QStringList paths {dir.filePath(QStringLiteral("first.mp4")), dir.filePath(QStringLiteral("second.mp4"))};
    QList<quint64> droppedAtTheStop;
    for (const QString& path : paths) {
        ASSERT_TRUE(ctrl->StartRecord(path));
        ASSERT_TRUE(waitFor([&] { return ctrl->RecordingCounts().received >= 30; }));
        droppedAtTheStop << ctrl->RecordingCounts().dropped;
        ctrl->StopRecord();
    }
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2 && !ctrl->m_bRecording; }));
    for (int i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths.at(i).toStdString());
        const VideoRecorder::Counts counts = finished.value(paths.at(i));
        EXPECT_GE(counts.received, 30u);
        EXPECT_EQ(counts.encoded + counts.dropped + counts.skipped, counts.received);
        // A picture that came between the count and the stop may have met a
        // full queue; nothing queued is dropped by the stop or the start.
        EXPECT_LE(counts.dropped, droppedAtTheStop.at(i) + 1);
        EXPECT_EQ(decodedFrames(paths.at(i)), int(counts.encoded));
    }
}

TEST_F(Recorder, StillPicturesTakeTheNamedFormatsAndTheBitmapHasNoOverlay)
{
    QuietDocument doc;
    doc->m_ControlParam.strVideoText = QStringLiteral("OVERLAY TEXT");
    doc->RefreshOverlayState();
    ASSERT_TRUE(Serve(320, 180));
    Ctrl().SetOverlaySource(&*doc);
    const QString jpeg = dir.filePath(QStringLiteral("shot.jpg"));
    const QString bitmap = dir.filePath(QStringLiteral("shot.bmp"));
    EXPECT_FALSE(Ctrl().CatchPic(jpeg));
    EXPECT_FALSE(ctrl->CatchBmp(bitmap));
    EXPECT_FALSE(QFile::exists(jpeg) || QFile::exists(bitmap));

    ASSERT_TRUE(Playing(QSize(320, 180)));
    ASSERT_TRUE(ctrl->CatchPic(jpeg));
    EXPECT_EQ(head(jpeg, 3), QByteArray("\xFF\xD8\xFF"));
    const QString upper = dir.filePath(QStringLiteral("shot.JPG"));
    ASSERT_TRUE(ctrl->CatchPic(upper));
    EXPECT_EQ(head(upper, 4), QByteArray("\x89PNG"));
    EXPECT_FALSE(ctrl->CatchPic(dir.filePath(QStringLiteral("missing/shot.png"))));

    // The newest picture may move on while the bitmap is taken: it counts
    // only when it stayed the same.
    QImage expected, caught;
    ASSERT_TRUE(waitFor([&] {
        QByteArray before, after;
        int width = 0, height = 0;
        ctrl->LastFrame(before, width, height);
        if (!ctrl->CatchBmp(bitmap))
            return false;
        ctrl->LastFrame(after, width, height);
        if (before != after)
            return false;
        expected = RecordingPictures::Yv12ToRgb(reinterpret_cast<const uchar*>(before.constData()),
                                                QSize(width, height), ctrl->OutputSize());
        return true;
    }));
    EXPECT_EQ(head(bitmap, 2), QByteArray("BM"));
    ASSERT_TRUE(caught.load(bitmap, "BMP"));
    EXPECT_EQ(caught.convertToFormat(QImage::Format_RGB888), expected);
}

// Defect pictures through the document's own main camera.
class DefectPicture : public Recorder
{
protected:
    // A document whose main camera reaches the simulated camera.
    std::unique_ptr<QuietDocument> Document()
    {
        const CameraSettings cameraSettings = settings;
        return std::make_unique<QuietDocument>(
            [cameraSettings] { ASSERT_TRUE(CameraSettings::Save(QStringLiteral("main"), cameraSettings)); });
    }

    static QImage Load(const QString& path, const char* format)
    {
        QImage picture;
        picture.load(path, format);
        return picture.convertToFormat(QImage::Format_RGB888);
    }
};

TEST_F(DefectPicture, ScaledPictureWithOverlayAndTheBitmapOnlyKeptInDemonstrationMode)
{
    ASSERT_TRUE(Serve(642, 362));
    std::unique_ptr<QuietDocument> doc = Document();
    CModelDoc& d = **doc;
    d.m_ControlParam.strVideoText = QStringLiteral("OVERLAY TEXT");
    d.RefreshOverlayState();
    d.m_VideoCtrl_HIK.SetParam(0, QStringLiteral("127.0.0.1"), true);
    ASSERT_TRUE(waitFor([&] { return d.m_VideoCtrl_HIK.m_bDataArrived && !d.m_VideoCtrl_HIK.OutputSize().isEmpty(); }));
    const QString png = dir.filePath(QStringLiteral("070809-FerrovaneDefectPic.png"));
    const QString bmp = dir.filePath(QStringLiteral("070809-FerrovaneDefectPic.bmp"));
    ASSERT_TRUE(waitFor([&] { return d.CatchPicWithInfo(png, QSize(800, 500)); }));
    EXPECT_EQ(head(png, 4), QByteArray("\x89PNG"));
    EXPECT_EQ(Load(png, "PNG").size(), QSize(800, 500));
    EXPECT_FALSE(QFile::exists(bmp));

    d.m_SysConfigParam.bDEBUG = true;
    ASSERT_TRUE(d.CatchPicWithInfo(png, QSize(0, 0)));
    const QImage bitmap = Load(bmp, "BMP");
    EXPECT_EQ(bitmap.size(), QSize(642, 362));
    const QImage picture = Load(png, "PNG");
    EXPECT_EQ(picture.size(), bitmap.size());
    EXPECT_NE(picture, bitmap) << "the overlay is on the picture only";

    EXPECT_FALSE(d.CatchPicWithInfo(dir.filePath(QStringLiteral("missing/x.png")), QSize(800, 500)));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));

    // A name without ".png" keeps its picture: the bitmap goes beside it.
    d.m_SysConfigParam.bDEBUG = false;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(d.CatchPicWithInfo(plain, QSize(800, 500)));
    EXPECT_EQ(head(plain, 4), QByteArray("\x89PNG"));
    EXPECT_FALSE(QFile::exists(plain + QStringLiteral(".bmp")));
}

TEST_F(DefectPicture, WithoutCameraDataOnlyDemonstrationModeUsesAnExistingBitmap)
{
    QuietDocument doc;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const QString bmp = dir.filePath(QStringLiteral("x.bmp"));
    EXPECT_FALSE(doc->CatchPicWithInfo(png, QSize(800, 500)));
    EXPECT_FALSE(QFile::exists(png));

    doc->m_SysConfigParam.bDEBUG = true;
    EXPECT_FALSE(doc->CatchPicWithInfo(png, QSize(800, 500))) << "no bitmap to stand in";
    QImage stand(400, 250, QImage::Format_RGB888);
    stand.fill(Qt::darkGreen);
    ASSERT_TRUE(stand.save(bmp, "BMP"));
    ASSERT_TRUE(doc->CatchPicWithInfo(png, QSize(800, 500)));
    EXPECT_EQ(Load(png, "PNG").size(), QSize(800, 500));
    EXPECT_TRUE(QFile::exists(bmp));
}

} // namespace
