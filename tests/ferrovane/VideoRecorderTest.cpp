#include "DecodedFrames.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "camera/Yv12Layout.h"
#include "model/OverlayLayer.h"
#include "video/OverlayPlanes.h"
#include "video/PictureScaler.h"
#include "video/RecordingPictures.h"
#include "video/VideoRecorder.h"

#include <QDir>
#include <QFont>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

constexpr int kFps = 20;
constexpr qint64 kFrameUs = 1000000 / kFps;

// A YV12 picture with a diagonal luma ramp and flat chroma that moves with
// `phase`, so that the encoder has something to code.
QByteArray rampPicture(const QSize& size, int phase = 0)
{
    const Yv12Layout layout(size);
    QByteArray picture(layout.Bytes(), char(0));
    uchar* bytes = reinterpret_cast<uchar*>(picture.data());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            bytes[y * size.width() + x] = uchar(16 + (x + y + phase) % 220);
    memset(bytes + size.width() * size.height(), 100 + phase % 50,
           size_t(picture.size() - size.width() * size.height()));
    return picture;
}

// A smooth camera-like YV12 picture: light from the middle, a slight tint.
QByteArray smoothPicture(const QSize& size)
{
    const Yv12Layout layout(size);
    QByteArray picture(layout.Bytes(), char(0));
    uchar* bytes = reinterpret_cast<uchar*>(picture.data());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double dx = double(x) / size.width() - 0.5, dy = double(y) / size.height() - 0.5;
            bytes[y * size.width() + x] = uchar(40 + 160 * (1 - 2 * (dx * dx + dy * dy)));
        }
    const int lumaBytes = size.width() * size.height();
    const int chromaBytes = (picture.size() - lumaBytes) / 2;
    memset(bytes + lumaBytes, 136, size_t(chromaBytes));
    memset(bytes + lumaBytes + chromaBytes, 120, size_t(chromaBytes));
    return picture;
}

// Random bytes: nothing for the encoder to save.
QByteArray noisePicture(const QSize& size)
{
    QByteArray picture(Yv12Layout(size).Bytes(), char(0));
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    return picture;
}

// An overlay that stays the same, with a key the test can hold.
class FixedOverlay : public VideoOverlaySource
{
public:
    explicit FixedOverlay(const QString& text)
    {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(28);
        m_overlay.path.addText(10, 40, font, text);
        m_overlay.path.addText(10, 150, font, text.toLower());
        m_overlay.fore = QColor(250, 230, 20);
        m_overlay.border = QColor(20, 20, 160);
    }
    FrameOverlayKey FrameOverlayNow() const override { return {1, 0}; }
    FrameOverlay GetFrameOverlay(int, FrameOverlayKey& key) override
    {
        key = FrameOverlayNow();
        return m_overlay;
    }
    void DrawPicText(QImage&) override { }

    const FrameOverlay& Overlay() const { return m_overlay; }

private:
    FrameOverlay m_overlay;
};

// Records through a recorder whose events the test counts.
class Recording : public ::testing::Test
{
protected:
    Recording()
    {
        VideoRecorder::Events events;
        events.dropping = [this](quint64) { ++dropReports; };
        events.writeFailed = [this](const QString&) { ++writeFailures; };
        events.finished = [this](const VideoRecorder::Counts&) { ++finishes; };
        recorder.SetEvents(events);
    }

    bool Start(const QString& path, const QSize& output)
    {
        H264AviFile::Settings settings;
        settings.fps = kFps;
        settings.bitRate = 8000000;
        return recorder.Start(path, output, settings);
    }
    // Pictures stamped one frame apart, from frame `first` on.
    void Offer(const QByteArray& picture, const QSize& size, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            recorder.Offer(std::make_shared<const QByteArray>(picture), size, qint64(i) * kFrameUs);
    }
    bool Finished()
    {
        recorder.Finish();
        return TestTime::waitFor([this] { return finishes > 0 && !recorder.IsRecording(); }, 20000);
    }
    // Every picture offered is written, dropped or within the time slot of
    // the one before.
    void ExpectEveryPictureAccountedFor(quint64 offered)
    {
        const VideoRecorder::Counts counts = recorder.CurrentCounts();
        EXPECT_EQ(counts.received, offered);
        EXPECT_EQ(counts.encoded + counts.dropped + counts.skipped, counts.received);
    }

