#include "BenchDisplay.h"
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

// The acquisition program's main window as the operator has it in the
// field: a new installation's settings (the title block on the picture for
// the first ten seconds of a recording), the simulated main camera at
// 2592x1520, 20 pictures a second, and the robot paying out cable as in the
// demonstration, so that the distance shown moves. The program is held to
// two processors with the simulator on a third: first the live view alone,
// then a recording of the given length, then five recordings of ten seconds
// back to back; then, on the same two processors, the FFmpeg tool reads the
// same stream for as long and scales and encodes it as the recorder does.
// The last line gives the recorded frames a second, the frames dropped, the
// processor time while recording, the peak memory, the processor time of
// the live view alone and the tool's, each in percent of one processor, the
// frames dropped in the first ten seconds and in the short recordings. Every
// count starts at a recording's first picture.
//
//   window_recording_bench [seconds]      (60 unless given)
//
// The window is shown under an Xvfb of its own on the xcb platform, or
// offscreen, said so, when Xvfb is not installed; QT_QPA_PLATFORM chooses
// another platform. It needs three processors; on fewer it says so and
// stops.

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kStartMs = 60000;
constexpr int kSettleMs = 3000;
constexpr int kLiveViewMs = 10000;
// A new installation shows the title block for this long.
constexpr int kTitleBlockMs = 10000;
constexpr int kShortRecordings = 5;
constexpr int kShortRecordingMs = 10000;

struct Figures
{
    double fps = 0;
    quint64 dropped = 0;
    double cpu = 0;
    double liveView = 0;
    quint64 firstSecondsDropped = 0;
    quint64 shortRecordingsDropped = 0;
    QSize output;
};

// The counts of every recording whose file was finished, in order.
class FinishedRecordings
{
public:
    explicit FinishedRecordings(VideoCtrl_HIK& camera)
    {
        QObject::connect(&camera, &VideoCtrl_HIK::RecordingFinished, &m_context,
                         [this](const QString&, quint64 received, quint64 encoded, quint64 dropped, quint64 skipped) {
                             m_counts.push_back({received, encoded, dropped, skipped});
                         });
    }
    const std::vector<VideoRecorder::Counts>& Counts() const { return m_counts; }

private:
    QObject m_context;
    std::vector<VideoRecorder::Counts> m_counts;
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
    VideoCtrl_HIK& camera = doc.m_VideoCtrl_HIK;
    FinishedRecordings finished(camera);
    // Records from the click for `ms` after the recording's first picture
    // and stops it; `atTitleBlockEnd` comes when the title block leaves the
    // picture. False when no recording started.
    const auto recordFor = [&](int ms, const std::function<void()>& atTitleBlockEnd) {
        {
            // The project settings offered at the start stay as they are.
            WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
            record->click();
        }
        if (!doc.m_ControlParam.bRecording ||
            !BenchSimulator::WaitFor([&] { return camera.RecordingCounts().received > 0; }, kStartMs))
            return false;
        BenchSimulator::WaitFor([] { return false; }, qMin(ms, kTitleBlockMs));
        atTitleBlockEnd();
        BenchSimulator::WaitFor([] { return false; }, ms - qMin(ms, kTitleBlockMs));
        ModalAnswerer yes(true);
        record->click();
        return !doc.m_ControlParam.bRecording;
    };

    double wall = 0;
    bool recorded = false;
    figures.cpu = percentWhile(
        [&] {
            recorded =
                recordFor(seconds * 1000, [&] { figures.firstSecondsDropped = camera.RecordingCounts().dropped; });
            BenchSimulator::WaitFor([&] { return !finished.Counts().empty(); }, kStartMs);
        },
        &wall);
    if (!recorded || finished.Counts().size() != 1) {
        std::fprintf(stderr, "no recording of the simulated camera\n");
        return false;
    }
    const VideoRecorder::Counts counts = finished.Counts().front();
    figures.fps = double(counts.encoded) / wall;
    figures.dropped = counts.dropped;
    figures.output = camera.OutputSize();
    std::printf("recorded: %llu frames of %llu received in %.1f s, skipped: %llu, dropped in the first %d s: %llu\n",
                static_cast<unsigned long long>(counts.encoded), static_cast<unsigned long long>(counts.received), wall,
                static_cast<unsigned long long>(counts.skipped), kTitleBlockMs / 1000,
                static_cast<unsigned long long>(figures.firstSecondsDropped));

    // Each starts as soon as the last one stopped, while its file is still
    // being finished.
    for (int i = 0; i < kShortRecordings; ++i)
        if (!recordFor(kShortRecordingMs, [] {})) {
            std::fprintf(stderr, "short recording %d did not start or stop\n", i + 1);
            return false;
        }
    BenchSimulator::WaitFor([&] { return finished.Counts().size() == 1 + kShortRecordings; }, kStartMs);
    if (finished.Counts().size() != 1 + kShortRecordings) {
        std::fprintf(stderr, "%zu of %d short recordings finished\n", finished.Counts().size() - 1, kShortRecordings);
        return false;
    }
    for (size_t i = 1; i < finished.Counts().size(); ++i) {
        const VideoRecorder::Counts& shortCounts = finished.Counts()[i];
        std::printf("short recording %zu: %llu frames of %llu received, dropped: %llu\n", i,
                    static_cast<unsigned long long>(shortCounts.encoded),
                    static_cast<unsigned long long>(shortCounts.received),
                    static_cast<unsigned long long>(shortCounts.dropped));
        figures.shortRecordingsDropped += shortCounts.dropped;
    }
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
    BenchDisplay display;
    display.Start();
    BenchEnvironment::AcquisitionProgram(home.path());
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int seconds = BenchSimulator::Seconds(argc, argv, kDefaultSeconds);
    if (seconds <= 0)
        return 2;
    BenchSimulator simulator;
    simulator.SetPayOutSpeed(BenchSimulator::kDemonstrationPayOutSpeed);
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
                "%.0f%%, first 10 s dropped: %llu, short recordings dropped: %llu\n",
                figures.fps, static_cast<unsigned long long>(figures.dropped), figures.cpu, peak, figures.liveView,
                tool, static_cast<unsigned long long>(figures.firstSecondsDropped),
                static_cast<unsigned long long>(figures.shortRecordingsDropped));
    return 0;
}
