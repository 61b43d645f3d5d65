/*
 * The acquisition program's one document. It holds the settings, owns the robot and winch links,
 * the gamepad, the video controller, the inspection file and the subtitle track, and turns link
 * replies into ControlParam values, alarms and overlay text. It also names each recording's files,
 * writes the track rows and subtitle lines, and takes still pictures. Other threads read the
 * overlay through a snapshot guarded by m_overlayLock. Its revision counter rises only when the
 * snapshot changes or the clock is replaced. The constructor starts the links with the built-in
 * defaults. The caller loads the settings, calls StartAPP again, and calls StopAPP before the
 * document goes.
 */
#include "CModelDoc.h"

#include "DefectRecoveryFile.h"
#include "FileNameRules.h"
#include "OperationLog.h"
#include "OverlayText.h"
#include "mainwindow/frmMessageBox.h"
#include "SettingsFile.h"
#include "helpers/FileEnding.h"
#include "video/PictureFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

namespace {
// Set by the constructor and cleared by the destructor. Instance() returns null outside that span.
CModelDoc* g_instance = nullptr;

constexpr int kAllTerrainRobot = 1;
constexpr int kBackward = 2;
// Below this much cable the operator has to pull the rest in by hand.
constexpr float kHandRetractDistance = 10.0f;
// Example: 250000 Pa gives 2.5 bar; 50000 Pa and NaN (the comparison fails) both give 1.0.
constexpr float kPascalPerBar = 100000.0f;
// Milliseconds that SetMotorParam keeps the calibration flag on.
constexpr int kMotorFrameTime = 500;

// QThread::wait limits in milliseconds used by StopAPP.
constexpr unsigned long kLinkStopWait = 3000;
constexpr unsigned long kGamePadStopWait = 1000;

// The files of one recording share a base name; a new one takes none of them.
const QStringList kRecordingSuffixes = {QStringLiteral(".mp4"), QStringLiteral(".hqv"), QStringLiteral(".ssa-log"),
                                        DefectRecoveryFile::Ending()};

// Pressures come in pascal; anything below one bar shows as one bar.
float toBar(float pascal)
{
    // Values at or above one bar are divided; anything else, NaN included, shows as 1.0.
    return pascal >= kPascalPerBar ? pascal / kPascalPerBar : 1.0f;
}
} // namespace

CModelDoc::CModelDoc(const DeviceEndpoints& endpoints)
    : m_endpoints(endpoints)
{
    // Windows, links and log all reach the document through Instance(); a
    // second one would drive the same devices and settings file as well.
    if (g_instance)
        qFatal("CModelDoc: a second document while one exists is refused");
    // Registered before any member is started, so the calls below can already reach it through
    // Instance().
    g_instance = this;
    SetProjectDefaults();
    RefreshOverlayState();
    // The video controller reads its overlay through this document. That is why the destructor
    // shuts it down before the members go.
    m_VideoCtrl_HIK.SetOverlaySource(this);
    connect(&m_VideoCtrl_HIK, &VideoCtrl_HIK::RecordingFinished, this,
            [this](const QString& path, quint64, quint64, quint64, quint64, qint64 lengthMs) {
                EndSubtitleTrack(path, lengthMs);
            });
    // This run uses the built-in robot type and debug flag. The second StartAPP, after
    // OpenINIFile, uses the loaded ones.
    StartAPP();
}

void CModelDoc::EndSubtitleTrack(const QString& videoPath, qint64 lengthMs)
{
    // The subtitle track belongs to the video that just finished. A missing track is skipped.
    const QString track = CFileSSA::TrackOf(videoPath);
    // A track still being written (the program closing while it records)
    // is left as it is.
    if (!QFile::exists(track) || (m_SubtitleFile.isOpen() && m_SubtitleFile.fileName() == track))
        return;
    QString error;
    // A failure is only reported through the signal; the track stays as it was.
    if (!CFileSSA::EndAt(track, lengthMs, &error))
        emit SubtitleTrackNotEnded(track, error);
}

