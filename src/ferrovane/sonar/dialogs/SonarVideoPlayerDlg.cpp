/*
 * Runs the sonar acquisition and playback panel on the shared CSonarModelDoc. m_pVideoParam points
 * into the document's video record, which holds the play state, scan state, frame index and count,
 * speed and display switches. Each slot changes that record, then refreshes the labels and icons
 * (UpdateVideoState), the visible buttons (UpdateControlsVisible) and the view (UpdateVideoParam,
 * UpdateSonarView). Every change of scan state goes through SetScanState, which passes it on to
 * the document. The document's frames are read only while LockFrames holds its lock. Link signals
 * drive the connection indicators, the winch distance and a single report per recording of frames
 * that never reached the file.
 */
#include "SonarVideoPlayerDlg.h"

#include "mainwindow/IconHelper.h"
#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/dialogs/SonarTip.h"
#include "ui_SonarVideoPlayerDlg.h"
#include "video/PictureFile.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QtGlobal>

namespace {
enum PlayState { kIdle = 0, kPlaying = 1, kPaused = 2, kAcquiring = 3 };
// Scan states while acquiring: off, scanning (preview only), and recording, which also writes
// frames to a file.
enum ScanState { kScanOff = 0, kScanning = 1, kRecording = 2 };

// Period of the alarm timer, which calls FlashAlarm on the view.
constexpr int kAlarmPace = 200; // ms
constexpr unsigned long kLinkStopWait = 1000; // ms
// The playback factor runs from 0.2 to 1.8 in steps of 0.2, kept as a whole
// step so that neither end is missed by a rounding of the factor.
constexpr int kSpeedStepsPerUnit = 5;
// With kSpeedStepsPerUnit 5, step 9 is a factor of 1.8, giving the longest timer interval, and
// step 1 is a factor of 0.2, giving the shortest.
constexpr int kSlowestSpeedStep = 9;
constexpr int kFastestSpeedStep = 1;

const QString kRedStyle = QStringLiteral("color: rgb(255,0,0);");

constexpr ushort kSonarConnectedGlyph = 0xE693;
constexpr ushort kSonarDisconnectedGlyph = 0xE726;
constexpr ushort kWinchConnectedGlyph = 0xE63C;
constexpr ushort kWinchDisconnectedGlyph = 0xE7C6;
constexpr ushort kPauseGlyph = 0xEA81;
constexpr ushort kPlayGlyph = 0xEA82;
constexpr ushort kStopScanGlyph = 0xE714;
constexpr ushort kStartScanGlyph = 0xE649;
constexpr ushort kStopRecordGlyph = 0xE872;
constexpr ushort kStartRecordGlyph = 0xE7A6;

int SpeedStep(float playSpeed)
{
    // Rounds the factor to a step and clamps it: 0.8 gives 4, and a factor of 0 is raised to step
    // 1.
    return qBound(kFastestSpeedStep, qRound(playSpeed * kSpeedStepsPerUnit), kSlowestSpeedStep);
}
} // namespace

