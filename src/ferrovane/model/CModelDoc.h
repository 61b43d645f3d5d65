#pragma once

#include "CGamePad.h"
#include "CModelData.h"
#include "CRobotCtrl.h"
#include "records/CRobotStateItem.h"
#include "records/ControlParam.h"
#include "records/DefectParam.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"
#include "report/CModelReport.h"

#include <QObject>
#include <QString>

// The one document of the acquisition program: parameter records, the live
// control state, the current robot-state sample, the device links and the
// running inspection's data. `main` creates it after the application object
// and destroys it before leaving; windows reach it through Instance().
//
// Everything here runs on the GUI thread. The link threads only move bytes:
// the document builds their command frames (under each link's lock) and takes
// their stored replies in after StateChanged.
class CModelDoc : public QObject
{
    Q_OBJECT

public:
    CModelDoc();
    ~CModelDoc() override;
    CModelDoc(const CModelDoc&) = delete;
    CModelDoc& operator=(const CModelDoc&) = delete;

    // The document of the running program; null before main made it.
    static CModelDoc* Instance();

    // Sets the links' modes and addresses, builds both command frames,
    // starts the link threads (not in demonstration mode) and the gamepad
    // poller (always) and logs "StartAPP,". Run by the constructor and again
    // after the settings load.
    void StartAPP();
    // Asks every thread to stop and waits a bounded time for each.
    void StopAPP();

    bool OpenINIFile();
    bool SaveINIFile();

    // Rebuilds the robot frame of the current edition and the winch frame's
    // reel command and speed from the control state.
    void RobotIOCtrlChanged();
    // Rebuilds the winch frame's auto wind-up, reel command and speed.
    void WinchIOCtrlChanged();
    // Sends the eight calibration values of a 40-byte motor frame image for
    // 500 ms in place of the drive frame. Blocks the calling thread.
    void SetMotorParam(QByteArray motorImage);
    // Take the links' stored replies into the control state.
    void UpdateRobotState();
    void UpdateWinchState();
    // Rebuilds the alarm text, the pressure alarm and winch frame byte 5.
    void CheckAlarm();
    // Drive, lift and camera commands from the gamepad's last sample; the
    // robot frame is rebuilt only when one of them changed. Nothing while no
    // gamepad is connected.
    void GamePadIOCtrlChanged();

    // The program version followed by the robot's firmware version.
    QString GetVersion() const;
    // Appends the ten-value robot-state line to the operation log.
    void WriteStateLog();
    static QString StateLogText(const ControlParam& control);

    PipelineParam m_PipelineParam;
    ProjectParam m_ProjectParam;
    SysConfigParam m_SysConfigParam;
    ControlParam m_ControlParam;
    DefectParam m_DefectParam;
    CRobotStateItem m_CurRobotState;
    QString m_strSavePath;
    QString m_strVideoPathName;
    QString m_strVersion;
    // The camera back ends join here, ahead of the links.
    CRobotCtrl m_RobotCtrl;
    CRobotCtrl m_WinchCtrl;
    // The inspection file and the subtitle writer join here.
    CModelData m_ModelData;
    CModelReport m_ModelReport;
    CGamePad m_GamePad;

private:
    void SetProjectDefaults();
    // Lift and camera commands of the burn-in test, from the lift height and
    // camera tilt just received.
    void ApplyBurnInRule();

    int m_nBurnInCycle = 0;
};
