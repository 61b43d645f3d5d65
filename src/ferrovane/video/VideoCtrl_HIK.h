#pragma once

#include "ArrivalStamps.h"
#include "FrameBufItem.h"
#include "H264AviFile.h"
#include "PtzRequests.h"
#include "RecordingPictures.h"
#include "camera/CameraDisplaySink.h"
#include "camera/CameraPtz.h"
#include "camera/CameraSettings.h"
#include "camera/CameraStream.h"
#include "model/LinkThread.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>

// Back end of the main camera: logs in to its stream, plays it into the
// main video panel, keeps the newest picture and, while a recording runs,
// queues each picture with its overlay for the recorder. Its thread checks
// the link every few seconds and logs in again when no stream data came.
// It also drives the camera's lens and pan-tilt head, and records: the
// thread encodes the queued pictures with their overlay into an H.264 file.
//
// The object stays on the thread that made it; only run(), the link checks
// and the requests it serves execute on the back end's thread, so that the
// GUI thread never waits for the camera: a login with its play and the
// position of the pan-tilt head are asked for and done there, and the head's
// position comes back through PositionRead. The camera layer's reader thread
// delivers pictures and byte counts.
class VideoCtrl_HIK : public LinkThread
{
    Q_OBJECT

public:
    // Most pictures queued for the recorder; later ones are dropped.
    static constexpr int kMaxQueuedFrames = 40;

    // Waits of the thread and of the pan-tilt head, which needs the position
    // wait to reach a position it was sent to. The defaults are what the
    // camera needs; tests shorten them.
    struct Timing
    {
        int runningCheckMs = 2000;
        int pausedCheckMs = 3000;
        int idleStepMs = 100;
        int recordingStepMs = 10;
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

    // Stops the recorder thread and the camera reader and waits for both:
    // past it nothing calls back into the document.
    void Shutdown();

    // The camera's text-overlay configuration is not reachable on this
    // camera layer.
    bool SetText(int, int, const QString&);
    void SetShowString(const QString& text);
    const QByteArray& ShowString() const { return m_ShowString; }

    // Recording. The encoder settings are read when a recording starts.
    //
    // Opens the recording at `path` (an AVI container whatever the name)
    // and lets the thread encode; false, with nothing left open, while no
    // camera data arrives or when the file cannot be set up.
    bool StartRecord(const QString& path);
    // Asks the thread to close the recording; nothing changes while none
    // runs.
    bool StopRecord();
    // Drains the encoder, writes the trailer and releases the file.
    void CloseVideoFile();
    // Opens the encoder for pictures of width x height: 1 when opened,
    // negative when not.
    int InitEncoder(int width, int height);
    // Encodes one RGB888 picture of the recording's size under the stamp of
    // the frame being recorded; nothing while no recording runs.
    void SaveVideoFrame(QImage& picture, int, int);
    // The picture as YUV420P in `frame`; the number of lines converted.
    int ImageToAVFrame(QImage& picture, AVFrame* frame);
    // The newest picture at the camera's size with the picture overlay, as
    // JPEG when the path ends in ".jpg", else as PNG. False without camera
    // data or when it cannot be written.
    bool CatchPic(const QString& path);
    // The newest picture at the recording's size without overlay, as BMP.
    bool CatchBmp(const QString& path);

    int m_nFps = 20;
    int m_nBitRate = 2000000;
    int m_nGopSize = 60;

    // A copy of the newest picture and its size; false before the first.
    bool LastFrame(QByteArray& frame, int& width, int& height) const;
    int QueuedFrameCount() const;
    // Size of the recorded picture.
    QSize OutputSize() const;
    // The recorded size for a camera picture of `width` x `height`: the
    // width bound only ever comes down to a smaller camera width, the height
    // keeps the picture's proportions, and both are even, as H.264 in 4:2:0
    // needs them.
    static QSize OutputSizeFor(int& maxOutWidth, int width, int height);
    // Takes the oldest queued picture; null when none.
    std::unique_ptr<FrameBufItem> TakeFrame();

    int m_nMaxOutWidth = 1920;
    std::atomic<bool> m_bRecording {false};
    int m_nTiltSpeed = 6;
    int m_nPanSpeed = 6;
    std::atomic<bool> m_bDataArrived {false};

signals:
    // The head's position, read on the back end's thread.
    void PositionRead(int pan, int tilt);

public slots:
    // One link check.
    void TimeOut();

protected:
    void run() override;

private:
    // From the layer's reader thread.
    void DecodeFrame(const uchar* buffer, int size, int width, int height, int type);
    // The caller holds m_frameLock.
    void InitVideoSize(int width, int height);
    // The thread's encode step: the oldest queued picture into the file.
    void EncodeQueuedFrame();
    // Closes the recording when a pause is asked for; on the thread.
    void CloseOnPause();
    // A link check once more than periodMs passed since the last one.
    void CheckLinkAfter(int periodMs);
    // The reconnection and head positions asked for meanwhile; on the thread.
    void ServeRequests();
    // The newest picture in RGB at the camera's or the recording's size;
    // null without camera data.
    QImage NewestPicture(bool outputSize) const;
    bool SendPtz(int command, bool stop, int speed);
    bool CommandsAllowed() const;
    bool LoggedIn() const;

    const CameraSettings m_settings;
    const Timing m_timing;
    QByteArray m_ShowString;
    std::atomic<int> m_lRealPlayHandle {-1};
    WId m_hPlayWnd = 0;
    bool m_bMain = false;

    // Sizes, the newest picture, the conversion state and the recording
    // file, shared by the decoding, the recorder thread and the snapshots.
    mutable QMutex m_frameLock;
    int m_nOutWidth = 1920;
    int m_nOutHeight = 1124;
    int m_nSrcWidth = 2592;
    int m_nSrcHeight = 1520;
    QByteArray m_pLastFrame;
    RecordingPictures m_pictures {QSize(m_nSrcWidth, m_nSrcHeight), QSize(m_nOutWidth, m_nOutHeight)};
    H264AviFile m_videoFile;
    ArrivalStamps m_stamps;
    // Stamp of the frame being encoded.
    qint64 m_nFrameStamp = 0;

    mutable QMutex m_queueLock;
    QList<FrameBufItem*> m_listFrameBuf;
    int m_nFrameCount = 1;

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
