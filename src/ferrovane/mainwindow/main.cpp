#include "ProgramProfile.h"
#include "helpers/myHelper.h"
#include "mainwindow/CutRecordingsAtStart.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "mainwindow/ProgramLook.h"
#include "mainwindow/StartMode.h"
#include "model/CModelDoc.h"
#include "report/GenerateReportDlg.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/AppPaths.h"
#include "system/FontSetup.h"
#include "system/ProcessFootprint.h"

#include <QApplication>
#include <clocale>

namespace {
constexpr int kEnglish = 1;
} // namespace

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Acquisition);
    FontSetup::install();
    ProcessFootprint::install();
    QApplication app(argc, argv);
    // The application object sets the C library's number format from the
    // environment; libraries that print numbers through it must write a
    // decimal point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    // Both documents live inside main, after the application object: their
    // link threads start here and are stopped and joined before they go.
    // The acquisition document's constructor runs the start routine once with
    // the built-in defaults; the second run takes the loaded settings.
    CModelDoc doc;
    CSonarModelDoc sonarDoc;

    ProgramLook::Apply(app);
    // Plug-ins shipped beside the program only, never from the folder the
    // program happens to be started in. Text to and from the system stays
    // UTF-8, the locale codec of Linux; GBK files name their codec.
    QApplication::addLibraryPath(AppPaths::installDir() + QStringLiteral("/plugins"));

    doc.OpenINIFile();
    doc.StartAPP();
    sonarDoc.OpenINIFile();
    if (doc.m_SysConfigParam.nLanguage == kEnglish)
        myHelper::SetLanguage(QStringLiteral(":/translations/Ferrovane_en.qm"));
    // The working defect description was made with the document, before the
    // translation: its remark, the kind's definition, is made again in the
    // language now installed. The overlay's copy holds translated labels.
    doc.m_DefectParam = DefectParam();
    doc.RefreshOverlayState();

    // A recording that a crash or power cut ended is repaired before anything
    // else is recorded, and the operator hears of it in either mode.
    CutRecordingsAtStart::Run();

    // The report-only start shows the batch report dialog on the document's
    // model; either mode ends through the same stops.
    if (StartMode::IsReportOnly(QApplication::arguments())) {
        GenerateReportDlg dialog(&doc.m_ModelReport, doc.m_strSavePath, doc.m_strVideoPathName);
        dialog.exec();
    } else {
        FerrovaneMainDlg window;
        window.exec();
    }

    doc.StopAPP();
    return 0;
}
