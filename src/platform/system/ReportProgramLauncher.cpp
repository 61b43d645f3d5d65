#include "ReportProgramLauncher.h"

#include "AppPaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

ReportProgramLauncher::ReportProgramLauncher(const QString& programFolder)
    : m_programFolder(programFolder.isEmpty() ? AppPaths::installDir() : programFolder)
{
}

QString ReportProgramLauncher::FindProgram() const
{
    for (const QString& path :
         {m_programFolder + QStringLiteral("/KVT-QX420"), m_programFolder + QStringLiteral("/ReportApp/KVT-QX420")}) {
        if (QFileInfo(path).isFile())
            return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

bool ReportProgramLauncher::Start(const QString& program, const QStringList& arguments)
{
    const bool started = QProcess::startDetached(program, arguments);
    if (!started)
        qWarning() << "the report program could not be started:" << program;
    return started;
}
