/*
 * Drives the sonar configuration window end to end through its named child widgets, against a
 * simulated sonar head and winch. Before the window is built, the fixture deletes both settings
 * files, so a file found later was written by that window; it also counts keep-awake holds and
 * releases. Most tests first call StartScanning, which presses the panel's preview button and
 * waits for the controller's first StateChanged. Slider, start-distance, recording and acquisition
 * changes are then checked in m_doc, in the request the controller holds, and in the requests the
 * simulated head receives. Modal message boxes and the settings and folder dialogs are answered by
 * scripted helpers while the click that opens them runs.
 */
#include "ReviewImages.h"
#include "TestTime.h"
#include "sonar/dialogs/SonarModulMainDlg.h"

#include "CountingKeepAwake.h"
#include "LogCapture.h"
#include "ModalAnswerer.h"
#include "ScriptedFolderPicker.h"
#include "SimulatedSonarRig.h"
#include "WhenShown.h"
#include "sonar/dialogs/DetectionParamConfigDlg.h"
#include "sonar/dialogs/SonarSysParamConfigDlg.h"
#include "sonar/dialogs/SonarVideoPlayerDlg.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/view/CSonarVideoView.h"
#include "system/AppPaths.h"
#include "system/KeepAwake.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Timeout in milliseconds for every wait on the simulated rig.
constexpr int kWaitMs = 20000;

QString ConfigFile()
{
    // Written when the window closes or its system settings are accepted; it holds XML elements
    // despite the extension.
    return AppPaths::programDir() + QStringLiteral("/ECHOPOD_CONFIG.INI");
}

QString DetectionFile()
{
    return AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI");
}

// The window as the main window builds it, against the simulated sonar
// head and winch on loopback, with the keep-awake layer counted.
class SonarWindow : public SimulatedSonarRig
{
protected:
    SonarWindow()
    {
        // Removed before construction, so that a test can use the existence of a file to show that
        // the window wrote it.
        QFile::remove(ConfigFile());
        QFile::remove(DetectionFile());
        m_window = std::make_unique<SonarModulMainDlg>();
    }

    template <class T = QWidget> T* Child(const char* name) const
    {
        // Searches the whole widget tree below the window by object name and returns null when no
        // child has that name.
        return m_window->findChild<T*>(QLatin1String(name));
    }
    SonarVideoPlayerDlg* Panel() const { return Child<SonarVideoPlayerDlg>("SonarVideoWidget"); }
    // The panel's tool buttons live under the video panel, so they are looked up there.
    void ClickPanel(const char* name) const { Panel()->findChild<QToolButton*>(QLatin1String(name))->click(); }
    void Click(const char* name) const { Child<QPushButton>(name)->click(); }
    QString PipelineCell(int row) const
    {
        auto* view = Child<QTableView>("PipelineParamTableView");
        // The pipeline table shows one field per row in column 0. The tests rely on row 0 being
        // the start well ID, row 16 the diameter and row 20 the inspected length.
        return view->model()->index(row, 0).data().toString();
    }

    // Scanning until the head's first revolution arrived.
    void StartScanning()
    {
        int revolutions = 0;
        auto counter =
            QObject::connect(&m_doc->m_SonarCtrl, &CSonarCtrl::StateChanged, m_window.get(), [&] { ++revolutions; });
        ClickPanel("PreviewBtn");
        ASSERT_TRUE(TestTime::waitFor([&] { return revolutions > 0; }, kWaitMs));
        QObject::disconnect(counter);
    }

    // Declared before m_window, so it is destroyed after the window and can still count the
    // window's release.
    CountingKeepAwake m_keepAwake;
    std::unique_ptr<SonarModulMainDlg> m_window;
};

