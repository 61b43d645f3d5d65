/*
 * Runs the main acquisition window. Keys, on-screen joysticks, sliders, switches and a gamepad
 * become fields of the CModelDoc singleton's ControlParam, and each change is followed by
 * RobotIOCtrlChanged or WinchIOCtrlChanged. Device signals flow back the other way: robot, winch,
 * camera and sonar state updates refresh the gauges and panel texts. A one-second timer drives the
 * periodic work: demist timeout, speed derived from distance, track and state logs, and the
 * demonstration animation. Recording and defect judging are handed to RecordingSession and
 * DefectCapture. Closing is refused while RecordingSession refuses it; otherwise the operator is
 * asked, and devices are stopped only after they confirm.
 */
#include "FerrovaneMainDlg.h"

#include "config/ProjectParamConfigDlg.h"
#include "config/SysParamConfigDlg.h"
#include "config/TestConfigDlg.h"
#include "config/VideoTextConfigDlg.h"
#include "defects/DefectsFoundDlg.h"
#include "helpers/myHelper.h"
#include "instruments/DebugLoginDlg.h"
#include "instruments/MotorConfigDlg.h"
#include "mainwindow/AlarmSound.h"
#include "mainwindow/DefectCapture.h"
#include "mainwindow/IconHelper.h"
#include "mainwindow/RecordingSession.h"
#include "mainwindow/TraceMapDlg.h"
#include "mainwindow/VideoAreaLayout.h"
#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"
#include "model/OperationLog.h"
#include "network/DeviceAddress.h"
#include "records/PipeSectionTexts.h"
#include "report/GenerateReportDlg.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/ReportProgramLauncher.h"
#include "ui_FerrovaneMainDlg.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// Pixel size passed to IconHelper for every button glyph set in SetButtonGlyphs.
constexpr int kButtonGlyphSize = 20;
// Upper end of the main and auxiliary light sliders; the gamepad clamps the main light to the
// slider's maximum, so this is also its ceiling there.
constexpr int kLedMaximum = 140;
// nRobotType value that selects the all-terrain edition: eight drive directions, Q and E turning,
// the main camera moved through its own pan-tilt calls instead of the robot's IO frame, and the
// sonar button shown.
constexpr int kAllTerrainRobot = 1;
// Heading that fCameraHTilt and the compass gauge start from, before any position read replaces
// it.
constexpr float kCompassStartHeading = 90;
// nLanguage value that adds -english to the report program's arguments and picks the English
// restart notice.
constexpr int kEnglishLanguage = 1;
// Show mode of either panel that makes the whole window cover the screen and hide its side frames
// and title.
constexpr int kFullScreen = 2;
// Robot camera code sent once through SendCameraMoveOnce, by a double click on a camera joystick,
// gamepad button 10 or the restore button.
constexpr quint8 kCameraRestore = 5;
// Sent once by the custom-restore button or gamepad hat left, on robots that are not all-terrain.
constexpr quint8 kCameraDirectedRestore = 6;
// Lift code sent once by a double click on the lift slider, gamepad button 7 or the restore
// button.
constexpr quint8 kPanUpDownRestore = 3;
constexpr int kLowestLightLevel = 11;
// Gamepad: the light and speed levels move by this much per handled sample.
constexpr int kGamePadStep = 10;
// dwPOV values of the gamepad hat that are acted on; any other hat reading does nothing here.
constexpr quint32 kHatLeft = 27000;
constexpr quint32 kHatRight = 9000;
// Hat right switches the auxiliary light between this level and off.
constexpr int kAuxLightToggleLevel = 98;
// An auxiliary light at or below this level counts as off for the hat toggle: 19 goes to 98, while
// 20 goes to 0.
constexpr int kAuxLightToggleBelow = 19;
// The speed axis raises the speed up to here and lowers it from there on.
constexpr quint32 kSpeedAxisUp = 19999;
// Readings between the two thresholds leave the speed alone: a reading of 30000 changes nothing,
// 10000 adds 10, and 50000 takes 10 off.
constexpr quint32 kSpeedAxisDown = 45409;
constexpr int kTipMs = 800;
// Cap on the running speed that UpdateTime derives from distance.
constexpr float kMaxDerivedSpeed = 35;
// A saved normal geometry narrower than this is not restored, so an unset, zero-width rectangle is
// never applied.
constexpr int kMinimumRestoredWidth = 100;

// Turns on glyph drawing and gives the four arrow glyphs of a camera joystick; used for both
// panels and for the motor dialog's joystick.
void SetCameraArrowGlyphs(CJoystickCtrl* joystick)
{
    joystick->SetDrawGlyphs(true);
    joystick->SetArrowGlyphs(QChar(0xE609), QChar(0xE603), QChar(0xE605), QChar(0xE607));
}

// Same as above for a drive joystick, with the drive arrow glyphs.
void SetDriveArrowGlyphs(CJoystickCtrl* joystick)
{
    joystick->SetDrawGlyphs(true);
    joystick->SetArrowGlyphs(QChar(0xE60A), QChar(0xE60B), QChar(0xE60C), QChar(0xE60D));
}

// Hover tips for tilting up and down and turning left and right, shared by every camera joystick.
void SetCameraTips(CJoystickCtrl* joystick)
{
    joystick->SetTipText(FerrovaneMainDlg::tr("镜头上仰"), FerrovaneMainDlg::tr("镜头下放"),
                         FerrovaneMainDlg::tr("镜头左旋转"), FerrovaneMainDlg::tr("镜头右旋转"));
}
} // namespace

