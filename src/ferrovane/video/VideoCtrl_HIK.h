#pragma once

#include "PtzRequests.h"
#include "Recordings.h"
#include "camera/CameraDisplaySink.h"
#include "camera/CameraPtz.h"
#include "camera/CameraSettings.h"
#include "camera/CameraStream.h"
#include "model/LinkThread.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>

// Back end of the main camera: logs in to its stream, plays it into the
// main video panel, keeps the newest picture and, while a recording runs,
// hands each picture to the recorder, which lays the overlay on it and
// encodes it into an H.264 file on threads of its own. Its thread checks
// the link every few seconds and logs in again when no stream data came.
// It also drives the camera's lens and pan-tilt head.
//
// The object stays on the thread that made it; only run(), the link checks
// and the requests it serves execute on the back end's thread, so that the
// GUI thread never waits for the camera: a login with its play and the
// position of the pan-tilt head are asked for and done there, and the head's
// position comes back through PositionRead. The camera layer's reader thread
// delivers pictures and byte counts. The recording signals come from the
// recorders' threads. A stopped recording finishes its file on its own
// threads, also while the next one records.
class VideoCtrl_HIK : public LinkThread
{
    Q_OBJECT

public:
    // Waits of the thread and of the pan-tilt head, which needs the position
    // wait to reach a position it was sent to. The defaults are what the
    // camera needs; tests shorten them.
    struct Timing
    {
        int runningCheckMs = 2000;
        int pausedCheckMs = 3000;
        int idleStepMs = 100;
        int connectMs = 2000;
        int silenceMs = 2000;
        int positionWaitMs = 1000;
    };

    // With the camera settings from the settings files and the camera's
    // own timing.
    VideoCtrl_HIK();
    VideoCtrl_HIK(const CameraSettings& settings, const Timing& timing);
    ~VideoCtrl_HIK() override;

    // Replaces the simulated pan-tilt head, before any command.
    void SetPtz(std::unique_ptr<CameraPtz> ptz);

    // On the GUI thread: the window to play into and the camera's address;
    // `main` makes this the camera whose pictures are recorded. Starts the
    // thread, whose first link check logs in.
    void SetParam(WId window, const QString& address, bool main);
    // The camera's host as last set.
    QString Address() const;
    // Login and Play wait up to the connect time for the camera: they run on
    // the back end's thread, which RequestReconnect asks for them.
    bool Login();
    bool Play();
    bool Reconnect();
    void RequestReconnect();
    // Lens and pan-tilt commands are refused until the next Play.
    void ResetPlayHandle();
    bool Logout();

    bool LensControl(int code);
    bool ZoomIn();
    bool ZoomOut();
    bool FocusNear();
    bool FocusFar();
    bool LensStop();
    bool PanTiltControl(int code);
    bool TiltUp();
    bool TiltDown();
    bool PanLeft();
    bool PanRight();
    bool PanTiltStop();
    bool PanTiltCommand39();
    // Whole degrees, asked of the head on the calling thread. GetPTZPos
    // leaves the outputs alone when it fails; SetPTZPos sends the head on its
    // way without waiting for it to get there.
    bool GetPTZPos(int& pan, int& tilt);
    bool SetPTZPos(int pan, int tilt);
    // The same from the GUI thread, done on the back end's thread: the head
    // is sent to the position and, once the position wait has passed, read
    // back. Requests made while it moves wait until it got there.
    void RequestPosition(int pan, int tilt);
    void RequestPositionRead();

    // Stops the camera reader and ends every recording still open as
    // AbortRecordings does, waiting for their threads: past it nothing calls
    // back into the document.
    void Shutdown();

    // The camera's text-overlay configuration is not reachable on this
    // camera layer.
    bool SetText(int, int, const QString&);
    // Stores as much of `text` as fits whole in the record's 127 bytes, with
    // the length of what was stored, in characters.
    void SetShowString(const QString& text);
    const QByteArray& ShowString() const { return m_ShowString; }

    // On the GUI thread, before pictures are recorded or captured: where the
    // overlay of recorded frames and captured pictures comes from; null for
    // none. It must outlive the back end's threads or be taken back first.
    void SetOverlaySource(VideoOverlaySource* source);

    // Recording. The encoder settings are read when a recording starts.
    //
    // Opens the recording at `path` (an AVI container whatever the name) at
    // the recorded size for the camera's current size and starts its
    // recorder; a recording still finishing its file goes on doing so.
    // False, with nothing new left open, while no camera data arrives or
    // when the file cannot be set up.
    bool StartRecord(const QString& path);
    // Asks the recorder to write every picture it took and close the file;
    // m_bRecording falls once no file is open. Nothing changes while no
    // recording runs.
    bool StopRecord();
    // Recordings whose file is not whole yet, the running one and those
    // still writing their last frames.
    int OpenRecordings() const;
    // Ends every open recording at once, for a program that cannot wait any
    // longer: its queued frames are dropped, counted and logged, and the
    // counts reported as for any recording.
    void AbortRecordings();
    // The newest picture at the camera's size with the picture overlay, as
    // JPEG when the path ends in ".jpg", else as PNG. False without camera
    // data or when it cannot be written.
    bool CatchPic(const QString& path);
    // The newest picture at the recording's size without overlay, as BMP.
    bool CatchBmp(const QString& path);
    // The same picture in memory, converted straight to `size` when that is
    // not empty; null without camera data.
    QImage CatchImage(const QSize& size = QSize()) const;

