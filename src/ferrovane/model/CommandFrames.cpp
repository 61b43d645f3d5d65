#include "CommandFrames.h"

#include "WireBytes.h"
#include "records/ControlParam.h"
#include "records/SysConfigParam.h"

#include <QDebug>

namespace {
constexpr char kCommandMark = 'S';
constexpr char kMotorMark = 'A';
constexpr int kBackward = 2;
constexpr int kStop = 0;
constexpr quint8 kReelIn = 2;
constexpr quint8 kReelNone = 0;
// The front auxiliary light switch rides in bit 27 of the auxiliary light word.
constexpr quint32 kFrontAuxLightBit = 134217728;
// From this level on the wind-up speed is a direct reel speed.
constexpr int kDirectWindUpSpeed = 200;
// Below this distance the direct reel speed would pull the robot back out.
constexpr float kMinDistanceForWindUp = 2.0f;
// The all-terrain robot takes light levels in percent of the 140 scale.
constexpr int kAllTerrainLightScale = 140;

// Motor frame: eight int32 values from byte 6.
constexpr int kMotorValuesOffset = 6;
constexpr int kMotorValuesLength = 32;
} // namespace

CommandFrames::CommandFrames()
    : m_pipeRobot(WireBytes::NewFrame(kCommandMark, kPipeRobotLength))
    , m_allTerrain(WireBytes::NewFrame(kCommandMark, kAllTerrainLength))
    , m_motor(WireBytes::NewFrame(kMotorMark, kMotorLength))
    , m_winch(WireBytes::NewFrame(kCommandMark, kWinchLength))
{
}

QByteArray CommandFrames::FrameFor(int mode, bool motorCalibration) const
{
    switch (mode) {
    case kPipeRobotLink:
        return motorCalibration ? m_motor : m_pipeRobot;
    case kAllTerrainLink:
        return m_allTerrain;
    case kWinchLink:
        return m_winch;
    default:
        return QByteArray();
    }
}

int CommandFrames::DriveSpeed(const ControlParam& control)
{
    const int speed = control.nSpeedLevel;
    if (control.nRunningState != kBackward)
        return speed;
    const float d = control.fWinchDistance;
    int cap = 800;
    if (d > 100)
        cap = 400;
    else if (d > 80)
        cap = 500;
    else if (d > 60)
        cap = 550;
    else if (d > 50)
        cap = 580;
    else if (d > 30)
        cap = 600;
    return qMin(speed, cap);
}

int CommandFrames::WinchSpeed(const ControlParam& control)
{
    if (control.nWindUpSpeed >= kDirectWindUpSpeed)
        return control.fDistance < kMinDistanceForWindUp ? 0 : control.nWindUpSpeed;

    // A settings file can hold a top speed of 0 or less: the winch then follows
    // the speed level unscaled instead of dividing by it.
    qint64 speed = control.nSpeedLevel;
    if (control.nSpeedMax > 0)
        speed = speed * control.nWinchSpeedMax / control.nSpeedMax;
    speed = qMin<qint64>(speed, control.nWinchSpeedMax);
    if (control.nRunningState == kBackward) {
        const float d = control.fWinchDistance;
        if (d > 60)
            speed = 2000;
        else if (d > 50)
            speed = 1500;
        else if (d > 30)
            speed = 800;
    }
    return int(speed);
}

quint8 CommandFrames::WinchReelCommand(const ControlParam& control)
{
    if (!control.bAutoWindUp)
        return kReelNone;
    const bool stoppedOrBacking = control.nRunningState == kStop || control.nRunningState == kBackward;
    if (control.nWindUpSpeed >= kDirectWindUpSpeed)
        return stoppedOrBacking ? kReelIn : kReelNone;
    return control.nRunningState == kBackward ? kReelIn : kReelNone;
}

void CommandFrames::FillPipeRobot(const ControlParam& control, const SysConfigParam& system)
{
    QByteArray& f = m_pipeRobot;
    WireBytes::PutInt32(f, 6, control.nRunningState);
    WireBytes::PutInt32(f, 10, DriveSpeed(control));
    f[14] = char((control.bLaserLight ? 1 : 0) + 2 * (control.bDemist ? 1 : 0));
    f[15] = char(control.bAutoWindUp ? 1 : 0);
    WireBytes::PutInt32(f, 16, control.nMainLed);
    // Worked in unsigned arithmetic: a damaged settings file may hold a negative
    // or huge front light level, and the word simply wraps as the robot reads it.
    quint32 auxLight = quint32(control.nAuxLed) + (quint32(control.nSubMainLed) << 16);
    if (system.bShowLED)
        auxLight += kFrontAuxLightBit;
    WireBytes::PutInt32(f, 20, qint32(auxLight));
    f[24] = char(control.bAutoPanUpDown ? control.nAutoPanUpDownState : control.nPanUpDownState);
    f[25] =
        char(control.bAutoCameraV || control.bAutoCameraH ? control.nAutoCameraMoveState : control.nCameraMoveState);
    for (int i = 0; i < 4; ++i)
        f[26 + i] = system.CameraMoveSpeed[i];
    WireBytes::PutUInt16(f, 30, quint16(system.nResetAngleH));
    WireBytes::PutUInt16(f, 32, quint16(system.nResetAngleV));
}

void CommandFrames::FillAllTerrain(const ControlParam& control)
{
    QByteArray& f = m_allTerrain;
    WireBytes::PutUInt16(f, 8, quint16(control.nRunningState));
    WireBytes::PutUInt16(f, 10, quint16(DriveSpeed(control)));
    f[18] = char(control.nMainLed * 100 / kAllTerrainLightScale);
    f[19] = char(control.nAuxLed * 100 / kAllTerrainLightScale);
    f[20] = char(control.nPanLed & 0xFF);
    f[21] = char(control.nBackLed & 0xFF);
}

void CommandFrames::FillWinchCommand(const ControlParam& control)
{
    m_winch[6] = char(control.bAutoWindUp ? 1 : 0);
    FillWinchDrive(control);
}

void CommandFrames::FillWinchDrive(const ControlParam& control)
{
    m_winch[7] = char(WinchReelCommand(control));
    FillWinchSpeed(control);
}

void CommandFrames::FillWinchSpeed(const ControlParam& control)
{
    WireBytes::PutInt32(m_winch, 8, WinchSpeed(control));
}

void CommandFrames::SetPressureAlarm(bool alarm)
{
    m_winch[5] = char(alarm ? 1 : 0);
}

void CommandFrames::SetMotorValues(const QByteArray& motorImage)
{
    if (motorImage.size() < kMotorValuesOffset + kMotorValuesLength) {
        qWarning() << "motor calibration image too short:" << motorImage.size() << "bytes";
        return;
    }
    m_motor.replace(kMotorValuesOffset, kMotorValuesLength, motorImage.mid(kMotorValuesOffset, kMotorValuesLength));
}
