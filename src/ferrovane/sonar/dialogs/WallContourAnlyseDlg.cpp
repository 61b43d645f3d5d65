/*
 * Keeps the wall-contour panel's controls in step with the bound video record and sends every
 * change on to the player. Each switch goes through Toggle: the flag is flipped, UpdateControls
 * rebuilds the enabled states and labels from the record, and the player hands the record to the
 * view. Edits to a frame (recapture, rotation, defect entry) happen under the document's frame
 * lock, and the lock is dropped before the player refreshes the view. Most slots dereference the
 * record and player without a check, so SetVideoParam must bind both before the operator can use
 * the buttons.
 */
#include "WallContourAnlyseDlg.h"

#include "mainwindow/IconHelper.h"
#include "sonar/dialogs/SonarDefectsFoundDlg.h"
#include "sonar/dialogs/SonarTip.h"
#include "sonar/dialogs/SonarVideoPlayerDlg.h"
#include "sonar/model/CSonarModelDoc.h"
#include "ui_WallContourAnlyseDlg.h"

#include <QSignalBlocker>

namespace {
// Only these two values of nPlayState count as reviewing a recording. Any other value turns the
// defect button away.
enum PlayState { kPlaying = 1, kPaused = 2 };
constexpr ushort kLeftRotateGlyph = 0xE90E;
constexpr ushort kRightRotateGlyph = 0xE90F;
constexpr int kGlyphSize = 18;
// The clearing slider runs from this minimum up to half the scan radius. For example, nScanRadius
// 300 gives a range of 10..150.
constexpr int kClearPageStep = 20;
constexpr int kClearMinimum = 10;
const QString kRedStyle = QStringLiteral("color: rgb(255,0,0);");
const QString kDefectStyle = QStringLiteral("background-color:rgb(241,231,230);color: rgb(255,0,0);");
} // namespace

WallContourAnlyseDlg::WallContourAnlyseDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::WallContourAnlyseDlg>())
{
    ui->setupUi(this);
    UpdateDefectInfo();
    IconHelper::Instance()->SetIcon(ui->LeftRotateBtn, QChar(kLeftRotateGlyph), kGlyphSize);
    IconHelper::Instance()->SetIcon(ui->RightRotateBtn, QChar(kRightRotateGlyph), kGlyphSize);
}

WallContourAnlyseDlg::~WallContourAnlyseDlg() = default;

void WallContourAnlyseDlg::SetVideoParam(SonarVideoParam* param, SonarVideoPlayerDlg* player)
{
    m_pVideoParam = param;
    m_pPlayer = player;
    UpdateControls();
}

void WallContourAnlyseDlg::UpdateControls()
{
    if (!m_pVideoParam)
        return;
    SonarVideoParam& param = *m_pVideoParam;
    // A stored distance outside the new range is clamped by the slider and
    // comes back through its slot; when the slider's own value does not move,
    // no signal comes, so the clamped value is taken here as well.
    ui->nClearWallContourD->setRange(kClearMinimum, param.nScanRadius / 2);
    ui->nClearWallContourD->setPageStep(kClearPageStep);
    ui->nClearWallContourD->setValue(param.nClearWallContourD);
    // For example, a stored 200 under a radius of 300 is clamped to 150, and the record takes 150.
    param.nClearWallContourD = ui->nClearWallContourD->value();
    ui->nClearWallContourD_Label->setText(QString::number(param.nClearWallContourD));
    {
        // Blocked so that the spin box's rounding of the value does not flow back into the record
        // through on_fCorrectPerAngle_valueChanged.
        const QSignalBlocker blocker(ui->fCorrectPerAngle);
        ui->fCorrectPerAngle->setValue(double(param.fCorrectPerAngle));
    }
    // Dependent switches are cleared in the record itself when their parent is off. Hiding the
    // contour therefore also ends editing, and turning off corner correction ends manual
    // correction.
    if (!param.bShowWallContour)
        param.bEditWallContourEnabled = false;
    if (!param.bCorrectImageFromCorner)
        param.bManualCorrectFromCorner = false;
    ui->bAutoSetCenter->setChecked(param.bAutoSetCenter);
    ui->bCorrectImageFromCorner->setChecked(param.bCorrectImageFromCorner);
    ui->bManualCorrectFromCorner->setChecked(param.bManualCorrectFromCorner);

    // These four controls act on the shown contour, so they are usable only while it is visible.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->bEditWallContourEnabled), static_cast<QWidget*>(ui->bSaveWallContour),
          static_cast<QWidget*>(ui->bApplyToAllSonarFrame), static_cast<QWidget*>(ui->bAutoSetCenter)})
        widget->setEnabled(param.bShowWallContour);
    ui->nClearWallContourD->setEnabled(param.bEditWallContourEnabled);
    ui->bManualCorrectFromCorner->setEnabled(param.bCorrectImageFromCorner);
    for (QWidget* widget : {static_cast<QWidget*>(ui->fCorrectPerAngle), static_cast<QWidget*>(ui->LeftRotateBtn),
                            static_cast<QWidget*>(ui->RightRotateBtn)})
        widget->setEnabled(param.bManualCorrectFromCorner);

    // A switch that is on shows red and its label changes to the opposite action.
    ui->bShowWallContour->setStyleSheet(param.bShowWallContour ? kRedStyle : QString());
    ui->bShowWallContour->setText(param.bShowWallContour ? tr("隐藏管壁轮廓") : tr("显示管壁轮廓"));
    ui->bEditWallContourEnabled->setStyleSheet(param.bEditWallContourEnabled ? kRedStyle : QString());
    ui->bEditWallContourEnabled->setText(param.bEditWallContourEnabled ? tr("禁用管壁编辑") : tr("启用管壁编辑"));
}