SonarVideoPlayerDlg::SonarVideoPlayerDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SonarVideoPlayerDlg>())
    , m_pDoc(CSonarModelDoc::Instance())
    , m_pVideoParam(&m_pDoc->m_VideoParam)
{
    ui->setupUi(this);
    m_strNormalStyle.clear();
    m_strAlarmStyle = QStringLiteral("color: rgb(225,0,0);");

    m_pPlayTimer = new QTimer(this);
    connect(m_pPlayTimer, &QTimer::timeout, this, &SonarVideoPlayerDlg::UpdateTime);
    m_pAlarmTimer = new QTimer(this);
    connect(m_pAlarmTimer, &QTimer::timeout, this, &SonarVideoPlayerDlg::AlarmUpdateTime);
    // The alarm timer starts at once and runs for the panel's whole life, whatever the play state.
    m_pAlarmTimer->start(kAlarmPace);

    connect(&m_pDoc->m_SonarCtrl, &CSonarCtrl::ConnectStateChanged, this,
            &SonarVideoPlayerDlg::SonarConnectStateChanged);
    connect(&m_pDoc->m_SonarCtrl, &CSonarCtrl::StateChanged, this, &SonarVideoPlayerDlg::SonarStateChanged);
    connect(&m_pDoc->m_WinchCtrl, &CSonarCtrl::StateChanged, this, &SonarVideoPlayerDlg::WinchStateChanged);
    // The robot document may be absent; then only the sonar document's winch link feeds
    // WinchStateChanged, and the winch indicator is never updated.
    if (CModelDoc* robotDoc = CModelDoc::Instance()) {
        connect(&robotDoc->m_WinchCtrl, &CRobotCtrl::ConnectStateChanged, this,
                &SonarVideoPlayerDlg::WinchConnectStateChanged);
        connect(&robotDoc->m_WinchCtrl, &CRobotCtrl::StateChanged, this, &SonarVideoPlayerDlg::WinchStateChanged);
    }

    m_nIconSize = 18;
    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->WinchConnectStateFlag, QChar(kWinchDisconnectedGlyph), m_nIconSize);
    icons->SetIcon(ui->SonarConnectStateFlag, QChar(kSonarDisconnectedGlyph), m_nIconSize);
    const std::pair<QToolButton*, ushort> glyphs[] = {{ui->OpenBtn, 0xE773},           {ui->StopBtn, 0xE68B},
                                                      {ui->NextFrameBtn, 0xEA7C},      {ui->PreFrameBtn, 0xEA78},
                                                      {ui->SlowDownBtn, 0xEA7A},       {ui->FastForwardBtn, 0xEA7E},
                                                      {ui->bShowGridScal, 0xE745},     {ui->bShowMeasureRing, 0xE634},
                                                      {ui->bShowMeasureRuler, 0xE666}, {ui->CatchPicBtn, 0xE6CA}};
    for (const auto& [button, glyph] : glyphs)
        icons->SetIcon(button, QChar(glyph), m_nIconSize);

    // The range is set only here, from the frame count at construction; setValue clamps any later
    // index to it.
    ui->FrameIndexSlider->setRange(0, m_pVideoParam->nFrameCount);
    ui->FrameIndexSlider->setPageStep(1);
    // The view keeps a pointer to the document's colour map, so changes to it show after a repaint
    // without any copying.
    ui->SonarVideoView->m_pColorMapParam = &m_pDoc->m_ColorMapParam;

    UpdateVideoState();
    UpdateControlsVisible();
    ui->strVideoName->hide();
    UpdateShowSwitches();
}

SonarVideoPlayerDlg::~SonarVideoPlayerDlg() = default;

// Acquisition

bool SonarVideoPlayerDlg::StartSampleData(bool startScan)
{
    // Calling it again while acquiring changes nothing and still reports success.
    if (m_pVideoParam->nPlayState == kAcquiring)
        return true;
    m_pVideoParam->nPlayState = kAcquiring;
    m_pVideoParam->nCurFrameIndex = 0;
    m_pVideoParam->nFrameCount = 0;
    // The scan state and counters are reset before the link starts, so the document never sees a
    // fresh acquisition with stale state.
    SetScanState(kScanOff);
    m_pDoc->m_SonarCtrl.Start();
    m_pPlayTimer->stop();
    UpdateVideoState();
    UpdateControlsVisible();
    // With startScan the panel goes straight from off to scanning; otherwise the operator starts
    // scanning with PreviewBtn.
    if (startScan) {
        SetScanState(kScanning);
        ScanStateChanged();
    }
    UpdateSonarView(true);
    return true;
}

