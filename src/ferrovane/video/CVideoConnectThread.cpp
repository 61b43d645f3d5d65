#include "CVideoConnectThread.h"

#include "VideoCtrl.h"

namespace {
constexpr int kPauseStepMs = 100;
}

CVideoConnectThread::CVideoConnectThread(VideoCtrl* videoCtrl)
    : m_pVideoCtrl(videoCtrl)
{
}

CVideoConnectThread::~CVideoConnectThread()
{
    Stop();
    wait();
}

void CVideoConnectThread::Start()
{
    QMutexLocker locker(&m_startLock);
    switch (m_nThreadState) {
    case kStopped:
        StartThread();
        break;
    case kPaused:
        m_bPause = false;
        break;
    case kRunning:
        break;
    }
}

void CVideoConnectThread::StartThread()
{
    // A run that has just ended may still be returning.
    wait();
    m_bPause = false;
    m_bStop = false;
    // Running from here on, so that a second Start meanwhile starts nothing.
    m_nThreadState = kRunning;
    start();
}

void CVideoConnectThread::Pause()
{
    m_bPause = true;
}

void CVideoConnectThread::Resume()
{
    m_bPause = false;
}

void CVideoConnectThread::Stop()
{
    m_bPause = false;
    m_bStop = true;
}

void CVideoConnectThread::run()
{
    while (m_bPause && !m_bStop) {
        QThread::msleep(kPauseStepMs);
        m_nThreadState = kPaused;
    }
    if (!m_bStop) {
        m_nThreadState = kRunning;
        m_pVideoCtrl->Connect();
    }
    m_bPause = false;
    m_bStop = true;
    m_nThreadState = kStopped;
}
