#include "RecordingTailWait.h"

#include "video/VideoCtrl_HIK.h"
#include "widgets/WaitView.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

namespace {
// The busy indicator's ring only.
constexpr int kRingMode = 0;
} // namespace

bool RecordingTailWait::Run(VideoCtrl_HIK& camera, QWidget* window, int boundMs)
{
    bool whole = true;
    if (camera.OpenRecordings() > 0)
        whole = WaitFor(camera, window, boundMs);
    // The counts of every recording that ended come queued, as any
    // recording's do, and reach the operation log before the window goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return whole;
}

bool RecordingTailWait::WaitFor(VideoCtrl_HIK& camera, QWidget* window, int boundMs)
{
    WaitView busy(window, false, kRingMode);
    busy.setTitle(tr("正在保存录像,请稍候..."));
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&camera, &VideoCtrl_HIK::RecordingFinished, &loop, [&] {
        if (camera.OpenRecordings() == 0)
            loop.quit();
    });
    bound.start(boundMs);
    // A file finished before the connection is seen here, one finished
    // after it by the loop.
    if (camera.OpenRecordings() > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int left = camera.OpenRecordings();
    if (left == 0)
        return true;
    qWarning() << left << "recordings were still being written" << boundMs << "ms after the close: ended now";
    camera.AbortRecordings();
    return false;
}
