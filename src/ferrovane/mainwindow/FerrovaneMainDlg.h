#pragma once

#include "sonar/dialogs/SonarModulMainDlg.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <memory>

class AlarmSound;
class DefectCapture;
class QKeyEvent;
class QTimer;
class RecordingSession;
class ReportProgramLauncher;
class SysConfigParam;
class Ui_FerrovaneMainDlg;

// The operator's main window: live video of both cameras and the small sonar
// image in the centre, instruments and the drive joystick on the left, lamp,
// speed, winch and switch controls with the camera joysticks on the right,
// and the command buttons at the bottom. It owns no device: it reaches the
// acquisition and sonar documents of the running program. Its recording and
// its captures are classes of their own that the buttons call. GUI thread.
class FerrovaneMainDlg : public QDialog
{
    Q_OBJECT

public:
    explicit FerrovaneMainDlg(QWidget* parent = nullptr);
    ~FerrovaneMainDlg() override;

    bool IsMaxWindow() const { return m_bMaxWindow; }
    // Where the report button finds and starts the report program.
    void SetReportLauncher(std::unique_ptr<ReportProgramLauncher> launcher);

    // Video area: places both panels and the sonar image for the current
    // show modes; the full-screen switch sets the window's geometry and the
    // side panels first.
    void ReLayout();
    void UpdateFullScreenLayout();
    // Asks the main camera for its pan and tilt, which ShowPanTilt puts into
    // the compass gauge once read; the second only on the all-terrain robot,
    // whose main camera has a pan-tilt head.
    void UpdatePanTiltGauge();
    void UpdatePanTiltGaugeOfAllTerrainRobot();

signals:
    void MotorADChanged(int motor1, int motor2, int motor3);

public slots:
    // The main camera's head position, read on the camera's thread.
    void ShowPanTilt(int pan, int tilt);
    // Both cameras log in and play again, each on its own thread.
    void on_PlayVideoBtn_clicked();
    void on_GenerateReportBtn_clicked();
    void on_TraceMapBtn_clicked();
    void on_VideoTextConfigBtn_clicked();
    void on_DefectsShowBtn_clicked();
    void on_DefectsFoundBtn_clicked();
    void on_CatchPicBtn_clicked();
    void on_FocusInBtn_clicked();
    void on_FocusOutBtn_clicked();
    void on_NearBtn_clicked();
    void on_FarBtn_clicked();
    void on_RecordVideoBtn_clicked();
    void on_SysParamConfigBtn_clicked();
    void on_ProjectParamConfigBtn_clicked();
    void UpdateTime();
    void AuxVideoShowModeChanged();
    void checkChanged(bool bChecked);
    void RobotStateChanged();
    void WinchStateChanged();
    void SonarStateChanged();
    void RunningStateChanged();
    void CameraMoveStateChanged();
    void CameraDoubleClick();
    void PanUpDownStateChanged();
    void PanDoubleClick();
    void VideoAdjustStateChanged();
    void RobotConnectStateChanged();
    void WinchConnectStateChanged();
    void GamePadConnectedChanged(bool connected);
    void GamePadStateChanged();
    // Every way of closing the window comes here or through closeEvent:
    // refused while recording (the record button stops it and stores its
    // defects), otherwise one question.
    // Escape closes nothing: the keyboard driving takes every key.
    void on_CloseBtn_clicked();
    void on_HelpBtn_clicked();
    void on_nMainLed_valueChanged(int value);
    void on_nAuxLed_valueChanged(int value);
    void on_nSpeedLevel_valueChanged(int value);
    void on_RestoreBtn_clicked();
    void on_nWindUpSpeed_valueChanged(int value);
    void on_DebugBtn_clicked();
    void on_RestoreCustomBtn_clicked();
    void on_SonarBtn_clicked();
    void on_nPanLed_valueChanged(int value);
    void on_nBackLed_valueChanged(int value);

protected:
    // Keyboard driving: every key press and release ends here.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close (title bar, Alt+F4) and close(): asks as
    // the close button does and ignores the close when declined.
    void closeEvent(QCloseEvent* event) override;

private:
    // Opened by Ctrl then T: the form has no button of that name, so it is
    // no slot, which keeps the by-name wiring free of unmatched names.
    void on_TestBtn_clicked();
    void SetButtonGlyphs();
    void SetJoystickLooks();
    void SetEdition(int robotType);
    void SetUpSonarView();
    // What the system settings say of the window's own controls: the tilt
    // alarm angle, the information rows, the alarm-sound mark and the drive
    // joysticks' latch mode.
    void ApplySystemSettings();
    void ApplySubtitleStyle();
    // Takes over an accepted system settings record.
    void TakeSystemSettings(const SysConfigParam& edited);
    // The project and pipe-section records as the sonar module keeps them,
    // saved with its settings.
    static void CopyRecordsIntoSonar();
    void ConnectSignals();
    void UpdateSliderValues();
    void UpdateVideoInfo();
    void UpdateVersionLabel();
    void ConnectCameras();
    void ShExec(const QString& strPath);
    // Refused while recording; otherwise asks the operator whether to quit
    // and, when accepted, waits for the recordings' files and stops the
    // links. False when refused or declined.
    bool ConfirmExit();
    void AnimateDemonstration();
    void KeyPressed(const QKeyEvent& key);
    void KeyReleased(const QKeyEvent& key);
    // Main camera's pan-tilt head by direction code: 1 tilt up, 2 tilt down,
    // 3 pan left, 4 pan right, anything else stop.
    void MoveMainCamera(int code);
    // A code sent for one frame: the frame carries it until the next
    // rebuild, which then carries 0.
    void SendCameraMoveOnce(quint8 code);
    void SendPanUpDownOnce(quint8 code);
    // A light level as stored and sent: 1 to 9 become 11.
    static int LightLevel(int value);
    // Stores a slider's light level and rebuilds the frame when the value
    // differs from the stored level.
    static void SetLightLevel(int& level, int value);

    Ui_FerrovaneMainDlg* ui;
    QTimer* m_pTimer = nullptr;
    int m_nTimeCount = 0;
    int m_nDemistCount = 0;
    SonarModulMainDlg m_SonarDlg;
    bool m_bMousePressed = false;
    QPoint m_ptMousePress;
    bool m_bMaxWindow = false;
    QRect m_rectNormal;
    bool m_bCtrlPressed = false;
    // The operator agreed to quit: the close goes through.
    bool m_bExiting = false;
    std::unique_ptr<ReportProgramLauncher> m_pReportLauncher;
    RecordingSession* m_pRecording = nullptr;
    std::unique_ptr<DefectCapture> m_pDefectCapture;
    AlarmSound* m_pAlarmSound = nullptr;
    // Demonstration mode moves the view-position indicator and the battery
    // of the all-terrain robot without one.
    int m_nDemoPosition = 100;
    int m_nDemoBattery = 0;
};
