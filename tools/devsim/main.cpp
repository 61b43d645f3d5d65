// The device simulator: the robot controller and the cable winch of one
// simulated site, on 127.0.0.1 only, for the demo and for manual runs.
//
//   ferrovane-devsim [--robot-port N] [--winch-port N] [--fault PART:MODE]...
//
// PART is robot, winch or all; MODE is normal, silent, close, garbage, split
// or merge. The same "PART MODE" lines on standard input switch faults while
// it runs; "quit" ends it. Every received command is printed when it changes.

#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

bool applyFault(const QString& part, const QString& mode, const QList<SimDevicePart*>& parts, QTextStream& out)
{
    SimDevicePart::Fault fault;
    if (!SimDevicePart::ParseFault(mode, fault)) {
        out << "unknown mode \"" << mode << "\"\n";
        return false;
    }
    bool found = false;
    for (SimDevicePart* p : parts) {
        if (part == QLatin1String("all") || p->Name() == part) {
            p->SetFault(fault);
            found = true;
        }
    }
    if (!found)
        out << "unknown part \"" << part << "\"\n";
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ferrovane-devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Robot and winch simulator on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption robotPort(QStringLiteral("robot-port"), QStringLiteral("Robot port (default 2020)."),
                                       QStringLiteral("port"), QStringLiteral("2020"));
    const QCommandLineOption winchPort(QStringLiteral("winch-port"), QStringLiteral("Winch port (default 2000)."),
                                       QStringLiteral("port"), QStringLiteral("2000"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("PART:MODE, PART robot|winch|all, MODE "
                                                        "normal|silent|close|garbage|split|merge."),
                                         QStringLiteral("part:mode"));
    parser.addOptions({robotPort, winchPort, faultOption});
    parser.process(app);

    QTextStream out(stdout);
    SimWorld world;
    SimRobotPart robot(world, &out);
    SimWinchPart winch(world, &out);
    const QList<SimDevicePart*> parts = {&robot, &winch};

    bool ok = true;
    const quint16 robotPortValue = quint16(parser.value(robotPort).toUInt(&ok));
    bool winchOk = true;
    const quint16 winchPortValue = quint16(parser.value(winchPort).toUInt(&winchOk));
    if (!ok || !winchOk) {
        out << "ports must be numbers\n";
        return 2;
    }
    if (!robot.Listen(robotPortValue) || !winch.Listen(winchPortValue))
        return 1;

    for (const QString& fault : parser.values(faultOption)) {
        const QStringList partAndMode = fault.split(':');
        if (partAndMode.size() != 2 || !applyFault(partAndMode[0], partAndMode[1], parts, out))
            return 2;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pendingInput;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
        if (n <= 0) {
            // End of input: keep simulating, stop listening to the keyboard.
            input.setEnabled(false);
            return;
        }
        pendingInput.append(chunk, int(n));
        for (int end = pendingInput.indexOf('\n'); end >= 0; end = pendingInput.indexOf('\n')) {
            const QString line = QString::fromLocal8Bit(pendingInput.left(end)).simplified();
            pendingInput.remove(0, end + 1);
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (words == QStringList {QStringLiteral("quit")})
                app.quit();
            else if (words.size() == 2)
                applyFault(words[0], words[1], parts, out);
            else if (!words.isEmpty())
                out << "commands: PART MODE | quit\n";
        }
        out.flush();
    });

    return app.exec();
}
