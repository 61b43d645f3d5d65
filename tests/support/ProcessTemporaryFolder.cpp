#include "ProcessTemporaryFolder.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

ProcessTemporaryFolder::ProcessTemporaryFolder(const QString& programPath)
    : m_folder(QDir(QDir::tempPath()).filePath(QFileInfo(programPath).fileName() + QStringLiteral("-XXXXXX")))
{
    if (!m_folder.isValid())
        return;
    // Qt, the C library and the tools a test starts all take their
    // temporary folder from here.
    qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    if (!qEnvironmentVariableIsSet("KVT_HOME")) {
        const QString home = QDir(m_folder.path()).filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        qputenv("KVT_HOME", QFile::encodeName(home));
    }
    // Said now as well: a process that crashes or is stopped never finishes.
    std::fprintf(stderr, "temporary files of this run: %s\n", qPrintable(m_folder.path()));
}

void ProcessTemporaryFolder::Finish(bool bPassed)
{
    if (!m_folder.isValid())
        return;
    m_folder.setAutoRemove(bPassed);
    if (!bPassed)
        std::fprintf(stderr, "a case failed: its temporary files are kept in %s\n", qPrintable(m_folder.path()));
}