bool SonarVideoPlayerDlg::StopSampleData()
{
    // Does nothing unless acquiring; the file name and path are cleared so the header shows no
    // file afterwards.
    if (m_pVideoParam->nPlayState != kAcquiring)
        return true;
    m_pVideoParam->nPlayState = kIdle;
    m_pVideoParam->strFilePath.clear();
    m_pVideoParam->strFileName.clear();
    m_pVideoParam->nCurFrameIndex = 0;
    m_pVideoParam->nFrameCount = 0;
    SetScanState(kScanOff);
    m_pDoc->m_SonarCtrl.Stop();
    m_pDoc->m_WinchCtrl.Stop();
    m_pPlayTimer->stop();
    UpdateVideoState();
    UpdateControlsVisible();
    // Waits up to kLinkStopWait for each link after both were told to stop; a link still running
    // is only logged, and the panel stays idle either way.
    for (CSonarCtrl* link : {&m_pDoc->m_SonarCtrl, &m_pDoc->m_WinchCtrl}) {
        if (!link->wait(kLinkStopWait))
            qWarning() << "sonar module link" << link->LinkType() << "still running after" << kLinkStopWait << "ms";
    }
    return true;
}

void SonarVideoPlayerDlg::SetScanState(int scanState)
{
    m_pVideoParam->nScanState = scanState;
    // The document gets every scan-state change through UpdateScanParam, so this is the only place
    // that writes nScanState.
    m_pDoc->UpdateScanParam();
}

void SonarVideoPlayerDlg::ScanStateChanged()
{
    UpdateControlsVisible();
    UpdateVideoState();
}

bool SonarVideoPlayerDlg::StartRecord()
{
    const QString path = m_pDoc->SetVideoPathName();
    qDebug() << "strPath:" << path;
    // The folder is tested after SetVideoPathName, so the m_strSavePath it leaves is what gets
    // checked; the returned path is only logged.
    if (!QFileInfo(m_pDoc->m_strSavePath).isDir()) {
        ShowSonarTip(tr("当前文件保存路径不存在,请重设"));
        return false;
    }
    // On either failure a tip shows, false is returned and the scan state is left as it was.
    if (!m_pDoc->CreateZLQFile()) {
        ShowSonarTip(tr("创建ZLQ文件失败"));
        qDebug() << "CreateFile() failed.";
        return false;
    }
    m_pVideoParam->nCurFrameIndex = 0;
    m_pVideoParam->nFrameCount = 0;
    // Rearms ReportLostFrames so that each recording can report its lost frames once.
    m_bLostFramesReported = false;
    // Recording can start from scan off as well as from scanning; both lead straight to
    // kRecording.
    SetScanState(kRecording);
    return true;
}

bool SonarVideoPlayerDlg::StopRecord()
{
    // The document keeps the link thread out, lets a queued frame reach the
    // file, then closes it and empties the recording.
    m_pDoc->CloseRecording();
    // The scan state is left to the caller, which sets kScanOff right after, so UpdateScanParam
    // runs again there.
    m_pDoc->UpdateScanParam();
    return true;
}

void SonarVideoPlayerDlg::on_PreviewBtn_clicked()
{
    if (m_pVideoParam->nPlayState != kAcquiring)
        return;
    switch (m_pVideoParam->nScanState) {
    case kScanOff:
        SetScanState(kScanning);
        break;
    case kScanning:
        SetScanState(kScanOff);
        break;
    case kRecording:
        // If the question is declined, nothing changes and the panel is not refreshed.
        if (!Ask(tr("正处于【扫描录制】状态，停止扫描将同时终止录制？")))
            return;
        StopRecord();
        SetScanState(kScanOff);
        break;
    default:
        return;
    }
    ScanStateChanged();
}

void SonarVideoPlayerDlg::on_RecordBtn_clicked()
{
    if (m_pVideoParam->nPlayState != kAcquiring)
        return;
    if (m_pVideoParam->nScanState == kRecording) {
        if (!Ask(tr("设备当前正处于【扫描录制】状态，确认要停止录制吗？")))
            return;
        StopRecord();
        // Stopping a recording leaves scanning off, not back at preview.
        SetScanState(kScanOff);
    } else if (!StartRecord()) {
        return;
    }
    UpdateVideoState();
    UpdateControlsVisible();
}

bool SonarVideoPlayerDlg::Ask(const QString& question)
{
    // The box deletes itself when it closes.
    auto* box = new frmMessageBox();
    box->SetMessage(question, frmMessageBox::kQuestion);
    // Only a result of 1 counts as a yes; any other close declines.
    return box->exec() == 1;
}

