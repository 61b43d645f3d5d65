#include "BenchEnvironment.h"
#include "BenchOverlay.h"
#include "BenchSimulator.h"
#include "ProcessFigures.h"
#include "video/VideoCtrl_HIK.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// Records the simulated main camera at 2592x1520, 20 pictures a second,
// through the main camera's back end (stream, decoding, recorder) for a
// minute, kept to two processors, with the simulator on a third. Prints the
// frames recorded a second, the frames dropped, the processor time and the
// peak memory of this process.
//
//   recording_load_bench [seconds]      (60 unless given)
//
// It needs three processors; on fewer it says so and stops.

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kStartMs = 60000;
constexpr int kSettleMs = 3000;

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment::OffscreenAndQuiet();
    QApplication application(argc, argv);
    const int seconds = BenchSimulator::Seconds(argc, argv, kDefaultSeconds);
    if (seconds <= 0)
        return 2;
    BenchSimulator simulator;
    if (!simulator.StartBesideTwoProcessors())
        return 1;

    CameraSettings settings;
    settings.user = QStringLiteral("admin");
    settings.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(simulator.CameraPort());
    QElapsedTimer sinceStart;
    sinceStart.start();
    BenchOverlay overlay([&sinceStart] { return sinceStart.elapsed() / 1000; });
    VideoCtrl_HIK camera(settings, VideoCtrl_HIK::Timing());
    camera.SetOverlaySource(&overlay);
    camera.SetParam(0, QStringLiteral("127.0.0.1"), true);
    const bool playing = BenchSimulator::WaitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return camera.m_bDataArrived && camera.LastFrame(frame, width, height) && width == 2592;
        },
        kStartMs);
    // The operator starts a recording on a running picture, not on the
    // first one the stream gives.
    BenchSimulator::WaitFor([] { return false; }, kSettleMs);
    QTemporaryDir folder;
    if (!playing || !camera.StartRecord(folder.filePath(QStringLiteral("load.mp4")))) {
        std::fprintf(stderr, "no recording of the simulated camera\n");
        return 1;
    }
    const double cpuBefore = ProcessFigures::ProcessorSeconds();
    QElapsedTimer clock;
    clock.start();
    BenchSimulator::WaitFor([] { return false; }, seconds * 1000);
    camera.StopRecord();
    BenchSimulator::WaitFor([&] { return !camera.m_bRecording; }, kStartMs);
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = ProcessFigures::ProcessorSeconds() - cpuBefore;
    const VideoRecorder::Counts counts = camera.RecordingCounts();
    camera.Shutdown();
    simulator.Quit();

    std::printf("camera: %.1f pictures a second; recorded: %.1f frames a second (%llu in %.0f s), dropped: %llu, "
                "skipped: %llu, CPU: %.0f%% of one processor, peak memory: %.0f MB\n",
                double(counts.received) / wall, double(counts.encoded) / wall,
                static_cast<unsigned long long>(counts.encoded), wall, static_cast<unsigned long long>(counts.dropped),
                static_cast<unsigned long long>(counts.skipped), 100 * cpu / wall, ProcessFigures::PeakMegabytes());
    return 0;
}