// The report launcher and defect capture are built in the initializer list; DefectCapture keeps
// this window only as the parent of its judging dialog.
FerrovaneMainDlg::FerrovaneMainDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FerrovaneMainDlg)
    , m_pReportLauncher(std::make_unique<ReportProgramLauncher>())
    , m_pDefectCapture(std::make_unique<DefectCapture>(this))
{
    // setupUi must come first, because every later step reaches its widgets through ui.
    ui->setupUi(this);
    ui->label_Logo->hide();
    ui->PlayVideoBtn->hide();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    CModelDoc* doc = CModelDoc::Instance();
    // Demonstration mode keeps the form's size so that the window can be
    // dragged by its title bar.
    if (!doc->m_SysConfigParam.bDEBUG) {
        // Outside demonstration mode the window fills the available screen area, and m_bMaxWindow
        // then blocks dragging and decides what UpdateFullScreenLayout restores.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        m_bMaxWindow = true;
    }

    SetButtonGlyphs();
    // The lens is worked with its joystick, not with these buttons.
    ui->FarBtn->hide();
    ui->NearBtn->hide();
    ui->FocusInBtn->hide();
    ui->FocusOutBtn->hide();
    // VideoAdjustView is the lens joystick; VideoAdjustStateChanged maps its four directions to
    // zoom in, zoom out, far focus and near focus.
    ui->VideoAdjustView->SetArrowGlyphs(QChar(0xE66D), QChar(0xE66E), QChar(0xEDB1), QChar(0xE62D));
    ui->VideoAdjustView->SetDrawGlyphs(true);
    ui->VideoAdjustView->SetClutchEnabled(false);
    ui->VideoAdjustView->SetBackgroundColor(QColor(170, 170, 170, 125));

    UpdateVideoInfo();
    UpdateVersionLabel();

    // The alarm sound and timer are children of the window, so Qt deletes them with it. The timer
    // ticks once a second, and every periodic task in UpdateTime counts in those ticks.
    m_pAlarmSound = new AlarmSound(this);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &FerrovaneMainDlg::UpdateTime);
    m_pTimer->start(1000);

    // RecordingSession owns the record button and the main panel's recording. The window asks it
    // whether a recording runs, whether closing is refused, and for the per-second title count.
    m_pRecording = new RecordingSession(ui->RecordVideoBtn, ui->MainVideoView, this);

    // Both panels report show-mode changes to the same slot, which reruns the full-screen layout.
    connect(ui->AuxVideoView, &CVideoView::ShowModeChanged, this, &FerrovaneMainDlg::AuxVideoShowModeChanged);
    connect(ui->MainVideoView, &CVideoView::ShowModeChanged, this, &FerrovaneMainDlg::AuxVideoShowModeChanged);
    // The four switches share checkChanged, which tells them apart by sender.
    for (QSwitchButton* button : {ui->bShowAuxVideo, ui->bAutoWindUp, ui->bLaserLight, ui->bDemist})
        connect(button, &QSwitchButton::checkedChanged, this, &FerrovaneMainDlg::checkChanged);

    // Only the main panel carries the text block, alarm text and link flags.
    ui->AuxVideoView->SetMainView(false);
    // Lays out the panels once, using the show modes already loaded into the document.
    UpdateFullScreenLayout();

    const ControlParam& control = doc->m_ControlParam;
    ui->bAutoWindUp->setChecked(control.bAutoWindUp);
    ui->bLaserLight->setChecked(control.bLaserLight);
    ui->bDemist->setChecked(control.bDemist);

    // Binds each camera to the native window of its panel: the main camera to MainVideoView and
    // the auxiliary camera to AuxVideoView.
    ConnectCameras();
    ConnectSignals();
    SetJoystickLooks();

    // The light sliders span 0 to kLedMaximum. The speed slider's range comes from nSpeedMax,
    // which also bounds the gamepad's speed steps through the slider maximum.
    ui->nMainLed->setRange(0, kLedMaximum);
    ui->nAuxLed->setRange(0, kLedMaximum);
    ui->nSpeedLevel->setRange(0, control.nSpeedMax);

    // Camera moves come only from the joysticks and keys, so these buttons stay hidden.
    for (QPushButton* button :
         {ui->CameraUpBtn, ui->CameraDownBtn, ui->CameraRestoreBtn, ui->CameraLeftBtn, ui->CameraRightBtn})
        button->hide();
    ui->CameraMoveCtrlView->SetClutchEnabled(false);

    // Applies the alarm angle, the alarm sound and the latch mode from the system settings; this
    // is called again after each accepted settings dialog.
    ApplySystemSettings();

    ui->bShowAuxVideo->hide();
    ui->bShowAuxVideo_label->hide();
    ui->DebugBtn->hide();
    ui->DebugBtn->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));

    // The edition picks the title, which controls are shown and the joystick direction count.
    SetEdition(doc->m_SysConfigParam.nRobotType);

    // The stored heading starts at 90, and the compass shows it with the current vertical tilt
    // until the first position read replaces both.
    doc->m_ControlParam.fCameraHTilt = kCompassStartHeading;
    ui->widget->SetValue(static_cast<int>(kCompassStartHeading), static_cast<int>(control.fCameraVTilt));

    // The sonar view holds the sonar document's colour map by pointer, so later changes to the map
    // reach the view without another call.
    SetUpSonarView();
    connect(&CSonarModelDoc::Instance()->m_SonarCtrl, &CSonarCtrl::StateChanged, this,
            &FerrovaneMainDlg::SonarStateChanged);

    ApplySubtitleStyle();
}

FerrovaneMainDlg::~FerrovaneMainDlg()
{
    // Only ui is deleted by hand. The timer, alarm sound and recording session are children of the
    // window, and the launcher and defect capture are owned through unique_ptr.
    delete ui;
}

void FerrovaneMainDlg::SetButtonGlyphs()
{
    // Each button gets one glyph of the icon font at kButtonGlyphSize; the glyph codes are used as
    // they stand.
    const std::pair<QPushButton*, ushort> glyphs[] = {
        {ui->CameraUpBtn, 0xE609},    {ui->CameraDownBtn, 0xE603},    {ui->CameraLeftBtn, 0xE605},
        {ui->CameraRightBtn, 0xE607}, {ui->CameraRestoreBtn, 0xE640}, {ui->FarBtn, 0xE612},
        {ui->NearBtn, 0xE613},        {ui->FocusInBtn, 0xEACD},       {ui->FocusOutBtn, 0xEA03},
        {ui->CloseBtn, 0xE608},       {ui->HelpBtn, 0xE628},
    };
    for (const auto& [button, glyph] : glyphs)
        IconHelper::Instance()->SetIcon(button, QChar(glyph), kButtonGlyphSize);
}

void FerrovaneMainDlg::ConnectSignals()
{
    CModelDoc* doc = CModelDoc::Instance();
    // Device signals come first: robot and winch states, camera position reads and gamepad samples
    // all return through these slots.
    connect(&doc->m_RobotCtrl, &CRobotCtrl::StateChanged, this, &FerrovaneMainDlg::RobotStateChanged);
    connect(&doc->m_VideoCtrl_HIK, &VideoCtrl_HIK::PositionRead, this, &FerrovaneMainDlg::ShowPanTilt);
    // The winch controller is connected through CRobotCtrl's signal, the same type as the robot's.
    connect(&doc->m_WinchCtrl, &CRobotCtrl::StateChanged, this, &FerrovaneMainDlg::WinchStateChanged);
    connect(&doc->m_GamePad, &CGamePad::ConnectStateChanged, this, &FerrovaneMainDlg::GamePadConnectedChanged);
    connect(&doc->m_GamePad, &CGamePad::StateChanged, this, &FerrovaneMainDlg::GamePadStateChanged);
    connect(ui->JoystickView, &CJoystickCtrl::RunningStateChanged, this, &FerrovaneMainDlg::RunningStateChanged);
    connect(ui->CameraMoveCtrlView, &CJoystickCtrl::RunningStateChanged, this,
            &FerrovaneMainDlg::CameraMoveStateChanged);
    connect(ui->VideoAdjustView, &CJoystickCtrl::RunningStateChanged, this, &FerrovaneMainDlg::VideoAdjustStateChanged);
    connect(ui->CameraMoveCtrlView, &CJoystickCtrl::DoubleClick, this, &FerrovaneMainDlg::CameraDoubleClick);
    // Each panel carries its own drive and camera joysticks. They feed the same slots as the side
    // joysticks, and those slots read the code from the sender.
    for (CVideoView* panel : {ui->MainVideoView, ui->AuxVideoView}) {
        connect(panel->GetJoystickView(), &CJoystickCtrl::RunningStateChanged, this,
                &FerrovaneMainDlg::RunningStateChanged);
        connect(panel->GetCameraMoveCtrlView(), &CJoystickCtrl::RunningStateChanged, this,
                &FerrovaneMainDlg::CameraMoveStateChanged);
        connect(panel->GetCameraMoveCtrlView(), &CJoystickCtrl::DoubleClick, this,
                &FerrovaneMainDlg::CameraDoubleClick);
    }
    connect(ui->PanUpDownCtrl, &CSlideCtrl::SlideStateChanged, this, &FerrovaneMainDlg::PanUpDownStateChanged);
    connect(ui->PanUpDownCtrl, &CSlideCtrl::DoubleClick, this, &FerrovaneMainDlg::PanDoubleClick);
    connect(&doc->m_RobotCtrl, &CRobotCtrl::ConnectStateChanged, this, &FerrovaneMainDlg::RobotConnectStateChanged);
    connect(&doc->m_WinchCtrl, &CRobotCtrl::ConnectStateChanged, this, &FerrovaneMainDlg::WinchConnectStateChanged);
}

void FerrovaneMainDlg::SetJoystickLooks()
{
    ui->CameraMoveCtrlView->SetDrawGlyphs(true);
    ui->CameraMoveCtrlView->SetArrowGlyphs(QChar(0xE609), QChar(0xE603), QChar(0xE605), QChar(0xE607));
    ui->CameraMoveCtrlView->SetCornerGlyph(QChar(0xE62C), 2);
    ui->JoystickView->SetDrawGlyphs(true);
    ui->JoystickView->SetArrowGlyphs(QChar(0xE60A), QChar(0xE60B), QChar(0xE60C), QChar(0xE60D));
    ui->JoystickView->SetCornerGlyph(QChar(0xE60F), 1);
    for (CVideoView* panel : {ui->MainVideoView, ui->AuxVideoView}) {
        SetCameraArrowGlyphs(panel->GetCameraMoveCtrlView());
        SetDriveArrowGlyphs(panel->GetJoystickView());
    }

    // The tips follow the lens joystick's directions as VideoAdjustStateChanged maps them: 1 zoom
    // in, 2 zoom out, 3 far, 4 near.
    ui->VideoAdjustView->SetTipText(tr("放大"), tr("缩小"), tr("远焦"), tr("近焦"));
    for (CJoystickCtrl* camera : {ui->CameraMoveCtrlView, ui->MainVideoView->GetCameraMoveCtrlView(),
                                  ui->AuxVideoView->GetCameraMoveCtrlView()})
        SetCameraTips(camera);
}