TEST_F(SonarWindow, OpensAcquiringWithScanControlsAndImageSettings)
{
    m_window->show();
    // With no button pressed, the window is already acquiring: play state 3, the status label
    // offering to stop preview, and requests reaching the head.
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 3);
    EXPECT_TRUE(
        Panel()->findChild<QLabel*>(QStringLiteral("strCurVideoState"))->text().endsWith(QStringLiteral("停止预览")));
    EXPECT_EQ(Child<QTabWidget>("tabWidget_2")->currentWidget(), Child("tabScanParamConfigWidget"));
    auto* right = Child<QTabWidget>("tabWidget");
    EXPECT_EQ(right->tabText(right->currentIndex()), QStringLiteral("图像设置"));
    EXPECT_EQ(right->count(), 2);
    EXPECT_TRUE(Child("tabScanParamConfigWidget")->isEnabled());
    QStringList shown;
    for (QPushButton* button : Child("bottomBar")->findChildren<QPushButton*>())
        if (!button->isHidden())
            shown << button->text();
    EXPECT_EQ(shown, (QStringList {QStringLiteral("系统配置"), QStringLiteral("退出")}));
    EXPECT_TRUE(m_window->windowTitle().startsWith(QStringLiteral("声纳检测配置-")));
    // Opening the window takes exactly one keep-awake hold.
    EXPECT_EQ(m_keepAwake.counts().holds, 1);
    EXPECT_TRUE(TestTime::waitFor([&] { return m_head.RequestCount() > 0; }, kWaitMs));
}

class SonarWindowClose : public SonarWindow, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SonarWindowClose, WritesTheSettingsFilesAndLeavesAcquisitionRunning)
{
    m_window->show();
    StartScanning();
    // true closes through the exit button, false through close() as the title bar does; both must
    // hide the window and write both files.
    if (GetParam())
        Click("CloseBtn");
    else
        m_window->close();
    EXPECT_TRUE(m_window->isHidden());
    EXPECT_TRUE(QFile::exists(ConfigFile()));
    EXPECT_TRUE(QFile::exists(DetectionFile()));
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 3);
    EXPECT_EQ(m_doc->m_VideoParam.nScanState, 1);
    const int requests = m_head.RequestCount();
    // More than two further requests show that polling continues after the window hides, rather
    // than one request still in flight.
    EXPECT_TRUE(TestTime::waitFor([&] { return m_head.RequestCount() > requests + 2; }, kWaitMs));
    EXPECT_TRUE(m_head.LastRequest().scan);
}

INSTANTIATE_TEST_SUITE_P(ByExitButtonAndTitleBar, SonarWindowClose, ::testing::Bool());

// One slider position with its expected label, the SonarControlParam field it sets and the
// SonarRequest field that must carry the same value. For the scan radius, the stored value is
// twice the labelled millimetres (6000 mm shown, 12000 stored; 110 mm shown, 220 stored); for
// pulse width, label and value match.
struct SliderCase
{
    const char* slider;
    int value;
    const char* label;
    const char* text;
    int SonarControlParam::*field;
    int expected;
    int SonarRequest::*requestField;
};

class SonarWindowSliders : public SonarWindow, public ::testing::WithParamInterface<SliderCase>
{
};

TEST_P(SonarWindowSliders, SetTheScanControlAndTheHeadsRequest)
{
    const SliderCase& step = GetParam();
    // The head's firmware date lifts the old heads' radius limit.
    StartScanning();
    auto* slider = Child<QSlider>(step.slider);
    // From the other end, so that the value is a change.
    slider->setValue(step.value == slider->minimum() ? slider->maximum() : slider->minimum());
    slider->setValue(step.value);
    EXPECT_EQ(m_doc->m_ControlParam.*step.field, step.expected);
    EXPECT_EQ(Child<QLabel>(step.label)->text(), QString::fromUtf8(step.text));
    // First the request the controller holds is checked, then the test waits until the simulated
    // head has received that value.
    EXPECT_EQ(m_doc->m_SonarCtrl.Request().*step.requestField, step.expected);
    EXPECT_TRUE(TestTime::waitFor([&] { return m_head.LastRequest().*step.requestField == step.expected; }, kWaitMs));
}

INSTANTIATE_TEST_SUITE_P(Ends, SonarWindowSliders,
                         ::testing::Values(SliderCase {"ScanRadiusSlider", 11, "ScanRadiusLabel", "6000mm",
                                                       &SonarControlParam::nScanRadius, 12000,
                                                       &SonarRequest::scanRadius},
                                           SliderCase {"ScanRadiusSlider", 0, "ScanRadiusLabel", "110mm",
                                                       &SonarControlParam::nScanRadius, 220, &SonarRequest::scanRadius},
                                           SliderCase {"PulseWidthSlider", 5, "PulseWidthLabel", "20us",
                                                       &SonarControlParam::nPulseWidth, 20, &SonarRequest::pulseWidth},
                                           SliderCase {"PulseWidthSlider", 1, "PulseWidthLabel", "4us",
                                                       &SonarControlParam::nPulseWidth, 4, &SonarRequest::pulseWidth}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                             // gtest needs unique instance names and each slider appears twice, so
                             // the position is appended, e.g. ScanRadiusSlider_11.
                             return std::string(info.param.slider) + "_" + std::to_string(info.param.value);
                         });

