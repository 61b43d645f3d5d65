#pragma once

#include <QThread>
#include <atomic>

// The run, pause and stop requests of a device link's polling thread. The
// requests come from the thread that owns the link; the loop in run() looks
// at them through StopRequested() and WaitWhilePaused() and ends with
// MarkStopped().
class LinkThread : public QThread
{
    Q_OBJECT

public:
    enum ThreadState { kRunning = 0, kStopped = 1, kPaused = 2 };

    // Runs the loop; a paused one only has its pause lifted, a running one
    // carries on untouched. A loop asked to stop but still finishing its turn
    // is waited for, then run again.
    void Start();
    void Pause();
    void Resume();
    // Asks the loop to end at its next look; the caller waits for the thread.
    void Stop();
    ThreadState State() const { return m_threadState; }

protected:
    bool StopRequested() const { return m_stop; }
    // Holds the loop while a pause lasts, looking again every stepMs; false
    // when a stop came meanwhile.
    bool WaitWhilePaused(int stepMs);
    // The loop's last step.
    void MarkStopped() { m_threadState = kStopped; }

private:
    std::atomic<bool> m_pause {false};
    std::atomic<bool> m_stop {true};
    std::atomic<ThreadState> m_threadState {kStopped};
};