    QTemporaryDir dir;
    VideoRecorder recorder;
    std::atomic<int> dropReports {0};
    std::atomic<int> writeFailures {0};
    std::atomic<int> finishes {0};
};

struct SizeChangeCase
{
    const char* name;
    QSize first;
    QSize second;
};

// A camera that changes its picture size, or sends odd sizes, goes on being
// recorded at the recording's size: nothing is lost and the file plays.
TEST_F(Recording, PictureSizeChangesAndOddSizesKeepEveryFrameAtTheRecordingsSize)
{
    const QSize output(320, 180);
    for (const SizeChangeCase& c :
         {SizeChangeCase {"larger", {320, 180}, {642, 362}}, SizeChangeCase {"odd", {321, 181}, {175, 97}}}) {
        SCOPED_TRACE(c.name);
        finishes = 0;
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".mp4"));
        ASSERT_TRUE(Start(path, output));
        for (int i = 0; i < 20; ++i) {
            const QSize size = i < 10 ? c.first : c.second;
            ASSERT_TRUE(TestTime::waitFor([&] { return recorder.CurrentCounts().encoded == quint64(i); }));
            recorder.Offer(std::make_shared<const QByteArray>(rampPicture(size, i)), size, qint64(i) * kFrameUs);
        }
        ASSERT_TRUE(Finished());
        ExpectEveryPictureAccountedFor(20);
        EXPECT_EQ(recorder.CurrentCounts().encoded, 20u);
        EXPECT_EQ(decodedFrames(path), 20);
    }
}

