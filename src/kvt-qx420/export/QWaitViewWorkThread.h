#pragma once

#include <QThread>
#include <QVariant>

class CWaitViewInterface;

// Runs one job (not owned) with its argument on a thread of its own and
// says so when it is done. Whoever owns the job waits for this thread before
// the job goes away.
class QWaitViewWorkThread : public QThread
{
    Q_OBJECT

public:
    QWaitViewWorkThread(CWaitViewInterface* job, QVariant argument, QObject* parent = nullptr);
    ~QWaitViewWorkThread() override;

signals:
    // Sent once the job has returned, also when there was no job.
    void export_finished();

protected:
    void run() override;

private:
    CWaitViewInterface* m_pJob;
    QVariant m_argument;
};
