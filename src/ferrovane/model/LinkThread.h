#pragma once

#include "system/ThreadExitWatch.h"

#include <QMutex>
#include <QThread>
#include <atomic>
#include <functional>

// The run, pause and stop requests of a device link's polling thread. The
// loop in run() looks at them through StopRequested() and WaitWhilePaused()
// and ends with MarkStopped(). A loop that ends by itself files its own
// stop request first, so that the next Start runs it again. Each link waits
// for its thread in its own destructor; the system thread is then waited
// for here, so that it has ended before the link goes.
class LinkThread : public QThread
{
    Q_OBJECT

public:
    enum ThreadState { kRunning = 0, kStopped = 1, kPaused = 2 };

    ~LinkThread() override;

    // Runs the loop; a paused one only has its pause lifted, a running one
    // carries on untouched. A loop asked to stop but still finishing its turn
    // is waited for, then run again. Callers on several threads are taken
    // one after the other.
    void Start();
    void Pause();
    void Resume();
    // Asks the loop to end at its next look; the caller waits for the thread.
    void Stop();
    ThreadState State() const { return m_threadState; }

protected:
    bool StopRequested() const { return m_stop; }
    bool PauseRequested() const { return m_pause; }
    // Holds the loop while a pause lasts, calling eachStep (when given) and
    // then sleeping stepMs for every look; false when a stop came meanwhile.
    bool WaitWhilePaused(int stepMs, const std::function<void()>& eachStep = {});
    // The loop's last step.
    void MarkStopped() { m_threadState = kStopped; }

private:
    QMutex m_startLock;
    std::atomic<bool> m_pause {false};
    std::atomic<bool> m_stop {true};
    std::atomic<ThreadState> m_threadState {kStopped};
    ThreadExitWatch m_exit {*this};
};