CModelDoc::~CModelDoc()
{
    // Each link's destructor waits for its thread, whatever StopAPP's bounded
    // waits left running.
    StopAPP();
    // The recorder thread and the camera reader paint and read through the
    // document: they end before any member of it goes.
    m_VideoCtrl_HIK.Shutdown();
    // Cleared last, after all threads that could call Instance() have ended.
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
    // nRobotType 1 selects the all-terrain link; any other value selects the pipe-robot link.
    const int robotMode = m_SysConfigParam.nRobotType == kAllTerrainRobot ? kAllTerrainLink : kPipeRobotLink;
    m_RobotCtrl.SetLinkParam(robotMode, m_endpoints.robotHost, m_endpoints.robotPort);
    m_WinchCtrl.SetLinkParam(kWinchLink, m_endpoints.winchHost, m_endpoints.winchPort);
    // The command frames of both links are filled from the current parameters before either link
    // starts.
    RobotIOCtrlChanged();
    WinchIOCtrlChanged();
    // In debug mode neither link is started; the gamepad always is.
    if (!m_SysConfigParam.bDEBUG) {
        m_RobotCtrl.Start();
        m_WinchCtrl.Start();
    }
    m_GamePad.Start();
    m_strSavePath.clear();
    // GetVersion reads the stored reply bytes. Before the first reply they are all zero, so the
    // all-terrain suffix reads " 0-0-0".
    WriteLog(QStringLiteral("StartAPP,") + GetVersion());
}

void CModelDoc::StopAPP()
{
    // All three are asked to stop before any wait, so they wind down together. The waits are
    // bounded at 1 s for the gamepad and 3 s for each link.
    m_RobotCtrl.Stop();
    m_WinchCtrl.Stop();
    m_GamePad.Stop();
    m_GamePad.wait(kGamePadStopWait);
    m_RobotCtrl.wait(kLinkStopWait);
    m_WinchCtrl.wait(kLinkStopWait);
}

bool CModelDoc::OpenINIFile()
{
    // A failed load returns false without touching the video path or the overlay.
    if (!SettingsFile::Load(SettingsFile::DefaultPath(), m_ProjectParam, m_PipelineParam, m_SysConfigParam,
                            m_ControlParam))
        return false;
    // The settings' video folder doubles as the recording path until SetVideoPathName names a real
    // file.
    m_strVideoPathName = m_SysConfigParam.strVideoPath;
    RefreshOverlayState();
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
    // The frame set matching nRobotType is rebuilt from ControlParam. For the pipe robot, byte 14
    // of the frame is logged under "Demist".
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
    GamePadIOCtrlChanged(m_GamePad.GetJoyInfo());
}

void CModelDoc::GamePadIOCtrlChanged(const JOYINFOEX& pad)
{
    // Without a gamepad the stored commands stay as they are.
    if (!m_GamePad.IsConnected())
        return;
    // Stick zones as commands: left and right first, then up and down.
    static const int kStickCommand[] = {0, 3, 4, 1, 2};
    const int running = kStickCommand[CGamePad::Zone(pad.dwXpos, pad.dwYpos)];
    // A hat value of 0 gives 1, 18000 gives 2, and any other value gives 0.
    const int lift = pad.dwPOV == 0 ? 1 : pad.dwPOV == 18000 ? 2 : 0;
    const int camera = kStickCommand[CGamePad::Zone(pad.dwUpos, pad.dwRpos)];

    ControlParam& c = m_ControlParam;
    // The robot frames are rebuilt only when one of the three commands differs.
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
    // Blocks the calling thread for 500 ms while the calibration flag is set, then clears it.
    m_RobotCtrl.EditFrames([&](CommandFrames& frames) { frames.SetMotorValues(motorImage); });
    m_RobotCtrl.SetMotorCalibration(true);
    QThread::msleep(kMotorFrameTime);
    m_RobotCtrl.SetMotorCalibration(false);
}

