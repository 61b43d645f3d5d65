#include "inspection/InspectionConnectionLock.h"

#include <QDeadlineTimer>
#include <QList>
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
    // Threads waiting for the connection, first come first served: a thread
    // that reads file after file must not keep the others out until their
    // wait runs out.
    QList<Qt::HANDLE> waiting;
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
    if (state.owner != self) {
        state.waiting.append(self);
        while (state.owner != nullptr || state.waiting.first() != self) {
            if (!state.released.wait(&state.mutex, deadline)) {
                state.waiting.removeOne(self);
                // The thread behind this one may be first now.
                state.released.wakeAll();
                return false;
            }
        }
        state.waiting.removeFirst();
        state.owner = self;
    }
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
