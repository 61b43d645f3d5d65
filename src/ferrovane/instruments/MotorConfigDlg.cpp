/*
 * Lets a technician set eight motor position limits. Each Get button copies the latest reading of
 * its motor into a frame image at that limit's place, then refreshes all edits from the frame. OK
 * copies the edits back into the frame and hands it to the document, and sends nothing when there
 * is no document. Readings arrive only through MotorADChanged, so until it is called with live
 * values, Get stores 0.
 */
#include "MotorConfigDlg.h"

#include "model/CModelDoc.h"
#include "model/CommandFrames.h"
#include "model/WireBytes.h"
#include "ui_MotorConfigDlg.h"

#include <QDebug>
#include <QIntValidator>

namespace {

// Places of the limits in the motor frame, in the frame's order.
enum LimitOffset {
    // Each limit is written with PutInt32, and the places step by 4 from 6 to 34.
    kPanHeightMax = 6,
    kPanHeightMin = 10,
    kCameraVTiltMax = 14,
    kCameraVTiltMid = 18,
    kCameraVTiltMin = 22,
    kCameraHTiltMax = 26,
    kCameraHTiltMid = 30,
    kCameraHTiltMin = 34,
};

// The AD converters of the motors' position sensors give 12 bits.
constexpr int kMaxLimit = 4095;

} // namespace

MotorConfigDlg::MotorConfigDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MotorConfigDlg)
    , m_MotorParam(CommandFrames::kMotorLength, '\0')
{
    ui->setupUi(this);
    UpdateUI();
    // Shows zero readings in the label before any live value arrives.
    MotorADChanged(0, 0, 0);
    // One validator, owned by the dialog, serves all eight edits and allows only 0 to 4095 while
    // typing.
    auto* validator = new QIntValidator(0, kMaxLimit, this);
    for (const LimitField& field : LimitFields())
        field.edit->setValidator(validator);
}

MotorConfigDlg::~MotorConfigDlg()
{
    delete ui;
}

CJoystickCtrl* MotorConfigDlg::GetCameraMoveCtrlView() const
{
    return ui->CameraMoveCtrlView;
}

CSlideCtrl* MotorConfigDlg::GetPanUpDownCtrl() const
{
    return ui->PanUpDownCtrl;
}

QVector<MotorConfigDlg::LimitField> MotorConfigDlg::LimitFields() const
{
    return {
        {ui->nPanHeightMax, kPanHeightMax},     {ui->nPanHeightMin, kPanHeightMin},
        {ui->nCameraVTiltMax, kCameraVTiltMax}, {ui->nCameraVTiltMid, kCameraVTiltMid},
        {ui->nCameraVTiltMin, kCameraVTiltMin}, {ui->nCameraHTiltMax, kCameraHTiltMax},
        {ui->nCameraHTiltMid, kCameraHTiltMid}, {ui->nCameraHTiltMin, kCameraHTiltMin},
    };
}

void MotorConfigDlg::MotorADChanged(int nPan, int nCV, int nCH)
{
    // The casts keep the low 16 bits, so 70000 is stored as 4464 and -1 as 65535.
    m_nPanAD = quint16(nPan);
    m_nCameraVAD = quint16(nCV);
    m_nCameraHAD = quint16(nCH);
    ui->AD_Info->setText(QStringLiteral("云台高度AD:%1 主摄像头垂直AD:%2 左右角度AD:%3")
                             .arg(m_nPanAD)
                             .arg(m_nCameraVAD)
                             .arg(m_nCameraHAD));
}

void MotorConfigDlg::TakeReading(int offset, quint16 reading)
{
    WireBytes::PutInt32(m_MotorParam, offset, reading);
    // All edits are refilled from the frame, so text typed in other edits but not yet taken by OK
    // is replaced.
    UpdateUI();
}

void MotorConfigDlg::on_GetnPanHeightMax_clicked()
{
    TakeReading(kPanHeightMax, m_nPanAD);
}

void MotorConfigDlg::on_GetnPanHeightMin_clicked()
{
    TakeReading(kPanHeightMin, m_nPanAD);
}

void MotorConfigDlg::on_GetnCameraVTiltMax_clicked()
{
    TakeReading(kCameraVTiltMax, m_nCameraVAD);
}

void MotorConfigDlg::on_GetnnCameraVTiltMid_clicked()
{
    TakeReading(kCameraVTiltMid, m_nCameraVAD);
}

void MotorConfigDlg::on_GetnCameraVTiltMin_clicked()
{
    TakeReading(kCameraVTiltMin, m_nCameraVAD);
}

void MotorConfigDlg::on_GetnCameraHTiltMax_clicked()
{
    TakeReading(kCameraHTiltMax, m_nCameraHAD);
}

void MotorConfigDlg::on_GetnCameraHTiltMid_clicked()
{
    TakeReading(kCameraHTiltMid, m_nCameraHAD);
}

void MotorConfigDlg::on_GetnCameraHTiltMin_clicked()
{
    TakeReading(kCameraHTiltMin, m_nCameraHAD);
}

void MotorConfigDlg::on_OKBtn_clicked()
{
    UpdateData();
    CModelDoc* doc = CModelDoc::Instance();
    if (!doc) {
        qWarning() << "motor limits not sent: no document";
        return;
    }
    // The dialog stays open after the frame is handed over.
    doc->SetMotorParam(m_MotorParam);
}

void MotorConfigDlg::on_CANCELBtn_clicked()
{
    close();
}

void MotorConfigDlg::UpdateUI()
{
    for (const LimitField& field : LimitFields())
        field.edit->setText(QString::number(WireBytes::Int32(m_MotorParam, field.offset)));
}

void MotorConfigDlg::UpdateData()
{
    for (const LimitField& field : LimitFields())
        WireBytes::PutInt32(m_MotorParam, field.offset, field.edit->text().toInt(nullptr, 10));
}
