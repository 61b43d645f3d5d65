#include "BenchDisplay.h"
#include "BenchEnvironment.h"
#include "BenchSimulator.h"
#include "DialogStopwatch.h"
#include "camera/CameraSettings.h"
#include "helpers/myHelper.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "mainwindow/ProgramLook.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

// Opens the dialogs of the main window by their buttons or keys, as the
// operator does in the field: the real main window with a new installation's
// settings shows both simulated cameras live (the main one at 2592x1520, 20
// pictures a second) while the robot pays out cable as in the
// demonstration, so that the distance shown moves; this program is kept to
// two processors and the simulator on a third. Each dialog is timed from the
// click to its first picture on screen, first with the window live, then
// while recording; the defect dialog also from its OK to the window's return.
// Beside them, in the same run and the same way, an empty dialog: the floor
// of any dialog on this window, machine and load.
//
//   dialog_open_bench [rounds] [--english]      (5 rounds unless given)
//
// The window is shown under an Xvfb of its own on the xcb platform, or
// offscreen, said so, when Xvfb is not installed; QT_QPA_PLATFORM chooses
// another platform. It needs three processors; on fewer it says so.

namespace {

constexpr int kDefaultRounds = 5;
constexpr int kStartMs = 60000;
constexpr int kSettleMs = 3000;
constexpr int kDialogMs = 30000;
constexpr double kIdleGoalMs = 150;
constexpr double kRecordingGoalMs = 300;

// One dialog: the button that opens it (none: Ctrl then T), its class, and
// the button that closes it when its closing is timed too (empty: it is
// cancelled).
struct DialogCase
{
    const char* name;
    const char* button;
    const char* dialogClass;
    const char* closeButton;
    bool whileRecordingOnly;
};

const DialogCase kCases[] = {
    {"settings", "SysParamConfigBtn", "SysParamConfigDlg", "", false},
    {"project", "ProjectParamConfigBtn", "ProjectParamConfigDlg", "", false},
    {"check", nullptr, "TestConfigDlg", "", false},
    {"describe", "VideoTextConfigBtn", "VideoTextConfigDlg", "", true},
    {"defect", "DefectsFoundBtn", "DefectsFoundDlg", "OKBTN", true},
    {"defect list", "DefectsShowBtn", "DefectsFoundDlg", "", true},
};

struct Figures
{
    std::vector<double> open;
    std::vector<double> close;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

QByteArray load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

std::function<void()> clicking(QAbstractButton* button)
{
    return [button] { button->click(); };
}

// What opens `dialog` on `window`: a click on its button, or the keys the
// window answers when it has none.
std::function<void()> opening(QWidget& window, const DialogCase& dialog)
{
    if (dialog.button)
        return clicking(window.findChild<QAbstractButton*>(QLatin1String(dialog.button)));
    return [&window] {
        QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QKeyEvent t(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        for (QKeyEvent* key : {&control, &t, &release})
            QApplication::sendEvent(&window, key);
    };
}

// Times every dialog of `cases` `rounds` times, the empty one between them.
void timeDialogs(DialogStopwatch& stopwatch, QWidget& window, QAbstractButton& emptyButton, bool recording, int rounds,
                 std::vector<Figures>& figures, Figures& empty)
{
    for (int round = 0; round < rounds; ++round) {
        const DialogStopwatch::Times floor = stopwatch.Time(clicking(&emptyButton), "QDialog", QString(), kDialogMs);
        if (floor.openMs >= 0)
            empty.open.push_back(floor.openMs);
        for (size_t item = 0; item < std::size(kCases); ++item) {
            const DialogCase& dialog = kCases[item];
            if (dialog.whileRecordingOnly && !recording)
                continue;
            const DialogStopwatch::Times times = stopwatch.Time(opening(window, dialog), dialog.dialogClass,
                                                                QLatin1String(dialog.closeButton), kDialogMs);
            if (times.openMs >= 0)
                figures[item].open.push_back(times.openMs);
            if (times.closeMs >= 0)
                figures[item].close.push_back(times.closeMs);
        }
    }
}

bool startRecording(DialogStopwatch& stopwatch, QWidget& window)
{
    // Starting asks for the project's records first; OK takes them as shown.
    auto* record = window.findChild<QAbstractButton*>(QStringLiteral("RecordVideoBtn"));
    stopwatch.Time(clicking(record), "ProjectParamConfigDlg", QStringLiteral("OKBtn"), kDialogMs);
    return CModelDoc::Instance()->m_ControlParam.bRecording;
}

void stopRecording(DialogStopwatch& stopwatch, QWidget& window)
{
    auto* record = window.findChild<QAbstractButton*>(QStringLiteral("RecordVideoBtn"));
    stopwatch.Time(clicking(record), "frmMessageBox", QStringLiteral("btnOk"), kDialogMs);
}

void print(const char* name, const Figures& idle, const Figures& recording)
{
    std::printf("%-12s idle: median %6.1f ms, worst %6.1f ms   recording: median %6.1f ms, worst %6.1f ms\n", name,
                median(idle.open), worst(idle.open), median(recording.open), worst(recording.open));
    if (!recording.close.empty())
        std::printf("%-12s closed with OK while recording: median %6.1f ms, worst %6.1f ms\n", name,
                    median(recording.close), worst(recording.close));
}

} // namespace

int main(int argc, char** argv)
{
    // Settings and recordings in a folder of the run's own.
    QTemporaryDir home;
    BenchDisplay display;
    display.Start();
    BenchEnvironment::AcquisitionProgram(home.path());
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = QApplication::arguments();
    const int rounds =
        arguments.size() > 1 && arguments[1] != QLatin1String("--english") ? arguments[1].toInt() : kDefaultRounds;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: dialog_open_bench [rounds] [--english]\n");
        return 2;
    }

