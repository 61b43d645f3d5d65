#pragma once

#include <QByteArray>
#include <QDialog>
#include <QVector>

namespace Ui {
class MotorConfigDlg;
}
class CJoystickCtrl;
class CSlideCtrl;
class QLineEdit;

// Calibration of the motors' position limits: the technician moves the lift
// and the camera with the dialog's own controls, takes live AD readings as
// limits and sends all eight limits to the robot in one motor frame.
class MotorConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MotorConfigDlg(QWidget* parent = nullptr);
    ~MotorConfigDlg() override;

    CJoystickCtrl* GetCameraMoveCtrlView() const;
    CSlideCtrl* GetPanUpDownCtrl() const;

public slots:
    // The live readings of the lift height and the camera's vertical and
    // left-right angles; each keeps its low 16 bits.
    void MotorADChanged(int nPan, int nCV, int nCH);

private slots:
    void on_GetnPanHeightMax_clicked();
    void on_GetnPanHeightMin_clicked();
    void on_GetnCameraVTiltMax_clicked();
    void on_GetnnCameraVTiltMid_clicked();
    void on_GetnCameraVTiltMin_clicked();
    void on_GetnCameraHTiltMax_clicked();
    void on_GetnCameraHTiltMid_clicked();
    void on_GetnCameraHTiltMin_clicked();
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    // A limit's line edit and its place in the motor frame.
    struct LimitField
    {
        QLineEdit* edit;
        int offset;
    };

    QVector<LimitField> LimitFields() const;
    // Stores a reading as the limit at `offset` and shows all limits.
    void TakeReading(int offset, quint16 reading);
    void UpdateUI();
    void UpdateData();

    Ui::MotorConfigDlg* ui;
    // The motor frame image sent on OK: the eight limits at their places,
    // every other byte 0.
    QByteArray m_MotorParam;
    quint16 m_nPanAD = 0;
    quint16 m_nCameraVAD = 0;
    quint16 m_nCameraHAD = 0;
};
