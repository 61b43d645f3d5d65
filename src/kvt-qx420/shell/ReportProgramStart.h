#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The start of the report program. Started with "-report" as its first
// argument (by the acquisition program) it is only the batch report dialog,
// in the language the command line names; otherwise it opens its main window
// in the stored language, asking for one at the first start, and starts
// itself again when the window ends the event loop with RestartCode (a
// language switch).
class ReportProgramStart
{
public:
    // Exit code of the event loop that asks for a new start of the program.
    static constexpr int RestartCode = 888;

    // Starts a program without waiting for it; true when it started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    // The default launcher starts the program as a detached process.
    explicit ReportProgramStart(Launcher launcher = {});

    // The application object's attribute and identity, which also address
    // the per-user store of the language.
    static void SetApplicationIdentity();
    // The face every window of the main road is drawn in.
    static void SetApplicationFont();

    // Runs the road the arguments choose and gives the process exit code.
    int Run(const QStringList& arguments);

private:
    int RunReportRoad(const QStringList& arguments);
    int RunNormalRoad();

    Launcher m_launcher;
};