// A DefectName of -1 marks a normal frame. An index outside the frame's name list shows "NULL"
// rather than reading past the list.
void WallContourAnlyseDlg::UpdateDefectInfo()
{
    QString text = tr("正常");
    bool defect = false;
    if (CSonarModelDoc* doc = CSonarModelDoc::Instance()) {
        const auto lock = doc->LockFrames();
        if (const CSonarFrame* frame = doc->m_SonarVideo.GetFrame(doc->m_VideoParam.nCurFrameIndex)) {
            const SonarDefectParam& record = frame->m_DefectParam;
            if (record.DefectName != -1) {
                defect = true;
                text = record.DefectName >= 0 && record.DefectName < record.strListDefectName.size()
                           ? record.strListDefectName[record.DefectName]
                           : QStringLiteral("NULL");
            }
        }
    }
    ui->PipelineDefectBtn->setText(text);
    ui->PipelineDefectBtn->setStyleSheet(defect ? kDefectStyle : QString());
}

// UpdateControls runs before the hand-over because it may clear dependent flags. For example,
// switching the contour off also clears editing before the view gets its copy of the record.
void WallContourAnlyseDlg::Toggle(bool& flag)
{
    flag = !flag;
    UpdateControls();
    m_pPlayer->UpdateVideoParam(true);
}

void WallContourAnlyseDlg::on_bShowWallContour_clicked()
{
    Toggle(m_pVideoParam->bShowWallContour);
}

void WallContourAnlyseDlg::on_bEditWallContourEnabled_clicked()
{
    Toggle(m_pVideoParam->bEditWallContourEnabled);
}

void WallContourAnlyseDlg::on_bAutoSetCenter_clicked()
{
    Toggle(m_pVideoParam->bAutoSetCenter);
}

void WallContourAnlyseDlg::on_bManualCorrectFromCorner_clicked()
{
    Toggle(m_pVideoParam->bManualCorrectFromCorner);
}

// This uses UpdateSonarView rather than UpdateVideoParam, so the frame is refreshed along with the
// record and the corner correction shows on the image.
void WallContourAnlyseDlg::on_bCorrectImageFromCorner_clicked()
{
    m_pVideoParam->bCorrectImageFromCorner = !m_pVideoParam->bCorrectImageFromCorner;
    UpdateControls();
    m_pPlayer->UpdateSonarView(false);
}

void WallContourAnlyseDlg::on_bCapWallContour_clicked()
{
    // The frame is recaptured under the lock. If there is no current frame, the method returns
    // without refreshing the view.
    UpdateControls();
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    {
        const auto lock = doc->LockFrames();
        CSonarFrame* frame = doc->GetCurFrame();
        if (!frame)
            return;
        frame->CapWallContour();
    }
    // Runs after the lock is released, and passes true so the view is refreshed with the
    // recaptured frame.
    m_pPlayer->UpdateSonarView(true);
}