void CModelDoc::UpdateRobotState()
{
    ControlParam& c = m_ControlParam;
    // The slope correction shifts the pitch of both robot types, and fGrade follows the corrected
    // pitch.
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
        // With selector 1, the second reading goes to the third pressure; otherwise it goes to the
        // second. The second pressure's bar value below is then recomputed from its last stored
        // raw value.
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
        // The burn-in rule runs for the pipe robot only.
        ApplyBurnInRule();
    }
    // Both bar values are refreshed for either robot, so the alarm check below sees current
    // numbers.
    c.fQiYa1 = toBar(c.fOrgQiYa1);
    c.fQiYa2 = toBar(c.fOrgQiYa2);
    CheckAlarm();
    RefreshOverlayState();
}

void CModelDoc::ApplyBurnInRule()
{
    ControlParam& c = m_ControlParam;
    const int height = c.nPanHeight;
    const float tilt = c.fCameraVTilt;
    // Odd and even upper limits turn the camera opposite ways.
    const quint8 sideways = quint8(4 - (c.nAutoPanMax & 1));

    quint8 lift = c.nAutoPanUpDownState;
    // Between the limits the previous direction is kept, so the lift runs to one limit and back.
    // With limits 10 and 200, a height of 10 sends 1 until the height passes 200, which sends 2.
    if (height <= c.nAutoPanMin)
        lift = 1;
    else if (height > c.nAutoPanMax)
        lift = 2;

    quint8 camera;
    if (!c.bAutoCameraV) {
        // With vertical motion off, the camera turns sideways if horizontal motion is on, and is
        // otherwise held at 1.
        camera = c.bAutoCameraH ? sideways : 1;
    } else {
        camera = c.nAutoCameraMoveState;
        // The limits are compared with 90 added: a limit of -30 switches to 1 once the tilt is at
        // or below 60.
        if (tilt <= c.nAutoCameraVMin + 90)
            camera = 1;
        else if (tilt >= c.nAutoCameraVMax + 90)
            camera = 2;
        if (c.bAutoCameraH) {
            // The counter runs a 15-call cycle: calls 1 to 10 keep the vertical rule, calls 11 to
            // 15 turn sideways, and the fifteenth resets it to 0.
            ++m_nBurnInCycle;
            if (m_nBurnInCycle > 10)
                camera = sideways;
            if (m_nBurnInCycle >= 15)
                m_nBurnInCycle = 0;
        }
    }

    // The frames are rebuilt only when the lift or camera state changed.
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
    // A correction factor of zero or below leaves the raw cable length.
    float distance = reply.CableCounter() / WinchReply::kCountsPerMetre;
    if (m_SysConfigParam.fDistanceCorrectionFactor > 0)
        distance *= m_SysConfigParam.fDistanceCorrectionFactor;
    c.fWinchDistance = distance;
    // Example: winch 25.0 m, zero 5.0 m and start distance 2.0 m give 22.0 m.
    c.fDistance = c.fWinchDistance - c.fZeroDistance + m_SysConfigParam.fSetStartDistance;
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.FillWinchSpeed(c); });
    // Only distance, lift height and pitch are copied here; UpdateRobotStateItem copies the rest
    // before each track row.
    m_CurRobotState.fDistance = c.fDistance;
    m_CurRobotState.nPanHeight = c.nPanHeight;
    m_CurRobotState.fTiltF2B = c.fTiltF2B;
    m_PipelineParam.fWellLatitude = reply.WellLatitude();
    m_PipelineParam.fWellLongitude = reply.WellLongitude();
    CheckAlarm();
    RefreshOverlayState();
}

