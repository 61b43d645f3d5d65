/*
 * Appends stamped lines to the month's log file under one lock shared by the whole process. A
 * replaceable clock decides both the stamp and which month's file a line goes to.
 */
#include "OperationLog.h"

#include "system/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& logLock()
{
    static QMutex lock;
    return lock;
}

OperationLog::Clock& logClock()
{
    static OperationLog::Clock current;
    return current;
}

QDateTime now()
{
    const OperationLog::Clock& c = logClock();
    // An empty clock, as left by SetClock with none, falls back to the system time.
    return c ? c() : QDateTime::currentDateTime();
}
} // namespace

QString OperationLog::FilePath(const QDateTime& now)
{
    return AppPaths::logDir() + now.toString(QStringLiteral("yyyy-MM")) + QStringLiteral(".log");
}

void OperationLog::SetClock(Clock c)
{
    QMutexLocker lock(&logLock());
    logClock() = std::move(c);
}

bool OperationLog::Write(const QString& text)
{
    QMutexLocker lock(&logLock());
    // The time is read once and used for both the file name and the stamp, so a line written at a
    // month's end lands in the file of the month its stamp shows.
    const QDateTime stamp = now();
    if (!QDir().mkpath(AppPaths::logDir()))
        return false;
    QFile file(FilePath(stamp));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QByteArray line;
    if (!text.isEmpty())
        line = (stamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + ',' + text).toUtf8();
    line.append('\n');
    // A short write counts as failure just as a failed open does.
    const bool written = file.write(line) == line.size();
    file.close();
    return written;
}