void FerrovaneMainDlg::SetEdition(int robotType)
{
    const bool allTerrain = robotType == kAllTerrainRobot;
    ui->label_Title->setText(allTerrain ? tr("KVT-MKX全地形检测机器人采集系统") : tr("KVT-HQV管道机器人采集软件"));
    ui->PanUpDownCtrl->setVisible(!allTerrain);
    ui->label_PanUpDownCtrl->setVisible(!allTerrain);
    ui->nPanLed->hide();
    ui->label_nPanLed->hide();
    ui->nBackLed->setVisible(allTerrain);
    ui->label_nBackLed->setVisible(allTerrain);
    ui->SonarBtn->setVisible(allTerrain);
    ui->CameraTilt_View->m_strImgPath = allTerrain
                                            ? QStringLiteral(":/Controller/Main/CameraTiltViewImg/CameraTilt-1.png")
                                            : QStringLiteral(":/Controller/Main/CameraTiltViewImg/CameraTilt-0.png");
    // Demist is offered only outside the all-terrain edition, and only when the control record
    // asks for it to be shown.
    const bool demist = !allTerrain && CModelDoc::Instance()->m_ControlParam.bShowDemist;
    ui->bDemist->setVisible(demist);
    ui->label_bDemist->setVisible(demist);
    ui->bAutoWindUp->setMinimumHeight(allTerrain ? 40 : 30);
    // Column 5 of the main layout stretches only outside the all-terrain edition.
    ui->horizontalLayout_columns->setStretch(5, allTerrain ? 0 : 1);
    // The all-terrain edition adds Q and E turning, so its drive joysticks take eight directions;
    // only the side joystick and the main panel's joystick get this mode.
    const int directions = allTerrain ? 8 : 4;
    ui->JoystickView->SetDirectionMode(directions);
    ui->MainVideoView->GetJoystickView()->SetDirectionMode(directions);
    ui->bLaserLight->setVisible(!allTerrain);
    ui->label_bLaserLight->setVisible(!allTerrain);
}

void FerrovaneMainDlg::SetUpSonarView()
{
    CSonarModelDoc* sonar = CSonarModelDoc::Instance();
    ui->SonarVideoView->m_pColorMapParam = &sonar->m_ColorMapParam;
    ui->SonarVideoView->m_bMiniMode = true;
    ui->SonarVideoView->SetVideoParam(sonar->m_VideoParam, true);
}

void FerrovaneMainDlg::ApplySystemSettings()
{
    const SysConfigParam& sys = CModelDoc::Instance()->m_SysConfigParam;
    // The tilt gauge takes its alarm angle from the settings each time they are applied.
    ui->CameraTilt_View->m_fAlarmAngle = sys.fAlarmDipAngle;
    UpdateVideoInfo();
    ui->MainVideoView->SetAlarmSoundState(sys.bShowAlarmSound);
    // A joystick whose latch mode changes lets go and says so.
    for (CJoystickCtrl* drive :
         {ui->JoystickView, ui->MainVideoView->GetJoystickView(), ui->AuxVideoView->GetJoystickView()})
        drive->SetClutchEnabled(sys.bEnabledClutch);
}

void FerrovaneMainDlg::ApplySubtitleStyle()
{
    const SubtitleStyle style = CModelDoc::Instance()->m_SysConfigParam.GetSubtitleStyle();
    ui->MainVideoView->SetSubtitleStyle(style);
    ui->AuxVideoView->SetSubtitleStyle(style);
}

// Copies the stored light and speed levels into the sliders. Each slider's slot then finds the
// value already stored and returns, so nothing more is sent.
void FerrovaneMainDlg::UpdateSliderValues()
{
    const ControlParam& control = CModelDoc::Instance()->m_ControlParam;
    ui->nMainLed->setValue(control.nMainLed);
    ui->nAuxLed->setValue(control.nAuxLed);
    ui->nPanLed->setValue(control.nPanLed);
    ui->nBackLed->setValue(control.nBackLed);
    ui->nSpeedLevel->setValue(control.nSpeedLevel);
}

void FerrovaneMainDlg::UpdateVideoInfo()
{
    ui->MainVideoView->UpdateInfoText();
    ui->AuxVideoView->UpdateInfoText();
}

void FerrovaneMainDlg::UpdateVersionLabel()
{
    ui->label_Ver->setText(CModelDoc::Instance()->GetVersion());
}

void FerrovaneMainDlg::ConnectCameras()
{
    CModelDoc* doc = CModelDoc::Instance();
    // The main camera is given the main panel's window and an address resolved through
    // DeviceAddress; the third argument is passed only to this camera.
    doc->m_VideoCtrl_HIK.SetParam(ui->MainVideoView->winId(), DeviceAddress::Resolve(QStringLiteral("192.168.0.123")),
                                  true);
    doc->m_VideoCtrl.SetParam(ui->AuxVideoView->winId(), DeviceAddress::Resolve(QStringLiteral("192.168.0.154")));
}

void FerrovaneMainDlg::ReLayout()
{
    // Computed from the back frame's size, the length-width ratio, both show modes and whether
    // sonar is mounted. This runs on every move, resize, show-mode change and change to the sonar
    // or ratio settings.
    const CModelDoc* doc = CModelDoc::Instance();
    const ControlParam& control = doc->m_ControlParam;
    const SysConfigParam& sys = doc->m_SysConfigParam;
    const VideoAreaLayout layout =
        VideoAreaLayout::Compute(ui->MainVideoView_back->size(), sys.nLengthWidthRatio, control.nMainVideoShowMode,
                                 control.nAuxVideoShowMode, sys.bMountSonar);
    ui->MainVideoView->setGeometry(layout.mainRect);
    ui->AuxVideoView->setGeometry(layout.auxRect);
    // When the auxiliary panel is not on top it is also lowered, so where the panels overlap the
    // main one shows.
    if (layout.auxOnTop) {
        ui->AuxVideoView->raise();
    } else {
        ui->MainVideoView->raise();
        ui->AuxVideoView->lower();
    }
    ui->MainVideoView->UpdateControlView();
    ui->AuxVideoView->UpdateControlView();

    // Sonar is raised last, so when shown it sits above both panels.
    ui->SonarVideoView->setGeometry(layout.sonarRect);
    ui->SonarVideoView->setVisible(layout.sonarShown);
    if (layout.sonarShown)
        ui->SonarVideoView->raise();
}

void FerrovaneMainDlg::UpdateFullScreenLayout()
{
    const ControlParam& control = CModelDoc::Instance()->m_ControlParam;
    // Either panel in full-screen mode makes the whole window full screen.
    const bool fullScreen = control.nMainVideoShowMode == kFullScreen || control.nAuxVideoShowMode == kFullScreen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (fullScreen) {
        // The normal geometry is saved only for a window that does not fill the available area, so
        // leaving full screen brings back its dragged size.
        if (!m_bMaxWindow)
            m_rectNormal = geometry();
        // Full screen takes the whole screen geometry, while the maximised window takes only the
        // available geometry.
        if (screen)
            setGeometry(screen->geometry());
    } else if (m_bMaxWindow) {
        if (screen)
            setGeometry(screen->availableGeometry());
    } else if (m_rectNormal.width() >= kMinimumRestoredWidth) {
        setGeometry(m_rectNormal);
    }
    // The side frames and title hide in full screen; then the panels update their full-screen
    // buttons and ReLayout places them in the freed space.
    for (QFrame* side : {ui->frame_L, ui->frame_B, ui->frame_R, ui->widget_title})
        side->setVisible(!fullScreen);
    ui->MainVideoView->UpdateFullScreenBtn();
    ui->AuxVideoView->UpdateFullScreenBtn();
    ReLayout();
}