TEST_F(SonarWindow, TheStartDistanceIsKeptWhileScanningButNotWhileRecording)
{
    StartScanning();
    auto* box = Child<QDoubleSpinBox>("fStartDistance");
    box->setValue(12.5);
    Click("SetStartDistanceBtn");
    // While scanning only, the set button stores the box value at once.
    EXPECT_FLOAT_EQ(m_doc->m_SysConfigParam.fSetStartDistance, 12.5f);

    ClickPanel("RecordBtn");
    ASSERT_EQ(m_doc->m_VideoParam.nScanState, 2);
    box->setValue(3.0);
    {
        ModalAnswerer answerer(true, true);
        Click("SetStartDistanceBtn");
        Click("ClearStartDistanceBtn");
        // While recording, the set and clear clicks together must raise exactly this one refusal
        // text.
        EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("正在录像,不能修改")});
    }
    EXPECT_FLOAT_EQ(m_doc->m_SysConfigParam.fSetStartDistance, 12.5f);
    // The refusal also puts the box back to the stored 12.5 instead of the 3.0 typed.
    EXPECT_DOUBLE_EQ(box->value(), 12.5);
    // Stopping the recording at the end may raise a modal box, so an answerer stays alive for that
    // last click.
    ModalAnswerer answerer(true, true);
    ClickPanel("RecordBtn");
}

TEST_F(SonarWindow, StopsAcquisitionOnlyWithScanningOff)
{
    StartScanning();
    auto* button = Child<QPushButton>("SampleDataBtn");
    {
        ModalAnswerer answerer(true, true);
        button->click();
        // Stopping acquisition is refused while scanning, and the controller keeps running.
        EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("请先停止扫描或录制,再停止采集")});
    }
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 3);
    EXPECT_TRUE(m_doc->m_SonarCtrl.isRunning());

    ClickPanel("PreviewBtn");
    // A nonzero zero distance set just before stopping shows that stopping acquisition resets it
    // to 0.
    m_doc->m_ControlParam.fZeroDistance = 1.5f;
    button->click();
    EXPECT_EQ(m_doc->m_VideoParam.nPlayState, 0);
    EXPECT_FALSE(m_doc->m_SonarCtrl.isRunning());
    EXPECT_FALSE(m_doc->m_WinchCtrl.isRunning());
    EXPECT_FALSE(Child("tabScanParamConfigWidget")->isEnabled());
    EXPECT_FLOAT_EQ(m_doc->m_ControlParam.fZeroDistance, 0.0f);
    EXPECT_EQ(button->text(), QStringLiteral("开始采集"));
    // Stopping releases the window's one hold and leaves no tokens in the shared KeepAwake.
    EXPECT_EQ(m_keepAwake.counts().releases, 1);
    EXPECT_EQ(KeepAwake::Instance().TokenCount(), 0);
}

TEST_F(SonarWindow, ARecordingsTokenReturnedLeavesTheSonarHoldInPlace)
{
    // A hold taken and returned under another name leaves the window's hold alone: one hold, no
    // release, one token left.
    KeepAwake::Instance().Acquire(QStringLiteral("video recording"));
    KeepAwake::Instance().Release(QStringLiteral("video recording"));
    EXPECT_EQ(m_keepAwake.counts().holds, 1);
    EXPECT_EQ(m_keepAwake.counts().releases, 0);
    EXPECT_EQ(KeepAwake::Instance().TokenCount(), 1);
}

