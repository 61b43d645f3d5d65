#include "ProgramProfile.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Acquisition);
    FontSetup::install();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ferrovane"));
    window.show();
    return app.exec();
}
