#pragma once

#include <QString>
#include <QTemporaryDir>

// The temporary folder of one test process: everything the process and the
// programs it starts write to the temporary folder goes in here, its program
// folder too unless the caller named one, so that what a case forgets to
// remove, or a child killed mid-write leaves, goes with the process. Made
// and finished on the main thread, before the application object and after
// the last case.
class ProcessTemporaryFolder
{
public:
    // programPath names the folder; isValid() tells whether it was made.
    explicit ProcessTemporaryFolder(const QString& programPath);
    ProcessTemporaryFolder(const ProcessTemporaryFolder&) = delete;
    ProcessTemporaryFolder& operator=(const ProcessTemporaryFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString errorString() const { return m_folder.errorString(); }
    // Removed when every case passed; otherwise kept for a look, and said where.
    void Finish(bool bPassed);

private:
    QTemporaryDir m_folder;
};