void FerrovaneMainDlg::UpdatePanTiltGauge()
{
    // The answer comes back later through PositionRead, into ShowPanTilt.
    CModelDoc::Instance()->m_VideoCtrl_HIK.RequestPositionRead();
}

void FerrovaneMainDlg::ShowPanTilt(int pan, int tilt)
{
    ControlParam& control = CModelDoc::Instance()->m_ControlParam;
    // Pan is turned half a turn and kept under 360: pan 270 gives 90, and pan 0 gives 180.
    control.fCameraHTilt = (pan + 180) % 360;
    // A tilt at or below 1 reads as 90; above that it is offset by 90, so tilt 30 gives 120.
    control.fCameraVTilt = tilt <= 1 ? 90 : tilt + 90;
    ui->widget->SetValue(static_cast<int>(control.fCameraHTilt), static_cast<int>(control.fCameraVTilt));
}

void FerrovaneMainDlg::UpdatePanTiltGaugeOfAllTerrainRobot()
{
    // Only the all-terrain camera is polled; the other edition's gauge is set from the robot state
    // in RobotStateChanged.
    if (CModelDoc::Instance()->m_SysConfigParam.nRobotType == kAllTerrainRobot)
        UpdatePanTiltGauge();
}

bool FerrovaneMainDlg::event(QEvent* event)
{
    // No key reaches the dialog's own handling: Escape and Enter do nothing.
    switch (event->type()) {
    case QEvent::KeyPress:
        KeyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        KeyReleased(*static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QDialog::event(event);
    }
}

void FerrovaneMainDlg::KeyPressed(const QKeyEvent& key)
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    const bool allTerrain = doc->m_SysConfigParam.nRobotType == kAllTerrainRobot;
    // drive stores the running state and sends the IO frame; the name only decides whether the
    // press is logged.
    const auto drive = [&](const char* name, int code) {
        if (name)
            qDebug() << name;
        control.nRunningState = code;
        doc->RobotIOCtrlChanged();
    };
    // camera moves the all-terrain pan-tilt directly; otherwise it puts the code in the robot's IO
    // frame. Codes 1 to 4 mean up, down, left and right.
    const auto camera = [&](int code) {
        if (allTerrain) {
            MoveMainCamera(code);
        } else {
            control.nCameraMoveState = quint8(code);
            doc->RobotIOCtrlChanged();
        }
    };
    // Auto-repeated presses are not filtered, so each repeat stores the same code and sends the
    // frame again.
    switch (key.key()) {
    case Qt::Key_W:
        drive("Key_W press", 1);
        break;
    case Qt::Key_S:
        drive("Key_S press", 2);
        break;
    case Qt::Key_A:
        drive("Key_A press", 3);
        break;
    case Qt::Key_D:
        drive("Key_D press", 4);
        break;
    case Qt::Key_Q:
        // Q and E give codes 5 and 6, and only on the all-terrain robot.
        if (allTerrain)
            drive(nullptr, 5);
        break;
    case Qt::Key_E:
        if (allTerrain)
            drive(nullptr, 6);
        break;
    case Qt::Key_I:
        camera(1);
        break;
    case Qt::Key_K:
        camera(2);
        break;
    case Qt::Key_J:
        camera(3);
        break;
    case Qt::Key_L:
        camera(4);
        break;
    // Control is tracked in m_bCtrlPressed rather than read from the event's modifiers; C or T
    // while it is held opens the debug or test dialog and clears the flag.
    case Qt::Key_Control:
        m_bCtrlPressed = true;
        break;
    case Qt::Key_C:
        if (m_bCtrlPressed) {
            m_bCtrlPressed = false;
            on_DebugBtn_clicked();
        }
        break;
    case Qt::Key_T:
        if (m_bCtrlPressed) {
            m_bCtrlPressed = false;
            on_TestBtn_clicked();
        }
        break;
    default:
        break;
    }
    // Every key press, handled or not, asks the all-terrain camera for its position.
    UpdatePanTiltGaugeOfAllTerrainRobot();
}

void FerrovaneMainDlg::KeyReleased(const QKeyEvent& key)
{
    // The Control release is handled before the auto-repeat check, so the flag always clears.
    if (key.key() == Qt::Key_Control) {
        m_bCtrlPressed = false;
        return;
    }
    // A held key sends release events between its repeats; ignoring those keeps the robot from
    // stopping while the key is still held.
    if (key.isAutoRepeat())
        return;
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    const bool allTerrain = doc->m_SysConfigParam.nRobotType == kAllTerrainRobot;
    const auto stop = [&](const char* name) {
        if (name)
            qDebug() << name << key.isAutoRepeat();
        control.nRunningState = 0;
        doc->RobotIOCtrlChanged();
    };
    switch (key.key()) {
    case Qt::Key_W:
        stop("Key_W KeyRelease");
        break;
    case Qt::Key_S:
        stop("Key_S KeyRelease");
        break;
    case Qt::Key_A:
        stop("Key_A KeyRelease");
        break;
    case Qt::Key_D:
        stop("Key_D KeyRelease");
        break;
    case Qt::Key_Q:
    case Qt::Key_E:
        if (allTerrain)
            stop(nullptr);
        break;
    case Qt::Key_I:
    case Qt::Key_K:
    case Qt::Key_J:
    case Qt::Key_L:
        // On the all-terrain robot a release stops the pan-tilt and reads its position; otherwise
        // code 0 goes into the IO frame.
        if (allTerrain) {
            MoveMainCamera(0);
            UpdatePanTiltGauge();
        } else {
            control.nCameraMoveState = 0;
            doc->RobotIOCtrlChanged();
        }
        break;
    default:
        break;
    }
}

void FerrovaneMainDlg::mousePressEvent(QMouseEvent* event)
{
    // Only a window that does not fill the screen can be dragged.
    if (m_bMaxWindow)
        return;
    if (event->button() == Qt::LeftButton && ui->widget_title->geometry().contains(event->pos())) {
        m_bMousePressed = true;
        // The offset of the press from the window's top-left corner, kept while m_bMousePressed is
        // set.
        m_ptMousePress = event->globalPos() - pos();
        event->accept();
    }
}

void FerrovaneMainDlg::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // Any button's release ends the press, not only the left button's.
    m_bMousePressed = false;
}

void FerrovaneMainDlg::moveEvent(QMoveEvent* /*event*/)
{
    // The panels' floating control bars sit in screen coordinates.
    ReLayout();
}

void FerrovaneMainDlg::resizeEvent(QResizeEvent* /*event*/)
{
    ReLayout();
}

// The slot bodies come with the behaviour they carry.
void FerrovaneMainDlg::on_PlayVideoBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    doc->m_VideoCtrl_HIK.RequestReconnect();
    doc->m_VideoCtrl.Reconnect();
}
// Replaces the launcher used to find and start the report program; the unique_ptr destroys the old
// one.
void FerrovaneMainDlg::SetReportLauncher(std::unique_ptr<ReportProgramLauncher> launcher)
{
    m_pReportLauncher = std::move(launcher);
}

void FerrovaneMainDlg::on_GenerateReportBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    // No report can be made while recording: the tip is shown and nothing else happens.
    if (doc->m_ControlParam.bRecording) {
        myHelper::ShowTip(tr("正在录像,请先结束再生成报告!"), kTipMs);
        return;
    }
    // When an external report program is found, it is started instead of the in-process dialog.
    const QString strProgram = m_pReportLauncher->FindProgram();
    if (!strProgram.isEmpty()) {
        ShExec(strProgram);
        return;
    }
    // Without the report program the batch report dialog runs here, on the
    // document's model, which starts empty again for the next report.
    GenerateReportDlg dialog(&doc->m_ModelReport, doc->m_strSavePath, doc->m_strVideoPathName, this);
    dialog.exec();
    doc->m_ModelReport.Reset();
}

