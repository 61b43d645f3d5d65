/*
 * Calls the job's DoWork with the stored argument on the worker thread, then emits
 * export_finished; the destructor blocks until run() has returned.
 */
#include "QWaitViewWorkThread.h"

#include "CWaitViewInterface.h"

#include <QDebug>

QWaitViewWorkThread::QWaitViewWorkThread(CWaitViewInterface* job, QVariant argument, QObject* parent)
    : QThread(parent)
    , m_pJob(job)
    , m_argument(std::move(argument))
{
}

QWaitViewWorkThread::~QWaitViewWorkThread()
{
    wait();
}

void QWaitViewWorkThread::run()
{
    qDebug() << "QDataExportThread::run()";
    if (m_pJob)
        m_pJob->DoWork(m_argument);
    emit export_finished();
}
