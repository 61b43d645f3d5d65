#include "CModelDoc.h"

#include "OperationLog.h"
#include "SettingsFile.h"
#include "network/DeviceAddress.h"

#include <QDebug>
#include <QThread>

namespace {
CModelDoc* g_instance = nullptr;

const QString kRobotHost = QStringLiteral("192.168.0.30");
constexpr int kRobotPort = 2020;
const QString kWinchHost = QStringLiteral("192.168.0.10");
constexpr int kWinchPort = 2000;

constexpr int kAllTerrainRobot = 1;
constexpr int kBackward = 2;
// Below this much cable the operator has to pull the rest in by hand.
constexpr float kHandRetractDistance = 10.0f;
constexpr float kPascalPerBar = 100000.0f;
constexpr int kMotorFrameTime = 500;

constexpr unsigned long kLinkStopWait = 3000;
constexpr unsigned long kGamePadStopWait = 1000;

// Pressures come in pascal; anything below one bar shows as one bar.
float toBar(float pascal)
{
    return pascal >= kPascalPerBar ? pascal / kPascalPerBar : 1.0f;
}
} // namespace

CModelDoc::CModelDoc()
{
    Q_ASSERT(!g_instance);
    g_instance = this;
    SetProjectDefaults();
    StartAPP();
}

CModelDoc::~CModelDoc()
{
    // Each link's destructor waits for its thread, whatever StopAPP's bounded
    // waits left running.
    StopAPP();
    if (g_instance == this)
        g_instance = nullptr;
}

CModelDoc* CModelDoc::Instance()
{
    return g_instance;
}

void CModelDoc::SetProjectDefaults()
{
    m_ProjectParam.strTester = QStringLiteral("Tester");
    m_ProjectParam.strTestUnit = QStringLiteral("Kestrova");
    m_ProjectParam.strTestDevice = QStringLiteral("KVT-Ferrovane");
    m_ProjectParam.strTestSite = QStringLiteral("Tarvick");
    m_ProjectParam.strProjectName = QStringLiteral("Project-1");
    m_ProjectParam.strTestDate.clear();
    m_ProjectParam.strTestTime.clear();
}

void CModelDoc::StartAPP()
{
    m_strVersion = QStringLiteral("V1.0.31112");
    const int robotMode = m_SysConfigParam.nRobotType == kAllTerrainRobot ? kAllTerrainLink : kPipeRobotLink;
    m_RobotCtrl.SetLinkParam(robotMode, DeviceAddress::Resolve(kRobotHost), kRobotPort);
    m_WinchCtrl.SetLinkParam(kWinchLink, DeviceAddress::Resolve(kWinchHost), kWinchPort);
    RobotIOCtrlChanged();
    WinchIOCtrlChanged();
    if (!m_SysConfigParam.bDEBUG) {
        m_RobotCtrl.Start();
        m_WinchCtrl.Start();
    }
    m_GamePad.Start();
    m_strSavePath.clear();
    WriteLog(QStringLiteral("StartAPP,") + GetVersion());
}

void CModelDoc::StopAPP()
{
    m_RobotCtrl.Stop();
    m_WinchCtrl.Stop();
    m_GamePad.Stop();
    m_GamePad.wait(kGamePadStopWait);
    m_RobotCtrl.wait(kLinkStopWait);
    m_WinchCtrl.wait(kLinkStopWait);
}

bool CModelDoc::OpenINIFile()
{
    if (!SettingsFile::Load(SettingsFile::DefaultPath(), m_ProjectParam, m_PipelineParam, m_SysConfigParam,
                            m_ControlParam))
        return false;
    m_strVideoPathName = m_SysConfigParam.strVideoPath;
    return true;
}

bool CModelDoc::SaveINIFile()
{
    return SettingsFile::Save(SettingsFile::DefaultPath(), m_ProjectParam, m_PipelineParam, m_SysConfigParam,
                              m_ControlParam);
}