TEST_F(SonarWindow, AcceptedSettingsReachTheDisplayRecordAndTheFilesCancelledOnesNothing)
{
    m_doc->m_SysConfigParam.nAlarmAngle = 10;
    const QString folder = m_doc->m_SysConfigParam.strVideoPath;
    {
        ScriptedFolderPicker picker;
        // The folder picker is answered, and must be asked exactly once, but cancelling must apply
        // neither the folder nor the angle.
        picker.answer = QStringLiteral("/elsewhere");
        WhenShown<SonarSysParamConfigDlg> cancel([](SonarSysParamConfigDlg* dialog) {
            dialog->findChild<QSpinBox*>(QStringLiteral("nAlarmAngle"))->setValue(30);
            dialog->findChild<QPushButton*>(QStringLiteral("VideoPathChangeBtn"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("CANCELBtn"))->click();
        });
        Click("SysParamConfigBtn");
        ASSERT_TRUE(cancel.shown());
        EXPECT_EQ(picker.asked.size(), 1);
    }
    EXPECT_EQ(m_doc->m_SysConfigParam.nAlarmAngle, 10);
    EXPECT_EQ(m_doc->m_SysConfigParam.strVideoPath, folder);
    // The fixture removed the file, so its absence shows that cancelling wrote nothing.
    EXPECT_FALSE(QFile::exists(ConfigFile()));

    WhenShown<SonarSysParamConfigDlg> accept([](SonarSysParamConfigDlg* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("nAlarmAngle"))->setValue(35);
        dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    Click("SysParamConfigBtn");
    ASSERT_TRUE(accept.shown());
    EXPECT_EQ(m_doc->m_SysConfigParam.nAlarmAngle, 35);
    // An accepted angle is copied both to the system settings and to the video parameters that the
    // display uses.
    EXPECT_EQ(m_doc->m_VideoParam.nAlarmAngle, 35);
    QFile config(ConfigFile());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_TRUE(config.readAll().contains("<nAlarmAngle>35</nAlarmAngle>"));
}

TEST_F(SonarWindow, UpdateDetectionParamShowsRecordsChangedElsewhere)
{
    m_doc->m_PipelineParam.StartWell.strID = QStringLiteral("W-77");
    m_doc->m_PipelineParam.nPipeDiameter = 450;
    // Refreshes the table from m_doc after the record was changed outside the window.
    m_window->UpdateDetectionParam();
    EXPECT_EQ(PipelineCell(0), QStringLiteral("W-77"));
    EXPECT_EQ(PipelineCell(16), QStringLiteral("450"));
}

TEST_F(SonarWindow, RecordsThroughThePanelWithTheLengthFollowingTheWinch)
{
    m_window->resize(1313, 787);
    m_window->show();
    // The simulated winch pays out while recording, so fTestLen grows from 0 past 0.2.
    m_world.SetPayOutSpeed(0.5);
    m_robotDoc->m_WinchCtrl.Start();
    StartScanning();
    ClickPanel("RecordBtn");
    QString path = m_doc->m_strVideoPathName;
    // The recording's data goes to a .zlq file with the same name as the .mp4; the path is taken
    // before stopping.
    path.replace(QStringLiteral(".mp4"), QStringLiteral(".zlq"));
    ASSERT_TRUE(TestTime::waitFor([&] { return m_doc->m_PipelineParam.fTestLen > 0.2f; }, kWaitMs));
    // Row 20 shows fTestLen with two decimals.
    EXPECT_EQ(PipelineCell(20), QString::number(double(m_doc->m_PipelineParam.fTestLen), 'f', 2));

    // Kept for review: the window with its live polar image.
    const QImage screenshot = m_window->grab().toImage();
    screenshot.save(ReviewPath(QStringLiteral("sonar-window.png")));
    const QImage view = Child("SonarVideoView")->grab().toImage();
    QSet<QRgb> colors;
    // Sampling every fourth pixel, more than 8 distinct colours show that a polar image is drawn
    // and not a blank view.
    for (int y = 0; y < view.height(); y += 4)
        for (int x = 0; x < view.width(); x += 4)
            colors.insert(view.pixel(x, y));
    EXPECT_GT(colors.size(), 8);

    {
        // Stopping the recording may ask through a modal box.
        ModalAnswerer answerer(true, true);
        ClickPanel("RecordBtn");
    }
    QProcess sqlite;
    // The sqlite3 command-line tool counts the rows of the SonarVideo table; more than one row
    // must have been stored.
    sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral("select count(*) from SonarVideo")});
    ASSERT_TRUE(sqlite.waitForFinished(TestTime::scaled(30000)));
    EXPECT_GT(sqlite.readAllStandardOutput().trimmed().toInt(), 1);
}

} // namespace