void CModelDoc::CheckAlarm()
{
    ControlParam& c = m_ControlParam;
    const SysConfigParam& s = m_SysConfigParam;
    QString alarm;
    // Later checks override earlier ones: the distance alarm replaces the retract message, and the
    // pressure text is put in front of whatever is left. Backing at 8 m with a bad pressure shows
    // the pressure text followed by the retract text.
    if (c.nRunningState == kBackward && c.fDistance <= kHandRetractDistance)
        alarm = tr("回线小于10m,请手动收线");
    if (s.bAlarmDistance && c.fDistance > s.fAlarmDistance)
        alarm = tr("当前距离已超过距离报警值");
    // Without a robot link the pressures are stale: the alarm keeps its state.
    if (m_RobotCtrl.IsConnected()) {
        // Either pressure outside the configured range, in bar, raises the alarm.
        const auto outside = [&](float bar) { return bar < s.fAlarmMinBaro || bar > s.fAlarmMaxBaro; };
        c.bQiYaAlarm = outside(c.fQiYa1) || outside(c.fQiYa2);
        if (c.bQiYaAlarm)
            alarm = tr("气压不在设置范围内 ") + alarm;
    }
    // The text is rebuilt on every check, so it is empty once no condition holds.
    c.strAlarmInfo = alarm;
    // Copied so that the frame edit captures a plain bool.
    const bool pressureAlarm = c.bQiYaAlarm;
    m_WinchCtrl.EditFrames([&](CommandFrames& frames) { frames.SetPressureAlarm(pressureAlarm); });
}

