#include "ProgramProfile.h"
#include "report/GenerateReportDlg.h"
#include "settings/CLanguageSettings.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QDebug>
#include <QMainWindow>
#include <clocale>

namespace {

// Started with "-report" (by the acquisition program), the program is only
// its batch report dialog, in the language the command line names, and
// ends when the dialog closes.
int RunReportOnly(QApplication& app, const QStringList& arguments)
{
    const bool bEnglish = arguments.size() > 2 && arguments.at(2) == QLatin1String("-english");
    CLanguageSettings* language = CLanguageSettings::getInstance();
    language->SetLanguage(!bEnglish);
    language->ApplyLanguage();

    GenerateReportDlg dialog;
    dialog.show();
    qDebug() << "prepare a.exec()----";
    const int nCode = app.exec();
    qDebug() << "a.exec()----" << nCode;
    return nCode;
}

} // namespace

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Report);
    FontSetup::install();
    QApplication app(argc, argv);
    // The application object sets the C library's number format from the
    // environment; libraries that print numbers through it must write a
    // decimal point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("-report"))
        return RunReportOnly(app, arguments);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("KVT-QX420"));
    window.show();
    return app.exec();
}
