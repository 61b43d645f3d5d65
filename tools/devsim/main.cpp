// The device simulator: the robot controller, the cable winch and the two
// cameras of one simulated site, on 127.0.0.1 only, for the demo and for
// manual runs.
//
//   ferrovane-devsim [--robot-port N] [--winch-port N] [--camera-port N]
//                    [--aux-camera-port N] [--camera-size WxH]
//                    [--camera-rate N] [--fault PART:MODE]...
//
// PART is robot, winch, camera, auxcamera or all; MODE is normal, silent,
// close, garbage, split or merge (the cameras only go silent or close). The
// same "PART MODE" lines on standard input switch faults while it runs;
// "quit" ends it. Every received command is printed when it changes, and
// every camera client as it comes and goes.

#include "SimCameraPart.h"
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// Each part by its name, with the way to set its fault.
using FaultSetters = QList<QPair<QString, std::function<void(SimDevicePart::Fault)>>>;

bool applyFault(const QString& part, const QString& mode, const FaultSetters& parts, QTextStream& out)
{
    SimDevicePart::Fault fault;
    if (!SimDevicePart::ParseFault(mode, fault)) {
        out << "unknown mode \"" << mode << "\"\n";
        return false;
    }
    bool found = false;
    for (const auto& p : parts) {
        if (part == QLatin1String("all") || p.first == part) {
            p.second(fault);
            found = true;
        }
    }
    if (!found)
        out << "unknown part \"" << part << "\"\n";
    return found;
}

bool parsePort(const QString& text, quint16& port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    port = quint16(value);
    return ok && value <= 65535;
}

} // namespace

int main(int argc, char* argv[])
{
    // The cameras draw their pictures with text, which needs the GUI
    // application's fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ferrovane-devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Robot, winch and camera simulator on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption robotPort(QStringLiteral("robot-port"), QStringLiteral("Robot port (default 2020)."),
                                       QStringLiteral("port"), QStringLiteral("2020"));
    const QCommandLineOption winchPort(QStringLiteral("winch-port"), QStringLiteral("Winch port (default 2000)."),
                                       QStringLiteral("port"), QStringLiteral("2000"));
    const QCommandLineOption cameraPort(QStringLiteral("camera-port"),
                                        QStringLiteral("Main camera port (default 8000)."), QStringLiteral("port"),
                                        QStringLiteral("8000"));
    const QCommandLineOption auxCameraPort(QStringLiteral("aux-camera-port"),
                                           QStringLiteral("Auxiliary camera port (default 34567)."),
                                           QStringLiteral("port"), QStringLiteral("34567"));
    const QCommandLineOption cameraSize(QStringLiteral("camera-size"),
                                        QStringLiteral("Camera picture size (default 640x360)."), QStringLiteral("WxH"),
                                        QStringLiteral("640x360"));
    const QCommandLineOption cameraRate(QStringLiteral("camera-rate"),
                                        QStringLiteral("Camera pictures a second (default 10)."),
                                        QStringLiteral("rate"), QStringLiteral("10"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("PART:MODE, PART robot|winch|camera|auxcamera|all, MODE "
                                                        "normal|silent|close|garbage|split|merge."),
                                         QStringLiteral("part:mode"));
    parser.addOptions({robotPort, winchPort, cameraPort, auxCameraPort, cameraSize, cameraRate, faultOption});
    parser.process(app);

    // The encoder's own chatter would bury the simulator's printout.
    av_log_set_level(AV_LOG_ERROR);
    QTextStream out(stdout);
    SimWorld world;
    SimRobotPart robot(world, &out);
    SimWinchPart winch(world, &out);
    SimCameraPart camera(QStringLiteral("camera"), world, &out);
    SimCameraPart auxCamera(QStringLiteral("auxcamera"), world, &out);
    const FaultSetters parts = {
        {robot.Name(), [&](SimDevicePart::Fault f) { robot.SetFault(f); }},
        {winch.Name(), [&](SimDevicePart::Fault f) { winch.SetFault(f); }},
        {camera.Name(), [&](SimDevicePart::Fault f) { camera.SetFault(f); }},
        {auxCamera.Name(), [&](SimDevicePart::Fault f) { auxCamera.SetFault(f); }},
    };

    quint16 robotPortValue = 0, winchPortValue = 0, cameraPortValue = 0, auxCameraPortValue = 0;
    if (!parsePort(parser.value(robotPort), robotPortValue) || !parsePort(parser.value(winchPort), winchPortValue) ||
        !parsePort(parser.value(cameraPort), cameraPortValue) ||
        !parsePort(parser.value(auxCameraPort), auxCameraPortValue)) {
        out << "ports must be numbers\n";
        return 2;
    }
    const QStringList size = parser.value(cameraSize).split('x');
    const int rate = parser.value(cameraRate).toInt();
    if (size.size() != 2 || !camera.SetPicture(size[0].toInt(), size[1].toInt(), rate) ||
        !auxCamera.SetPicture(size[0].toInt(), size[1].toInt(), rate))
        return 2;
    if (!robot.Listen(robotPortValue) || !winch.Listen(winchPortValue) || !camera.Listen(cameraPortValue) ||
        !auxCamera.Listen(auxCameraPortValue))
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
