#include "system/ThreadExitWatch.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
constexpr int kExitBoundMs = 10000;
constexpr int kLookMs = 1;

// True while the system thread `id` of this process is there; a detached
// thread's id goes as soon as it has ended.
bool IsThere(long id)
{
    return ::syscall(SYS_tgkill, ::getpid(), id, 0) == 0 || errno != ESRCH;
}
} // namespace

ThreadExitWatch::ThreadExitWatch(QThread& thread)
{
    // Emitted on the started thread itself, before its run().
    QObject::connect(
        &thread, &QThread::started, &thread, [this] { m_systemThread = ::syscall(SYS_gettid); }, Qt::DirectConnection);
}

void ThreadExitWatch::WaitForExit() const
{
    const long id = m_systemThread;
    if (id == 0)
        return;
    const QDeadlineTimer bound(kExitBoundMs);
    while (IsThere(id)) {
        if (bound.hasExpired()) {
            qWarning() << "a thread has not ended" << kExitBoundMs << "ms after it finished its work";
            return;
        }
        QThread::msleep(kLookMs);
    }
}
