/*
 * Runs the sonar module window around the shared sonar document, binding the colour map, video
 * player, wall analysis and detection-parameter editor to its records and reacting to the sonar
 * control's state changes. One button toggles acquisition; while it runs, the scan tab is enabled,
 * the idle-only buttons are disabled and a keep-awake hold is kept, with m_bHoldsKeepAwake
 * ensuring each hold is released once. Scan controls write into the document and call
 * UpdateScanParam, and the settings file is saved on close and after accepted system settings.
 */
#include "SonarModulMainDlg.h"

#include "settings/AppSetting.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/dialogs/SonarSysParamConfigDlg.h"
#include "system/KeepAwake.h"
#include "sonar/dialogs/SonarTip.h"
#include "ui_SonarModulMainDlg.h"
#include "widgets/FitWidgetToScreen.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {
// These are the play and scan states as stored in the document's video parameters; only these
// values are compared here.
enum PlayState { kPlaying = 1, kPaused = 2, kAcquiring = 3 };
enum ScanState { kScanOff = 0, kRecording = 2 };

const QString kKeepAwakeRequester = QStringLiteral("sonar module");
// A tested length at or below this counts as none, so starting acquisition then leaves the editor
// alone.
constexpr float kTestLenLeftOver = 0.000001f; // m
// Pulse widths are set in steps of 4 us.
constexpr int kPulseWidthStep = 4;
constexpr int kImageConfigTab = 1;
constexpr int kWallPlanTab = 2;

CSonarModelDoc& Doc()
{
    return *CSonarModelDoc::Instance();
}
} // namespace

SonarModulMainDlg::SonarModulMainDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SonarModulMainDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    InitScanControls();
    UpdateScanControls();

    CSonarModelDoc& doc = Doc();
    connect(ui->ColorMapCtrl, &ColorMapDlg::ColorChanged, ui->SonarVideoWidget, &SonarVideoPlayerDlg::ColorMapChanged);
    ui->ColorMapCtrl->SetParam(&doc.m_ColorMapParam);
    connect(&doc.m_SonarCtrl, &CSonarCtrl::StateChanged, this, &SonarModulMainDlg::SonarStateChanged);
    ui->WallContourAnlyse->SetVideoParam(&doc.m_VideoParam, ui->SonarVideoWidget);
    connect(ui->SonarVideoWidget, &SonarVideoPlayerDlg::sOpenNewFile, this, &SonarModulMainDlg::OpenNewFile);
    connect(ui->SonarVideoWidget, &SonarVideoPlayerDlg::sCurFrameChanged, this, &SonarModulMainDlg::CurFrameChanged);
    // The editor gets copies of the document's records, which SetSysConfigParam then shows with
    // the settings' option lists.
    ui->DetectionParamConfig->m_ProjectParam = doc.m_ProjectParam;
    ui->DetectionParamConfig->m_PipelineParam = doc.m_PipelineParam;
    ui->DetectionParamConfig->SetSysConfigParam(doc.m_SysConfigParam);

    ui->tabScanParamConfigWidget->setEnabled(false);
    ui->tabWidget->setCurrentIndex(kImageConfigTab);
    for (QWidget* button : {ui->SampleDataBtn, ui->GenerateReportBtn, ui->GenerateVideoBtn, ui->Show3DBtn,
                            ui->ImageConfigBtn, ui->HelpBtn, ui->AboutBtn, ui->OpenFileBtn})
        button->hide();
    // The plan stays alive without its page and is still kept up to date.
    ui->tabWidget->removeTab(kWallPlanTab);
    setWindowTitle(tr("声纳检测配置") + QLatin1Char('-') + doc.GetVersion());
    // The window opens by pressing the acquisition toggle once, which starts acquisition unless
    // the document already reports acquiring.
    on_SampleDataBtn_clicked();
    FitWidgetToScreen(this, size().expandedTo(minimumSizeHint()));
}

SonarModulMainDlg::~SonarModulMainDlg()
{
    // Drops a hold still taken when the window goes away without acquisition being stopped.
    if (m_bHoldsKeepAwake)
        KeepAwake::Instance().Release(kKeepAwakeRequester);
}

bool SonarModulMainDlg::IsAcquiring() const
{
    return Doc().m_VideoParam.nPlayState == kAcquiring;
}

bool SonarModulMainDlg::IsRecording() const
{
    // Recording needs both play state 3 (acquiring) and scan state 2; the scan state alone does
    // not count.
    return IsAcquiring() && Doc().m_VideoParam.nScanState == kRecording;
}

void SonarModulMainDlg::UpdateDetectionParam()
{
    ui->DetectionParamConfig->m_ProjectParam = Doc().m_ProjectParam;
    ui->DetectionParamConfig->m_PipelineParam = Doc().m_PipelineParam;
    ui->DetectionParamConfig->SetPipelineParamTableView();
}

