#include "BenchOverlay.h"
#include "video/VideoCtrl_HIK.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>
#include <vector>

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

std::vector<int> allowedProcessors()
{
    std::vector<int> cpus;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    return cpus;
}

bool keepTo(const std::vector<int>& cpus)
{
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu : cpus)
        CPU_SET(cpu, &chosen);
    return sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
}

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// VmHWM of this process, in megabytes.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Runs the event loop until `done` or `ms` passed.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : kDefaultSeconds;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: recording_load_bench [seconds]\n");
        return 2;
    }
    const std::vector<int> cpus = allowedProcessors();
    if (cpus.size() < 3) {
        std::printf("needs three processors (two for the program, one for the simulator), has %zu: not run\n",
                    cpus.size());
        return 1;
    }

    // The simulator inherits the third processor, this process keeps the
    // first two.
    if (!keepTo({cpus[2]}))
        return 1;
    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::MergedChannels);
    simulator.start(QStringLiteral(KVT_DEVSIM_PATH),
                    {QStringLiteral("--robot-port"), QStringLiteral("0"), QStringLiteral("--winch-port"),
                     QStringLiteral("0"), QStringLiteral("--camera-port"), QStringLiteral("0"),
                     QStringLiteral("--aux-camera-port"), QStringLiteral("0"), QStringLiteral("--sonar-port"),
                     QStringLiteral("0"), QStringLiteral("--camera-size"), QStringLiteral("2592x1520"),
                     QStringLiteral("--aux-camera-size"), QStringLiteral("320x180"), QStringLiteral("--camera-rate"),
                     QStringLiteral("20")});
    if (!keepTo({cpus[0], cpus[1]}) || !simulator.waitForStarted()) {
        std::fprintf(stderr, "cannot start the simulator\n");
        return 1;
    }
    QByteArray printout;
    QRegularExpressionMatch port;
    const QRegularExpression listening(QStringLiteral("^camera: listening on 127\\.0\\.0\\.1:(\\d+)"),
                                       QRegularExpression::MultilineOption);
    const bool started = waitFor(
        [&] {
            printout += simulator.readAll();
            port = listening.match(QString::fromLocal8Bit(printout));
            return port.hasMatch();
        },
        kStartMs);
    if (!started) {
        std::fprintf(stderr, "the simulator's camera did not start:\n%s\n", printout.constData());
        return 1;
    }

    CameraSettings settings;
    settings.user = QStringLiteral("admin");
    settings.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(port.captured(1));
    QElapsedTimer sinceStart;
    sinceStart.start();
    BenchOverlay overlay([&sinceStart] { return sinceStart.elapsed() / 1000; });
    VideoCtrl_HIK camera(settings, VideoCtrl_HIK::Timing());
    camera.SetOverlaySource(&overlay);
    camera.SetParam(0, QStringLiteral("127.0.0.1"), true);
    const bool playing = waitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return camera.m_bDataArrived && camera.LastFrame(frame, width, height) && width == 2592;
        },
        kStartMs);
    // The operator starts a recording on a running picture, not on the
    // first one the stream gives.
    waitFor([] { return false; }, kSettleMs);
    QTemporaryDir folder;
    if (!playing || !camera.StartRecord(folder.filePath(QStringLiteral("load.mp4")))) {
        std::fprintf(stderr, "no recording of the simulated camera\n");
        return 1;
    }
    const double cpuBefore = processorSeconds();
    QElapsedTimer clock;
    clock.start();
    waitFor([] { return false; }, seconds * 1000);
    camera.StopRecord();
    waitFor([&] { return !camera.m_bRecording; }, kStartMs);
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = processorSeconds() - cpuBefore;
    const VideoRecorder::Counts counts = camera.RecordingCounts();
    camera.Shutdown();
    simulator.write("quit\n");
    if (!simulator.waitForFinished(5000))
        simulator.kill();

    std::printf("camera: %.1f pictures a second; recorded: %.1f frames a second (%llu in %.0f s), dropped: %llu, "
                "skipped: %llu, CPU: %.0f%% of one processor, peak memory: %.0f MB\n",
                double(counts.received) / wall, double(counts.encoded) / wall,
                static_cast<unsigned long long>(counts.encoded), wall, static_cast<unsigned long long>(counts.dropped),
                static_cast<unsigned long long>(counts.skipped), 100 * cpu / wall, peakMegabytes());
    return 0;
}