// Header and controls

void SonarVideoPlayerDlg::UpdateVideoState()
{
    const SonarVideoParam& param = *m_pVideoParam;
    ui->strVideoName->setText(tr("当前影像:") + param.strFileName);

    QString state;
    switch (param.nPlayState) {
    case kIdle:
        state = tr("停止播放");
        break;
    case kPlaying:
        state = tr("正在播放");
        break;
    case kPaused:
        state = tr("暂停播放");
        break;
    case kAcquiring:
        // An unknown scan state while acquiring leaves the state text empty.
        if (param.nScanState == kScanOff)
            state = tr("停止预览");
        else if (param.nScanState == kScanning)
            state = tr("扫描预览");
        else if (param.nScanState == kRecording)
            state = tr("扫描录制");
        break;
    default:
        break;
    }
    QString stateText = tr("状态:") + state;
    if (param.nPlayState == kPlaying || param.nPlayState == kPaused)
        stateText += tr("  播放速度:%1倍").arg(2.0 - double(param.fPlaySpeed), 0, 'f', 1);
    ui->strCurVideoState->setText(stateText);

    if (param.nPlayState == kAcquiring && param.nScanState == kRecording) {
        float covered;
        int frames;
        {
            // Only the two values are read under the lock; the block ends before setText so the
            // lock is not held while the label updates.
            const auto lock = m_pDoc->LockFrames();
            covered = m_pDoc->m_SonarVideo.GetTestLen();
            frames = m_pDoc->m_SonarVideo.m_listFrame.size();
        }
        ui->nFrame->setText(tr("已检测长度:%1m 录制总帧数:%2").arg(double(covered), 0, 'f', 2).arg(frames));
    } else {
        // The index shows from 1: index 4 of 10 frames reads "5/10".
        ui->nFrame->setText(QStringLiteral("%1/%2").arg(param.nCurFrameIndex + 1).arg(param.nFrameCount) + tr("帧"));
    }

    IconHelper* icons = IconHelper::Instance();
    const bool playing = param.nPlayState == kPlaying;
    ui->PlayPauseBtn->setToolTip(playing ? tr("暂停") : tr("播放"));
    icons->SetIcon(ui->PlayPauseBtn, QChar(playing ? kPauseGlyph : kPlayGlyph), m_nIconSize);

    ui->FrameIndexSlider->setValue(param.nCurFrameIndex);

    const bool scanning = param.nScanState == kScanning || param.nScanState == kRecording;
    const bool recording = param.nScanState == kRecording;
    ui->PreviewBtn->setToolTip(scanning ? tr("停止扫描") : tr("开始扫描"));
    icons->SetIcon(ui->PreviewBtn, QChar(scanning ? kStopScanGlyph : kStartScanGlyph), m_nIconSize);
    // Red marks the button of an active state; scanning counts as active during recording too.
    ui->PreviewBtn->setStyleSheet(scanning ? kRedStyle : QString());
    ui->RecordBtn->setToolTip(recording ? tr("停止录制") : tr("开始录制"));
    icons->SetIcon(ui->RecordBtn, QChar(recording ? kStopRecordGlyph : kStartRecordGlyph), m_nIconSize);
    ui->RecordBtn->setStyleSheet(recording ? kRedStyle : QString());
}

