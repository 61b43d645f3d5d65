/*
 * Reads user plus system processor seconds from getrusage, for this process or for its waited-for
 * children, and peak resident memory from the VmHWM line of /proc/self/status, giving 0 when that
 * file cannot be read or lacks the line.
 */
#include "ProcessFigures.h"

#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

namespace {
double seconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

double ProcessFigures::ProcessorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage);
}

double ProcessFigures::ChildrenProcessorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage);
}

double ProcessFigures::PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