void SonarModulMainDlg::closeEvent(QCloseEvent* event)
{
    Doc().SaveINIFile();
    QDialog::closeEvent(event);
}

// Refreshes

void SonarModulMainDlg::SonarStateChanged()
{
    ui->SonarVideoWidget->UpdateSonarView(true);
    ui->WallPlanGraph->UpdateRange();
    // The views refresh on every state change, but the tested length follows only a recording.
    if (!IsRecording())
        return;
    CSonarModelDoc& doc = Doc();
    float covered;
    {
        const auto lock = doc.LockFrames();
        covered = doc.m_SonarVideo.GetTestLen();
    }
    // Both the document's record and the editor's row take the new length.
    doc.m_PipelineParam.fTestLen = covered;
    ui->DetectionParamConfig->SetTestLen(covered);
}

void SonarModulMainDlg::CurFrameChanged()
{
    ui->WallContourAnlyse->UpdateDefectInfo();
    ui->WallPlanGraph->UpdateRange();
}

void SonarModulMainDlg::OpenNewFile()
{
    ui->tabWidget->setCurrentIndex(0);
    UpdateDetectionParam();
    ui->WallPlanGraph->UpdateRange();
}

// Acquisition

void SonarModulMainDlg::on_SampleDataBtn_clicked()
{
    CSonarModelDoc& doc = Doc();
    if (IsAcquiring()) {
        // Acquisition stops only with scanning and recording off; otherwise a tip is shown and
        // nothing changes.
        if (doc.m_VideoParam.nScanState != kScanOff) {
            ShowSonarTip(tr("请先停止扫描或录制,再停止采集"));
            return;
        }
        ui->SonarVideoWidget->StopSampleData();
        ui->SampleDataBtn->setText(tr("开始采集"));
        doc.m_ControlParam.fZeroDistance = 0;
        if (m_bHoldsKeepAwake)
            KeepAwake::Instance().Release(kKeepAwakeRequester);
        m_bHoldsKeepAwake = false;
        ui->tabScanParamConfigWidget->setEnabled(false);
        UpdateButtonsEnabled();
        return;
    }

    const int playState = doc.m_VideoParam.nPlayState;
    // Starting while a file is playing or paused clears both wells' defect lists in the document.
    if (playState == kPlaying || playState == kPaused) {
        doc.m_PipelineParam.StartWell.strListDefect.clear();
        doc.m_PipelineParam.EndWell.strListDefect.clear();
    }
    // A length left from an earlier run is zeroed and pushed to the editor, which drops its
    // unsaved edits.
    if (doc.m_PipelineParam.fTestLen > kTestLenLeftOver) {
        doc.m_PipelineParam.fTestLen = 0;
        ui->DetectionParamConfig->m_PipelineParam = doc.m_PipelineParam;
        ui->DetectionParamConfig->SetPipelineParamTableView();
    }
    doc.UpdateScanParam();
    ui->SonarVideoWidget->StartSampleData(false);
    // The flag keeps a single hold per window, so a second start does not acquire again.
    if (!m_bHoldsKeepAwake)
        KeepAwake::Instance().Acquire(kKeepAwakeRequester);
    m_bHoldsKeepAwake = true;
    ui->SampleDataBtn->setText(tr("停止采集"));
    ui->tabScanParamConfigWidget->setEnabled(true);
    UpdateButtonsEnabled();
}

void SonarModulMainDlg::UpdateButtonsEnabled()
{
    const bool idle = !IsAcquiring();
    for (QWidget* button : {ui->OpenFileBtn, ui->GenerateReportBtn, ui->GenerateVideoBtn, ui->Show3DBtn})
        button->setEnabled(idle);
}

// Scan controls

void SonarModulMainDlg::InitScanControls()
{
    // m_bReady stays false while the ranges are set, since setRange can clamp a value and fire
    // valueChanged, whose slot would write it into the document.
    m_bReady = false;
    // Slider positions are indices: radius 0..11 picks from vecScanRadius, pulse 1..5 times 4 us
    // gives 4..20 us, and gain 140..255 is used as it is.
    ui->ScanRadiusSlider->setRange(0, 11);
    ui->PulseWidthSlider->setRange(1, 5);
    ui->SignalGainSlider->setRange(140, 255);
    ui->ScanRadiusSlider->setPageStep(1);
    ui->PulseWidthSlider->setPageStep(1);
    ui->SignalGainSlider->setPageStep(5);
    ui->bShowProbeStateInfo->setChecked(Doc().m_VideoParam.bShowProbeStateInfo);
    m_bReady = true;
}

