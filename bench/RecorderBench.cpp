/*
 * Measures frames encoded a second through VideoRecorder and then through an ffmpeg run on the
 * same pictures, and prints their ratio. The benchmark fills four synthetic YV12 pictures, copies
 * 300 of them through a PicturePool into the recorder, and lets no more than two wait inside it at
 * once. Then it writes the four pictures to a raw file and times ffmpeg looping over it. Both
 * figures travel to main through two globals, which main reads only after RunSpecifiedBenchmarks
 * has returned.
 */
#include "BenchEnvironment.h"
#include "BenchOverlay.h"
#include "BenchProcessors.h"
#include "ToolEncoding.h"
#include "camera/PicturePool.h"
#include "camera/Yv12Layout.h"
#include "video/VideoRecorder.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

// The recorder's whole path (scale, overlay, encode, write) against the
// ffmpeg tool doing the same scaling and encoding from a file of raw
// frames, both on two processors. The tool runs after ours.

namespace {

const QSize kSource(2592, 1520);
const QSize kOutput(1920, 1124);
constexpr int kFps = 20;
constexpr int kDistinctFrames = 4;
// At 20 a second, 300 frames make 15 seconds of video.
constexpr int kFrames = 300;
constexpr int kProcessors = 2;
// Pictures handed on before the recorder took the earlier ones: enough to
// keep both of its threads busy.
constexpr quint64 kInFlight = 2;

// These stay 0 when the benchmark is filtered out or fails, and main then gives no ratio.
double g_ours = 0;
double g_tool = 0;

// Camera-like YV12 pictures that differ from one another, so that the
// encoder has motion to code.
std::vector<QByteArray> syntheticFrames()
{
    std::vector<QByteArray> frames;
    // The luma plane is 2592 × 1520 = 3939840 bytes, and the rest of the Yv12Layout size is
    // chroma.
    const int lumaSize = kSource.width() * kSource.height();
    for (int n = 0; n < kDistinctFrames; ++n) {
        // Every byte starts at 128 before the planes are drawn over it.
        QByteArray frame(Yv12Layout(kSource).Bytes(), char(128));
        uchar* y = reinterpret_cast<uchar*>(frame.data());
        for (int row = 0; row < kSource.height(); ++row)
            for (int column = 0; column < kSource.width(); ++column)
                y[row * kSource.width() + column] = uchar((column + row / 2 + n * 24) ^ (row * 3));
        uchar* chroma = y + lumaSize;
        for (int i = 0; i < frame.size() - lumaSize; ++i)
            chroma[i] = uchar(96 + (i / 97 + n) % 64);
        frames.push_back(frame);
    }
    return frames;
}

// Any failure to write the file or run the tool returns 0, which main reports as a missing figure.
double toolFramesPerSecond(const std::vector<QByteArray>& frames, const QString& folder)
{
    QFile raw(folder + QStringLiteral("/frames.yuv"));
    if (!raw.open(QIODevice::WriteOnly))
        return 0;
    for (const QByteArray& frame : frames)
        if (raw.write(frame) != frame.size())
            return 0;
    raw.close();
    const QString size = QStringLiteral("%1x%2").arg(kSource.width()).arg(kSource.height());
    // Looping the four-picture file 300 / 4 + 1 = 76 extra times yields at least 300 frames, and
    // -frames:v stops the tool at exactly 300.
    const QStringList arguments = QStringList {QStringLiteral("-v"),
                                               QStringLiteral("error"),
                                               QStringLiteral("-y"),
                                               QStringLiteral("-stream_loop"),
                                               QString::number(kFrames / kDistinctFrames + 1),
                                               QStringLiteral("-f"),
                                               QStringLiteral("rawvideo"),
                                               QStringLiteral("-pix_fmt"),
                                               QStringLiteral("yuv420p"),
                                               QStringLiteral("-s"),
                                               size,
                                               QStringLiteral("-r"),
                                               QString::number(kFps),
                                               QStringLiteral("-i"),
                                               raw.fileName(),
                                               QStringLiteral("-frames:v"),
                                               QString::number(kFrames)} +
                                  ToolEncoding::Arguments(kOutput, folder + QStringLiteral("/tool.avi"));
    QProcess tool;
    // The timing includes the tool's own start-up and the reading of its input file.
    const auto start = std::chrono::steady_clock::now();
    tool.start(QStringLiteral("ffmpeg"), arguments);
    // The tool gets at most 600000 ms (ten minutes), and it must exit normally with code 0.
    if (!tool.waitForFinished(600000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", tool.readAllStandardError().constData());
        return 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return kFrames / seconds;
}

void BM_RecordingPath(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::vector<QByteArray> frames = syntheticFrames();
    // The clock turns a second every twenty frames.
    std::atomic<qint64> frame {0};
    // The overlay clock is the picture index divided by 20, so picture 40 shows second 2.
    BenchOverlay overlay([&frame] { return frame.load() / kFps; });
    PicturePool pictures;
    VideoRecorder recorder;
    recorder.SetOverlaySource(&overlay);
    H264AviFile::Settings settings;
    settings.fps = kFps;
    double seconds = 0;
    quint64 encoded = 0;
    // Iterations(1) makes this loop run once.
    for (auto _ : state) {
        if (!recorder.Start(folder.filePath(QStringLiteral("ours.mp4")), kOutput, settings)) {
            state.SkipWithError("cannot open the recording");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            for (;;) {
                const VideoRecorder::Counts counts = recorder.CurrentCounts();
                // Pictures received but not yet encoded, dropped or skipped are still inside the
                // recorder, so the loop sleeps while two or more wait.
                if (counts.received - counts.encoded - counts.dropped - counts.skipped < kInFlight)
                    break;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // The clock advances before the picture is offered, so the overlay shows this
            // picture's second.
            frame = i;
            // The camera layer's one copy of each picture, into a buffer of
            // its pool.
            const QByteArray& frame = frames[size_t(i % kDistinctFrames)];
            const std::shared_ptr<QByteArray> picture = pictures.Take(frame.size());
            memcpy(picture->data(), frame.constData(), size_t(frame.size()));
            // Timestamps are in microseconds, so picture 3 is stamped 3 × 1000000 / 20 = 150000.
            recorder.Offer(picture, kSource, qint64(i) * 1000000 / kFps);
        }
        // The time includes the recorder draining what it still holds, because the loop below
        // waits until it stops recording.
        recorder.Finish();
        while (recorder.IsRecording())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        encoded += recorder.CurrentCounts().encoded;
        state.counters["dropped"] = double(recorder.CurrentCounts().dropped);
    }
    recorder.Abort();
    // For example, 300 frames encoded in 12 s give 25 fps.
    g_ours = seconds > 0 ? double(encoded) / seconds : 0;
    g_tool = toolFramesPerSecond(frames, folder.path());
    state.counters["ours_fps"] = g_ours;
    state.counters["tool_fps"] = g_tool;
}
BENCHMARK(BM_RecordingPath)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Both paths get two processors; the tool inherits the mask.
    if (!BenchProcessors::KeepToFirst(kProcessors))
        std::fprintf(stderr, "cannot keep to two processors; the figures are of all of them\n");
    BenchEnvironment::OffscreenAndQuiet();
    // Glyph outlines need the font database.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Without both figures there is no ratio to give.
    if (g_ours <= 0 || g_tool <= 0) {
        std::fprintf(stderr, "no ratio: the recording path gave %.1f fps, the tool %.1f fps\n", g_ours, g_tool);
        return 1;
    }
    // A ratio above 1 means the tool was faster, as in 50 fps for the tool against 40 fps for the
    // recorder, which gives 1.25.
    std::printf("recording path: %.1f fps, tool: %.1f fps, ratio: %.2f\n", g_ours, g_tool, g_tool / g_ours);
    return 0;
}
