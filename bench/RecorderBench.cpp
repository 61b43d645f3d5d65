#include "model/OverlayLayer.h"
#include "model/OverlayText.h"
#include "video/H264AviFile.h"
#include "camera/Yv12Layout.h"
#include "video/RecordingPictures.h"

#include <QByteArray>
#include <QDateTime>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sched.h>
#include <vector>

// The recorder's whole path for one frame against the ffmpeg tool doing the
// same scaling and encoding, both on two processors.

namespace {

const QSize kSource(2592, 1520);
const QSize kOutput(1920, 1124);
constexpr int kFps = 20;
constexpr int kDistinctFrames = 8;
constexpr int kToolFrames = 200;
constexpr int kProcessors = 2;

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

// A full title block, free text and the status line.
OverlayState fullOverlay()
{
    OverlayState state;
    state.subtitleFont = QFont(QStringLiteral("Microsoft YaHei"), 18);
    state.foreColor = Qt::white;
    state.borderColor = Qt::black;
    state.projectLines = QStringList {QStringLiteral("Project P1"), QStringLiteral("East Road  DN800"),
                                      QStringLiteral("Y1 - Y2"), QStringLiteral("Downstream  Concrete")};
    state.videoText = QStringLiteral("Inspection in progress");
    state.titlesVisible = true;
    for (int item = 1; item <= 11; ++item)
        state.titleLines.append({item, QStringLiteral("Title item %1: value %2").arg(item).arg(item * 7)});
    state.showDateTime = true;
    state.showState = true;
    state.showLaserDistance = true;
    state.fQiYa1 = 1.2f;
    state.fQiYa2 = 1.1f;
    state.fDistance = 12.5f;
    state.nLaserLightLen = 3;
    return state;
}

double toolFramesPerSecond(const std::vector<QByteArray>& frames, const QString& folder)
{
    const QByteArray command =
        QStringLiteral("ffmpeg -v error -y -f rawvideo -pix_fmt yuv420p -s %1x%2 -r %3 -i - "
                       "-vf scale=%4:%5:flags=fast_bilinear -pix_fmt yuv420p -c:v libx264 -preset superfast "
                       "-tune zerolatency -b:v 2000000 -g 60 -bf 0 -threads 0 -f avi '%6/tool.avi'")
            .arg(kSource.width())
            .arg(kSource.height())
            .arg(kFps)
            .arg(kOutput.width())
            .arg(kOutput.height())
            .arg(folder)
            .toLocal8Bit();
    const auto start = std::chrono::steady_clock::now();
    FILE* tool = popen(command.constData(), "w");
    if (!tool)
        return 0;
    for (int i = 0; i < kToolFrames; ++i) {
        const QByteArray& frame = frames[size_t(i % kDistinctFrames)];
        if (std::fwrite(frame.constData(), 1, size_t(frame.size()), tool) != size_t(frame.size()))
            break;
    }
    if (pclose(tool) != 0)
        return 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return kToolFrames / seconds;
}

void BM_RecordFrame(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::vector<QByteArray> frames = syntheticFrames();
    const OverlayState overlay = fullOverlay();
    const QDateTime now(QDate(2024, 5, 6), QTime(7, 8, 9));
    RecordingPictures pictures(kSource, kOutput);
    OverlayLayer layer;
    H264AviFile file;
    H264AviFile::Settings settings;
    settings.fps = kFps;
    if (file.OpenEncoder(kOutput, settings) != 1 || !file.OpenFile(folder.filePath(QStringLiteral("ours.mp4")))) {
        state.SkipWithError("cannot open the recording");
        return;
    }
    qint64 stamp = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QByteArray& frame = frames[size_t(stamp % kDistinctFrames)];
        pictures.ConvertToOutput(reinterpret_cast<const uchar*>(frame.constData()));
        QImage& picture = pictures.OutputPicture();
        // Laid out anew for every frame, as the camera thread does.
        layer.Paint(picture, OverlayText::FramePath(overlay, kOutput.height(), now), overlay.foreColor,
                    overlay.borderColor);
        pictures.ImageToAVFrame(picture, pictures.YuvFrame());
        file.WriteFrame(pictures.YuvFrame(), stamp++);
    }
    file.Close();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double ours = double(state.iterations()) / seconds;
    const double tool = toolFramesPerSecond(frames, folder.path());
    state.counters["ours_fps"] = ours;
    state.counters["tool_fps"] = tool;
    // Our time per frame over the tool's.
    state.counters["time_ratio"] = ours > 0 ? tool / ours : 0;
}
BENCHMARK(BM_RecordFrame)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

// Both paths get two processors; the tool inherits the mask.
void keepToTwoProcessors()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < kProcessors; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    sched_setaffinity(0, sizeof(chosen), &chosen);
}

} // namespace

int main(int argc, char** argv)
{
    keepToTwoProcessors();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Glyph outlines need the font database.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
