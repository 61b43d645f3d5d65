#include "database/QSwitchHQVFileThread.h"

#include "inspection/CFileHQV.h"

QSwitchHQVFileThread::QSwitchHQVFileThread(QObject* parent)
    : QThread(parent)
{
}

QSwitchHQVFileThread::~QSwitchHQVFileThread()
{
    wait();
}

void QSwitchHQVFileThread::StartSwitch(CFileHQV* file, QString path)
{
    m_pFile = file;
    m_strPath = std::move(path);
    start();
}

void QSwitchHQVFileThread::run()
{
    if (!m_pFile || m_strPath.isEmpty())
        return;
    if (!m_pFile->OpenFile(m_strPath))
        return;
    const bool bRead = m_pFile->TraversalFile();
    m_pFile->CloseFile();
    if (!bRead)
        return;
    // A material the file names and the list lacks is offered from now on.
    m_pFile->ReconcilePipeMaterial();
    emit signal_successed();
}
