/*
 * Runs the notice at once on the context's thread. From any other thread, m_queued lets only one
 * queued notice wait at a time.
 */
#include "LatestStateNotice.h"

#include <QThread>

void LatestStateNotice::Raise(QObject* context, const std::function<void()>& notice)
{
    if (QThread::currentThread() == context->thread()) {
        notice();
        return;
    }
    if (m_queued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        context,
        [this, notice] {
            m_queued = false;
            notice();
        },
        Qt::QueuedConnection);
}