void FerrovaneMainDlg::ShExec(const QString& strPath)
{
    // The report program always gets -report, plus -english for English; language 1 gives "-report
    // -english".
    QStringList arguments = {QStringLiteral("-report")};
    if (CModelDoc::Instance()->m_SysConfigParam.nLanguage == kEnglishLanguage)
        arguments << QStringLiteral("-english");
    qDebug() << "cmd:" << arguments.join(QLatin1Char(' '));
    m_pReportLauncher->Start(strPath, arguments);
}
void FerrovaneMainDlg::on_TraceMapBtn_clicked()
{
    // The trace map needs a running recording.
    if (!CModelDoc::Instance()->m_ControlParam.bRecording) {
        myHelper::ShowTip(tr("请先开始录像!"), kTipMs);
        return;
    }
    TraceMapDlg dialog(this);
    dialog.exec();
}
void FerrovaneMainDlg::on_VideoTextConfigBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    if (!control.bRecording) {
        myHelper::ShowTip(tr("请先开始录像!"), kTipMs);
        return;
    }
    // The dialog edits its own copy of the text; the control record changes only on OK.
    VideoTextConfigDlg dialog(control.strVideoText, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    control.strVideoText = dialog.m_strVideoText;
    // The panels and recorded frames take the new text through the overlay refresh and the info
    // update.
    doc->RefreshOverlayState();
    UpdateVideoInfo();

    // The subtitle track breaks its lines with the SSA escape; the panels and
    // the recorded frames keep the line feeds.
    QString subtitleText = control.strVideoText;
    // A text with a line feed between A and B becomes A\NB in the subtitle track.
    subtitleText.replace(QLatin1Char('\n'), QLatin1String("\\N"));
    qDebug() << "VideoText:" << subtitleText;
    // The subtitle entry is stamped with the current robot state's time index.
    doc->m_SubtitleFile.SetVideoText(subtitleText, doc->m_CurRobotState.nTimeIndex);
    doc->SaveINIFile();
}
void FerrovaneMainDlg::on_DefectsShowBtn_clicked()
{
    // Browsing needs at least one judged defect in the model's list.
    if (CModelDoc::Instance()->m_ModelData.m_vecDefectItem.isEmpty()) {
        myHelper::ShowTip(tr("请先判缺"), kTipMs);
        qDebug() << "DefectsList isEmpty.";
        return;
    }
    // The dialog edits the list itself; how it closed tells nothing more.
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode, this);
    dialog.exec();
}

void FerrovaneMainDlg::on_DefectsFoundBtn_clicked()
{
    m_pDefectCapture->JudgeDefect();
}
void FerrovaneMainDlg::on_CatchPicBtn_clicked()
{
    DefectCapture::CatchSnapshot();
}
void FerrovaneMainDlg::on_FocusInBtn_clicked()
{
    CModelDoc::Instance()->m_VideoCtrl_HIK.ZoomIn();
}
void FerrovaneMainDlg::on_FocusOutBtn_clicked()
{
    CModelDoc::Instance()->m_VideoCtrl_HIK.ZoomOut();
}
void FerrovaneMainDlg::on_NearBtn_clicked()
{
    CModelDoc::Instance()->m_VideoCtrl_HIK.FocusNear();
}
void FerrovaneMainDlg::on_FarBtn_clicked()
{
    CModelDoc::Instance()->m_VideoCtrl_HIK.FocusFar();
}
void FerrovaneMainDlg::on_RecordVideoBtn_clicked()
{
    qDebug() << "Record:录像";
    // The same button stops a running recording, without any dialog.
    if (m_pRecording->IsRecording()) {
        m_pRecording->Stop();
        return;
    }
    // A recording starts with the project's records as the operator leaves
    // them.
    on_ProjectParamConfigBtn_clicked();
    // Start runs even when the project dialog was cancelled, in which case the records are
    // unchanged.
    m_pRecording->Start();
}
void FerrovaneMainDlg::on_SysParamConfigBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    // The current sub main light level is copied in so the dialog shows it; TakeSystemSettings
    // copies the edited value back.
    doc->m_SysConfigParam.nSubMainLed = doc->m_ControlParam.nSubMainLed;
    // The dialog's second argument is true only while no recording runs.
    SysParamConfigDlg dialog(&doc->m_SysConfigParam, !doc->m_ControlParam.bRecording, this);
    if (dialog.exec() == QDialog::Accepted)
        TakeSystemSettings(dialog.m_SysConfigParam);
    // The subtitle style is reapplied whether the dialog was accepted or not.
    ApplySubtitleStyle();
}

void FerrovaneMainDlg::TakeSystemSettings(const SysConfigParam& edited)
{
    CModelDoc* doc = CModelDoc::Instance();
    SysConfigParam& sys = doc->m_SysConfigParam;
    // The notice is shown before the settings are taken over, while the old language is still
    // stored.
    if (edited.nLanguage != sys.nLanguage) {
        // The new language takes effect at the next start.
        auto* box = new frmMessageBox();
        box->SetMessage(edited.nLanguage == kEnglishLanguage
                            ? QStringLiteral("Switched to English,needs to be rebooted")
                            : QStringLiteral("语言已切换到中文需要重启"),
                        frmMessageBox::kInformation);
        box->exec();
    }
    // Compared before the assignment below, which would make both sides equal.
    const bool placementChanged =
        edited.bMountSonar != sys.bMountSonar || edited.nLengthWidthRatio != sys.nLengthWidthRatio;
    sys = edited;
    doc->m_ControlParam.nSubMainLed = sys.nSubMainLed;
    if (placementChanged)
        ReLayout();

    // The new settings are stored first, then sent to the robot, the overlay, the widgets and the
    // settings file, because each of these reads the document's copy.
    doc->RobotIOCtrlChanged();
    doc->RefreshOverlayState();
    ApplySystemSettings();
    doc->SaveINIFile();
    CSonarModelDoc* sonar = CSonarModelDoc::Instance();
    // Of the system settings, the sonar document takes only the video path.
    sonar->m_SysConfigParam.strVideoPath = sys.strVideoPath;
    sonar->SaveINIFile();

    // The camera takes at least 1 of whatever it is given.
    VideoCtrl_HIK& camera = doc->m_VideoCtrl_HIK;
    // Entries 0 and 3 of CameraMoveSpeed are divided by 10 with integer division: 35 gives 3, and
    // 9 gives 0.
    camera.m_nTiltSpeed = sys.CameraMoveSpeed[0] / 10;
    camera.m_nPanSpeed = sys.CameraMoveSpeed[3] / 10;
}

void FerrovaneMainDlg::on_ProjectParamConfigBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    // The dialog can be browsed during a recording, but the recording's
    // records stay as they were started.
    ProjectParamConfigDlg dialog(doc->m_PipelineParam, doc->m_ProjectParam, this);
    // Cancel leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // During a recording, an accepted dialog is refused with a tip, so the running recording keeps
    // its records.
    if (doc->m_ControlParam.bRecording) {
        myHelper::ShowTip(tr("正在录像中，无法更改配置"), kTipMs);
        return;
    }
    doc->m_ProjectParam = dialog.m_ProjectParam;
    doc->m_PipelineParam = dialog.m_PipelineParam;
    doc->SaveINIFile();
    doc->RefreshOverlayState();
    // The sonar document gets a copy of the project and pipeline records and saves it.
    CopyRecordsIntoSonar();
}

