/*
 * Runs GenerateReport for the path given to Start on a worker thread and keeps whether it
 * succeeded.
 */
#include "report/ReportWriterThread.h"

#include "report/CModelReport.h"

ReportWriterThread::ReportWriterThread(QObject* parent)
    : QThread(parent)
{
}

ReportWriterThread::~ReportWriterThread()
{
    wait();
}

void ReportWriterThread::Start(CModelReport* pModel, const QString& strPath)
{
    m_pModel = pModel;
    m_strPath = strPath;
    // Reset before starting, so an earlier run's result is never read as this one's.
    m_bWritten = false;
    start(QThread::InheritPriority);
}

void ReportWriterThread::run()
{
    m_bWritten = m_pModel != nullptr && m_pModel->GenerateReport(m_strPath);
}