void SonarVideoPlayerDlg::UpdateControlsVisible()
{
    const int playState = m_pVideoParam->nPlayState;
    const bool acquiring = playState == kAcquiring;
    // Playback means playing or paused; idle and acquiring show none of the transport buttons.
    const bool playback = playState != kIdle && !acquiring;

    ui->OpenBtn->setVisible(!acquiring);
    for (QWidget* button : {static_cast<QWidget*>(ui->PlayPauseBtn), static_cast<QWidget*>(ui->StopBtn),
                            static_cast<QWidget*>(ui->PreFrameBtn), static_cast<QWidget*>(ui->NextFrameBtn),
                            static_cast<QWidget*>(ui->SlowDownBtn), static_cast<QWidget*>(ui->FastForwardBtn)})
        button->setVisible(playback);
    // The frame label also shows while recording, where it holds the covered length and the
    // recorded frame count.
    ui->nFrame->setVisible(playback || (acquiring && m_pVideoParam->nScanState == kRecording));
    ui->PreviewBtn->setVisible(acquiring);
    ui->RecordBtn->setVisible(acquiring);
    // The indicators, the slider and the defect strip have no place in the
    // panel's states yet.
    for (QWidget* hidden :
         {static_cast<QWidget*>(ui->SonarConnectStateFlag), static_cast<QWidget*>(ui->WinchConnectStateFlag),
          static_cast<QWidget*>(ui->FrameIndexSlider), static_cast<QWidget*>(ui->DefectsMarkView)})
        hidden->hide();
}

void SonarVideoPlayerDlg::UpdateShowSwitches()
{
    const std::pair<QToolButton*, bool> switches[] = {{ui->bShowMeasureRing, m_pVideoParam->bShowMeasureRing},
                                                      {ui->bShowGridScal, m_pVideoParam->bShowGridScal},
                                                      {ui->bShowMeasureRuler, m_pVideoParam->bShowMeasureRuler}};
    for (const auto& [button, on] : switches)
        button->setStyleSheet(on ? kRedStyle : QString());
}

void SonarVideoPlayerDlg::on_bShowGridScal_clicked()
{
    m_pVideoParam->bShowGridScal = !m_pVideoParam->bShowGridScal;
    // The switch reaches the view with a repaint before the button's style follows.
    UpdateVideoParam(true);
    UpdateShowSwitches();
}

void SonarVideoPlayerDlg::on_bShowMeasureRing_clicked()
{
    m_pVideoParam->bShowMeasureRing = !m_pVideoParam->bShowMeasureRing;
    UpdateVideoParam(true);
    UpdateShowSwitches();
}

void SonarVideoPlayerDlg::on_bShowMeasureRuler_clicked()
{
    m_pVideoParam->bShowMeasureRuler = !m_pVideoParam->bShowMeasureRuler;
    UpdateVideoParam(true);
    UpdateShowSwitches();
}

// The view

void SonarVideoPlayerDlg::UpdateVideoParam(bool repaint)
{
    // Outside acquisition, the radius and distance come from the current frame, so playback shows
    // the values stored with that frame; with no frame the earlier values stay.
    if (m_pVideoParam->nPlayState != kAcquiring) {
        const auto lock = m_pDoc->LockFrames();
        if (const CSonarFrame* frame = m_pDoc->GetCurFrame()) {
            m_pVideoParam->nScanRadius = frame->nScanRadius;
            m_pVideoParam->fDistance = frame->fDistance;
        }
    }
    ui->SonarVideoView->SetVideoParam(*m_pVideoParam, repaint);
}

void SonarVideoPlayerDlg::UpdateSonarView(bool copyFrame)
{
    // The parameters go in without a repaint, then the current frame goes in under the frame lock,
    // with copyFrame passed through.
    UpdateVideoParam(false);
    {
        const auto lock = m_pDoc->LockFrames();
        ui->SonarVideoView->SetFrame(m_pDoc->GetCurFrame(), copyFrame);
    }
    UpdateVideoState();
}

void SonarVideoPlayerDlg::UpdateDefectsMarkView()
{
}

void SonarVideoPlayerDlg::SaveWallContour()
{
    const auto lock = m_pDoc->LockFrames();
    // Passes the view's frame to the current frame's CopyWallContour while the frame lock is held;
    // with no current frame nothing happens.
    if (CSonarFrame* frame = m_pDoc->GetCurFrame())
        frame->CopyWallContour(&ui->SonarVideoView->m_SonarFrame);
}

void SonarVideoPlayerDlg::CapAllWallContour()
{
    const auto lock = m_pDoc->LockFrames();
    m_pDoc->m_SonarVideo.CapAllWallContour();
}