void FerrovaneMainDlg::CopyRecordsIntoSonar()
{
    const CModelDoc* doc = CModelDoc::Instance();
    const ProjectParam& project = doc->m_ProjectParam;
    const PipelineParam& pipe = doc->m_PipelineParam;
    CSonarModelDoc* sonar = CSonarModelDoc::Instance();

    SonarProjectParam& sonarProject = sonar->m_ProjectParam;
    sonarProject.strProjectName = project.strProjectName;
    sonarProject.strTester = project.strTester;
    sonarProject.strTestUnit = project.strTestUnit;
    sonarProject.strTestDevice = project.strTestDevice;
    sonarProject.strTestSite = project.strTestSite;

    SonarPipelineParam& sonarPipe = sonar->m_PipelineParam;
    // Only the start well carries elevation and coordinates; the end well gets its ID alone.
    sonarPipe.StartWell.strID = pipe.strStartWellID;
    sonarPipe.StartWell.fElevation = pipe.fWellElevation;
    sonarPipe.StartWell.fLatitude = pipe.fWellLatitude;
    sonarPipe.StartWell.fLongitude = pipe.fWellLongitude;
    sonarPipe.EndWell.strID = pipe.strEndWellID;
    // Pipe type and material are stored as display texts, not as codes.
    sonarPipe.strPipeType = pipe.GetPipeTypeName();
    sonarPipe.strPipeMaterial = PipeSectionTexts::MaterialText(pipe);
    sonarPipe.nPipeDiameter = pipe.nPipeSectionDiameter;
    sonarPipe.fPipeLen = pipe.fPipeSectionLen;
    sonarPipe.nTestDirction = pipe.nTestDirction;
    sonarPipe.strOwnUnit = pipe.strOwnUnit;
    sonarPipe.strBuildDate = pipe.strBuildDate;
    sonar->SaveINIFile();
}
void FerrovaneMainDlg::UpdateTime()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    const SysConfigParam& sys = doc->m_SysConfigParam;

    // The demist counter runs only while demist is on, and checkChanged resets it. With
    // nDemistUseTime at 60 the switch turns off on the 61st tick, and its checkChanged sends the
    // off state.
    if (control.bDemist && ++m_nDemistCount > control.nDemistUseTime)
        ui->bDemist->setChecked(false);

    // The recording session counts its title seconds on the same tick.
    m_pRecording->CountTitleSecond();

    UpdatePanTiltGaugeOfAllTerrainRobot();

    // The post-increment tests the old count, so the auxiliary camera's timeout runs every third
    // tick, while the speed test below uses the new count. An old count of 3 runs TimeOut and
    // makes the count 4, which also derives the speed.
    if (m_nTimeCount++ % 3 == 0)
        doc->m_VideoCtrl.TimeOut();
    // Every fourth tick, the distance change over those four ticks is quartered into a per-tick
    // speed: 8 in four ticks gives 2. Any larger change is capped at 35.
    if (m_nTimeCount % 4 == 0 && control.bCalcRunSpeedFromDistance) {
        control.fRunningSpeed =
            std::min(std::fabs(control.fDistance - control.fLastDistance) * 0.25f, kMaxDerivedSpeed);
        control.fLastDistance = control.fDistance;
    }

    UpdateVideoInfo();
    // The track log gets one entry per tick while recording.
    if (control.bRecording)
        doc->RecordTrackLog();
    // The alarm sound plays on every tick while alarm text is present and the sound is enabled.
    if (!control.strAlarmInfo.isEmpty() && sys.bShowAlarmSound)
        m_pAlarmSound->Play();
    if (sys.bDEBUG)
        AnimateDemonstration();
    // The state log is written on every thirtieth tick.
    if (m_nTimeCount % 30 == 0)
        doc->WriteStateLog();
}

void FerrovaneMainDlg::AnimateDemonstration()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    // step adds by and wraps to first once the sum passes last: a tilt of 89 plus 2 is 91, past
    // 90, so it becomes -90.
    const auto step = [](auto& value, auto by, auto last, auto first) {
        value = value + by > last ? first : value + by;
    };

    step(control.fTiltL2R, 2.0f, 90.0f, -90.0f);
    ui->CameraTilt_View->SetAngle(control.fTiltL2R);
    step(control.nPanHeight, 10, 250, 0);
    // The front-back tilt mirrors the left-right tilt in the demonstration.
    control.fTiltF2B = control.fTiltL2R;
    ui->PanTilt_View->SetValue(control.nPanHeight, static_cast<int>(control.fTiltF2B));

    if (doc->m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        constexpr int kDemoRange = 3000;
        // The demonstration position runs from 0 to 6200 in steps of 100, and the eye shot is
        // drawn 3000 behind it over a range of 3000.
        step(m_nDemoPosition, 100, 6200, 0);
        ui->MainVideoView->SetEyeShotPos(0, m_nDemoPosition - kDemoRange, kDemoRange);
        step(m_nDemoBattery, 10, 100, 0);
        ui->MainVideoView->SetBattery(m_nDemoBattery);
    }

    // The distance grows with the ticks, as if the winch paid out cable.
    doc->m_WinchCtrl.SetWinchCableCounter(m_nTimeCount * 10000.0f);
    doc->UpdateWinchState();
    UpdateVideoInfo();

    step(control.fCameraHTilt, 10.0f, 360.0f, 0.0f);
    step(control.fCameraVTilt, 10.0f, 90.0f, -90.0f);
    ui->widget->SetValue(static_cast<int>(control.fCameraHTilt), static_cast<int>(control.fCameraVTilt));
    // nLPhead grows by 10 on every seventh tick and is not wrapped here.
    if (m_nTimeCount % 7 == 0)
        control.nLPhead += 10;
}
void FerrovaneMainDlg::AuxVideoShowModeChanged()
{
    const ControlParam& control = CModelDoc::Instance()->m_ControlParam;
    qDebug() << "Main State:" << control.nMainVideoShowMode << "Aux State:" << control.nAuxVideoShowMode;
    // Both panels' show modes go through the same relayout.
    UpdateFullScreenLayout();
}
void FerrovaneMainDlg::checkChanged(bool bChecked)
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    const QObject* button = sender();
    // The auxiliary-video switch only relayouts; it stores nothing.
    if (button == ui->bShowAuxVideo) {
        UpdateFullScreenLayout();
    } else if (button == ui->bAutoWindUp) {
        control.bAutoWindUp = bChecked;
        doc->WinchIOCtrlChanged();
    } else if (button == ui->bLaserLight) {
        control.bLaserLight = bChecked;
        doc->RobotIOCtrlChanged();
    } else if (button == ui->bDemist) {
        // Turning demist either way restarts its counter.
        m_nDemistCount = 0;
        control.bDemist = bChecked;
        doc->RobotIOCtrlChanged();
    }
}
void FerrovaneMainDlg::RobotStateChanged()
{
    CModelDoc* doc = CModelDoc::Instance();
    // The document updates the control record from the new robot state before the gauges read it.
    doc->UpdateRobotState();
    const ControlParam& control = doc->m_ControlParam;
    ui->PanTilt_View->SetValue(control.nPanHeight, static_cast<int>(control.fTiltF2B));
    ui->CameraTilt_View->SetAngle(control.fTiltL2R);
    ui->widget->SetValue(static_cast<int>(control.fCameraHTilt), static_cast<int>(control.fCameraVTilt));
    if (doc->m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        // The eye shot is placed against the pipe's half diameter: a diameter of 600 gives a half
        // of 300, and a laser length of 450 places it at 150 over a range of 300.
        const float halfDiameter = doc->m_PipelineParam.nPipeSectionDiameter / 2.0f;
        ui->MainVideoView->SetEyeShotPos(0, control.nLaserLightLen - halfDiameter, halfDiameter);
        ui->MainVideoView->SetBattery(control.nBatteryLevel);
    }
    UpdateVideoInfo();
    const PipeRobotReply reply = doc->m_RobotCtrl.PipeRobotStatus();
    // The motor AD readings are emitted for the motor dialog, which is connected to them only
    // while it is open.
    emit MotorADChanged(reply.LiftAD(), reply.CameraVAD(), reply.CameraHAD());
    UpdateVersionLabel();
}
void FerrovaneMainDlg::WinchStateChanged()
{
    CModelDoc::Instance()->UpdateWinchState();
    UpdateVideoInfo();
}
void FerrovaneMainDlg::SonarStateChanged()
{
    CSonarModelDoc* sonar = CSonarModelDoc::Instance();
    // The parameters are set before the frame, and the frame lock is held until the function
    // returns, covering SetFrame's read of m_ShowFrame.
    ui->SonarVideoView->SetVideoParam(sonar->m_VideoParam, false);
    const auto lock = sonar->LockFrames();
    ui->SonarVideoView->SetFrame(&sonar->m_ShowFrame, true);
}
void FerrovaneMainDlg::RunningStateChanged()
{
    // The drive joysticks signal without arguments: the code is the sender's.
    const auto* joystick = qobject_cast<const CJoystickCtrl*>(sender());
    if (!joystick)
        return;
    CModelDoc* doc = CModelDoc::Instance();
    const int code = joystick->GetRunningState();
    // A repeated code is not sent again.
    if (code == doc->m_ControlParam.nRunningState)
        return;
    doc->m_ControlParam.nRunningState = code;
    qDebug() << "RunningStateChanged:" << code;
    doc->RobotIOCtrlChanged();
}
void FerrovaneMainDlg::CameraMoveStateChanged()
{
    const auto* joystick = qobject_cast<const CJoystickCtrl*>(sender());
    if (!joystick)
        return;
    CModelDoc* doc = CModelDoc::Instance();
    const int code = joystick->GetRunningState();
    // On the all-terrain robot every signal moves the pan-tilt, repeated or not, and then reads
    // its position.
    if (doc->m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        MoveMainCamera(code);
        UpdatePanTiltGauge();
        return;
    }
    if (code == doc->m_ControlParam.nCameraMoveState)
        return;
    doc->m_ControlParam.nCameraMoveState = quint8(code);
    qDebug() << "CameraMoveStateChanged:" << code;
    doc->RobotIOCtrlChanged();
}

