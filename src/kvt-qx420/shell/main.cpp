#include "ProgramProfile.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    ProgramProfile::select(ProgramProfile::Report);
    FontSetup::install();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("KVT-QX420"));
    window.show();
    return app.exec();
}