    int m_nFps = 20;
    int m_nBitRate = 2000000;
    int m_nGopSize = 60;

    // A copy of the newest picture and its size; false before the first.
    bool LastFrame(QByteArray& frame, int& width, int& height) const;
    // Frames of the running or last recording waiting for the encoder.
    int QueuedFrameCount() const;
    // The running or last recording's counts of pictures.
    VideoRecorder::Counts RecordingCounts() const;
    // Size of the recorded picture.
    QSize OutputSize() const;
    // The recorded size for a camera picture of `width` x `height`: at most
    // `maxOutWidth` wide (no bound when it is 0 or less) and never wider than
    // the camera, the height keeping the picture's proportions, both even as
    // H.264 in 4:2:0 needs them. Empty for an empty picture.
    static QSize OutputSizeFor(int maxOutWidth, int width, int height);

    // Read when the camera's picture size changes.
    std::atomic<int> m_nMaxOutWidth {1920};
    // True from a start until no recording's file is open.
    std::atomic<bool> m_bRecording {false};
    int m_nTiltSpeed = 6;
    int m_nPanSpeed = 6;
    std::atomic<bool> m_bDataArrived {false};

signals:
    // The head's position, read on the back end's thread.
    void PositionRead(int pan, int tilt);
    // At most once a second while pictures of a recording are dropped: the
    // count so far.
    void FramesDropped(quint64 dropped);
    // Once per recording: its file at `path` took no more frames (a full
    // disk), also while it was finishing after its stop.
    void RecordingWriteFailed(const QString& path, const QString& error);
    // The recording's file at `path` is whole, with the counts of its
    // pictures: received = encoded + dropped + skipped (a camera faster than
    // the recording's rate), and its length in milliseconds.
    void RecordingFinished(const QString& path, quint64 received, quint64 encoded, quint64 dropped, quint64 skipped,
                           qint64 lengthMs = 0);

public slots:
    // One link check.
    void TimeOut();

protected:
    void run() override;

private:
    // From the layer's reader thread.
    void DecodeFrame(const std::shared_ptr<const QByteArray>& picture, int width, int height, int type);
    // The caller holds m_frameLock.
    void InitVideoSize(int width, int height);
    // A link check once more than periodMs passed since the last one.
    void CheckLinkAfter(int periodMs);
    // The reconnection and head positions asked for meanwhile; on the thread.
    void ServeRequests();
    // The newest picture in RGB at `size`, or when that is empty at the
    // camera's or the recording's size; null without camera data.
    QImage NewestPicture(bool outputSize, const QSize& size = QSize()) const;
    bool SendPtz(int command, bool stop, int speed);
    bool CommandsAllowed() const;
    bool LoggedIn() const;

    const CameraSettings m_settings;
    const Timing m_timing;
    QByteArray m_ShowString;
    std::atomic<int> m_lRealPlayHandle {-1};
    WId m_hPlayWnd = 0;
    bool m_bMain = false;

    // Sizes and the newest picture, shared by the decoding and the
    // snapshots; held only to read or swap them.
    mutable QMutex m_frameLock;
    int m_nOutWidth = 1920;
    int m_nOutHeight = 1124;
    int m_nSrcWidth = 2592;
    int m_nSrcHeight = 1520;
    // The newest picture as the camera layer decoded it, shared with the
    // recorder.
    std::shared_ptr<const QByteArray> m_pLastFrame;

    VideoOverlaySource* m_pOverlaySource = nullptr;
    Recordings m_recordings;

    quint16 m_wPort = 8000;
    QElapsedTimer m_tLastCheck;
    std::atomic<int> m_nRecvBytes {0};
    std::atomic<bool> m_bReconnectRequested {false};
    PtzRequests m_ptzRequests {m_timing.positionWaitMs};
    // Set on the GUI thread, read by a login on the thread.
    mutable QMutex m_addressLock;
    QString m_strIP;

    // Login, Play and Reconnect, of the link checks and requests.
    mutable QRecursiveMutex m_linkLock;
    CameraStream m_stream;
    CameraDisplaySink m_display;
    std::unique_ptr<CameraPtz> m_pPtz;
};

// The camera whose pictures are recorded; null until SetParam names one.
extern std::atomic<VideoCtrl_HIK*> g_pMainVideoCtrl;
