#pragma once

#include <QString>
#include <QStringList>

// Starts the report program beside the acquisition program: directly, with
// an argument list (no shell, no search of PATH), and without waiting for
// it. Tests derive from it to see what would be started.
class ReportProgramLauncher
{
public:
    // Looks for the report program in programFolder (by default the folder
    // of the running executable).
    explicit ReportProgramLauncher(const QString& programFolder = QString());
    virtual ~ReportProgramLauncher() = default;

    // The report program directly in the folder, else in its "ReportApp"
    // folder; empty when neither exists.
    QString FindProgram() const;

    // False, logged, when the process could not be started.
    virtual bool Start(const QString& program, const QStringList& arguments);

private:
    QString m_programFolder;
};
