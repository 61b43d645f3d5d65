#pragma once

#include "gamepad/JoyInfoEx.h"
#include "system/ThreadExitWatch.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

// Polls the first gamepad on a thread of its own, keeps the last sample and
// tells the GUI thread when a gamepad starts or stops answering and when a
// sample differs in a way that matters to the robot.
//
// The object stays on the thread that created it; only run() executes on the
// poller thread, so its signals reach GUI-thread receivers queued. The sample
// is stored under a lock and read as a whole copy; the connected flag is
// atomic. Every wait of the loop ends at once on Stop.
class CGamePad : public QThread
{
    Q_OBJECT

public:
    enum ThreadState { kRunning = 0, kStopped = 1, kPaused = 2 };

    // Fills the axes, buttons and hat of a sample; false when no gamepad
    // answers. Called on the poller thread only.
    using Source = std::function<bool(JOYINFOEX&)>;

    // Waits of the polling loop; tests shorten them.
    struct Timing
    {
        int pollMs = 70;
        int absentPollMs = 1000;
        int pauseStepMs = 100;
    };

    // Stick deflection counted as a direction: below this, or above 65535
    // minus it.
    static constexpr quint32 kDeadBand = 12000;

    // Polls the first Linux joystick device.
    CGamePad();
    ~CGamePad() override;

    // Both take effect at the next poll.
    void SetSource(Source source);
    void SetTiming(const Timing& timing);

    void Start();
    void Pause();
    void Resume();
    // Asks the loop to end and wakes it from any wait; the caller waits for
    // the thread.
    void Stop();
    ThreadState State() const { return m_threadState; }

    // Stores the flag and emits ConnectStateChanged when it changed.
    void SetConnectState(bool connected);
    bool IsConnected() const { return m_bConnected; }
    // A copy of the last sample, whole.
    JOYINFOEX GetJoyInfo() const;

    // One turn of the loop: polls, updates the flag and the sample, signals.
    // Returns how long to wait before the next poll.
    int PollOnce();

    // Zone of a pair of axes: 1 when a is below the dead band, 2 when above
    // 65535 minus it, else 3 and 4 likewise for b, else 0. The first axis
    // wins when both are deflected.
    static int Zone(quint32 a, quint32 b, quint32 deadBand = kDeadBand);

signals:
    void StateChanged();
    void ConnectStateChanged(bool connected);

protected:
    void run() override;

private:
    // True when the new sample need not be signalled: same buttons, hat and
    // stick zones, with the speed axis in its middle band.
    static bool IsQuietChange(const JOYINFOEX& stored, const JOYINFOEX& fresh);
    Timing CurrentTiming() const;
    // Sleeps up to ms, less when Stop comes first.
    void WaitFor(int ms);

    std::atomic<bool> m_pause {false};
    std::atomic<bool> m_stop {true};
    std::atomic<ThreadState> m_threadState {kStopped};
    std::atomic<bool> m_bConnected {false};

    mutable QMutex m_joyInfoLock;
    JOYINFOEX m_joyInfo;

    mutable QMutex m_paramLock;
    Source m_source;
    Timing m_timing;

    ThreadExitWatch m_exit {*this};
    QMutex m_wakeLock;
    QWaitCondition m_wake;
};
