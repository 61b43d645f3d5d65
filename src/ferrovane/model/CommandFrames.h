#pragma once

#include "LinkMode.h"

#include <QByteArray>

class ControlParam;
class SysConfigParam;

// The command frames a device link sends: the pipe robot's 36 bytes, the
// all-terrain robot's 28, the motor calibration's 40 and the winch's 14. The
// fixed bytes (start mark, length, end mark, zeros) are written once here;
// the fill operations rewrite only the bytes they own, so a frame always holds
// the last value of every field whoever wrote it.
class CommandFrames
{
public:
    static constexpr int kPipeRobotLength = 36;
    static constexpr int kAllTerrainLength = 28;
    static constexpr int kMotorLength = 40;
    static constexpr int kWinchLength = 14;

    CommandFrames();

    // The frame the link of `mode` sends now: in pipe-robot mode the motor
    // frame while a calibration is being sent. Empty for an unknown mode.
    QByteArray FrameFor(int mode, bool motorCalibration) const;

    void FillPipeRobot(const ControlParam& control, const SysConfigParam& system);
    void FillAllTerrain(const ControlParam& control);
    // Winch bytes 6 to 11: auto wind-up, reel command and speed.
    void FillWinchCommand(const ControlParam& control);
    // Winch bytes 7 to 11: reel command and speed.
    void FillWinchDrive(const ControlParam& control);
    // Winch bytes 8 to 11: the speed alone.
    void FillWinchSpeed(const ControlParam& control);
    // Winch byte 5.
    void SetPressureAlarm(bool alarm);
    // Takes the eight calibration values (bytes 6 to 37) of a motor frame image.
    void SetMotorValues(const QByteArray& motorImage);

    const QByteArray& PipeRobot() const { return m_pipeRobot; }
    const QByteArray& AllTerrain() const { return m_allTerrain; }
    const QByteArray& Motor() const { return m_motor; }
    const QByteArray& Winch() const { return m_winch; }

    // Drive speed of both robot frames: the speed level, capped by the cable
    // paid out while backing so that the winch can keep up.
    static int DriveSpeed(const ControlParam& control);
    static int WinchSpeed(const ControlParam& control);
    // 2 reel in, 0 none.
    static quint8 WinchReelCommand(const ControlParam& control);

private:
    QByteArray m_pipeRobot;
    QByteArray m_allTerrain;
    QByteArray m_motor;
    QByteArray m_winch;
};
