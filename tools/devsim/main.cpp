// The device simulator: the robot controller, the cable winch, the two
// cameras and the sonar head of one simulated site, on 127.0.0.1 only, for
// the demo and for manual runs.
//
//   ferrovane-devsim [--robot-port N] [--winch-port N] [--camera-port N]
//                    [--aux-camera-port N] [--camera-size WxH]
//                    [--aux-camera-size WxH] [--camera-rate N]
//                    [--camera-live] [--sonar-port N] [--sonar-beams N]
//                    [--sonar-samples N] [--sonar-firmware YY.MM.DD]
//                    [--sonar-keep-alive] [--sonar-pipe-radius MM]
//                    [--sonar-pipe-centre X,Y] [--sonar-sediment MM]
//                    [--pay-out-speed M]
//                    [--fault PART:MODE]...
//
// PART is robot, winch, camera, auxcamera, sonar or all; MODE is normal,
// silent, close, garbage, split or merge (the cameras only go silent or
// close); the sonar head also knows noise, two-in-one, reserved, beams128,
// tail1070, length2000 and overlong-count, each for its next burst. The same
// "PART MODE" lines on standard input switch faults while it runs; "quit"
// ends it. Every received command is printed when it changes, and every
// client as it comes and goes. The cameras replay a loop encoded at the start
// unless --camera-live asks for pictures encoded as they are drawn, with a
// running clock.

#include "SimCameraPart.h"
#include "SimRobotPart.h"
#include "SimSonarPart.h"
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

// Each part by its name, with the way to set its fault by name: false for a
// name the part does not know.
using FaultSetters = QList<QPair<QString, std::function<bool(const QString&)>>>;

// FaultKind names the faults: the sonar head has its own, the others share
// the device parts' ones.
template <class FaultKind, class Part> std::function<bool(const QString&)> faultSetter(Part& part)
{
    return [&part](const QString& mode) {
        typename FaultKind::Fault fault;
        if (!FaultKind::ParseFault(mode, fault))
            return false;
        part.SetFault(fault);
        return true;
    };
}

