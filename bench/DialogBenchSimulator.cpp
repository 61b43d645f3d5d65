/*
 * Starts the dialog benchmark's simulator on a processor of its own and reads its ports from its
 * merged output. StartApart narrows this process's affinity to the third allowed processor and
 * starts the child, which inherits that mask. It then widens this process to the first two and
 * polls through WaitFor until Read has found a listening line for every requested part. Read keeps
 * at most the first 64 KiB of output and maps each part name to its port. The destructor asks a
 * running child to quit.
 */
#include "DialogBenchSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace {
// Only the start of the printout is kept: it names the ports.
constexpr int kPrintoutKept = 64 * 1024;
constexpr int kQuitMs = 5000;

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

// Keeps this process, and what it starts from now on, to `cpus`.
bool keepTo(const std::vector<int>& cpus)
{
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu : cpus)
        CPU_SET(cpu, &chosen);
    return sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
}
} // namespace

DialogBenchSimulator::DialogBenchSimulator()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { Read(); });
}

DialogBenchSimulator::~DialogBenchSimulator()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    // kill is sent when the child has not exited within kQuitMs of the quit line.
    if (!m_process.waitForFinished(kQuitMs))
        m_process.kill();
}

bool DialogBenchSimulator::StartApart(const QStringList& arguments, const QStringList& parts, int ms)
{
    const std::vector<int> cpus = allowedProcessors();
    if (cpus.size() < 3) {
        std::fprintf(stderr, "needs three processors (two for the program, one for the simulator), has %zu: not run\n",
                     cpus.size());
        return false;
    }
    // The simulator inherits the third processor.
    if (!keepTo({cpus[2]}))
        return false;
    m_process.start(QStringLiteral(KVT_DEVSIM_PATH), arguments);
    const bool started = m_process.waitForStarted();
    // This process is moved back to the first two processors before the start result is checked,
    // so a failed start does not leave it on the simulator's processor.
    if (!keepTo({cpus[0], cpus[1]}) || !started) {
        std::fprintf(stderr, "cannot start the simulator on processor %d\n", cpus[2]);
        return false;
    }
    const bool listening = WaitFor(
        [&] {
            Read();
            // A part counts as listening once its port is non-zero.
            for (const QString& part : parts)
                if (Port(part) == 0)
                    return false;
            return true;
        },
        ms);
    if (!listening)
        std::fprintf(stderr, "the simulator did not start:\n%s\n", m_printout.constData());
    return listening;
}

bool DialogBenchSimulator::WaitFor(const std::function<bool()>& done, int ms)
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

void DialogBenchSimulator::Read()
{
    const QByteArray bytes = m_process.readAll();
    // Output past 64 KiB is still read off the pipe, so the child never blocks on it, but it is
    // dropped.
    if (m_printout.size() >= kPrintoutKept)
        return;
    m_printout += bytes;
    static const QRegularExpression listening(QStringLiteral("^(\\w+): listening on 127\\.0\\.0\\.1:(\\d+)"),
                                              QRegularExpression::MultilineOption);
    auto matches = listening.globalMatch(QString::fromLocal8Bit(m_printout));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Every call rescans all the kept output, so a repeated line just stores the same port
        // again.
        m_ports.insert(match.captured(1), match.captured(2).toInt());
    }
}