void FerrovaneMainDlg::MoveMainCamera(int code)
{
    VideoCtrl_HIK& camera = CModelDoc::Instance()->m_VideoCtrl_HIK;
    // Codes 1 to 4 tilt up, tilt down, pan left and pan right; 0 and any other code stop the
    // pan-tilt.
    switch (code) {
    case 1:
        camera.TiltUp();
        break;
    case 2:
        camera.TiltDown();
        break;
    case 3:
        camera.PanLeft();
        break;
    case 4:
        camera.PanRight();
        break;
    default:
        camera.PanTiltStop();
        break;
    }
}

// The code is held for one RobotIOCtrlChanged call and set back to 0 at once, so the field reads 0
// for any later send; one-shot camera commands go out this way.
void FerrovaneMainDlg::SendCameraMoveOnce(quint8 code)
{
    CModelDoc* doc = CModelDoc::Instance();
    doc->m_ControlParam.nCameraMoveState = code;
    doc->RobotIOCtrlChanged();
    doc->m_ControlParam.nCameraMoveState = 0;
}
void FerrovaneMainDlg::CameraDoubleClick()
{
    CModelDoc* doc = CModelDoc::Instance();
    if (doc->m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        // The all-terrain camera is sent to position 1, 1 directly; the other edition sends the
        // restore code once.
        doc->m_VideoCtrl_HIK.RequestPosition(1, 1);
    } else {
        SendCameraMoveOnce(kCameraRestore);
    }
}
void FerrovaneMainDlg::PanUpDownStateChanged()
{
    const auto* slide = qobject_cast<const CSlideCtrl*>(sender());
    if (!slide)
        return;
    CModelDoc* doc = CModelDoc::Instance();
    const int code = slide->GetSlideState();
    // An unchanged slide state is not sent again.
    if (code == doc->m_ControlParam.nPanUpDownState)
        return;
    doc->m_ControlParam.nPanUpDownState = quint8(code);
    qDebug() << "PanUpDownStateChanged:" << code;
    doc->RobotIOCtrlChanged();
}
void FerrovaneMainDlg::PanDoubleClick()
{
    SendPanUpDownOnce(kPanUpDownRestore);
}

// The same one-shot pattern as SendCameraMoveOnce, for the lift.
void FerrovaneMainDlg::SendPanUpDownOnce(quint8 code)
{
    CModelDoc* doc = CModelDoc::Instance();
    doc->m_ControlParam.nPanUpDownState = code;
    doc->RobotIOCtrlChanged();
    doc->m_ControlParam.nPanUpDownState = 0;
}
void FerrovaneMainDlg::VideoAdjustStateChanged()
{
    VideoCtrl_HIK& camera = CModelDoc::Instance()->m_VideoCtrl_HIK;
    // Each signal sends the lens command for the joystick's current direction; a centred joystick
    // stops the lens.
    switch (ui->VideoAdjustView->GetRunningState()) {
    case 1:
        camera.ZoomIn();
        break;
    case 2:
        camera.ZoomOut();
        break;
    case 3:
        camera.FocusFar();
        break;
    case 4:
        camera.FocusNear();
        break;
    default:
        camera.LensStop();
        break;
    }
}
void FerrovaneMainDlg::RobotConnectStateChanged()
{
    CModelDoc* doc = CModelDoc::Instance();
    const bool connected = doc->m_RobotCtrl.IsConnected();
    ui->MainVideoView->SetRobotConnectState(connected);
    // Nothing is done when the robot is connected or when it was not driving.
    if (connected || doc->m_ControlParam.nRunningState == 0)
        return;
    doc->m_ControlParam.nRunningState = 0;
    // All three drive joysticks are set back to 0, so none still shows a direction after the stop.
    for (CJoystickCtrl* drive :
         {ui->JoystickView, ui->MainVideoView->GetJoystickView(), ui->AuxVideoView->GetJoystickView()})
        drive->SetRunningState(0);
    doc->RobotIOCtrlChanged();
    myHelper::ShowTip(tr("与车体断开连接,停止行驶"), kTipMs);
}
void FerrovaneMainDlg::WinchConnectStateChanged()
{
    qDebug() << "<ROBOT>:"
             << "WinchConnectStateChanged";
    CModelDoc* doc = CModelDoc::Instance();
    const bool connected = doc->m_WinchCtrl.IsConnected();
    ui->MainVideoView->SetWinchConnectState(connected);
    // A lost winch connection clears bQiYaAlarm; a new connection leaves it alone.
    if (!connected)
        doc->m_ControlParam.bQiYaAlarm = false;
}
void FerrovaneMainDlg::GamePadConnectedChanged(bool)
{
    // A gamepad connecting or leaving resends the robot's IO frame.
    CModelDoc::Instance()->RobotIOCtrlChanged();
}
void FerrovaneMainDlg::GamePadStateChanged()
{
    CModelDoc* doc = CModelDoc::Instance();
    if (!doc->m_GamePad.IsConnected())
        return;
    // One copy for the whole handling: the poller may store the next sample
    // meanwhile.
    const JOYINFOEX pad = doc->m_GamePad.GetJoyInfo();
    // Button n is bit n-1 of dwButtons, so button 5 is bit 4, mask 16.
    const auto held = [&pad](int button) { return (pad.dwButtons & (1u << (button - 1))) != 0; };
    ControlParam& control = doc->m_ControlParam;

    VideoCtrl_HIK& camera = doc->m_VideoCtrl_HIK;
    // Lens buttons are checked from 1 to 4 and only the first held one acts; with none held, the
    // lens is stopped on every sample.
    if (held(1))
        camera.ZoomOut();
    else if (held(2))
        camera.FocusNear();
    else if (held(3))
        camera.FocusFar();
    else if (held(4))
        camera.ZoomIn();
    else
        camera.LensStop();

    // Buttons 9, 10, 7 and 8 act on every sample in which they are held, so holding one repeats
    // its action.
    if (held(9))
        on_CatchPicBtn_clicked();
    if (held(10))
        SendCameraMoveOnce(kCameraRestore);
    if (held(7))
        SendPanUpDownOnce(kPanUpDownRestore);
    if (held(8))
        ui->MainVideoView->on_FullScreenBtn_clicked();

    // Button 5 lowers the main light by 10 and button 6 raises it; button 5 wins when both are
    // held.
    const int lightStep = held(5) ? -kGamePadStep : held(6) ? kGamePadStep : 0;
    // The level is clamped to the slider, then passed through LightLevel. Stepping down from 25
    // gives 15, then 5, which becomes 11; from 11 a step down gives 1, which becomes 11 again.
    const int mainLed = LightLevel(std::clamp(control.nMainLed + lightStep, 0, ui->nMainLed->maximum()));
    if (mainLed != control.nMainLed) {
        qDebug() << "MainLed_valueChanged:" << mainLed;
        control.nMainLed = mainLed;
        // setValue triggers on_nMainLed_valueChanged, which finds the level already stored and
        // sends nothing more.
        ui->nMainLed->setValue(mainLed);
        doc->RobotIOCtrlChanged();
    }

    if (pad.dwPOV == kHatLeft) {
        on_RestoreCustomBtn_clicked();
    } else if (pad.dwPOV == kHatRight) {
        // The toggle fires on each sample that shows hat right, so a held hat flips the light each
        // time.
        control.nAuxLed = control.nAuxLed <= kAuxLightToggleBelow ? kAuxLightToggleLevel : 0;
        doc->RobotIOCtrlChanged();
    }

    // Low axis readings raise the speed and high ones lower it, by 10 per sample, clamped to the
    // slider's range.
    const int speedStep = pad.dwZpos <= kSpeedAxisUp ? kGamePadStep : pad.dwZpos >= kSpeedAxisDown ? -kGamePadStep : 0;
    const int speed = std::clamp(control.nSpeedLevel + speedStep, 0, ui->nSpeedLevel->maximum());
    if (speed != control.nSpeedLevel) {
        qDebug() << "nSpeedLevel_valueChanged:" << speed;
        control.nSpeedLevel = speed;
        ui->nSpeedValue->setText(QStringLiteral("V:%1").arg(speed));
        ui->nSpeedLevel->setValue(speed);
        doc->RobotIOCtrlChanged();
    }

    // The document gets the same copied sample last.
    doc->GamePadIOCtrlChanged(pad);
}
void FerrovaneMainDlg::on_CloseBtn_clicked()
{
    close();
}

