/*
 * Polls a gamepad source on the QThread's own loop and hands the last sample to other threads.
 * Start, Pause, Resume and Stop only set atomic flags: run() notices them between waits, and Stop
 * also wakes the wait at once. Each turn, PollOnce copies the source and timings under
 * m_paramLock, polls without any lock, and then compares and stores the sample under
 * m_joyInfoLock. Signals are emitted from the poller thread.
 */
#include "CGamePad.h"

#include "gamepad/LinuxJoystick.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <memory>

namespace {
// The speed axis (a trigger) counts as resting inside this band; outside it
// every differing sample is signalled, so the speed keeps stepping.
constexpr quint32 kSpeedBandLow = 20000;
// 16-bit axis range. A trigger value from 20000 to 45408 counts as resting.
constexpr quint32 kSpeedBandHigh = 45408;
constexpr quint32 kAxisMax = 65535;
} // namespace

CGamePad::CGamePad()
{
    // Shared, so the copies of m_source that PollOnce takes keep the joystick alive while
    // SetSource replaces it.
    auto joystick = std::make_shared<LinuxJoystick>();
    m_source = [joystick](JOYINFOEX& info) { return joystick->Poll(info); };
}

CGamePad::~CGamePad()
{
    // The owner's stop routine waits only a bounded time; the object must
    // not go while its thread still runs.
    Stop();
    // After the thread has finished, the exit watch is waited on as well, before any member goes.
    wait();
    m_exit.WaitForExit();
}

void CGamePad::SetSource(Source source)
{
    QMutexLocker lock(&m_paramLock);
    m_source = std::move(source);
}

void CGamePad::SetTiming(const Timing& timing)
{
    QMutexLocker lock(&m_paramLock);
    m_timing = timing;
}

CGamePad::Timing CGamePad::CurrentTiming() const
{
    QMutexLocker lock(&m_paramLock);
    return m_timing;
}

void CGamePad::Start()
{
    // A second Start while running does nothing, and while paused it only resumes.
    switch (m_threadState.load()) {
    case kStopped:
        // The thread of a previous run may still be leaving.
        wait();
        m_pause = false;
        // m_stop starts out true and must be cleared before the thread starts, or run() would
        // leave at once. The state is set first so that a repeated Start cannot start the thread
        // twice.
        m_stop = false;
        m_threadState = kRunning;
        QThread::start();
        break;
    case kPaused:
        m_pause = false;
        break;
    case kRunning:
        break;
    }
}

void CGamePad::Pause()
{
    // Takes effect at the next turn of the loop, once the current wait is over.
    m_pause = true;
}

void CGamePad::Resume()
{
    // There is no wake here: the pause loop sees the flag after at most one pauseStepMs step.
    m_pause = false;
}

void CGamePad::Stop()
{
    {
        // Set under the wait's lock so that a loop about to wait sees it.
        QMutexLocker lock(&m_wakeLock);
        m_pause = false;
        m_stop = true;
    }
    // Wakes the wait in WaitFor, which then sees m_stop and returns.
    m_wake.wakeAll();
}

void CGamePad::SetConnectState(bool connected)
{
    // exchange makes the signal fire once per transition; a run of failed polls emits false only
    // once.
    if (m_bConnected.exchange(connected) != connected)
        emit ConnectStateChanged(connected);
}

JOYINFOEX CGamePad::GetJoyInfo() const
{
    QMutexLocker lock(&m_joyInfoLock);
    return m_joyInfo;
}

// With the default band, a=5000 gives 1, a=60000 (above 53535) gives 2, and a=30000 with b=3000
// gives 3.
int CGamePad::Zone(quint32 a, quint32 b, quint32 deadBand)
{
    if (a < deadBand)
        return 1;
    if (a > kAxisMax - deadBand)
        return 2;
    if (b < deadBand)
        return 3;
    if (b > kAxisMax - deadBand)
        return 4;
    return 0;
}

bool CGamePad::IsQuietChange(const JOYINFOEX& stored, const JOYINFOEX& fresh)
{
    // Example: with the sticks and buttons unchanged, a trigger at 30000 makes no signal. A
    // trigger at 50000 signals on every differing sample, even when only the trigger moved.
    return fresh.dwButtons == stored.dwButtons && fresh.dwPOV == stored.dwPOV && fresh.dwZpos >= kSpeedBandLow &&
           fresh.dwZpos <= kSpeedBandHigh && Zone(fresh.dwXpos, fresh.dwYpos) == Zone(stored.dwXpos, stored.dwYpos) &&
           Zone(fresh.dwUpos, fresh.dwRpos) == Zone(stored.dwUpos, stored.dwRpos);
}

int CGamePad::PollOnce()
{
    // Copied so that the source runs without m_paramLock held.
    Source source;
    Timing timing;
    {
        QMutexLocker lock(&m_paramLock);
        source = m_source;
        timing = m_timing;
    }

    JOYINFOEX fresh;
    // A missing source counts the same as a gamepad that does not answer, and is retried only
    // after absentPollMs.
    if (!source || !source(fresh)) {
        SetConnectState(false);
        return timing.absentPollMs;
    }
    SetConnectState(true);

    bool changed;
    {
        QMutexLocker lock(&m_joyInfoLock);
        // An identical sample is neither stored nor signalled.
        if (fresh == m_joyInfo)
            return timing.pollMs;
        // Compared with the stored sample before it is overwritten.
        changed = !IsQuietChange(m_joyInfo, fresh);
        m_joyInfo = fresh;
    }
    // Emitted after m_joyInfoLock is released, so a receiver that calls GetJoyInfo does not wait
    // on a lock its own thread holds.
    if (changed)
        emit StateChanged();
    return timing.pollMs;
}

void CGamePad::WaitFor(int ms)
{
    // The loop goes round again after spurious wakeups until the deadline passes. m_stop is read
    // under the lock that Stop sets it under.
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QMutexLocker lock(&m_wakeLock);
    while (!m_stop && !deadline.hasExpired())
        m_wake.wait(&m_wakeLock, deadline);
}

void CGamePad::run()
{
    while (!m_stop) {
        if (m_pause) {
            m_threadState = kPaused;
            // While paused, the loop only sleeps in pauseStepMs steps, and a Stop during the pause
            // ends it.
            while (m_pause && !m_stop)
                WaitFor(CurrentTiming().pauseStepMs);
            if (m_stop)
                break;
            m_threadState = kRunning;
        }
        WaitFor(PollOnce());
    }
    // Set when the loop has left, whether from the pause or from polling; Start then waits for the
    // thread before it starts a new one.
    m_threadState = kStopped;
}
