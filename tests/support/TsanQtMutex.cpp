// Built into the test programs of a thread-sanitized build only.
//
// The system's Qt is not built with the thread sanitizer, so the sanitizer
// never sees a QMutex being taken or given back, a wait condition giving its
// mutex back while it sleeps, or a thread's end being waited for, and takes
// every access our own code orders with them for a race. These definitions
// stand in front of Qt's own for our code: each tells the sanitizer what
// happens and calls Qt's.

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template <class Function> Function qtDefinition(const char* mangledName)
{
    void* found = dlsym(RTLD_NEXT, mangledName);
    if (!found)
        qFatal("thread-sanitized tests: Qt has no %s", mangledName);
    return reinterpret_cast<Function>(found);
}

} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtLock = qtDefinition<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    __tsan_mutex_pre_lock(this, 0);
    qtLock(this);
    __tsan_mutex_post_lock(this, 0, 0);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtTryLock = qtDefinition<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    __tsan_mutex_pre_lock(this, __tsan_mutex_try_lock);
    const bool locked = qtTryLock(this, timeout);
    __tsan_mutex_post_lock(this, __tsan_mutex_try_lock | (locked ? 0 : __tsan_mutex_try_lock_failed), 0);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto qtUnlock = qtDefinition<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    qtUnlock(this);
    __tsan_mutex_post_unlock(this, 0);
}

// A wait gives the mutex back while it sleeps and takes it again before it
// returns, inside Qt: the sanitizer is told both.
namespace {

template <class Wait> bool waitUnlocked(QMutex* lockedMutex, Wait wait)
{
    __tsan_mutex_pre_unlock(lockedMutex, 0);
    __tsan_mutex_post_unlock(lockedMutex, 0);
    const bool woken = wait();
    __tsan_mutex_pre_lock(lockedMutex, 0);
    __tsan_mutex_post_lock(lockedMutex, 0, 0);
    return woken;
}

} // namespace

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto qtWait = qtDefinition<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitUnlocked(lockedMutex, [&] { return qtWait(this, lockedMutex, deadline); });
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto qtWait =
        qtDefinition<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    return waitUnlocked(lockedMutex, [&] { return qtWait(this, lockedMutex, time); });
}

// Everything a thread did comes before a wait that saw it end: the thread
// releases itself as it finishes, the waiter acquires it.
namespace {

const char* const kEndAnnounced = "tsanEndAnnounced";

bool acquireEnded(QThread* thread, bool ended)
{
    if (ended)
        __tsan_acquire(thread);
    return ended;
}

} // namespace

void QThread::start(Priority priority)
{
    static const auto qtStart = qtDefinition<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (!property(kEndAnnounced).toBool()) {
        setProperty(kEndAnnounced, true);
        QObject::connect(
            this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    }
    qtStart(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto qtWait = qtDefinition<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    return acquireEnded(this, qtWait(this, deadline));
}

bool QThread::wait(unsigned long time)
{
    static const auto qtWait = qtDefinition<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    return acquireEnded(this, qtWait(this, time));
}