QString CModelDoc::GetVersion() const
{
    // Each byte is printed as an unsigned decimal. The all-terrain form reads offsets 78, 77 and
    // 76 in that order, joined by dashes: bytes 1, 2 and 3 at 76 to 78 give " 3-2-1". The pipe
    // robot gives two undivided groups of three.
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
    // Ten comma-separated fields: running state and lift height as integers, the rest with two
    // decimals.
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

QPainterPath CModelDoc::GetVideoTextPath(int width, int height)
{
    // The path depends only on the height.
    Q_UNUSED(width)
    FrameOverlayKey key;
    QDateTime shown;
    const OverlayState state = FrameOverlayState(key, shown);
    return OverlayText::FramePath(state, height, shown);
}

FrameOverlayKey CModelDoc::FrameOverlayNow() const
{
    QMutexLocker lock(&m_overlayLock);
    const quint64 revision = m_overlayRevision;
    const QDateTime recordedSecond = m_overlayState.recordedSecond;
    lock.unlock();
    // The clock takes the overlay's lock itself.
    return {revision, OverlayTime(recordedSecond).toSecsSinceEpoch()};
}

FrameOverlay CModelDoc::GetFrameOverlay(int height, FrameOverlayKey& key)
{
    QDateTime shown;
    const OverlayState state = FrameOverlayState(key, shown);
    return OverlayText::FramePieces(state, height, shown);
}

// The key is built from the same copy that is returned, so it always matches the state the caller
// draws.
OverlayState CModelDoc::FrameOverlayState(FrameOverlayKey& key, QDateTime& shown) const
{
    QMutexLocker lock(&m_overlayLock);
    const OverlayState state = m_overlayState;
    const quint64 revision = m_overlayRevision;
    // Released before OverlayTime, since CurrentDateTime locks m_overlayLock again and the mutex
    // is not recursive.
    lock.unlock();
    shown = OverlayTime(state.recordedSecond);
    key = {revision, shown.toSecsSinceEpoch()};
    return state;
}

QDateTime CModelDoc::OverlayTime(const QDateTime& recordedSecond) const
{
    // While recording, the picture shows the second the track row and the
    // subtitle line were stamped with.
    return recordedSecond.isValid() ? recordedSecond : CurrentDateTime();
}

void CModelDoc::DrawTextPath(QImage& image, QPainterPath path)
{
    QMutexLocker lock(&m_overlayLock);
    // The colours are copied under the overlay lock and the painting runs under the layer's own
    // lock; the two locks are never held together.
    const QColor fore = m_overlayState.foreColor;
    const QColor border = m_overlayState.borderColor;
    lock.unlock();
    QMutexLocker layerLock(&m_frameOverlayLock);
    m_frameOverlay.Paint(image, path, fore, border);
}

void CModelDoc::DrawPicText(QImage& image)
{
    // Uses a fresh capture and the current time rather than the stored snapshot and the recorded
    // second.
    const OverlayState state = CaptureOverlayState();
    const QPainterPath path = OverlayText::PicturePath(state, image.height(), CurrentDateTime());
    OverlayText::PaintPicture(image, path, state.foreColor, state.borderColor);
}

QString CModelDoc::GetTitlesText() const
{
    return OverlayText::TitlesText(CaptureOverlayState());
}

void CModelDoc::RefreshOverlayState()
{
    OverlayState state = CaptureOverlayState();
    QMutexLocker lock(&m_overlayLock);
    // An unchanged state keeps the revision, so frame keys stay equal and nothing is redrawn for
    // it.
    if (state == m_overlayState)
        return;
    m_overlayState = std::move(state);
    ++m_overlayRevision;
}

OverlayState CModelDoc::CaptureOverlayState() const
{
    OverlayState state =
        OverlayState::Capture(m_ProjectParam, m_PipelineParam, m_SysConfigParam, m_ControlParam, m_CurRobotState);
    // A recording's samples are counted from 1.
    if (m_CurRobotState.nTimeIndex > 0)
        state.recordedSecond = m_recordedSecond;
    return state;
}

void CModelDoc::UpdateSavePath()
{
    const QDateTime now = CurrentDateTime();
    // Each call restamps the project's test date and time from the clock.
    m_ProjectParam.strTestDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    m_ProjectParam.strTestTime = now.toString(QStringLiteral("hh:mm:ss"));
    m_strSavePath = FileNameRules::ProjectFolder(m_SysConfigParam.strVideoPath, m_ProjectParam.strProjectName);
    // A folder that cannot be made is only warned about; the path is kept all the same.
    if (!QDir().mkpath(m_strSavePath))
        qWarning() << "Cannot create the record folder" << m_strSavePath;
    RefreshOverlayState();
}

QString CModelDoc::SetVideoPathName()
{
    UpdateSavePath();
    // The rule takes three comma-separated keys. With fewer than three it is reset to the defaults
    // and stored back; keys after the third are ignored.
    QStringList rule = m_SysConfigParam.strSaveFileNameType.split(QLatin1Char(','));
    if (rule.size() < 3) {
        rule = SysConfigParam::DefaultSaveFileNameItems();
        m_SysConfigParam.strSaveFileNameType = rule.join(QLatin1Char(','));
    }

    const QDateTime now = CurrentDateTime();
    const auto namePart = [&](const QString& key) {
        if (key == QLatin1String("DateTime"))
            return now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (key == QLatin1String("TestSite"))
            return FileNameRules::SafePart(m_ProjectParam.strTestSite);
        if (key == QLatin1String("WellID"))
            return FileNameRules::SafePart(m_PipelineParam.strStartWellID) + QLatin1Char('-') +
                   FileNameRules::SafePart(m_PipelineParam.strEndWellID);
        // An unknown key adds an empty part, which leaves two dashes side by side in the name.
        return QString();
    };
    const QString name =
        namePart(rule.at(0)) + QLatin1Char('-') + namePart(rule.at(1)) + QLatin1Char('-') + namePart(rule.at(2));

    // The base name is chosen free of all four suffixes, so it matches no file of an earlier
    // recording. The first suffix then becomes the video's ending.
    m_strVideoPathName = m_strSavePath + FileNameRules::FreeBaseName(m_strSavePath, name, kRecordingSuffixes) +
                         kRecordingSuffixes.first();
    qDebug() << "StartVideoRecord:" << m_strVideoPathName;
    return m_strVideoPathName;
}

QString CModelDoc::GetDefectPicName()
{
    const QString folder = m_strSavePath + QStringLiteral("DefectPic/");
    if (!QDir().mkpath(folder))
        qWarning() << "Cannot create the defect picture folder" << folder;
    // Pictures taken within the same second get distinct names from FreeBaseName.
    const QString name = CurrentDateTime().toString(QStringLiteral("hhmmss")) + QStringLiteral("-FerrovaneDefectPic");
    const QString png = QStringLiteral(".png");
    return folder + FileNameRules::FreeBaseName(folder, name, {png}) + png;
}

QString CModelDoc::GetCatchPicName() const
{
    const QString folder = m_SysConfigParam.strCatchPicPath + QLatin1Char('/');
    const QString name = CurrentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // CatchPicType 1 selects JPEG naming; any other value selects PNG.
    const QString ending =
        m_SysConfigParam.CatchPicType == 1 ? QStringLiteral("-FerrovanePic.jpg") : QStringLiteral("-FerrovanePic.png");
    // Two snapshots within one second would otherwise share the file.
    return folder + FileNameRules::FreeBaseName(folder, name, {ending}) + ending;
}

bool CModelDoc::CatchPicWithInfo(QString path, QSize size)
{
    // A null picture is reported as false without writing anything.
    const QImage picture = CatchPicture(path, size);
    if (picture.isNull())
        return false;
    qDebug() << "Save Pic:" << path;
    const bool saved = PictureFile::Save(picture, path, "PNG");
    if (!saved)
        qWarning() << "CatchPicWithInfo: the defect picture was not saved" << path;
    return saved;
}

QImage CModelDoc::CatchPicture(const QString& path, QSize size)
{
    const QString bitmap = ReplaceFileEnding(path, QStringLiteral(".png"), QStringLiteral(".bmp"));
    const bool demonstration = m_SysConfigParam.bDEBUG;
    // Scaling is asked for only when both sides are at least 1: QSize(0, 480) keeps the full size.
    const bool scaled = size.width() >= 1 && size.height() >= 1;
    // The picture stays in memory: a full-size bitmap written to the disk and
    // read back held the defect dialog up for most of a second, and so did
    // converting the whole picture only to scale it down after. Demonstration
    // mode alone keeps the full-size bitmap, to stand in when no camera sends.
    QImage picture = m_VideoCtrl_HIK.CatchImage(scaled && !demonstration ? size : QSize());
    if (picture.isNull()) {
        qDebug() << "CatchPIc Failed:" << bitmap;
        // Only demonstration mode falls back, to the bitmap an earlier capture left at the same
        // path.
        if (!demonstration || !picture.load(bitmap, "BMP")) {
            qDebug() << "load image failed ";
            return QImage();
        }
    } else if (demonstration && !PictureFile::Save(picture, bitmap, "BMP")) {
        qWarning() << "CatchPicWithInfo: the demonstration bitmap was not saved" << bitmap;
    }
    // Still needed in demonstration mode, or when the camera returns a different size. The aspect
    // ratio is not kept.
    if (scaled && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The text is drawn after scaling, so it is laid out for the final height.
    DrawPicText(picture);
    return picture;
}

QString CModelDoc::InspectionFilePath() const
{
    // The video file name with its first suffix replaced by the second.
    return ReplaceFileEnding(m_strVideoPathName, kRecordingSuffixes.at(0), kRecordingSuffixes.at(1));
}

bool CModelDoc::CreateHQVFile()
{
    const QString path = InspectionFilePath();
    // Reset for each new file, so each file can report one refused row.
    m_bTrackRowRefused = false;
    if (!m_FileHQV.OpenFile(path)) {
        // The box deletes itself when closed.
        auto* box = new frmMessageBox();
        box->SetMessage(m_FileHQV.m_strLastError, frmMessageBox::kQuestion);
        box->exec();
        return false;
    }
    m_FileHQV.m_ProjectParam = m_ProjectParam;
    m_FileHQV.m_PipelineParam = m_PipelineParam;
    // A table failure returns false with no message box.
    if (!m_FileHQV.CreateTable())
        return false;
    // Both rows are tried: a file missing one still takes the other.
    const bool bProjectWritten = m_FileHQV.UpdateProjectParam();
    const bool bPipelineWritten = m_FileHQV.UpdatePipelineParam();
    if (!bProjectWritten || !bPipelineWritten)
        qWarning() << "The inspection file lacks its" << (bProjectWritten ? "pipe-section" : "project")
                   << "row:" << path << m_FileHQV.m_strLastError;
    // The zero is taken from the current winch reading, so the new recording's distance starts at
    // fSetStartDistance. UpdateWinchState recomputes it at once.
    m_ControlParam.fZeroDistance = m_ControlParam.fWinchDistance;
    UpdateWinchState();
    // False when either row is missing, even though the file stays open.
    return bProjectWritten && bPipelineWritten;
}

void CModelDoc::UpdateRobotStateItem()
{
    const ControlParam& c = m_ControlParam;
    CRobotStateItem& s = m_CurRobotState;
    s.nRunningState = c.nRunningState;
    s.fRunningSpeed = c.fRunningSpeed;
    s.fGrade = c.fGrade;
    s.nPanHeight = c.nPanHeight;
    s.fTiltF2B = c.fTiltF2B;
    s.fTiltL2R = c.fTiltL2R;
    s.fCameraVTilt = c.fCameraVTilt;
    s.fCameraHTilt = c.fCameraHTilt;
    s.fQiYa1 = c.fQiYa1;
    s.fQiYa2 = c.fQiYa2;
    s.fQiYa3 = c.fQiYa3;
    s.nTLYyaw = c.nTLYyaw;
    s.nLPhead = c.nLPhead;
    s.nLaserLightLen = qint16(c.nLaserLightLen);
}

void CModelDoc::RecordTrackLog()
{
    UpdateRobotStateItem();
    const QDateTime now = CurrentDateTime();
    CRobotStateItem& sample = m_CurRobotState;
    // Counted from 1 for each recording. CaptureOverlayState checks that count before it shows the
    // recorded second.
    sample.nTimeIndex += 1;
    sample.m_CurTime = now.time();
    // Kept so that the picture overlay shows the same second as this row and subtitle line.
    m_recordedSecond = now;
    m_ModelData.AddRobotState(sample);
    // Only the first refused row per file is warned about and logged.
    if (!m_FileHQV.InsertTrackLog(sample) && !m_bTrackRowRefused) {
        m_bTrackRowRefused = true;
        qWarning() << "The inspection file refused a track row:" << m_FileHQV.m_strLastError;
        WriteLog(QStringLiteral("TrackRowNotWritten,") + m_FileHQV.m_strLastError);
    }
    // The subtitle line spans from this sample's index to the next one.
    m_SubtitleFile.WriteStateText(TrackStatusText(sample, now), sample.nTimeIndex, sample.nTimeIndex + 1);
    RefreshOverlayState();
}

QString CModelDoc::TrackStatusText(const CRobotStateItem& s, const QDateTime& now) const
{
    const auto fixed = [](double value) { return QString::number(value, 'f', 2); };
    const QString pressuresAndDistance =
        QStringLiteral("M:%1bar C:%2bar D:%3m")
            .arg(fixed(double(s.fQiYa1)), fixed(double(s.fQiYa2)), fixed(double(s.fDistance)));
    // Debug mode leaves out the timestamp and adds yaw and heading, for example "M:1.00bar
    // C:2.50bar D:12.30m A:5.00-90.00".
    if (m_SysConfigParam.bDEBUG)
        return pressuresAndDistance + QStringLiteral(" A:%1-%2").arg(fixed(s.nTLYyaw), fixed(s.nLPhead));
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("  ") + pressuresAndDistance;
}

void CModelDoc::SetClock(Clock clock)
{
    QMutexLocker lock(&m_overlayLock);
    // Replacing the clock changes the shown time, so the revision rises as well.
    m_clock = std::move(clock);
    ++m_overlayRevision;
}

QDateTime CModelDoc::CurrentDateTime() const
{
    // The decode thread stamps frames with it too.
    QMutexLocker lock(&m_overlayLock);
    // The clock is copied out and called without the lock. A null clock falls back to the system
    // time.
    const Clock clock = m_clock;
    lock.unlock();
    return clock ? clock() : QDateTime::currentDateTime();
}
