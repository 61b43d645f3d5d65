#pragma once

#include "CGamePad.h"
#include "CModelData.h"
#include "CRobotCtrl.h"
#include "DefectStore.h"
#include "DeviceEndpoints.h"
#include "inspection/CFileHQV.h"
#include "OverlayLayer.h"
#include "OverlayState.h"
#include "records/CRobotStateItem.h"
#include "records/ControlParam.h"
#include "records/DefectParam.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"
#include "report/CModelReport.h"
#include "video/CFileSSA.h"
#include "video/VideoCtrl.h"
#include "video/VideoCtrl_HIK.h"
#include "video/VideoOverlaySource.h"

#include <QDateTime>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <functional>

// The one document of the acquisition program: parameter records, the live
// control state, the current robot-state sample, the device links and the
// running inspection's data. `main` creates it after the application object
// and destroys it before leaving; windows reach it through Instance(). There
// is one document: making a second while one exists is a fatal error.
//
// Everything here runs on the GUI thread. The link threads only move bytes:
// the document builds their command frames (under each link's lock) and takes
// their stored replies in after StateChanged. The recorder's overlay thread
// reads only the overlay's own copy (see GetVideoTextPath).
class CModelDoc : public QObject, public VideoOverlaySource
{
    Q_OBJECT

public:
    explicit CModelDoc(const DeviceEndpoints& endpoints = DeviceEndpoints::Fixed());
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
    // The same from a sample the caller already copied, so that one handling
    // of the gamepad works on one sample throughout.
    void GamePadIOCtrlChanged(const JOYINFOEX& pad);

    // The program version followed by the robot's firmware version.
    QString GetVersion() const;
    // Appends the ten-value robot-state line to the operation log.
    void WriteStateLog();
    static QString StateLogText(const ControlParam& control);

    // Text overlay. GetVideoTextPath, DrawTextPath and the frame overlay run
    // on the recorder's overlay thread and work from the copy that
    // RefreshOverlayState takes. The others run on the GUI thread and read
    // the records themselves.
    //
    // The overlay of a recorded frame `height` rows high; every line starts
    // at x = 0, so the width is not used.
    QPainterPath GetVideoTextPath(int width, int height);
    // Paints a frame overlay on an RGB picture, in the overlay's colours.
    void DrawTextPath(QImage& image, QPainterPath path);
    FrameOverlayKey FrameOverlayNow() const override;
    FrameOverlay GetFrameOverlay(int height, FrameOverlayKey& key) override;
    // Lays out and paints the picture overlay (no title block) on `image`.
    void DrawPicText(QImage& image) override;
    QString GetTitlesText() const;
    // Takes a fresh copy of what the overlay of recorded frames reads. The
    // document calls it after its own changes (device replies, record
    // folder); whoever else changes the free text, the title flag, the
    // settings or the records calls it afterwards.
    void RefreshOverlayState();

    // Recording and picture naming.
    //
    // Stamps the project with the current date and time and creates the
    // project's record folder `m_strSavePath` (missing when it cannot be
    // made).
    void UpdateSavePath();
    // Names a new recording by the naming rule in the record folder, under a
    // name no file of an earlier recording uses; stores and returns the
    // ".mp4" path.
    QString SetVideoPathName();
    // A free path for a new defect picture in the record folder's
    // "DefectPic/", which is created.
    QString GetDefectPicName();
    // A free path for a snapshot in the snapshot folder `strCatchPicPath`,
    // named by the current second, as JPEG when `CatchPicType` is 1, else as
    // PNG. Creates no folder.
    QString GetCatchPicName() const;
    // The main camera's newest picture at `size` when both sides are at least
    // 1, else at the recording's size, with the picture overlay, as a
    // PNG at `path`; the bitmap taken on the way sits beside it (the ending
    // ".png" becomes ".bmp") and stays only in demonstration mode, where an
    // existing bitmap stands in for a missing camera. True when the PNG was
    // written.
    bool CatchPicWithInfo(QString path, QSize size);
    // The picture CatchPicWithInfo writes to `path`, made in memory only
    // (the demonstration bitmap aside); null when no picture was made. Out
    // of demonstration mode the camera's picture is converted straight to
    // `size`.
    QImage CatchPicture(const QString& path, QSize size);
    // Inspection file of a recording.
    //
    // The recording's inspection file: its video path ending in ".hqv" in
    // place of ".mp4".
    QString InspectionFilePath() const;
    // Opens the recording's file, writes its tables and the project and
    // pipe-section rows, and takes the zero point, so that the recording's
    // distances start at the set start distance. A file that cannot be
    // opened has its error shown in the message box. False then, or when
    // the tables or a row cannot be written.
    bool CreateHQVFile();
    // The control state's values into the current sample.
    void UpdateRobotStateItem();
    // One recorded second: the next sample into the running data, the
    // track log and the subtitle track. The clock is read once: the subtitle
    // line and the overlay of the frames recorded until the next second show
    // the same time.
    void RecordTrackLog();

