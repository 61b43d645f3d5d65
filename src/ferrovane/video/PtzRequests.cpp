/*
 * A mutex-guarded mailbox: requests overwrite pending state, TakeDue hands it out and clears it,
 * and Moved opens a settle window that holds TakeDue back.
 */
#include "PtzRequests.h"

PtzRequests::PtzRequests(int settleMs)
    : m_settleMs(settleMs)
{
}

void PtzRequests::RequestMove(int pan, int tilt)
{
    QMutexLocker locker(&m_lock);
    m_move = Position {pan, tilt};
}

void PtzRequests::RequestRead()
{
    QMutexLocker locker(&m_lock);
    m_read = true;
}

PtzRequests::Due PtzRequests::TakeDue()
{
    QMutexLocker locker(&m_lock);
    if (m_settling.isValid()) {
        if (m_settling.elapsed() < m_settleMs)
            return {};
        // Cleared once passed, so later takes skip the check.
        m_settling.invalidate();
    }
    Due due {m_move, m_read};
    m_move.reset();
    m_read = false;
    return due;
}

void PtzRequests::Moved()
{
    QMutexLocker locker(&m_lock);
    m_settling.start();
    m_read = true;
}