void CModelDoc::RobotIOCtrlChanged()
{
    const bool allTerrain = m_SysConfigParam.nRobotType == kAllTerrainRobot;
    m_RobotCtrl.EditFrames([&](CommandFrames& frames) {
        if (allTerrain) {
            frames.FillAllTerrain(m_ControlParam);
        } else {
            frames.FillPipeRobot(m_ControlParam, m_SysConfigParam);
            qDebug() << "Demist:" << int(frames.PipeRobot().at(14));
        }
    });
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.FillWinchDrive(m_ControlParam); });
    qDebug() << "Winch Speed:" << CommandFrames::WinchSpeed(m_ControlParam);
}

void CModelDoc::GamePadIOCtrlChanged()
{
    if (!m_GamePad.IsConnected())
        return;
    // Stick zones as commands: left and right first, then up and down.
    static const int kStickCommand[] = {0, 3, 4, 1, 2};
    const JOYINFOEX pad = m_GamePad.GetJoyInfo();
    const int running = kStickCommand[CGamePad::Zone(pad.dwXpos, pad.dwYpos)];
    const int lift = pad.dwPOV == 0 ? 1 : pad.dwPOV == 18000 ? 2 : 0;
    const int camera = kStickCommand[CGamePad::Zone(pad.dwUpos, pad.dwRpos)];

    ControlParam& c = m_ControlParam;
    if (running == c.nRunningState && lift == c.nPanUpDownState && camera == c.nCameraMoveState)
        return;
    c.nRunningState = running;
    c.nPanUpDownState = quint8(lift);
    c.nCameraMoveState = quint8(camera);
    RobotIOCtrlChanged();
}

void CModelDoc::WinchIOCtrlChanged()
{
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.FillWinchCommand(m_ControlParam); });
}

void CModelDoc::SetMotorParam(QByteArray motorImage)
{
    m_RobotCtrl.EditFrames([&](CommandFrames& frames) { frames.SetMotorValues(motorImage); });
    m_RobotCtrl.SetMotorCalibration(true);
    QThread::msleep(kMotorFrameTime);
    m_RobotCtrl.SetMotorCalibration(false);
}

void CModelDoc::UpdateRobotState()
{
    ControlParam& c = m_ControlParam;
    const float slope = m_SysConfigParam.fSlopCrrection;
    if (m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        const AllTerrainReply reply = m_RobotCtrl.AllTerrainStatus();
        c.fTiltF2B = reply.Pitch() + slope;
        c.fGrade = c.fTiltF2B;
        c.fTiltL2R = reply.Roll();
        c.fOrgQiYa1 = reply.Pressure();
        c.nLaserLightLen = reply.LaserDistance();
        c.nLPhead = reply.Heading();
        c.nBatteryLevel = reply.BatteryLevel();
    } else {
        const PipeRobotReply reply = m_RobotCtrl.PipeRobotStatus();
        c.fTiltF2B = reply.Pitch() + slope;
        c.fGrade = c.fTiltF2B;
        c.fTiltL2R = reply.Roll();
        c.fOrgQiYa1 = reply.FirstPressure();
        c.nPanHeight = reply.LiftHeight();
        if (reply.PressureSelector() == 1) {
            c.fOrgQiYa3 = reply.OtherPressure();
            c.fQiYa3 = toBar(c.fOrgQiYa3);
        } else {
            c.fOrgQiYa2 = reply.OtherPressure();
        }
        c.nTLYyaw = reply.Yaw();
        c.fCameraVTilt = reply.CameraVTilt();
        c.fCameraHTilt = reply.CameraHTilt();
        c.nLPhead = reply.Heading();
        ApplyBurnInRule();
    }
    c.fQiYa1 = toBar(c.fOrgQiYa1);
    c.fQiYa2 = toBar(c.fOrgQiYa2);
    CheckAlarm();
}

void CModelDoc::ApplyBurnInRule()
{
    ControlParam& c = m_ControlParam;
    const int height = c.nPanHeight;
    const float tilt = c.fCameraVTilt;
    // Odd and even upper limits turn the camera opposite ways.
    const quint8 sideways = quint8(4 - (c.nAutoPanMax & 1));

    quint8 lift = c.nAutoPanUpDownState;
    if (height <= c.nAutoPanMin)
        lift = 1;
    else if (height > c.nAutoPanMax)
        lift = 2;

    quint8 camera;
    if (!c.bAutoCameraV) {
        camera = c.bAutoCameraH ? sideways : 1;
    } else {
        camera = c.nAutoCameraMoveState;
        if (tilt <= c.nAutoCameraVMin + 90)
            camera = 1;
        else if (tilt >= c.nAutoCameraVMax + 90)
            camera = 2;
        if (c.bAutoCameraH) {
            ++m_nBurnInCycle;
            if (m_nBurnInCycle > 10)
                camera = sideways;
            if (m_nBurnInCycle >= 15)
                m_nBurnInCycle = 0;
        }
    }

    if (lift != c.nAutoPanUpDownState || camera != c.nAutoCameraMoveState) {
        c.nAutoPanUpDownState = lift;
        c.nAutoCameraMoveState = camera;
        RobotIOCtrlChanged();
    }
}