void SonarVideoPlayerDlg::ColorMapChanged()
{
    ui->SonarVideoView->update();
}

// Playback

int SonarVideoPlayerDlg::PlayInterval() const
{
    // Scales the base interval by step/5 in integer arithmetic: base 100 at step 4 gives 80 ms,
    // and base 33 at step 4 gives 26 ms.
    return m_pVideoParam->nPlayInterval * SpeedStep(m_pVideoParam->fPlaySpeed) / kSpeedStepsPerUnit;
}

void SonarVideoPlayerDlg::on_PlayPauseBtn_clicked()
{
    if (m_pVideoParam->nPlayState == kPlaying) {
        // Ticks while paused do nothing, so the timer may run on.
        m_pVideoParam->nPlayState = kPaused;
    } else {
        // Starting restarts the timer with the current speed, so a speed changed while paused
        // takes effect here.
        m_pPlayTimer->start(PlayInterval());
        m_pVideoParam->nPlayState = kPlaying;
    }
    UpdateVideoState();
}

void SonarVideoPlayerDlg::ResumePlay()
{
    if (m_pVideoParam->nPlayState == kPaused)
        on_PlayPauseBtn_clicked();
}

void SonarVideoPlayerDlg::PausePlay()
{
    if (m_pVideoParam->nPlayState == kPlaying)
        on_PlayPauseBtn_clicked();
}

void SonarVideoPlayerDlg::UpdateTime()
{
    if (m_pVideoParam->nPlayState != kPlaying)
        return;
    // Ticks until the second-to-last index; at the last one it goes back to frame 0 and pauses:
    // with 10 frames, index 9 wraps.
    if (m_pVideoParam->nCurFrameIndex < m_pVideoParam->nFrameCount - 1) {
        on_NextFrameBtn_clicked();
        return;
    }
    m_pVideoParam->nCurFrameIndex = 0;
    // The state is still kPlaying here, so this call pauses.
    on_PlayPauseBtn_clicked();
    UpdateSonarView(true);
}

void SonarVideoPlayerDlg::on_StopBtn_clicked()
{
    // Stop pauses at frame 0 instead of going idle, so the transport buttons stay visible and the
    // timer ticks on without effect.
    m_pVideoParam->nPlayState = kPaused;
    m_pVideoParam->nCurFrameIndex = 0;
    UpdateVideoState();
    UpdateSonarView(true);
}

void SonarVideoPlayerDlg::ShowFrame(int index)
{
    // Clamps to the frames that exist; with no frames the index stays 0.
    m_pVideoParam->nCurFrameIndex = qBound(0, index, qMax(0, m_pVideoParam->nFrameCount - 1));
    // UpdateVideoState moves FrameIndexSlider, whose valueChanged can re-enter ShowFrame with the
    // same index; the repeated setValue no longer changes the slider, so the chain stops there.
    UpdateVideoState();
    UpdateSonarView(true);
    emit sCurFrameChanged();
}

void SonarVideoPlayerDlg::on_PreFrameBtn_clicked()
{
    ShowFrame(m_pVideoParam->nCurFrameIndex - 1);
}

void SonarVideoPlayerDlg::on_NextFrameBtn_clicked()
{
    ShowFrame(m_pVideoParam->nCurFrameIndex + 1);
}

void SonarVideoPlayerDlg::on_FrameIndexSlider_valueChanged(int value)
{
    ShowFrame(value);
}

void SonarVideoPlayerDlg::StepPlaySpeed(int delta)
{
    // Faster is one step down: from 1.0 (step 5) fast-forward gives step 4, that is 0.8, and
    // further presses stop at step 1.
    const int step = qBound(kFastestSpeedStep, SpeedStep(m_pVideoParam->fPlaySpeed) + delta, kSlowestSpeedStep);
    m_pVideoParam->fPlaySpeed = float(step) / kSpeedStepsPerUnit;
    UpdateVideoState();
    // setInterval applies to the running timer, so the new speed holds from the next tick.
    m_pPlayTimer->setInterval(PlayInterval());
    qDebug() << "intervale：" << m_pPlayTimer->interval();
}