void FerrovaneMainDlg::closeEvent(QCloseEvent* event)
{
    // Once exit has been confirmed, m_bExiting lets the close through without asking again.
    if (!m_bExiting && !ConfirmExit()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool FerrovaneMainDlg::ConfirmExit()
{
    // The operator ends a recording with the record button, which stores its
    // defects; no way of closing the window skips that.
    if (m_pRecording->RefusesClose())
        return false;
    auto* box = new frmMessageBox();
    box->SetMessage(tr("确定要退出程序吗?"), frmMessageBox::kQuestion);
    if (box->exec() != QDialog::Accepted)
        return false;
    // Set before the shutdown steps, so a close reached during them passes straight through
    // closeEvent.
    m_bExiting = true;
    // A stopped recording may still be writing its last frames.
    m_pRecording->WaitForLastFrames();

    CModelDoc* doc = CModelDoc::Instance();

    // The exit is logged with the version before any device is stopped.
    WriteLog(QStringLiteral("ExitAPP,") + doc->GetVersion());
    WriteLog(QString());
    // Camera handles are released, the document stops, and the sonar link is stopped and waited
    // for, in that order, before true lets the close go on.
    doc->m_VideoCtrl_HIK.ResetPlayHandle();
    doc->m_VideoCtrl.Logout();
    doc->StopAPP();
    CSonarCtrl& sonarLink = CSonarModelDoc::Instance()->m_SonarCtrl;
    sonarLink.Stop();
    sonarLink.wait();
    return true;
}

void FerrovaneMainDlg::on_HelpBtn_clicked()
{
}
int FerrovaneMainDlg::LightLevel(int value)
{
    // The lights do not glow below 11: any level that is not off is at least
    // that.
    return value >= 1 && value <= 9 ? kLowestLightLevel : value;
}

void FerrovaneMainDlg::SetLightLevel(int& level, int value)
{
    // Compared as the slider gives it, so 5 over a stored 11 sends 11 again.
    if (value == level)
        return;
    // The stored level is passed through LightLevel, then sent.
    level = LightLevel(value);
    CModelDoc::Instance()->RobotIOCtrlChanged();
}

void FerrovaneMainDlg::on_nMainLed_valueChanged(int value)
{
    qDebug() << "MainLed_valueChanged:" << value;
    SetLightLevel(CModelDoc::Instance()->m_ControlParam.nMainLed, value);
}
void FerrovaneMainDlg::on_nAuxLed_valueChanged(int value)
{
    qDebug() << "AuxLed_valueChanged:" << value;
    SetLightLevel(CModelDoc::Instance()->m_ControlParam.nAuxLed, value);
}
void FerrovaneMainDlg::on_nSpeedLevel_valueChanged(int value)
{
    qDebug() << "nSpeedLevel_valueChanged:" << value;
    CModelDoc* doc = CModelDoc::Instance();
    // Only a changed speed updates the label and is sent.
    if (value == doc->m_ControlParam.nSpeedLevel)
        return;
    doc->m_ControlParam.nSpeedLevel = value;
    ui->nSpeedValue->setText(QStringLiteral("V:%1").arg(value));
    doc->RobotIOCtrlChanged();
}
void FerrovaneMainDlg::on_RestoreBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    // Camera and lift restore codes go out together in one frame, then both are set back to 0.
    control.nCameraMoveState = kCameraRestore;
    control.nPanUpDownState = kPanUpDownRestore;
    doc->RobotIOCtrlChanged();
    control.nCameraMoveState = 0;
    control.nPanUpDownState = 0;
    if (doc->m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        // The all-terrain camera is also sent to position 1, 1.
        doc->m_VideoCtrl_HIK.RequestPosition(1, 1);
    }
}
void FerrovaneMainDlg::on_nWindUpSpeed_valueChanged(int value)
{
    qDebug() << "nSpeedLevel_valueChanged:" << value;
    CModelDoc* doc = CModelDoc::Instance();
    // Wind-up speed changes go to the winch, not to the robot.
    if (value == doc->m_ControlParam.nWindUpSpeed)
        return;
    doc->m_ControlParam.nWindUpSpeed = value;
    doc->WinchIOCtrlChanged();
}
void FerrovaneMainDlg::on_DebugBtn_clicked()
{
    // The motor dialog opens only after the debug login is accepted.
    DebugLoginDlg login(this);
    if (login.exec() != QDialog::Accepted)
        return;

    MotorConfigDlg motors;
    // The motor dialog's camera joystick and lift slide feed the same slots as the main window's,
    // so they drive the robot the same way; their connections end when the dialog is destroyed on
    // return.
    CJoystickCtrl* camera = motors.GetCameraMoveCtrlView();
    connect(camera, &CJoystickCtrl::RunningStateChanged, this, &FerrovaneMainDlg::CameraMoveStateChanged);
    connect(camera, &CJoystickCtrl::DoubleClick, this, &FerrovaneMainDlg::CameraDoubleClick);
    SetCameraArrowGlyphs(camera);
    camera->SetClutchEnabled(false);
    CSlideCtrl* lift = motors.GetPanUpDownCtrl();
    connect(lift, &CSlideCtrl::SlideStateChanged, this, &FerrovaneMainDlg::PanUpDownStateChanged);
    connect(lift, &CSlideCtrl::DoubleClick, this, &FerrovaneMainDlg::PanDoubleClick);
    // Live AD readings from RobotStateChanged reach the dialog while it is open.
    connect(this, &FerrovaneMainDlg::MotorADChanged, &motors, &MotorConfigDlg::MotorADChanged);
    motors.exec();
}
void FerrovaneMainDlg::on_TestBtn_clicked()
{
    // The dialog writes the control record only on OK; a cancelled test
    // leaves the frame and the settings file as they were.
    CModelDoc* doc = CModelDoc::Instance();
    TestConfigDlg dialog(&doc->m_ControlParam);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The edited control record is sent to the robot before it is saved.
    doc->RobotIOCtrlChanged();
    doc->SaveINIFile();
}
void FerrovaneMainDlg::on_RestoreCustomBtn_clicked()
{
    CModelDoc* doc = CModelDoc::Instance();
    const SysConfigParam& sys = doc->m_SysConfigParam;
    if (sys.nRobotType == kAllTerrainRobot) {
        // The all-terrain camera goes to the reset angles from the settings; the other edition
        // sends the directed restore code once.
        doc->m_VideoCtrl_HIK.RequestPosition(sys.nResetAngleH, sys.nResetAngleV);
    } else {
        SendCameraMoveOnce(kCameraDirectedRestore);
    }
}
void FerrovaneMainDlg::on_SonarBtn_clicked()
{
    // The same window every time, so that its scan and settings stay.
    m_SonarDlg.UpdateDetectionParam();
    m_SonarDlg.exec();
}
void FerrovaneMainDlg::on_nPanLed_valueChanged(int value)
{
    // The pan and back lights follow the same level rules as the main light.
    SetLightLevel(CModelDoc::Instance()->m_ControlParam.nPanLed, value);
}
void FerrovaneMainDlg::on_nBackLed_valueChanged(int value)
{
    SetLightLevel(CModelDoc::Instance()->m_ControlParam.nBackLed, value);
}
