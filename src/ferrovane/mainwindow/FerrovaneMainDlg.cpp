#include "FerrovaneMainDlg.h"

#include "mainwindow/IconHelper.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"
#include "ui_FerrovaneMainDlg.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kButtonGlyphSize = 20;
constexpr int kLedMaximum = 140;
constexpr int kAllTerrainRobot = 1;
constexpr float kCompassStartHeading = 90;

void SetCameraArrowGlyphs(CJoystickCtrl* joystick)
{
    joystick->SetDrawGlyphs(true);
    joystick->SetArrowGlyphs(QChar(0xE609), QChar(0xE603), QChar(0xE605), QChar(0xE607));
}

void SetDriveArrowGlyphs(CJoystickCtrl* joystick)
{
    joystick->SetDrawGlyphs(true);
    joystick->SetArrowGlyphs(QChar(0xE60A), QChar(0xE60B), QChar(0xE60C), QChar(0xE60D));
}

void SetCameraTips(CJoystickCtrl* joystick)
{
    joystick->SetTipText(FerrovaneMainDlg::tr("镜头上仰"), FerrovaneMainDlg::tr("镜头下放"),
                         FerrovaneMainDlg::tr("镜头左旋转"), FerrovaneMainDlg::tr("镜头右旋转"));
}
} // namespace

FerrovaneMainDlg::FerrovaneMainDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FerrovaneMainDlg)
{
    ui->setupUi(this);
    ui->label_Logo->hide();
    ui->PlayVideoBtn->hide();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    CModelDoc* doc = CModelDoc::Instance();
    // Demonstration mode keeps the form's size so that the window can be
    // dragged by its title bar.
    if (!doc->m_SysConfigParam.bDEBUG) {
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
    ui->VideoAdjustView->SetArrowGlyphs(QChar(0xE66D), QChar(0xE66E), QChar(0xEDB1), QChar(0xE62D));
    ui->VideoAdjustView->SetDrawGlyphs(true);
    ui->VideoAdjustView->SetClutchEnabled(false);
    ui->VideoAdjustView->SetBackgroundColor(QColor(170, 170, 170, 125));

    UpdateVideoInfo();
    UpdateVersionLabel();

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &FerrovaneMainDlg::UpdateTime);
    m_pTimer->start(1000);

    connect(ui->AuxVideoView, &CVideoView::ShowModeChanged, this, &FerrovaneMainDlg::AuxVideoShowModeChanged);
    connect(ui->MainVideoView, &CVideoView::ShowModeChanged, this, &FerrovaneMainDlg::AuxVideoShowModeChanged);
    for (QSwitchButton* button : {ui->bShowAuxVideo, ui->bAutoWindUp, ui->bLaserLight, ui->bDemist})
        connect(button, &QSwitchButton::checkedChanged, this, &FerrovaneMainDlg::checkChanged);

    // Only the main panel carries the text block, alarm text and link flags.
    ui->AuxVideoView->SetMainView(false);

    const ControlParam& control = doc->m_ControlParam;
    ui->bAutoWindUp->setChecked(control.bAutoWindUp);
    ui->bLaserLight->setChecked(control.bLaserLight);
    ui->bDemist->setChecked(control.bDemist);

    ConnectCameras();
    ConnectSignals();
    SetJoystickLooks();

    ui->nMainLed->setRange(0, kLedMaximum);
    ui->nAuxLed->setRange(0, kLedMaximum);
    ui->nSpeedLevel->setRange(0, control.nSpeedMax);

    for (QPushButton* button :
         {ui->CameraUpBtn, ui->CameraDownBtn, ui->CameraRestoreBtn, ui->CameraLeftBtn, ui->CameraRightBtn})
        button->hide();
    ui->CameraMoveCtrlView->SetClutchEnabled(false);

    const bool clutch = doc->m_SysConfigParam.bEnabledClutch;
    for (CJoystickCtrl* drive :
         {ui->JoystickView, ui->MainVideoView->GetJoystickView(), ui->AuxVideoView->GetJoystickView()})
        drive->SetClutchEnabled(clutch);

    ui->CameraTilt_View->m_fAlarmAngle = doc->m_SysConfigParam.fAlarmDipAngle;
    ui->MainVideoView->SetAlarmSoundState(doc->m_SysConfigParam.bShowAlarmSound);

    ui->bShowAuxVideo->hide();
    ui->bShowAuxVideo_label->hide();
    ui->DebugBtn->hide();
    ui->DebugBtn->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));

    SetEdition(doc->m_SysConfigParam.nRobotType);

    doc->m_ControlParam.fCameraHTilt = kCompassStartHeading;
    ui->widget->SetValue(static_cast<int>(kCompassStartHeading), static_cast<int>(control.fCameraVTilt));

    SetUpSonarView();
    connect(&CSonarModelDoc::Instance()->m_SonarCtrl, &CSonarCtrl::StateChanged, this,
            &FerrovaneMainDlg::SonarStateChanged);

    const SysConfigParam& sys = doc->m_SysConfigParam;
    SubtitleStyle style;
    style.subtitleFont = sys.subtitleFont;
    style.subtitleForeClr = sys.subtitleForeClr;
    style.subtitleBorderClr = sys.subtitleBorderClr;
    style.subtitleBackClr = sys.subtitleBackClr;
    ui->MainVideoView->SetSubtitleStyle(style);
    ui->AuxVideoView->SetSubtitleStyle(style);
}

FerrovaneMainDlg::~FerrovaneMainDlg()
{
    delete ui;
}

