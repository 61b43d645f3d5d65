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

void CVideoConnectThread::run()
{
    if (!StopRequested() && WaitWhilePaused(kPauseStepMs))
        m_pVideoCtrl->Connect();
    // The attempt is over: the next Start makes a new one.
    Stop();
    MarkStopped();
}
