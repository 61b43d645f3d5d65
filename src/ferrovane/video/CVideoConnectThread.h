#pragma once

#include <QMutex>
#include <QThread>
#include <atomic>

class VideoCtrl;

// Makes one connection attempt of the auxiliary camera each time it is
// started. The object stays on the thread that made it; only run() executes
// on its own thread.
class CVideoConnectThread : public QThread
{
    Q_OBJECT

public:
    enum ThreadState { kRunning = 0, kStopped = 1, kPaused = 2 };

    explicit CVideoConnectThread(VideoCtrl* videoCtrl);
    ~CVideoConnectThread() override;

    // Starts an attempt unless one is under way; lifts a pause. Called from
    // the GUI thread and from the camera layer's reader thread.
    void Start();
    void StartThread();
    void Pause();
    void Resume();
    void Stop();
    ThreadState State() const { return m_nThreadState; }

protected:
    void run() override;

private:
    VideoCtrl* m_pVideoCtrl;
    std::atomic<bool> m_bPause {false};
    std::atomic<bool> m_bStop {true};
    std::atomic<ThreadState> m_nThreadState {kStopped};
    QMutex m_startLock;
};
