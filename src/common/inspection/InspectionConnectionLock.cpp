#include "inspection/InspectionConnectionLock.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

namespace {

// Long enough for a whole-file read with its pictures on a slow disk.
const int kWaitMilliseconds = 60000;

struct LockState
{
    QMutex mutex;
    QWaitCondition released;
    Qt::HANDLE owner = nullptr;
    QSet<const void*> holders;
};

LockState& State()
{
    static LockState state;
    return state;
}

} // namespace

bool InspectionConnectionLock::Acquire(const void* pHolder)
{
    LockState& state = State();
    const Qt::HANDLE self = QThread::currentThreadId();
    QDeadlineTimer deadline(kWaitMilliseconds);
    QMutexLocker locker(&state.mutex);
    while (state.owner != nullptr && state.owner != self) {
        if (!state.released.wait(&state.mutex, deadline))
            return false;
    }
    state.owner = self;
    state.holders.insert(pHolder);
    return true;
}

void InspectionConnectionLock::Release(const void* pHolder)
{
    LockState& state = State();
    QMutexLocker locker(&state.mutex);
    if (!state.holders.remove(pHolder) || !state.holders.isEmpty())
        return;
    state.owner = nullptr;
    state.released.wakeAll();
}