void CModelDoc::UpdateWinchState()
{
    ControlParam& c = m_ControlParam;
    const WinchReply reply = m_WinchCtrl.WinchStatus();
    float distance = reply.CableCounter() / WinchReply::kCountsPerMetre;
    if (m_SysConfigParam.fDistanceCorrectionFactor > 0)
        distance *= m_SysConfigParam.fDistanceCorrectionFactor;
    c.fWinchDistance = distance;
    c.fDistance = c.fWinchDistance - c.fZeroDistance + m_SysConfigParam.fSetStartDistance;
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.FillWinchSpeed(c); });
    m_CurRobotState.fDistance = c.fDistance;
    m_CurRobotState.nPanHeight = c.nPanHeight;
    m_CurRobotState.fTiltF2B = c.fTiltF2B;
    m_PipelineParam.fWellLatitude = reply.WellLatitude();
    m_PipelineParam.fWellLongitude = reply.WellLongitude();
    CheckAlarm();
}

void CModelDoc::CheckAlarm()
{
    ControlParam& c = m_ControlParam;
    const SysConfigParam& s = m_SysConfigParam;
    QString alarm;
    if (c.nRunningState == kBackward && c.fDistance <= kHandRetractDistance)
        alarm = tr("回线小于10m,请手动收线");
    if (s.bAlarmDistance && c.fDistance > s.fAlarmDistance)
        alarm = tr("当前距离已超过距离报警值");
    // Without a robot link the pressures are stale: the alarm keeps its state.
    if (m_RobotCtrl.IsConnected()) {
        const auto outside = [&](float bar) { return bar < s.fAlarmMinBaro || bar > s.fAlarmMaxBaro; };
        c.bQiYaAlarm = outside(c.fQiYa1) || outside(c.fQiYa2);
        if (c.bQiYaAlarm)
            alarm = tr("气压不在设置范围内 ") + alarm;
    }
    c.strAlarmInfo = alarm;
    const bool pressureAlarm = c.bQiYaAlarm;
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.SetPressureAlarm(pressureAlarm); });
}

QString CModelDoc::GetVersion() const
{
    const auto digit = [](const QByteArray& bytes, int offset) { return QString::number(quint8(bytes.at(offset))); };
    if (m_SysConfigParam.nRobotType == kAllTerrainRobot) {
        const QByteArray b = m_RobotCtrl.AllTerrainStatus().Bytes();
        return m_strVersion + QStringLiteral(" %1-%2-%3").arg(digit(b, 78), digit(b, 77), digit(b, 76));
    }
    const QByteArray b = m_RobotCtrl.PipeRobotStatus().Bytes();
    return m_strVersion + QStringLiteral(" %1%2%3").arg(digit(b, 57), digit(b, 58), digit(b, 59)) +
           QStringLiteral(" %1%2%3").arg(digit(b, 61), digit(b, 62), digit(b, 63));
}

QString CModelDoc::StateLogText(const ControlParam& c)
{
    const auto fixed = [](float value) { return QString::number(double(value), 'f', 2); };
    return QStringList({QString::number(c.nRunningState), fixed(c.fQiYa1), fixed(c.fQiYa2), fixed(c.fWinchDistance),
                        fixed(c.fDistance), QString::number(c.nPanHeight), fixed(c.fTiltF2B), fixed(c.fTiltL2R),
                        fixed(c.fCameraVTilt), fixed(c.fCameraHTilt)})
        .join(',');
}

void CModelDoc::WriteStateLog()
{
    WriteLog(StateLogText(m_ControlParam));
}
