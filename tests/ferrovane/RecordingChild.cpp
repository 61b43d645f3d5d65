#include "CountingKeepAwake.h"
#include "ProgramProfile.h"
#include "TestTime.h"
#include "WhenShown.h"
#include "camera/CameraSettings.h"
#include "config/ProjectParamConfigDlg.h"
#include "defects/DefectsFoundDlg.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <QPushButton>
#include <clocale>
#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

// The acquisition program's main window recording from the camera at the
// port given into the folder given, until it is killed: the child of the
// test that kills the program in the middle of a recording. It starts the
// recording with the record button, says "recording <video path>", judges
// one defect with the defect button and says "judged <inspection path>"
// once the defect dialog is accepted, and then records on.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
    FontSetup::install();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ProgramProfile::select(ProgramProfile::Acquisition);
    const CountingKeepAwake keepAwake;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        Say(QStringLiteral("usage: ferrovane_recording_child <record folder> <camera port>"));
        return 2;
    }

    CameraSettings camera;
    camera.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(arguments.at(2));
    CameraSettings::Save(QStringLiteral("main"), camera);
    CameraSettings::Save(QStringLiteral("auxiliary"), camera);
    CModelDoc doc {DeviceEndpoints()};
    doc.StopAPP();
    doc.m_SysConfigParam.strVideoPath = arguments.at(1);
    CSonarModelDoc sonarDoc {SonarEndpoints()};
    FerrovaneMainDlg window;
    const bool pictures = TestTime::waitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return doc.m_VideoCtrl_HIK.LastFrame(frame, width, height);
        },
        15000);
    if (!pictures) {
        Say(QStringLiteral("no picture from the camera"));
        return 1;
    }

    {
        WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
        window.findChild<QPushButton*>(QStringLiteral("RecordVideoBtn"))->click();
    }
    if (!doc.m_ControlParam.bRecording) {
        Say(QStringLiteral("not recording"));
        return 1;
    }
    Say(QStringLiteral("recording ") + doc.m_strVideoPathName);

    bool accepted = false;
    {
        WhenShown<DefectsFoundDlg> accept([&](DefectsFoundDlg* dialog) {
            accepted = true;
            dialog->findChild<QPushButton*>(QStringLiteral("OKBTN"))->click();
        });
        window.findChild<QPushButton*>(QStringLiteral("DefectsFoundBtn"))->click();
    }
    if (!accepted || doc.m_ModelData.m_vecDefectItem.isEmpty()) {
        Say(QStringLiteral("no defect judged"));
        return 1;
    }
    Say(QStringLiteral("judged ") + doc.InspectionFilePath());
    return QApplication::exec();
}