void WallContourAnlyseDlg::on_bSaveWallContour_clicked()
{
    // The contour edited in the view is first copied into the current frame, and only then is that
    // frame written to the file.
    m_pPlayer->SaveWallContour();
    // The operator is told what became of the rewrite, not what was hoped.
    if (CSonarModelDoc::Instance()->UpdateCurFrameToZLQFile())
        ShowSonarTip(tr("已成功保存管壁轮廓编辑"));
    else
        ShowSonarTip(tr("管壁轮廓编辑保存失败"));
}

void WallContourAnlyseDlg::on_bApplyToAllSonarFrame_clicked()
{
    m_pPlayer->CapAllWallContour();
    if (CSonarModelDoc::Instance()->UpdateAllFrameToZLQFile())
        ShowSonarTip(tr("已成功应用当前管壁轮廓到所有帧"));
    else
        ShowSonarTip(tr("管壁轮廓保存到文件失败"));
}

// No repaint is needed, because the angle is used only when a rotate button is pressed.
void WallContourAnlyseDlg::on_fCorrectPerAngle_valueChanged(double value)
{
    m_pVideoParam->fCorrectPerAngle = float(value);
}

void WallContourAnlyseDlg::on_nClearWallContourD_valueChanged(int value)
{
    // A value change can arrive before a record is bound. After binding, the setRange and setValue
    // calls in UpdateControls can also reach this slot.
    if (!m_pVideoParam)
        return;
    m_pVideoParam->nClearWallContourD = value;
    ui->nClearWallContourD_Label->setText(QString::number(value));
    m_pPlayer->UpdateVideoParam(true);
}

// Each press adds to the frame's fProbeCorner. With fCorrectPerAngle 0.5, two left presses and one
// right press leave it 0.5 lower.
void WallContourAnlyseDlg::RotateCurFrame(float degrees)
{
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    {
        const auto lock = doc->LockFrames();
        CSonarFrame* frame = doc->GetCurFrame();
        if (!frame)
            return;
        frame->fProbeCorner += degrees;
    }
    m_pPlayer->UpdateSonarView(false);
}

void WallContourAnlyseDlg::on_LeftRotateBtn_clicked()
{
    RotateCurFrame(-m_pVideoParam->fCorrectPerAngle);
}

void WallContourAnlyseDlg::on_RightRotateBtn_clicked()
{
    RotateCurFrame(m_pVideoParam->fCorrectPerAngle);
}

void WallContourAnlyseDlg::on_PipelineDefectBtn_clicked()
{
    if (!m_pPlayer || !m_pVideoParam)
        return;
    // Defects are entered on a recording under review, never on live scans.
    const int state = m_pVideoParam->nPlayState;
    if (state != kPlaying && state != kPaused)
        return;
    // Paused so that the current frame index stays fixed while the dialog is open.
    m_pPlayer->PausePlay();
    if (!EnterCurFrameDefect()) {
        // Left paused, so the operator sees where the data ran out.
        ShowSonarTip(tr("当前帧没有数据"));
        return;
    }
    if (state == kPlaying)
        m_pPlayer->ResumePlay();
}

// The defect record is copied under the lock and the modal dialog runs without the lock. The frame
// is looked up again by the same index afterwards and reported as gone when missing. A cancelled
// dialog changes nothing and still counts as success.
bool WallContourAnlyseDlg::EnterCurFrameDefect()
{
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    const int index = m_pVideoParam->nCurFrameIndex;
    SonarDefectParam record;
    {
        const auto lock = doc->LockFrames();
        const CSonarFrame* frame = doc->m_SonarVideo.GetFrame(index);
        if (!frame)
            return false;
        record = frame->m_DefectParam;
    }
    SonarDefectsFoundDlg dialog(this);
    dialog.SetDefectParam(record);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    {
        const auto lock = doc->LockFrames();
        CSonarFrame* frame = doc->m_SonarVideo.GetFrame(index);
        if (!frame)
            return false;
        frame->m_DefectParam = dialog.m_DefectParam;
    }
    UpdateDefectInfo();
    m_pPlayer->UpdateDefectsMarkView();
    // The entry stays on the frame in memory; the operator must know the
    // file did not take it.
    if (!doc->UpdateCurFrameToZLQFile())
        ShowSonarTip(tr("缺陷信息保存到文件失败"));
    return true;
}