// An encoder that cannot write (a reader that does not read) makes the
// queue fill: what does not fit is dropped, counted and reported, at most
// once a second; what was queued is written once the file takes it again.
TEST_F(Recording, AStalledEncoderDropsWhatDoesNotFitAndCountsIt)
{
    const QString fifo = dir.filePath(QStringLiteral("stalled.avi"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened without reading: writes stop once the pipe is full.
    const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QSize size(320, 180);
    ASSERT_TRUE(Start(fifo, size));
    const QByteArray noise = noisePicture(size);
    const int offered = 200;
    for (int i = 0; i < offered; ++i) {
        recorder.Offer(std::make_shared<const QByteArray>(noise), size, qint64(i) * kFrameUs);
        // Each picture is queued or dropped before the next comes; one frame
        // may be stuck in the write.
        ASSERT_TRUE(TestTime::waitFor([&] {
            const VideoRecorder::Counts counts = recorder.CurrentCounts();
            return counts.encoded + counts.dropped + quint64(recorder.QueuedFrameCount()) + 1 >= quint64(i + 1);
        }));
    }
    EXPECT_EQ(recorder.QueuedFrameCount(), VideoRecorder::kMaxQueuedFrames);
    EXPECT_GE(dropReports, 1);
    const VideoRecorder::Counts stalled = recorder.CurrentCounts();
    EXPECT_GT(stalled.dropped, 0u);

    // The reader drains the pipe until the writer closes it.
    std::thread drain([reader] {
        fcntl(reader, F_SETFL, 0);
        char buffer[65536];
        while (read(reader, buffer, sizeof(buffer)) > 0) { }
    });
    EXPECT_TRUE(Finished());
    drain.join();
    close(reader);
    ExpectEveryPictureAccountedFor(offered);
    EXPECT_GE(recorder.CurrentCounts().encoded, quint64(VideoRecorder::kMaxQueuedFrames));
    EXPECT_EQ(writeFailures, 0);
}

// A folder on a small file system: the first frame that does not fit ends
// the writing, is reported once, and what came after is counted as dropped;
// the file keeps what was written and plays.
TEST_F(Recording, AFullDiskIsReportedOnceAndTheFileUpToThereStaysPlayable)
{
    const SmallFileSystem small(3 * 1024);
    if (!small.isMounted())
        GTEST_SKIP() << small.error();

    const QString path = small.path() + QStringLiteral("/full.mp4");
    const QSize size(640, 360);
    ASSERT_TRUE(Start(path, size));
    const QByteArray noise = noisePicture(size);
    int offered = 0;
    while (writeFailures == 0 && offered < 2000) {
        const int before = offered;
        recorder.Offer(std::make_shared<const QByteArray>(noise), size, qint64(offered++) * kFrameUs);
        TestTime::waitFor([&] {
            const VideoRecorder::Counts counts = recorder.CurrentCounts();
            return writeFailures > 0 || counts.encoded + counts.dropped >= quint64(before + 1);
        });
    }
    ASSERT_EQ(writeFailures, 1) << "nothing failed after " << offered << " frames";
    Offer(noise, size, offered, 10);
    offered += 10;
    ASSERT_TRUE(Finished());
    EXPECT_EQ(writeFailures, 1);
    ExpectEveryPictureAccountedFor(quint64(offered));
    EXPECT_GE(recorder.CurrentCounts().dropped, 11u);
    const int playable = decodedFrames(path);
    EXPECT_GT(playable, 0);
    EXPECT_LE(playable, int(recorder.CurrentCounts().encoded));
}

// One composited frame blended in YUV against the RGB path it replaces: the
// picture scaled to RGB, the overlay painted on it as the layer does, and
// the result converted to YUV420P for the encoder.
TEST(RecordingOverlay, BlendedInYuvLooksAsPaintedInRgb)
{
    const QSize source(800, 450);
    const QSize output(640, 360);
    const QByteArray yv12 = smoothPicture(source);
    const FixedOverlay overlay(QStringLiteral("2024-05-06 07:08:09  M:1.20bar D:12.50m"));

    QImage rgb = RecordingPictures::Yv12ToRgb(reinterpret_cast<const uchar*>(yv12.constData()), source, output);
    ASSERT_FALSE(rgb.isNull());
    OverlayLayer().Paint(rgb, overlay.Overlay().path, overlay.Overlay().fore, overlay.Overlay().border);
    AVFrame* expected = RecordingPictures::NewFrame(output);
    ASSERT_NE(expected, nullptr);
    const PictureScaler toYuv(output, AV_PIX_FMT_RGB24, output, AV_PIX_FMT_YUV420P);
    const uint8_t* const planes[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
    ASSERT_EQ(toYuv.Scale(planes, strides, expected->data, expected->linesize), output.height());

    RecordingPictures pictures(output);
    AVFrame* blended = RecordingPictures::NewFrame(output);
    ASSERT_NE(blended, nullptr);
    ASSERT_EQ(pictures.ImageToAVFrame(reinterpret_cast<const uchar*>(yv12.constData()), source, blended),
              output.height());
    OverlayPlanes planesOverlay;
    FrameOverlayKey key;
    planesOverlay.Render(const_cast<FixedOverlay&>(overlay).GetFrameOverlay(output.height(), key), output);
    planesOverlay.Blend(blended);

    // The RGB path's conversion at the same size runs the fast bilinear
    // filter, which softens edges along the lines a little: both sides are
    // compared through the same soft filter.
    for (int plane = 0; plane < 3; ++plane) {
        SCOPED_TRACE(plane);
        const QSize planeSize = plane == 0 ? output : output / 2;
        const auto softened = [&](const AVFrame* frame, int x, int y) {
            const uint8_t* line = frame->data[plane] + y * frame->linesize[plane];
            return (line[qMax(0, x - 1)] + 2 * line[x] + line[qMin(planeSize.width() - 1, x + 1)]) / 4.0;
        };
        double sum = 0, worst = 0;
        for (int y = 0; y < planeSize.height(); ++y)
            for (int x = 0; x < planeSize.width(); ++x) {
                const double difference = qAbs(softened(expected, x, y) - softened(blended, x, y));
                sum += difference;
                worst = qMax(worst, difference);
            }
        EXPECT_LT(sum / (planeSize.width() * planeSize.height()), 2.0);
        EXPECT_LE(worst, 16.0);
    }
    av_frame_free(&expected);
    av_frame_free(&blended);
}

} // namespace
