#include "LinkThread.h"

LinkThread::~LinkThread()
{
    m_exit.WaitForExit();
}

void LinkThread::Start()
{
    QMutexLocker locker(&m_startLock);
    m_pause = false;
    // Only a stop request ends the loop, and no other Start runs meanwhile:
    // a loop running without one carries on, a paused one resumes.
    if (isRunning() && !m_stop)
        return;
    // A loop asked to stop may still be finishing its turn.
    wait();
    m_stop = false;
    m_threadState = kRunning;
    QThread::start();
}

void LinkThread::Pause()
{
    m_pause = true;
}

void LinkThread::Resume()
{
    m_pause = false;
}

void LinkThread::Stop()
{
    m_pause = false;
    m_stop = true;
}

bool LinkThread::WaitWhilePaused(int stepMs, const std::function<void()>& eachStep)
{
    if (!m_pause)
        return true;
    m_threadState = kPaused;
    while (m_pause && !m_stop) {
        if (eachStep)
            eachStep();
        msleep(quint32(stepMs));
    }
    if (m_stop)
        return false;
    m_threadState = kRunning;
    return true;
}