void FerrovaneMainDlg::SetButtonGlyphs()
{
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
    connect(&doc->m_RobotCtrl, &CRobotCtrl::StateChanged, this, &FerrovaneMainDlg::RobotStateChanged);
    connect(&doc->m_WinchCtrl, &CRobotCtrl::StateChanged, this, &FerrovaneMainDlg::WinchStateChanged);
    connect(&doc->m_GamePad, &CGamePad::ConnectStateChanged, this, &FerrovaneMainDlg::GamePadConnectedChanged);
    connect(&doc->m_GamePad, &CGamePad::StateChanged, this, &FerrovaneMainDlg::GamePadStateChanged);
    connect(ui->JoystickView, &CJoystickCtrl::RunningStateChanged, this, &FerrovaneMainDlg::RunningStateChanged);
    connect(ui->CameraMoveCtrlView, &CJoystickCtrl::RunningStateChanged, this,
            &FerrovaneMainDlg::CameraMoveStateChanged);
    connect(ui->VideoAdjustView, &CJoystickCtrl::RunningStateChanged, this, &FerrovaneMainDlg::VideoAdjustStateChanged);
    connect(ui->CameraMoveCtrlView, &CJoystickCtrl::DoubleClick, this, &FerrovaneMainDlg::CameraDoubleClick);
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
    const bool demist = !allTerrain && CModelDoc::Instance()->m_ControlParam.bShowDemist;
    ui->bDemist->setVisible(demist);
    ui->label_bDemist->setVisible(demist);
    ui->bAutoWindUp->setMinimumHeight(allTerrain ? 40 : 30);
    ui->horizontalLayout_columns->setStretch(5, allTerrain ? 0 : 1);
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
    doc->m_VideoCtrl_HIK.SetParam(ui->MainVideoView->winId(), QStringLiteral("192.168.0.123"), true);
    doc->m_VideoCtrl.SetParam(ui->AuxVideoView->winId(), QStringLiteral("192.168.0.154"));
}

// The slot bodies come with the behaviour they carry.
void FerrovaneMainDlg::on_PlayVideoBtn_clicked()
{
}
void FerrovaneMainDlg::on_GenerateReportBtn_clicked()
{
}
void FerrovaneMainDlg::on_TraceMapBtn_clicked()
{
}
void FerrovaneMainDlg::on_VideoTextConfigBtn_clicked()
{
}
void FerrovaneMainDlg::on_DefectsShowBtn_clicked()
{
}
void FerrovaneMainDlg::on_DefectsFoundBtn_clicked()
{
}
void FerrovaneMainDlg::on_CatchPicBtn_clicked()
{
}
void FerrovaneMainDlg::on_FocusInBtn_clicked()
{
}
void FerrovaneMainDlg::on_FocusOutBtn_clicked()
{
}
void FerrovaneMainDlg::on_NearBtn_clicked()
{
}
void FerrovaneMainDlg::on_FarBtn_clicked()
{
}
void FerrovaneMainDlg::on_RecordVideoBtn_clicked()
{
}
void FerrovaneMainDlg::on_SysParamConfigBtn_clicked()
{
}
void FerrovaneMainDlg::on_ProjectParamConfigBtn_clicked()
{
}
void FerrovaneMainDlg::UpdateTime()
{
    ++m_nTimeCount;
}
void FerrovaneMainDlg::AuxVideoShowModeChanged()
{
}
void FerrovaneMainDlg::checkChanged(bool)
{
}
void FerrovaneMainDlg::RobotStateChanged()
{
}
void FerrovaneMainDlg::WinchStateChanged()
{
}
void FerrovaneMainDlg::SonarStateChanged()
{
}
void FerrovaneMainDlg::RunningStateChanged()
{
    // The drive joysticks signal without arguments: the code is the sender's.
    const auto* joystick = qobject_cast<const CJoystickCtrl*>(sender());
    if (!joystick)
        return;
    CModelDoc* doc = CModelDoc::Instance();
    const int code = joystick->GetRunningState();
    if (code == doc->m_ControlParam.nRunningState)
        return;
    doc->m_ControlParam.nRunningState = code;
    qDebug() << "RunningStateChanged:" << code;
    doc->RobotIOCtrlChanged();
}
void FerrovaneMainDlg::CameraMoveStateChanged()
{
}
void FerrovaneMainDlg::CameraDoubleClick()
{
}
void FerrovaneMainDlg::PanUpDownStateChanged()
{
}
void FerrovaneMainDlg::PanDoubleClick()
{
}
void FerrovaneMainDlg::VideoAdjustStateChanged()
{
}
void FerrovaneMainDlg::RobotConnectStateChanged()
{
}
void FerrovaneMainDlg::WinchConnectStateChanged()
{
}
void FerrovaneMainDlg::GamePadConnectedChanged(bool)
{
}
void FerrovaneMainDlg::GamePadStateChanged()
{
}
void FerrovaneMainDlg::on_CloseBtn_clicked()
{
    close();
}
void FerrovaneMainDlg::on_HelpBtn_clicked()
{
}
void FerrovaneMainDlg::on_nMainLed_valueChanged(int)
{
}
void FerrovaneMainDlg::on_nAuxLed_valueChanged(int)
{
}
void FerrovaneMainDlg::on_nSpeedLevel_valueChanged(int)
{
}
void FerrovaneMainDlg::on_RestoreBtn_clicked()
{
}
void FerrovaneMainDlg::on_nWindUpSpeed_valueChanged(int)
{
}
void FerrovaneMainDlg::on_DebugBtn_clicked()
{
}
void FerrovaneMainDlg::on_TestBtn_clicked()
{
}
void FerrovaneMainDlg::on_RestoreCustomBtn_clicked()
{
}
void FerrovaneMainDlg::on_SonarBtn_clicked()
{
}
void FerrovaneMainDlg::on_nPanLed_valueChanged(int)
{
}
void FerrovaneMainDlg::on_nBackLed_valueChanged(int)
{
}
