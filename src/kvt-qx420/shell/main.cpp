#include "ProgramProfile.h"
#include "shell/ReportProgramStart.h"
#include "system/FontSetup.h"
#include "system/ProcessFootprint.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Report);
    FontSetup::install();
    ProcessFootprint::install();
    QApplication app(argc, argv);
    // The application object sets the C library's number format from the
    // environment; libraries that print numbers through it must write a
    // decimal point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    ReportProgramStart::SetApplicationIdentity();
    return ReportProgramStart().Run(QApplication::arguments());
}