    // Replaces the clock that stamps projects and names files; an empty clock
    // restores the system clock.
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock);

    PipelineParam m_PipelineParam;
    ProjectParam m_ProjectParam;
    SysConfigParam m_SysConfigParam;
    ControlParam m_ControlParam;
    DefectParam m_DefectParam;
    CRobotStateItem m_CurRobotState;
    QString m_strSavePath;
    QString m_strVideoPathName;
    QString m_strVersion;
    // Camera back ends; each stops and joins its own threads when it goes.
    VideoCtrl m_VideoCtrl;
    VideoCtrl_HIK m_VideoCtrl_HIK;
    CRobotCtrl m_RobotCtrl;
    CRobotCtrl m_WinchCtrl;
    CFileHQV m_FileHQV;
    CFileSSA m_SubtitleFile;
    CModelData m_ModelData;
    // Writes the running recording's defects into m_FileHQV as they are
    // judged; the defect dialog and the record button go through it.
    DefectStore m_DefectStore {m_FileHQV, m_ModelData};
    CModelReport m_ModelReport;
    CGamePad m_GamePad;

signals:
    // The track of a finished recording could not be ended at the video's
    // end (a full disk); it stays as it was.
    void SubtitleTrackNotEnded(const QString& path, const QString& error);

private:
    void SetProjectDefaults();
    // Ends the subtitle track of the recording at `videoPath`, whose file is
    // whole, at the video's length: its seconds are the record button's
    // ticks, and the last ones would run on past the last frame.
    void EndSubtitleTrack(const QString& videoPath, qint64 lengthMs);
    // Lift and camera commands of the burn-in test, from the lift height and
    // camera tilt just received.
    void ApplyBurnInRule();

    const DeviceEndpoints m_endpoints;
    int m_nBurnInCycle = 0;
    // The clock reading of the last recorded second.
    QDateTime m_recordedSecond;
    // Whether this recording's inspection file refused a track row: said once
    // a recording, not every second.
    bool m_bTrackRowRefused = false;

    QDateTime CurrentDateTime() const;
    // The subtitle track's status line of a recorded sample.
    QString TrackStatusText(const CRobotStateItem& sample, const QDateTime& now) const;
    OverlayState CaptureOverlayState() const;
    // The frames' copy of the overlay state, with the time it shows and the
    // key of the frames it is laid out for.
    OverlayState FrameOverlayState(FrameOverlayKey& key, QDateTime& shown) const;
    // The time an overlay shows: the recorded second while recording, else
    // the clock's.
    QDateTime OverlayTime(const QDateTime& recordedSecond) const;

    // The recorder thread's overlay, painted once while it stays the same.
    QMutex m_frameOverlayLock;
    OverlayLayer m_frameOverlay;

    mutable QMutex m_overlayLock;
    // Guarded by m_overlayLock. The revision counts changes of the state.
    Clock m_clock;
    OverlayState m_overlayState;
    quint64 m_overlayRevision = 0;
};
