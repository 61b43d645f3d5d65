#include "ProgramProfile.h"
#include "SimRobotPart.h"
#include "SimWorld.h"
#include "model/CModelDoc.h"
#include "model/LinkMode.h"
#include "model/WireBytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAllTerrainRobot = 1;
constexpr int kPipeRobotFrameLength = 36;
constexpr int kAllTerrainFrameLength = 28;

// Hands the poller the sample the benchmark set and notes when the poller
// took a new one.
class HandOverPad
{
public:
    explicit HandOverPad(const QElapsedTimer& clock)
        : m_clock(clock)
    {
    }
    void Set(const JOYINFOEX& sample)
    {
        QMutexLocker lock(&m_lock);
        m_sample = sample;
        m_taken = false;
    }
    // Nanoseconds on the benchmark's clock when the poller took the sample
    // last set; -1 before.
    qint64 TakenAt() const
    {
        QMutexLocker lock(&m_lock);
        return m_taken ? m_takenAt : -1;
    }
    CGamePad::Source Source()
    {
        return [this](JOYINFOEX& info) {
            QMutexLocker lock(&m_lock);
            info = m_sample;
            if (!m_taken) {
                m_taken = true;
                m_takenAt = m_clock.nsecsElapsed();
            }
            return true;
        };
    }

private:
    const QElapsedTimer& m_clock;
    mutable QMutex m_lock;
    JOYINFOEX m_sample;
    bool m_taken = true;
    qint64 m_takenAt = 0;
};

JOYINFOEX Stick(bool forward)
{
    JOYINFOEX info;
    info.dwXpos = info.dwZpos = info.dwRpos = info.dwUpos = info.dwVpos = 32767;
    info.dwYpos = forward ? 0 : 32767;
    info.dwPOV = JOYINFOEX::kPovCentered;
    return info;
}

int DriveCommand(const QByteArray& frame)
{
    if (frame.size() == kPipeRobotFrameLength)
        return WireBytes::Int32(frame, 6);
    if (frame.size() == kAllTerrainFrameLength)
        return WireBytes::UInt16(frame, 8);
    return -1; // motor calibration
}

} // namespace

// A gamepad move travelling to the robot: the poller takes the changed
// sample, the document maps it and rebuilds the frame, the link sends it at
// its next period and the simulated robot receives it. The link sends once a
// period, so the worst case is about one period.
static void GamePadSampleToWire(benchmark::State& state)
{
    const bool allTerrain = state.range(0) == kAllTerrainRobot;
    QElapsedTimer clock;
    clock.start();

    SimWorld world;
    SimRobotPart robot(world, nullptr);
    if (!robot.Listen(0)) {
        state.SkipWithError("no loopback port for the simulated robot");
        return;
    }
    CModelDoc doc {DeviceEndpoints()};
    doc.StopAPP();
    doc.m_SysConfigParam.nRobotType = allTerrain ? kAllTerrainRobot : 0;
    doc.m_RobotCtrl.SetLinkParam(allTerrain ? kAllTerrainLink : kPipeRobotLink, QStringLiteral("127.0.0.1"),
                                 robot.Port());
    HandOverPad pad(clock);
    doc.m_GamePad.SetSource(pad.Source());
    QObject::connect(&doc.m_GamePad, &CGamePad::StateChanged, &doc, [&doc] { doc.GamePadIOCtrlChanged(); });

    int wanted = 0;
    qint64 receivedAt = -1;
    QObject::connect(&robot, &SimDevicePart::FrameReceived, &robot, [&](const QByteArray& frame) {
        if (receivedAt < 0 && DriveCommand(frame) == wanted)
            receivedAt = clock.nsecsElapsed();
    });
    pad.Set(Stick(false));
    doc.m_RobotCtrl.Start();
    doc.m_GamePad.Start();

    double sumMs = 0;
    double worstMs = 0;
    int count = 0;
    bool forward = false;
    for (auto _ : state) {
        forward = !forward;
        wanted = forward ? 1 : 0;
        receivedAt = -1;
        pad.Set(Stick(forward));
        QElapsedTimer bound;
        bound.start();
        while ((receivedAt < 0 || pad.TakenAt() < 0) && bound.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (receivedAt < 0) {
            state.SkipWithError("the robot never received the new drive command");
            break;
        }
        const double ms = double(receivedAt - pad.TakenAt()) / 1e6;
        state.SetIterationTime(ms / 1000);
        sumMs += ms;
        worstMs = qMax(worstMs, ms);
        ++count;
    }
    doc.StopAPP();
    state.counters["mean_ms"] = count ? sumMs / count : 0;
    state.counters["worst_ms"] = worstMs;
}
// 0: pipe robot (50 ms link period), 1: all-terrain edition (100 ms).
BENCHMARK(GamePadSampleToWire)
    ->Arg(0)
    ->Arg(kAllTerrainRobot)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Devices on this machine only, and nothing written outside a temporary
    // program folder.
    qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
    QTemporaryDir home;
    qputenv("KVT_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ProgramProfile::select(ProgramProfile::Acquisition);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
