/*
 * Runs the device simulator as a child process and learns where its devices listen from its merged
 * output. Start launches it with every port set to 0, then pumps the event loop through WaitFor
 * until Read has seen a listening line for each of the five parts. Read runs on every readyRead
 * and on each poll; it always drains the pipe but keeps only the first 64 KiB. m_ports is filled
 * only by Read and answered by Port. Quit, also called by the destructor, stops the child.
 */
#include "BenchSimulator.h"

#include "BenchProcessors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <vector>

namespace {
constexpr int kStartMs = 60000;
// Only the start of the printout is kept: it names the ports.
constexpr int kPrintoutKept = 64 * 1024;
} // namespace

BenchSimulator::BenchSimulator()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The connection's context is m_process itself, so the connection goes away with the process
    // object.
    QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { Read(); });
}

BenchSimulator::~BenchSimulator()
{
    Quit();
}

bool BenchSimulator::Start()
{
    // Port 0 for each device leaves the choice of a free port to the simulator. The pay-out speed
    // goes as text: 0.05 becomes "0.05".
    m_process.start(QStringLiteral(KVT_DEVSIM_PATH),
                    {QStringLiteral("--robot-port"), QStringLiteral("0"), QStringLiteral("--winch-port"),
                     QStringLiteral("0"), QStringLiteral("--camera-port"), QStringLiteral("0"),
                     QStringLiteral("--aux-camera-port"), QStringLiteral("0"), QStringLiteral("--sonar-port"),
                     QStringLiteral("0"), QStringLiteral("--camera-size"), QStringLiteral("2592x1520"),
                     QStringLiteral("--aux-camera-size"), QStringLiteral("320x180"), QStringLiteral("--camera-rate"),
                     QStringLiteral("20"), QStringLiteral("--pay-out-speed"), QString::number(m_payOutSpeed)});
    if (!m_process.waitForStarted()) {
        std::fprintf(stderr, "cannot start the simulator\n");
        return false;
    }
    const QStringList parts {QStringLiteral("robot"), QStringLiteral("winch"), QStringLiteral("sonar"),
                             QStringLiteral("camera"), QStringLiteral("auxcamera")};
    // Read is polled here as well as on readyRead, so each check sees whatever output has arrived
    // by then.
    const bool started = WaitFor(
        [&] {
            Read();
            for (const QString& part : parts)
                if (!m_ports.contains(part))
                    return false;
            return true;
        },
        kStartMs);
    if (!started) {
        std::fprintf(stderr, "the simulator's devices did not start:\n%s\n", m_printout.constData());
        return false;
    }
    return true;
}

bool BenchSimulator::StartBesideTwoProcessors()
{
    const std::vector<int> cpus = BenchProcessors::Allowed();
    if (cpus.size() < 3) {
        std::printf("needs three processors (two for the program, one for the simulator), has %zu: not run\n",
                    cpus.size());
        return false;
    }
    // With processors 0 to 7 allowed, this prints the program on 0 and 1 and the simulator on 2.
    // The && chain stops at the first of its three steps that fails.
    std::printf("the program on processors %d and %d, the simulator on %d\n", cpus[0], cpus[1], cpus[2]);
    // The simulator inherits the third processor.
    return BenchProcessors::KeepTo({cpus[2]}) && Start() && BenchProcessors::KeepTo({cpus[0], cpus[1]});
}

void BenchSimulator::Quit()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    // The child gets five seconds to act on quit; otherwise it is killed and reaped by the second
    // wait.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

int BenchSimulator::Seconds(int argc, char** argv, int fallback)
{
    // A non-numeric argument converts to 0 and, like a negative one, falls through to the usage
    // line: "abc" gives 0.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : fallback;
    if (seconds > 0)
        return seconds;
    std::fprintf(stderr, "usage: %s [seconds]\n", argv[0]);
    return 0;
}

bool BenchSimulator::WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // done is checked before the deadline, so a condition already true returns at once and one met
    // on the last poll still counts. Each turn handles events for up to 20 ms and then sleeps 5
    // ms.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void BenchSimulator::Read()
{
    const QByteArray bytes = m_process.readAll();
    // The size check comes before appending, so the kept text can pass 64 KiB by one chunk. Later
    // bytes are still read off the pipe and dropped.
    if (m_printout.size() >= kPrintoutKept)
        return;
    m_printout += bytes;
    // MultilineOption anchors ^ at each line's start. Every pass rescans all the kept text, and a
    // part seen again just overwrites its port with the same value.
    static const QRegularExpression listening(QStringLiteral("^(\\w+): listening on 127\\.0\\.0\\.1:(\\d+)"),
                                              QRegularExpression::MultilineOption);
    for (auto it = listening.globalMatch(QString::fromLocal8Bit(m_printout)); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        m_ports.insert(line.captured(1), quint16(line.captured(2).toUInt()));
    }
}
