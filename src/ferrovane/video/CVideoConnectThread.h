#pragma once

#include "model/LinkThread.h"

class VideoCtrl;

// Makes one connection attempt of the auxiliary camera each time it is
// started; a Start while an attempt is under way only lifts a pause. Started
// from the GUI thread and from the camera layer's reader thread. The object
// stays on the thread that made it; only run() executes on its own thread.
class CVideoConnectThread : public LinkThread
{
    Q_OBJECT

public:
    explicit CVideoConnectThread(VideoCtrl* videoCtrl);
    ~CVideoConnectThread() override;

protected:
    void run() override;

private:
    VideoCtrl* m_pVideoCtrl;
};