void SonarModulMainDlg::UpdateScanControls()
{
    const SonarControlParam& control = Doc().m_ControlParam;
    ui->ScanRadiusSlider->setValue(control.nScanRadiusIndex);
    // The pulse width is shown as a step count: 12 us gives position 3, and widths that are not a
    // multiple of 4 round down.
    ui->PulseWidthSlider->setValue(control.nPulseWidth / kPulseWidthStep);
    ui->SignalGainSlider->setValue(control.nSignalGain);
    // The label shows nScanRadius halved, e.g. 2000 is shown as "1000mm".
    ui->ScanRadiusLabel->setText(QString::number(control.nScanRadius / 2) + QStringLiteral("mm"));
    ui->PulseWidthLabel->setText(QString::number(control.nPulseWidth) + QStringLiteral("us"));
    ui->SignalGainLabel->setText(QString::number(control.nSignalGain));
    ui->fStartDistance->setValue(double(Doc().m_SysConfigParam.fSetStartDistance));
    ui->nSonicVelocity->setValue(control.nSonicVelocity);
}

void SonarModulMainDlg::on_ScanRadiusSlider_valueChanged(int value)
{
    if (!m_bReady)
        return;
    SonarControlParam& control = Doc().m_ControlParam;
    // Without a radius table the slider changes nothing; otherwise its value is clamped to the
    // table, e.g. 11 with 8 entries picks index 7.
    if (control.vecScanRadius.isEmpty())
        return;
    const int index = qBound(0, value, control.vecScanRadius.size() - 1);
    control.nScanRadiusIndex = index;
    control.nScanRadius = control.vecScanRadius[index];
    Doc().UpdateScanParam();
    UpdateScanControls();
    ui->SonarVideoWidget->UpdateSonarView(true);
}

void SonarModulMainDlg::on_PulseWidthSlider_valueChanged(int value)
{
    if (!m_bReady)
        return;
    Doc().m_ControlParam.nPulseWidth = kPulseWidthStep * value;
    Doc().UpdateScanParam();
    UpdateScanControls();
}

void SonarModulMainDlg::on_SignalGainSlider_valueChanged(int value)
{
    if (!m_bReady)
        return;
    Doc().m_ControlParam.nSignalGain = value;
    Doc().UpdateScanParam();
    UpdateScanControls();
}

void SonarModulMainDlg::on_bShowProbeStateInfo_clicked()
{
    if (!m_bReady)
        return;
    Doc().m_VideoParam.bShowProbeStateInfo = ui->bShowProbeStateInfo->isChecked();
    ui->SonarVideoWidget->UpdateSonarView(true);
}

// This slot has no m_bReady guard, so when UpdateScanControls sets this spin box, the value is
// also sent back to the document and UpdateScanParam runs.
void SonarModulMainDlg::on_nSonicVelocity_valueChanged(int arg1)
{
    Doc().m_ControlParam.nSonicVelocity = arg1;
    Doc().UpdateScanParam();
}

bool SonarModulMainDlg::RefuseWhileRecording()
{
    if (!IsRecording())
        return false;
    ShowSonarTip(tr("正在录像,不能修改"));
    return true;
}

void SonarModulMainDlg::on_SetStartDistanceBtn_clicked()
{
    // While recording, the change is refused and the spin box shows the document's value again.
    if (RefuseWhileRecording()) {
        UpdateScanControls();
        return;
    }
    Doc().m_SysConfigParam.fSetStartDistance = float(ui->fStartDistance->value());
}

void SonarModulMainDlg::on_ClearStartDistanceBtn_clicked()
{
    if (!RefuseWhileRecording())
        Doc().m_SysConfigParam.fSetStartDistance = 0;
    UpdateScanControls();
}

// Bottom bar

void SonarModulMainDlg::on_ImageConfigBtn_clicked()
{
    ui->tabWidget->setCurrentIndex(kImageConfigTab);
}

void SonarModulMainDlg::on_SysParamConfigBtn_clicked()
{
    CSonarModelDoc& doc = Doc();
    // The dialog edits a copy; only an accepted one replaces the settings, refreshes the editor's
    // option lists (dropping its unsaved edits), sets the alarm angle and saves the settings file.
    SonarSysParamConfigDlg dialog(doc.m_SysConfigParam, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc.m_SysConfigParam = dialog.m_SysConfigParam;
    ui->DetectionParamConfig->SetSysConfigParam(doc.m_SysConfigParam);
    doc.m_VideoParam.nAlarmAngle = doc.m_SysConfigParam.nAlarmAngle;
    doc.SaveINIFile();
}

void SonarModulMainDlg::on_HelpBtn_clicked()
{
    ShowSonarTip(QStringLiteral("help!"));
}

void SonarModulMainDlg::on_AboutBtn_clicked()
{
    const QString title = tr("管道声纳检测系统");
    QMessageBox::about(this, title,
                       QLatin1String(kAppOrganizationName) + QLatin1Char('-') + title + QStringLiteral("\r\n") +
                           tr("版本号") + QLatin1Char(':') + Doc().GetVersion());
}

void SonarModulMainDlg::on_CloseBtn_clicked()
{
    // The file is saved here and again in closeEvent, which close() triggers, so closing this way
    // writes the settings file twice.
    Doc().SaveINIFile();
    close();
}
