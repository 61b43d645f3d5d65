// Built into the test programs of a thread-sanitized build only.
//
// The system's Qt is not built with the thread sanitizer, so the sanitizer
// never sees a QMutex being taken or given back and takes every access our
// own code guards with one for a race. These definitions stand in front of
// Qt's own for our code: each tells the sanitizer what the mutex does and
// then calls Qt's.

#include <QMutex>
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
