#include "DecodedFrames.h"
#include "LogCapture.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "camera/Yv12Layout.h"
#include "model/OverlayLayer.h"
#include "model/OverlayText.h"
#include "video/OverlayPieces.h"
#include "video/PictureScaler.h"
#include "video/RecordingPictures.h"
#include "video/Recordings.h"
#include "video/VideoRecorder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <mutex>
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
        m_overlay.font = QFont(QStringLiteral("Sans"));
        m_overlay.font.setPixelSize(28);
        m_overlay.pieces = {{{{text, QPointF(10, 40)}}}, {{{text.toLower(), QPointF(10, 150)}}}};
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

// The bytes a recorder writes into a pipe, read once the test lets them
// flow, into a file the tools can read.
class PipeCopy
{
public:
    explicit PipeCopy(const QString& pipe)
        : m_pipe(pipe)
    {
        m_bMade = mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0;
        // Opened without reading: writes stop once the pipe is full.
        m_reader = m_bMade ? open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK) : -1;
    }
    ~PipeCopy()
    {
        if (m_copier.joinable())
            m_copier.join();
        if (m_reader >= 0)
            close(m_reader);
    }
    bool IsOpen() const { return m_reader >= 0; }
    // Reads until the writer closes the pipe, into `copy`.
    void Flow(const QString& copy)
    {
        m_copier = std::thread([this, copy] {
            fcntl(m_reader, F_SETFL, 0);
            QFile file(copy);
            if (!file.open(QIODevice::WriteOnly))
                return;
            char buffer[65536];
            ssize_t got = 0;
            while ((got = read(m_reader, buffer, sizeof(buffer))) > 0)
                file.write(buffer, got);
        });
    }
    void Join() { m_copier.join(); }

private:
    QString m_pipe;
    bool m_bMade = false;
    int m_reader = -1;
    std::thread m_copier;
};

// A recording stopped while its file cannot keep up, and the next one
// started at once: the first writes every frame it took while the second
// records, and each file holds every frame of its own.
TEST(Recordings, ARecordingStartedWhileTheLastOneFinishesLeavesEveryFrameOfBoth)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.avi"));
    const QString second = dir.filePath(QStringLiteral("second.avi"));
    PipeCopy pipe(first);
    ASSERT_TRUE(pipe.IsOpen());
    std::mutex lock;
    QMap<QString, VideoRecorder::Counts> finished;
    Recordings recordings;
    Recordings::Events events;
    events.finished = [&](const QString& path, const VideoRecorder::Counts& counts, int) {
        std::lock_guard<std::mutex> guard(lock);
        finished[path] = counts;
    };
    recordings.SetEvents(events);
    H264AviFile::Settings settings;
    settings.fps = kFps;
    settings.bitRate = 8000000;
    const QSize size(320, 180);
    const QByteArray noise = noisePicture(size);
    const int frames = 30;
    ASSERT_TRUE(recordings.Start(first, size, settings));
    for (int i = 0; i < frames; ++i) {
        recordings.Offer(std::make_shared<const QByteArray>(noise), size, qint64(i) * kFrameUs);
        // Each picture is queued before the next comes; one frame may be
        // stuck in the write.
        ASSERT_TRUE(TestTime::waitFor([&] {
            const VideoRecorder::Counts counts = recordings.CurrentCounts();
            return counts.encoded + counts.dropped + quint64(recordings.QueuedFrameCount()) + 1 >= quint64(i + 1);
        }));
    }
    ASSERT_GT(recordings.QueuedFrameCount(), 0) << "the pipe took every frame";
    recordings.Finish();
    ASSERT_TRUE(recordings.Start(second, size, settings));
    EXPECT_EQ(recordings.OpenCount(), 2);
    for (int i = 0; i < frames; ++i) {
        ASSERT_TRUE(TestTime::waitFor([&] { return recordings.CurrentCounts().encoded == quint64(i); }));
        recordings.Offer(std::make_shared<const QByteArray>(rampPicture(size, i)), size, qint64(i) * kFrameUs);
    }
    recordings.Finish();
    ASSERT_TRUE(TestTime::waitFor([&] {
        std::lock_guard<std::mutex> guard(lock);
        return finished.contains(second);
    }));
    EXPECT_EQ(recordings.OpenCount(), 1) << "the first recording waits for its pipe";
    const QString copy = dir.filePath(QStringLiteral("first-copy.avi"));
    pipe.Flow(copy);
    ASSERT_TRUE(TestTime::waitFor([&] { return recordings.OpenCount() == 0; }, 20000));
    pipe.Join();
    std::lock_guard<std::mutex> guard(lock);
    for (const QString& path : {first, second}) {
        SCOPED_TRACE(path.toStdString());
        const VideoRecorder::Counts counts = finished.value(path);
        EXPECT_EQ(counts.received, quint64(frames));
        EXPECT_EQ(counts.encoded, quint64(frames));
        EXPECT_EQ(counts.dropped, 0u);
    }
    EXPECT_EQ(decodedFrames(copy), frames);
    EXPECT_EQ(decodedFrames(second), frames);
}

// A program that cannot wait any longer ends what is still being written:
// every frame not written is counted, and the end is logged.
TEST(Recordings, AnAbortCountsAndLogsWhatIsLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stalled.avi"));
    PipeCopy pipe(path);
    ASSERT_TRUE(pipe.IsOpen());
    std::atomic<int> finishes {0};
    Recordings recordings;
    Recordings::Events events;
    events.finished = [&](const QString&, const VideoRecorder::Counts&, int) { ++finishes; };
    recordings.SetEvents(events);
    H264AviFile::Settings settings;
    settings.fps = kFps;
    settings.bitRate = 8000000;
    const QSize size(640, 360);
    const QByteArray noise = noisePicture(size);
    ASSERT_TRUE(recordings.Start(path, size, settings));
    for (int i = 0; i < 20; ++i) {
        recordings.Offer(std::make_shared<const QByteArray>(noise), size, qint64(i) * kFrameUs);
        ASSERT_TRUE(TestTime::waitFor([&] {
            const VideoRecorder::Counts counts = recordings.CurrentCounts();
            return counts.encoded + counts.dropped + quint64(recordings.QueuedFrameCount()) + 1 >= quint64(i + 1);
        }));
    }
    recordings.Finish();
    ASSERT_GT(recordings.QueuedFrameCount(), 0) << "the pipe took every frame";
    LogCapture log;
    // The write that holds the encoder gives way once the abort is asked.
    pipe.Flow(dir.filePath(QStringLiteral("copy.avi")));
    recordings.Abort();
    pipe.Join();
    EXPECT_EQ(recordings.OpenCount(), 0);
    EXPECT_EQ(finishes, 1);
    const VideoRecorder::Counts counts = recordings.CurrentCounts();
    EXPECT_EQ(counts.received, 20u);
    EXPECT_EQ(counts.encoded + counts.dropped + counts.skipped, counts.received);
    EXPECT_GT(counts.dropped, 0u);
    EXPECT_EQ(log.messages().filter(QStringLiteral("ended before its file was finished")).size(), 1)
        << qPrintable(log.messages().join('\n'));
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
    OverlayLayer().Paint(rgb, OverlayText::PiecesPath(overlay.Overlay().pieces, overlay.Overlay().font),
                         overlay.Overlay().fore, overlay.Overlay().border);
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
    OverlayPieces pieces;
    FrameOverlayKey key;
    pieces.Update(const_cast<FixedOverlay&>(overlay).GetFrameOverlay(output.height(), key), output);
    pieces.Blend(blended);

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