bool applyFault(const QString& part, const QString& mode, const FaultSetters& parts, QTextStream& out)
{
    bool found = false;
    bool known = false;
    for (const auto& p : parts) {
        if (part == QLatin1String("all") || p.first == part) {
            found = true;
            known |= p.second(mode);
        }
    }
    if (!found)
        out << "unknown part \"" << part << "\"\n";
    else if (!known)
        out << "unknown mode \"" << mode << "\"\n";
    return found && known;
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
    parser.setApplicationDescription(QStringLiteral("Robot, winch, camera and sonar head simulator on 127.0.0.1"));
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
    const QCommandLineOption auxCameraSize(QStringLiteral("aux-camera-size"),
                                           QStringLiteral("Auxiliary camera picture size (default the camera's)."),
                                           QStringLiteral("WxH"));
    const QCommandLineOption cameraLive(QStringLiteral("camera-live"),
                                        QStringLiteral("Encode every camera picture as it is drawn, with a clock."));
    const QCommandLineOption cameraRate(QStringLiteral("camera-rate"),
                                        QStringLiteral("Camera pictures a second (default 10)."),
                                        QStringLiteral("rate"), QStringLiteral("10"));
    const QCommandLineOption sonarPort(QStringLiteral("sonar-port"), QStringLiteral("Sonar head port (default 2040)."),
                                       QStringLiteral("port"), QStringLiteral("2040"));
    const QCommandLineOption sonarBeams(QStringLiteral("sonar-beams"),
                                        QStringLiteral("Beams per revolution, 129..1023 (default 200)."),
                                        QStringLiteral("count"), QStringLiteral("200"));
    const QCommandLineOption sonarSamples(QStringLiteral("sonar-samples"),
                                          QStringLiteral("Samples per beam, 212..1024 (default 400)."),
                                          QStringLiteral("count"), QStringLiteral("400"));
    const QCommandLineOption sonarFirmware(QStringLiteral("sonar-firmware"),
                                           QStringLiteral("Head firmware date YY.MM.DD (default 21.05.12)."),
                                           QStringLiteral("date"), QStringLiteral("21.05.12"));
    const QCommandLineOption sonarKeepAlive(QStringLiteral("sonar-keep-alive"),
                                            QStringLiteral("One packet per request also while not scanning."));
    const QCommandLineOption sonarPipeRadius(QStringLiteral("sonar-pipe-radius"),
                                             QStringLiteral("Radius of the scanned pipe in mm (default 400)."),
                                             QStringLiteral("mm"), QStringLiteral("400"));
    const QCommandLineOption sonarPipeCentre(
        QStringLiteral("sonar-pipe-centre"),
        QStringLiteral("Centre of the pipe seen from the head in mm, +x along beam 0, +y down (default 20,-14)."),
        QStringLiteral("x,y"), QStringLiteral("20,-14"));
    const QCommandLineOption sonarSediment(
        QStringLiteral("sonar-sediment"),
        QStringLiteral("Sediment depth at the bottom of the pipe in mm (default 40)."), QStringLiteral("mm"),
        QStringLiteral("40"));
    const QCommandLineOption payOutSpeed(QStringLiteral("pay-out-speed"),
                                         QStringLiteral("Cable paid out on its own, metres a second (default 0)."),
                                         QStringLiteral("speed"), QStringLiteral("0"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("PART:MODE, PART robot|winch|camera|auxcamera|sonar|all, MODE "
                                                        "normal|silent|close|garbage|split|merge or a sonar "
                                                        "fault."),
                                         QStringLiteral("part:mode"));
    parser.addOptions({robotPort, winchPort, cameraPort, auxCameraPort, cameraSize, auxCameraSize, cameraLive,
                       cameraRate, sonarPort, sonarBeams, sonarSamples, sonarFirmware, sonarKeepAlive, sonarPipeRadius,
                       sonarPipeCentre, sonarSediment, payOutSpeed, faultOption});
    parser.process(app);

    // The encoder's own chatter would bury the simulator's printout.
    av_log_set_level(AV_LOG_ERROR);
    QTextStream out(stdout);
    SimWorld world;
    SimRobotPart robot(world, &out);
    SimWinchPart winch(world, &out);
    SimCameraPart camera(QStringLiteral("camera"), world, &out);
    SimCameraPart auxCamera(QStringLiteral("auxcamera"), world, &out);
    SimSonarPart sonar(&out);
    const FaultSetters parts = {
        {robot.Name(), faultSetter<SimDevicePart>(robot)},   {winch.Name(), faultSetter<SimDevicePart>(winch)},
        {camera.Name(), faultSetter<SimDevicePart>(camera)}, {auxCamera.Name(), faultSetter<SimDevicePart>(auxCamera)},
        {sonar.Name(), faultSetter<SimSonarPart>(sonar)},
    };

    quint16 robotPortValue = 0, winchPortValue = 0, cameraPortValue = 0, auxCameraPortValue = 0, sonarPortValue = 0;
    if (!parsePort(parser.value(robotPort), robotPortValue) || !parsePort(parser.value(winchPort), winchPortValue) ||
        !parsePort(parser.value(cameraPort), cameraPortValue) ||
        !parsePort(parser.value(auxCameraPort), auxCameraPortValue) ||
        !parsePort(parser.value(sonarPort), sonarPortValue)) {
        out << "ports must be numbers\n";
        return 2;
    }
    const QStringList size = parser.value(cameraSize).split('x');
    const QStringList auxSize =
        parser.isSet(auxCameraSize) ? parser.value(auxCameraSize).split('x') : parser.value(cameraSize).split('x');
    const int rate = parser.value(cameraRate).toInt();
    if (size.size() != 2 || auxSize.size() != 2 || !camera.SetPicture(size[0].toInt(), size[1].toInt(), rate) ||
        !auxCamera.SetPicture(auxSize[0].toInt(), auxSize[1].toInt(), rate) ||
        !camera.SetLiveContent(parser.isSet(cameraLive)) || !auxCamera.SetLiveContent(parser.isSet(cameraLive)))
        return 2;
    SimSonarPart::Settings sonarSettings;
    sonarSettings.beamCount = parser.value(sonarBeams).toInt();
    sonarSettings.sampleCount = parser.value(sonarSamples).toInt();
    sonarSettings.keepAlive = parser.isSet(sonarKeepAlive);
    const QStringList firmware = parser.value(sonarFirmware).split('.');
    if (firmware.size() != 3) {
        out << "the firmware date is YY.MM.DD\n";
        return 2;
    }
    sonarSettings.firmwareYear = firmware[0].toInt();
    sonarSettings.firmwareMonth = firmware[1].toInt();
    sonarSettings.firmwareDay = firmware[2].toInt();
    const QStringList centre = parser.value(sonarPipeCentre).split(',');
    bool radiusOk = false, sedimentOk = false, centreXOk = false, centreYOk = false;
    sonarSettings.pipe.radiusMm = parser.value(sonarPipeRadius).toDouble(&radiusOk);
    sonarSettings.pipe.sedimentDepthMm = parser.value(sonarSediment).toDouble(&sedimentOk);
    if (centre.size() == 2) {
        sonarSettings.pipe.centreXMm = centre[0].toDouble(&centreXOk);
        sonarSettings.pipe.centreYMm = centre[1].toDouble(&centreYOk);
    }
    if (!radiusOk || !sedimentOk || !centreXOk || !centreYOk) {
        out << "the pipe radius and sediment are millimetres, its centre X,Y in millimetres\n";
        return 2;
    }
    if (!sonar.SetSettings(sonarSettings))
        return 2;
    world.SetPayOutSpeed(parser.value(payOutSpeed).toDouble());

    if (!robot.Listen(robotPortValue) || !winch.Listen(winchPortValue) || !camera.Listen(cameraPortValue) ||
        !auxCamera.Listen(auxCameraPortValue) || !sonar.Listen(sonarPortValue))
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
