/*
 * Checks how the main window is put together: the report start argument, every widget the form
 * creates with its exact class, the signal connections from documents and controls to the window's
 * slots, the layout chosen by robot type, slider ranges, window sizing, the drive joysticks on
 * build, and the texts left when a translation fails to load. Most tests use the MainWindow
 * fixture: they change document fields first and then Build a fresh window, because the checks
 * read what the window made of those fields. Some wrap the build in LogCapture to inspect the
 * messages it writes.
 */
#include "LogCapture.h"
#include "MainWindowFixture.h"
#include "ReviewImages.h"
#include "camera/CameraSettings.h"
#include "helpers/myHelper.h"
#include "instruments/CGaugeView.h"
#include "instruments/CJoystickCtrl.h"
#include "instruments/CSlideCtrl.h"
#include "instruments/CameraTiltView.h"
#include "instruments/PanTiltView.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "mainwindow/StartMode.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/view/CSonarVideoView.h"
#include "video/CVideoView.h"
#include "widgets/QSwitchButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTcpServer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Only "-report" at index 1, with exact case, selects the report start. Later arguments are
// ignored, and an empty list or a lone program name gives false.
TEST(StartMode, OnlyAnExactFirstReportArgumentSelectsTheReportStart)
{
    const struct
    {
        QStringList arguments;
        bool reportOnly;
    } cases[] = {
        {{"Ferrovane", "-report"}, true},
        {{"Ferrovane", "-report", "x"}, true},
        {{"Ferrovane", "-Report"}, false},
        {{"Ferrovane", "report"}, false},
        {{"Ferrovane", "x", "-report"}, false},
        {{"Ferrovane"}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartMode::IsReportOnly(c.arguments), c.reportOnly) << qPrintable(c.arguments.join(' '));
}

// Qt's automatic slot wiring logs a connectSlotsByName warning when an on_<name>_<signal> slot has
// no matching child. Any such message fails the test.
TEST_F(MainWindow, FormHoldsEveryNamedWidgetAndWiresEverySlotByName)
{
    LogCapture log;
    Build();
    for (const QString& message : log.messages())
        EXPECT_FALSE(message.contains(QLatin1String("connectSlotsByName"))) << qPrintable(message);

    const struct
    {
        const char* name;
        const char* className;
    } widgets[] = {
        {"widget_title", "QFrame"},
        {"label_Logo", "QLabel"},
        {"label_Title", "QLabel"},
        {"label_Ver", "QLabel"},
        {"HelpBtn", "QPushButton"},
        {"CloseBtn", "QPushButton"},
        {"frame_L", "QFrame"},
        {"PanTilt_View", "PanTiltView"},
        {"CameraTilt_View", "CameraTiltView"},
        {"widget_3", "QWidget"},
        {"widget", "CGaugeView"},
        {"nSpeedValue_2", "QLabel"},
        {"nSpeedLevel", "QSlider"},
        {"nSpeedValue", "QLabel"},
        {"JoystickView", "CJoystickCtrl"},
        {"MainVideoView_back", "QFrame"},
        {"MainVideoView", "CVideoView"},
        {"AuxVideoView", "CVideoView"},
        {"SonarVideoView", "CSonarVideoView"},
        {"frame_R", "QFrame"},
        {"widget_4", "QWidget"},
        {"label_3", "QLabel"},
        {"nMainLed", "QSlider"},
        {"label_4", "QLabel"},
        {"nAuxLed", "QSlider"},
        {"label_nPanLed", "QLabel"},
        {"nPanLed", "QSlider"},
        {"label_nBackLed", "QLabel"},
        {"nBackLed", "QSlider"},
        {"label_6", "QLabel"},
        {"nWindUpSpeed", "QSlider"},
        {"label_PanUpDownCtrl", "QLabel"},
        {"PanUpDownCtrl", "CSlideCtrl"},
        {"bShowAuxVideo_label", "QLabel"},
        {"bShowAuxVideo", "QSwitchButton"},
        {"label_7", "QLabel"},
        {"bAutoWindUp", "QSwitchButton"},
        {"label_bDemist", "QLabel"},
        {"bDemist", "QSwitchButton"},
        {"label_bLaserLight", "QLabel"},
        {"bLaserLight", "QSwitchButton"},
        {"VideoAdjustView", "CJoystickCtrl"},
        {"FarBtn", "QPushButton"},
        {"FocusOutBtn", "QPushButton"},
        {"FocusInBtn", "QPushButton"},
        {"NearBtn", "QPushButton"},
        {"CameraMoveCtrlView", "CJoystickCtrl"},
        {"CameraUpBtn", "QPushButton"},
        {"CameraLeftBtn", "QPushButton"},
        {"CameraRestoreBtn", "QPushButton"},
        {"CameraRightBtn", "QPushButton"},
        {"CameraDownBtn", "QPushButton"},
        {"frame_B", "QFrame"},
        {"PlayVideoBtn", "QPushButton"},
        {"DebugBtn", "QPushButton"},
        {"ProjectParamConfigBtn", "QPushButton"},
        {"RecordVideoBtn", "QPushButton"},
        {"SonarBtn", "QPushButton"},
        {"CatchPicBtn", "QPushButton"},
        {"DefectsFoundBtn", "QPushButton"},
        {"DefectsShowBtn", "QPushButton"},
        {"VideoTextConfigBtn", "QPushButton"},
        {"TraceMapBtn", "QPushButton"},
        {"RestoreBtn", "QPushButton"},
        {"RestoreCustomBtn", "QPushButton"},
        {"GenerateReportBtn", "QPushButton"},
        {"SysParamConfigBtn", "QPushButton"},
    };
    for (const auto& w : widgets) {
        const QWidget* child = Child<QWidget>(w.name);
        // ASSERT stops before className is read through a null pointer.
        ASSERT_NE(child, nullptr) << w.name;
        EXPECT_STREQ(child->metaObject()->className(), w.className) << w.name;
    }
    // The button's text holds a line break between its two parts.
    EXPECT_EQ(Child<QPushButton>("RestoreCustomBtn")->text(), QStringLiteral("定向\n复位"));
}

// QObject::disconnect returns true only when the exact sender, signal, receiver and slot were
// connected. Each lambda checks one connection and removes it, so the checks cannot be repeated on
// the same window.
TEST_F(MainWindow, DeviceAndControlSignalsReachTheirSlots)
{
    FerrovaneMainDlg& w = Build();
    CModelDoc& d = **doc;
    CVideoView* mainPanel = Child<CVideoView>("MainVideoView");
    CVideoView* auxPanel = Child<CVideoView>("AuxVideoView");
    // The panels hold joysticks of the same names: take the side panels' own.
    auto* driveJoystick = Child<QWidget>("frame_L")->findChild<CJoystickCtrl*>("JoystickView");
    auto* cameraJoystick = Child<QWidget>("frame_R")->findChild<CJoystickCtrl*>("CameraMoveCtrlView");
    // A connection that exists is one that can be taken away again.
    const std::pair<const char*, std::function<bool()>> connections[] = {
        {"RobotStateChanged",
         [&] {
             return QObject::disconnect(&d.m_RobotCtrl, &CRobotCtrl::StateChanged, &w,
                                        &FerrovaneMainDlg::RobotStateChanged);
         }},
        {"WinchStateChanged",
         [&] {
             return QObject::disconnect(&d.m_WinchCtrl, &CRobotCtrl::StateChanged, &w,
                                        &FerrovaneMainDlg::WinchStateChanged);
         }},
        {"GamePadConnectedChanged",
         [&] {
             return QObject::disconnect(&d.m_GamePad, &CGamePad::ConnectStateChanged, &w,
                                        &FerrovaneMainDlg::GamePadConnectedChanged);
         }},
        {"GamePadStateChanged",
         [&] {
             return QObject::disconnect(&d.m_GamePad, &CGamePad::StateChanged, &w,
                                        &FerrovaneMainDlg::GamePadStateChanged);
         }},
        {"RunningStateChanged",
         [&] {
             return QObject::disconnect(driveJoystick, &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::RunningStateChanged);
         }},
        {"CameraMoveStateChanged",
         [&] {
             return QObject::disconnect(cameraJoystick, &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::CameraMoveStateChanged);
         }},
        {"VideoAdjustStateChanged",
         [&] {
             return QObject::disconnect(Child<CJoystickCtrl>("VideoAdjustView"), &CJoystickCtrl::RunningStateChanged,
                                        &w, &FerrovaneMainDlg::VideoAdjustStateChanged);
         }},
        {"CameraDoubleClick",
         [&] {
             return QObject::disconnect(cameraJoystick, &CJoystickCtrl::DoubleClick, &w,
                                        &FerrovaneMainDlg::CameraDoubleClick);
         }},
        {"RunningStateChanged",
         [&] {
             // The video panels' own joysticks are reached through their getters and must feed the
             // same slots as the side panels.
             return QObject::disconnect(mainPanel->GetJoystickView(), &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::RunningStateChanged);
         }},
        {"CameraMoveStateChanged",
         [&] {
             return QObject::disconnect(mainPanel->GetCameraMoveCtrlView(), &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::CameraMoveStateChanged);
         }},
        {"CameraDoubleClick",
         [&] {
             return QObject::disconnect(mainPanel->GetCameraMoveCtrlView(), &CJoystickCtrl::DoubleClick, &w,
                                        &FerrovaneMainDlg::CameraDoubleClick);
         }},
        {"RunningStateChanged",
         [&] {
             return QObject::disconnect(auxPanel->GetJoystickView(), &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::RunningStateChanged);
         }},
        {"CameraMoveStateChanged",
         [&] {
             return QObject::disconnect(auxPanel->GetCameraMoveCtrlView(), &CJoystickCtrl::RunningStateChanged, &w,
                                        &FerrovaneMainDlg::CameraMoveStateChanged);
         }},
        {"CameraDoubleClick",
         [&] {
             return QObject::disconnect(auxPanel->GetCameraMoveCtrlView(), &CJoystickCtrl::DoubleClick, &w,
                                        &FerrovaneMainDlg::CameraDoubleClick);
         }},
        {"PanUpDownStateChanged",
         [&] {
             return QObject::disconnect(Child<CSlideCtrl>("PanUpDownCtrl"), &CSlideCtrl::SlideStateChanged, &w,
                                        &FerrovaneMainDlg::PanUpDownStateChanged);
         }},
        {"PanDoubleClick",
         [&] {
             return QObject::disconnect(Child<CSlideCtrl>("PanUpDownCtrl"), &CSlideCtrl::DoubleClick, &w,
                                        &FerrovaneMainDlg::PanDoubleClick);
         }},
        {"RobotConnectStateChanged",
         [&] {
             return QObject::disconnect(&d.m_RobotCtrl, &CRobotCtrl::ConnectStateChanged, &w,
                                        &FerrovaneMainDlg::RobotConnectStateChanged);
         }},
        {"WinchConnectStateChanged",
         [&] {
             return QObject::disconnect(&d.m_WinchCtrl, &CRobotCtrl::ConnectStateChanged, &w,
                                        &FerrovaneMainDlg::WinchConnectStateChanged);
         }},
        {"SonarStateChanged",
         [&] {
             return QObject::disconnect(&sonarDoc.m_SonarCtrl, &CSonarCtrl::StateChanged, &w,
                                        &FerrovaneMainDlg::SonarStateChanged);
         }},
        {"AuxVideoShowModeChanged",
         [&] {
             return QObject::disconnect(auxPanel, &CVideoView::ShowModeChanged, &w,
                                        &FerrovaneMainDlg::AuxVideoShowModeChanged);
         }},
        {"AuxVideoShowModeChanged",
         [&] {
             // The main panel's show mode feeds AuxVideoShowModeChanged too, the same slot as the
             // auxiliary panel.
             return QObject::disconnect(mainPanel, &CVideoView::ShowModeChanged, &w,
                                        &FerrovaneMainDlg::AuxVideoShowModeChanged);
         }},
        {"checkChanged",
         [&] {
             return QObject::disconnect(Child<QSwitchButton>("bDemist"), &QSwitchButton::checkedChanged, &w,
                                        &FerrovaneMainDlg::checkChanged);
         }},
    };
    // A failure names the slot. Several slot names repeat because they have several senders.
    for (const auto& [slot, disconnect] : connections)
        EXPECT_TRUE(disconnect()) << slot;
}

// Robot types 0 and 2 both give the pipe layout and title, and type 1 the all-terrain one. Each
// row rebuilds the window after setting the type.
TEST_F(MainWindow, EditionDecidesTheLayout)
{
    const struct
    {
        int robotType;
        QString title;
        bool pipeRobot;
    } editions[] = {
        {0, QStringLiteral("KVT-HQV管道机器人采集软件"), true},
        {2, QStringLiteral("KVT-HQV管道机器人采集软件"), true},
        {1, QStringLiteral("KVT-MKX全地形检测机器人采集系统"), false},
    };
    for (const auto& e : editions) {
        (*doc)->m_SysConfigParam.nRobotType = e.robotType;
        Build();
        const bool allTerrain = !e.pipeRobot;
        EXPECT_EQ(Child<QLabel>("label_Title")->text(), e.title);
        EXPECT_EQ(Shown("PanUpDownCtrl"), e.pipeRobot);
        EXPECT_EQ(Shown("label_PanUpDownCtrl"), e.pipeRobot);
        // The pan light is hidden for every type, as are the debug, auxiliary video and play
        // buttons below.
        EXPECT_FALSE(Shown("nPanLed"));
        EXPECT_FALSE(Shown("label_nPanLed"));
        EXPECT_EQ(Shown("nBackLed"), allTerrain);
        EXPECT_EQ(Shown("label_nBackLed"), allTerrain);
        EXPECT_EQ(Shown("SonarBtn"), allTerrain);
        EXPECT_EQ(Child<CameraTiltView>("CameraTilt_View")->m_strImgPath,
                  QStringLiteral(":/Controller/Main/CameraTiltViewImg/CameraTilt-%1.png").arg(allTerrain ? 1 : 0));
        EXPECT_EQ(Shown("bDemist"), e.pipeRobot);
        EXPECT_EQ(Child<QWidget>("bAutoWindUp")->minimumHeight(), allTerrain ? 40 : 30);
        const auto* columns = Child<QWidget>("widget_4")->findChild<QHBoxLayout*>("horizontalLayout_columns");
        // The row layout is looked up inside widget_4. Its column 5 has stretch 0 for the
        // all-terrain robot and 1 for the pipe robot.
        EXPECT_EQ(columns->stretch(5), allTerrain ? 0 : 1);
        EXPECT_EQ(Shown("bLaserLight"), e.pipeRobot);
        EXPECT_EQ(Shown("label_bLaserLight"), e.pipeRobot);
        EXPECT_FALSE(Shown("DebugBtn"));
        EXPECT_FALSE(Shown("bShowAuxVideo"));
        EXPECT_FALSE(Shown("PlayVideoBtn"));

        // Types 0 and 2 write the same pipe file, so the later row's picture replaces the earlier
        // one.
        window->grab().save(ReviewPath(QStringLiteral("MainWindow-%1.png").arg(allTerrain ? "all-terrain" : "pipe")));
    }
}

// With bShowDemist off, the switch and its label stay hidden for both robot types.
TEST_F(MainWindow, DemisterSwitchFollowsTheSettingOnThePipeRobotOnly)
{
    (*doc)->m_ControlParam.bShowDemist = false;
    for (int robotType : {0, 1}) {
        (*doc)->m_SysConfigParam.nRobotType = robotType;
        Build();
        EXPECT_FALSE(Shown("bDemist")) << robotType;
        EXPECT_FALSE(Shown("label_bDemist")) << robotType;
    }
}

TEST_F(MainWindow, DemonstrationModeKeepsTheFormSize)
{
    FerrovaneMainDlg& w = Build();
    // With bDEBUG set by the fixture, the window keeps its form size and is not maximized.
    EXPECT_EQ(w.size(), QSize(1209, 947));
    EXPECT_FALSE(w.IsMaxWindow());

    (*doc)->m_SysConfigParam.bDEBUG = false;
    // A rebuild with bDEBUG off gives a maximized window.
    EXPECT_TRUE(Build().IsMaxWindow());
}

TEST_F(MainWindow, SliderRangesFollowTheDocument)
{
    (*doc)->m_ControlParam.nSpeedMax = 0;
    Build();
    const QSlider* speed = Child<QSlider>("nSpeedLevel");
    EXPECT_EQ(speed->minimum(), 0);
    EXPECT_EQ(speed->maximum(), 0);
    EXPECT_EQ(Child<QSlider>("nMainLed")->maximum(), 140);
    EXPECT_EQ(Child<QSlider>("nAuxLed")->maximum(), 140);
    EXPECT_EQ(Child<QSlider>("nWindUpSpeed")->maximum(), 1000);
    // Building the window leaves the horizontal camera tilt at 90 in the document.
    EXPECT_EQ((*doc)->m_ControlParam.fCameraHTilt, 90.0f);
}

TEST_F(MainWindow, DriveJoysticksLeaveHoldModeOnlyWhenTheClutchIsOff)
{
    // A drive code left over from before the window shows whether the drive
    // slot ran: each joystick leaving hold mode signals direction 0.
    const struct
    {
        bool clutch;
        int runningState;
        int stopLines;
    } cases[] = {
        {false, 0, 1},
        {true, 1, 0},
    };
    // Clutch off: the build drops the left-over code 1 to 0 and logs one "RunningStateChanged: 0"
    // line. Clutch on: the code stays 1 and no such line appears. Either way every drive joystick
    // reports 0.
    for (const auto& c : cases) {
        (*doc)->m_SysConfigParam.bEnabledClutch = c.clutch;
        (*doc)->m_ControlParam.nRunningState = 1;
        LogCapture log;
        Build();
        EXPECT_EQ((*doc)->m_ControlParam.nRunningState, c.runningState) << c.clutch;
        // filter keeps every message containing the text, so its size counts the stop lines.
        EXPECT_EQ(log.messages().filter(QStringLiteral("RunningStateChanged: 0")).size(), c.stopLines) << c.clutch;
        auto* driveJoystick = Child<QWidget>("frame_L")->findChild<CJoystickCtrl*>("JoystickView");
        const CJoystickCtrl* driveJoysticks[] = {driveJoystick, Child<CVideoView>("MainVideoView")->GetJoystickView(),
                                                 Child<CVideoView>("AuxVideoView")->GetJoystickView()};
        for (const CJoystickCtrl* joystick : driveJoysticks)
            EXPECT_EQ(joystick->GetRunningState(), 0);
    }
}

TEST_F(MainWindow, ATranslationThatDoesNotLoadLeavesTheChineseTexts)
{
    LogCapture log;
    // The resource file does not exist, so loading fails.
    myHelper::SetLanguage(QStringLiteral(":/translations/missing.qm"));
    const QString line = log.messages().filter(QStringLiteral("SetLanguage:")).value(0);
    // SetLanguage logs a line that ends with its load result; here it must be false.
    EXPECT_TRUE(line.endsWith(QLatin1String("false"))) << qPrintable(line);

    Build();
    // Both texts must stay as the form has them, untranslated.
    EXPECT_EQ(Child<QPushButton>("RecordVideoBtn")->text(), QStringLiteral("录像"));
    EXPECT_EQ(Child<QLabel>("label_3")->text(), QStringLiteral("主光"));
    // The translator belongs to the application; the next test starts
    // without it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        // removeTranslator only unregisters the translator, so it is deleted here as well.
        delete translator;
    }
}

} // namespace