    BenchSimulator simulator;
    simulator.SetPayOutSpeed(BenchSimulator::kDemonstrationPayOutSpeed);
    if (!simulator.StartBesideTwoProcessors())
        return 1;
    for (const char* camera : {"main", "auxiliary"}) {
        CameraSettings settings;
        settings.urlTemplate =
            QStringLiteral("tcp://{host}:%1")
                .arg(simulator.Port(QLatin1String(camera) == QLatin1String("main") ? QStringLiteral("camera")
                                                                                   : QStringLiteral("auxcamera")));
        CameraSettings::Save(QLatin1String(camera), settings);
    }

    const QString host = QStringLiteral("127.0.0.1");
    CModelDoc doc(
        DeviceEndpoints {host, simulator.Port(QStringLiteral("robot")), host, simulator.Port(QStringLiteral("winch"))});
    CSonarModelDoc sonarDoc(
        SonarEndpoints {host, simulator.Port(QStringLiteral("sonar")), host, simulator.Port(QStringLiteral("winch"))});
    ProgramLook::Apply(application);
    doc.OpenINIFile();
    doc.StartAPP();
    sonarDoc.OpenINIFile();
    if (arguments.contains(QStringLiteral("--english")))
        myHelper::SetLanguage(QStringLiteral(":/translations/Ferrovane_en.qm"));
    doc.m_DefectParam = DefectParam();
    doc.RefreshOverlayState();
    const QString records = home.filePath(QStringLiteral("records"));
    QDir().mkpath(records);
    doc.m_SysConfigParam.bDEBUG = false;
    doc.m_SysConfigParam.strVideoPath = records;
    doc.m_SysConfigParam.strCatchPicPath = records;

    FerrovaneMainDlg window;
    window.show();
    const bool live = BenchSimulator::WaitFor([&] { return doc.m_VideoCtrl_HIK.m_bDataArrived.load(); }, kStartMs);
    if (!live) {
        std::fprintf(stderr, "no picture from the simulated main camera\n");
        return 1;
    }
    BenchSimulator::WaitFor([] { return false; }, kSettleMs);
    std::printf("window %dx%d on %s, load before: %s\n", window.width(), window.height(),
                qPrintable(QGuiApplication::platformName()), load().constData());

    // The floor: a dialog with nothing in it, opened from a button the same way.
    QPushButton emptyButton;
    QObject::connect(&emptyButton, &QPushButton::clicked, &window, [&window] {
        QDialog dialog(&window);
        dialog.resize(window.size() / 3);
        dialog.exec();
    });

    DialogStopwatch stopwatch;
    std::vector<Figures> idle(std::size(kCases)), recording(std::size(kCases));
    Figures emptyIdle, emptyRecording;
    timeDialogs(stopwatch, window, emptyButton, false, rounds, idle, emptyIdle);
    if (!startRecording(stopwatch, window)) {
        std::fprintf(stderr, "the recording did not start\n");
        return 1;
    }
    BenchSimulator::WaitFor([] { return false; }, kSettleMs);
    timeDialogs(stopwatch, window, emptyButton, true, rounds, recording, emptyRecording);
    stopRecording(stopwatch, window);

    for (size_t item = 0; item < std::size(kCases); ++item)
        print(kCases[item].name, idle[item], recording[item]);
    print("empty dialog", emptyIdle, emptyRecording);
    double worstIdle = 0, worstRecording = 0;
    for (size_t item = 0; item < std::size(kCases); ++item) {
        worstIdle = std::max(worstIdle, worst(idle[item].open));
        worstRecording = std::max({worstRecording, worst(recording[item].open), worst(recording[item].close)});
    }
    std::printf("load after: %s\n", load().constData());
    std::printf("dialogs: worst %.0f ms idle (goal %.0f), %.0f ms recording (goal %.0f); empty dialog %.0f/%.0f ms, "
                "ratio %.1fx/%.1fx\n",
                worstIdle, kIdleGoalMs, worstRecording, kRecordingGoalMs, worst(emptyIdle.open),
                worst(emptyRecording.open), worstIdle / std::max(1.0, worst(emptyIdle.open)),
                worstRecording / std::max(1.0, worst(emptyRecording.open)));

    doc.StopAPP();
    return 0;
}
