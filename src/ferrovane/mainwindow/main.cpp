#include "ProgramProfile.h"
#include "model/CModelDoc.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QMainWindow>
#include <QTranslator>
#include <clocale>

namespace {
constexpr int kEnglish = 1;
}

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Acquisition);
    FontSetup::install();
    QApplication app(argc, argv);
    // The application object sets the C library's number format from the
    // environment; libraries that print numbers through it must write a
    // decimal point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    // The document lives inside main, after the application object: its
    // link threads start here and are stopped and joined before it goes.
    // Its constructor runs the start routine once with the built-in
    // defaults; the second run takes the loaded settings (edition, links).
    CModelDoc doc;
    doc.OpenINIFile();
    doc.StartAPP();

    QTranslator english;
    if (doc.m_SysConfigParam.nLanguage == kEnglish && english.load(QStringLiteral(":/translations/Ferrovane_en.qm")))
        app.installTranslator(&english);
    // The overlay's copy holds translated labels.
    doc.RefreshOverlayState();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ferrovane"));
    window.show();
    const int result = app.exec();

    doc.StopAPP();
    return result;
}
