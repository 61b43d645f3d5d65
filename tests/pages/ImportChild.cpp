#include "ProgramProfile.h"
#include "database/QAddVedioThread.h"
#include "inspection/CFileHQV.h"

#include <QApplication>

#include <cstdio>

// Imports the videos named after the project key on its command line into
// the program folder KVT_HOME names, printing "stored KEY" for each video
// stored, until the last one or until it is killed: the import test kills it
// part way, as a power cut or kill -9 would.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ProgramProfile::select(ProgramProfile::Report);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: import_child PROJECTKEY VIDEO...\n");
        return 2;
    }
    CFileHQV file;
    QAddVedioThread thread;
    QObject::connect(&thread, &QAddVedioThread::signal_addOneVideo, &app, [](const QVedioInfo& info) {
        std::printf("stored %s\n", qPrintable(info.HashCode));
        std::fflush(stdout);
    });
    QObject::connect(&thread, &QThread::finished, &app, &QApplication::quit);
    thread.StartAddVedio(&file, arguments.mid(2), arguments.at(1));
    return QApplication::exec();
}
