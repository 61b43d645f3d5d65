#include "BenchEnvironment.h"
#include "BenchSimulator.h"
#include "ModalAnswerer.h"
#include "ProcessFigures.h"
#include "ToolEncoding.h"
#include "WhenShown.h"
#include "camera/CameraSettings.h"
#include "config/ProjectParamConfigDlg.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"
#include "video/CVideoView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>

// The acquisition program's main window live and recording the simulated
// main camera at 2592x1520, 20 pictures a second, held to two processors
// with the simulator on a third: first the live view alone, then a
// recording of the given length; then, on the same two processors, the
// FFmpeg tool reads the same stream for as long and scales and encodes it
// as the recorder does. The last line gives the recorded frames a second,
// the frames dropped, the processor time while recording, the peak memory,
// the processor time of the live view alone and the tool's, each in percent
// of one processor.
//
//   window_recording_bench [seconds]      (60 unless given)
//
// It runs offscreen unless QT_QPA_PLATFORM says otherwise (under Xvfb:
// QT_QPA_PLATFORM=xcb). It needs three processors; on fewer it says so and
// stops.

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kStartMs = 60000;
constexpr int kSettleMs = 3000;
constexpr int kLiveViewMs = 10000;

struct Figures
{
    double fps = 0;
    quint64 dropped = 0;
    double cpu = 0;
    double liveView = 0;
    QSize output;
};

// Processor time of `work` in percent of one processor over its wall time.
double percentWhile(const std::function<void()>& work, double* wallSeconds = nullptr)
{
    const double before = ProcessFigures::ProcessorSeconds();
    QElapsedTimer clock;
    clock.start();
    work();
    const double wall = clock.elapsed() / 1000.0;
    if (wallSeconds)
        *wallSeconds = wall;
    return wall > 0 ? 100 * (ProcessFigures::ProcessorSeconds() - before) / wall : 0;
}

// The program as the operator has it, from the window's start to its end.
bool runProgram(const BenchSimulator& simulator, int seconds, Figures& figures)
{
    const auto cameraAt = [](quint16 port) {
        CameraSettings camera;
        camera.user = QStringLiteral("admin");
        camera.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(port);
        return camera;
    };
    CameraSettings::Save(QStringLiteral("main"), cameraAt(simulator.CameraPort()));
    CameraSettings::Save(QStringLiteral("auxiliary"), cameraAt(simulator.Port(QStringLiteral("auxcamera"))));
    DeviceEndpoints devices;
    devices.robotHost = devices.winchHost = QStringLiteral("127.0.0.1");
    devices.robotPort = simulator.Port(QStringLiteral("robot"));
    devices.winchPort = simulator.Port(QStringLiteral("winch"));
    CModelDoc doc(devices);
    CSonarModelDoc sonarDoc {SonarEndpoints()};
    QTemporaryDir records;
    doc.m_SysConfigParam.strVideoPath = records.path();
    FerrovaneMainDlg window;
    window.show();
    const bool playing = BenchSimulator::WaitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return doc.m_VideoCtrl_HIK.LastFrame(frame, width, height) && width == 2592;
        },
        kStartMs);
    if (!playing) {
        std::fprintf(stderr, "no picture from the simulated camera\n");
        return false;
    }
    BenchSimulator::WaitFor([] { return false; }, kSettleMs);
    const auto* panel = window.findChild<CVideoView*>(QStringLiteral("MainVideoView"));
    std::printf("main video panel: %dx%d\n", panel->width(), panel->height());
    figures.liveView = percentWhile([] { BenchSimulator::WaitFor([] { return false; }, kLiveViewMs); });

    auto* record = window.findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"));
    double wall = 0;
    figures.cpu = percentWhile(
        [&] {
            {
                // The project settings offered at the start stay as they are.
                WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
                record->click();
            }
            if (!doc.m_ControlParam.bRecording)
                return;
            BenchSimulator::WaitFor([] { return false; }, seconds * 1000);
            ModalAnswerer yes(true);
            record->click();
            BenchSimulator::WaitFor([&] { return !doc.m_VideoCtrl_HIK.m_bRecording; }, kStartMs);
        },
        &wall);
    const VideoRecorder::Counts counts = doc.m_VideoCtrl_HIK.RecordingCounts();
    if (counts.received == 0) {
        std::fprintf(stderr, "no recording of the simulated camera\n");
        return false;
    }
    figures.fps = double(counts.encoded) / wall;
    figures.dropped = counts.dropped;
    figures.output = doc.m_VideoCtrl_HIK.OutputSize();
    std::printf("recorded: %llu frames of %llu received in %.1f s, skipped: %llu\n",
                static_cast<unsigned long long>(counts.encoded), static_cast<unsigned long long>(counts.received), wall,
                static_cast<unsigned long long>(counts.skipped));
    {
        // Closing asks whether to quit.
        ModalAnswerer yes(true);
        window.close();
    }
    doc.StopAPP();
    return true;
}

// The FFmpeg tool reading the stream for `seconds`; percent of one
// processor, 0 when it failed.
double toolPercent(quint16 port, int seconds, const QSize& output, const QString& folder)
{
    const QStringList arguments = QStringList {QStringLiteral("-v"),
                                               QStringLiteral("error"),
                                               QStringLiteral("-y"),
                                               QStringLiteral("-i"),
                                               QStringLiteral("tcp://127.0.0.1:%1").arg(port),
                                               QStringLiteral("-t"),
                                               QString::number(seconds)} +
                                  ToolEncoding::Arguments(output, folder + QStringLiteral("/tool.avi"));
    QProcess tool;
    const double before = ProcessFigures::ChildrenProcessorSeconds();
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral("ffmpeg"), arguments);
    if (!tool.waitForFinished(seconds * 1000 + kStartMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", tool.readAllStandardError().constData());
        return 0;
    }
    const double wall = clock.elapsed() / 1000.0;
    return 100 * (ProcessFigures::ChildrenProcessorSeconds() - before) / wall;
}

} // namespace

int main(int argc, char** argv)
{
    // Settings, logs and recordings of the run go to a folder of its own.
    QTemporaryDir home;
    BenchEnvironment::AcquisitionProgram(home.path());
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int seconds = BenchSimulator::Seconds(argc, argv, kDefaultSeconds);
    if (seconds <= 0)
        return 2;
    BenchSimulator simulator;
    if (!simulator.StartBesideTwoProcessors())
        return 1;

    Figures figures;
    if (!runProgram(simulator, seconds, figures))
        return 1;
    const double peak = ProcessFigures::PeakMegabytes();
    const double tool = toolPercent(simulator.CameraPort(), seconds, figures.output, home.path());
    simulator.Quit();
    if (tool <= 0)
        return 1;
    std::printf("window recording: %.1f fps, dropped: %llu, cpu: %.0f%%, peak: %.0f MB, live view: %.0f%%, tool: "
                "%.0f%%\n",
                figures.fps, static_cast<unsigned long long>(figures.dropped), figures.cpu, peak, figures.liveView,
                tool);
    return 0;
}
