#pragma once

#include <QString>
#include <QThread>

class CFileHQV;

// Loads an inspection file whole into an inspection file object on its own
// thread, opening and closing the file there, so the object holds the
// file's records and defects, its file closed, when the thread ends.
class QSwitchHQVFileThread : public QThread
{
    Q_OBJECT

public:
    explicit QSwitchHQVFileThread(QObject* parent = nullptr);
    ~QSwitchHQVFileThread() override;

    void StartSwitch(CFileHQV* file, QString path);

signals:
    void signal_successed();

protected:
    void run() override;

private:
    CFileHQV* m_pFile = nullptr;
    QString m_strPath;
};
