#include "BenchOverlay.h"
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
#include <sched.h>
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
constexpr int kFrames = 300;
constexpr int kProcessors = 2;
// Pictures handed on before the recorder took the earlier ones: enough to
// keep both of its threads busy.
constexpr quint64 kInFlight = 2;

double g_ours = 0;
double g_tool = 0;

// Camera-like YV12 pictures that differ from one another, so that the
// encoder has motion to code.
std::vector<QByteArray> syntheticFrames()
{
    std::vector<QByteArray> frames;
    const int lumaSize = kSource.width() * kSource.height();
    for (int n = 0; n < kDistinctFrames; ++n) {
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
    const QStringList arguments {
        QStringLiteral("-v"),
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
        QString::number(kFrames),
        QStringLiteral("-vf"),
        QStringLiteral("scale=%1:%2:flags=fast_bilinear").arg(kOutput.width()).arg(kOutput.height()),
        QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"),
        QStringLiteral("-c:v"),
        QStringLiteral("libx264"),
        QStringLiteral("-preset"),
        QStringLiteral("superfast"),
        QStringLiteral("-x264-params"),
        QStringLiteral("sliced-threads=0:rc-lookahead=0:sync-lookahead=0"),
        QStringLiteral("-b:v"),
        QStringLiteral("2000000"),
        QStringLiteral("-g"),
        QStringLiteral("60"),
        QStringLiteral("-bf"),
        QStringLiteral("0"),
        QStringLiteral("-threads"),
        QStringLiteral("0"),
        QStringLiteral("-f"),
        QStringLiteral("avi"),
        folder + QStringLiteral("/tool.avi")};
    QProcess tool;
    const auto start = std::chrono::steady_clock::now();
    tool.start(QStringLiteral("ffmpeg"), arguments);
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
    BenchOverlay overlay([&frame] { return frame.load() / kFps; });
    VideoRecorder recorder;
    recorder.SetOverlaySource(&overlay);
    H264AviFile::Settings settings;
    settings.fps = kFps;
    double seconds = 0;
    quint64 encoded = 0;
    for (auto _ : state) {
        if (!recorder.Start(folder.filePath(QStringLiteral("ours.mp4")), kOutput, settings)) {
            state.SkipWithError("cannot open the recording");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            for (;;) {
                const VideoRecorder::Counts counts = recorder.CurrentCounts();
                if (counts.received - counts.encoded - counts.dropped - counts.skipped < kInFlight)
                    break;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            frame = i;
            // The camera reader's one copy of each picture.
            const QByteArray& frame = frames[size_t(i % kDistinctFrames)];
            recorder.Offer(QByteArray(frame.constData(), frame.size()), kSource, qint64(i) * 1000000 / kFps);
        }
        recorder.Finish();
        while (recorder.IsRecording())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        encoded += recorder.CurrentCounts().encoded;
        state.counters["dropped"] = double(recorder.CurrentCounts().dropped);
    }
    recorder.Abort();
    g_ours = seconds > 0 ? double(encoded) / seconds : 0;
    g_tool = toolFramesPerSecond(frames, folder.path());
    state.counters["ours_fps"] = g_ours;
    state.counters["tool_fps"] = g_tool;
}
BENCHMARK(BM_RecordingPath)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Both paths get two processors; the tool inherits the mask.
bool keepToTwoProcessors()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return false;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < kProcessors; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!keepToTwoProcessors())
        std::fprintf(stderr, "cannot keep to two processors; the figures are of all of them\n");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Quiet per-frame debug lines: they are the log's, not the path's cost.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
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
    std::printf("recording path: %.1f fps, tool: %.1f fps, ratio: %.2f\n", g_ours, g_tool, g_tool / g_ours);
    return 0;
}