void SonarVideoPlayerDlg::on_FastForwardBtn_clicked()
{
    StepPlaySpeed(-1);
}

void SonarVideoPlayerDlg::on_SlowDownBtn_clicked()
{
    StepPlaySpeed(+1);
}

void SonarVideoPlayerDlg::on_OpenBtn_clicked()
{
}

bool SonarVideoPlayerDlg::OpenVideoFile()
{
    return true;
}

// Links

void SonarVideoPlayerDlg::SonarConnectStateChanged()
{
    const bool connected = m_pDoc->m_SonarCtrl.IsConnected();
    IconHelper::Instance()->SetIcon(ui->SonarConnectStateFlag,
                                    QChar(connected ? kSonarConnectedGlyph : kSonarDisconnectedGlyph), m_nIconSize);
    // An empty normal style restores the default look; a lost link turns the indicator red.
    ui->SonarConnectStateFlag->setStyleSheet(connected ? m_strNormalStyle : m_strAlarmStyle);
}

void SonarVideoPlayerDlg::SonarStateChanged()
{
    // The window repaints the image on this signal; the panel only watches
    // that the recording reaches its file.
    ReportLostFrames();
}

void SonarVideoPlayerDlg::ReportLostFrames()
{
    // Reports only while recording and only once per recording.
    if (m_bLostFramesReported || m_pVideoParam->nScanState != kRecording)
        return;
    const int lost = m_pDoc->FailedFrameInserts();
    if (lost <= 0)
        return;
    // Set first: the box runs an event loop in which further revolutions
    // arrive.
    m_bLostFramesReported = true;
    qWarning() << "sonar frames not written to the sonar file:" << lost;
    auto* box = new frmMessageBox();
    box->SetMessage(tr("声纳文件写入失败，已有%1帧未能保存到文件中，录制仅保留在内存中").arg(lost),
                    frmMessageBox::kError);
    box->exec();
}

void SonarVideoPlayerDlg::WinchConnectStateChanged()
{
    const CModelDoc* robotDoc = CModelDoc::Instance();
    const bool connected = robotDoc && robotDoc->m_WinchCtrl.IsConnected();
    IconHelper::Instance()->SetIcon(ui->WinchConnectStateFlag,
                                    QChar(connected ? kWinchConnectedGlyph : kWinchDisconnectedGlyph), m_nIconSize);
    ui->WinchConnectStateFlag->setStyleSheet(connected ? m_strNormalStyle : m_strAlarmStyle);
}

void SonarVideoPlayerDlg::WinchStateChanged()
{
    // Only when the document reports a change does the view get the new distance with a repaint.
    if (!m_pDoc->WinchStateChanged())
        return;
    UpdateVideoParam(true);
    qDebug() << "update distance:" << m_pVideoParam->fDistance;
}

void SonarVideoPlayerDlg::AlarmUpdateTime()
{
    ui->SonarVideoView->FlashAlarm();
}

// Picture capture

void SonarVideoPlayerDlg::SetSaveNameChooser(SaveNameChooser chooser)
{
    m_chooseSaveName = std::move(chooser);
}

QString SonarVideoPlayerDlg::ChooseSaveName(const QString& defaultFile)
{
    // A chooser set through SetSaveNameChooser replaces the file dialog; an empty name from either
    // cancels the capture.
    if (m_chooseSaveName)
        return m_chooseSaveName(defaultFile);
    return QFileDialog::getSaveFileName(this, tr("保存截图文件"), defaultFile, tr("Images (*.png)"));
}

void SonarVideoPlayerDlg::on_CatchPicBtn_clicked()
{
    const QString fileName = ChooseSaveName(m_pDoc->GetCatchPicName());
    if (fileName.isEmpty())
        return;
    // The view's current image is saved as a file; a failure is only logged.
    if (!PictureFile::Save(ui->SonarVideoView->GrabImage().toImage(), fileName))
        qDebug() << "sonar picture not saved:" << fileName;
}
