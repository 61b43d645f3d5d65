#pragma once

#include "camera/CameraDisplaySink.h"
#include "camera/CameraPtz.h"
#include "camera/CameraSettings.h"
#include "camera/CameraStream.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>

class CVideoConnectThread;

// Back end of the auxiliary camera: shown only, never recorded. It logs in
// and plays into the auxiliary video panel, and keeps the camera connected
// through its reconnection thread, which the periodic check and a lost
// stream start.
class VideoCtrl : public QObject
{
    Q_OBJECT

public:
    // Waits of the camera layer; tests shorten them.
    struct Timing
    {
        int connectMs = 2000;
        int silenceMs = 2000;
    };

    // With the camera settings from the settings files and the camera's
    // own timing.
    VideoCtrl();
    VideoCtrl(const CameraSettings& settings, const Timing& timing);
    ~VideoCtrl() override;

    // Replaces the simulated pan-tilt head, before any command.
    void SetPtz(std::unique_ptr<CameraPtz> ptz);

    int InitSDK();
    // On the GUI thread: the window to play into and the camera's address.
    // Starts a connection attempt.
    void SetParam(WId window, const QString& address);
    // The camera's host as last set.
    QString Address() const;
    // Ends a login still open first.
    bool Login();
    bool Play();
    void Connect();
    void Reconnect();
    bool Logout();
    bool CleanupSDK();

    // No local recording and no camera configuration on this camera layer:
    // false, logged.
    bool StartRecord(const QString& path);
    bool StopRecord();
    bool GetConfigInfo();
    // The newest picture, saved whole; false before the first or when it
    // cannot be written.
    bool CatchPic(const QString& path);
    bool CatchDevicePic(const QString& path);
    bool PTZControl(int code);

    bool IsLoggedIn() const { return m_lLoginID > 0; }
    bool IsPlaying() const { return m_lPlayHandle > 0; }
    CVideoConnectThread& ConnectThread() const { return *m_pConnectThread; }

public slots:
    // Starts an attempt unless the camera is logged in and playing.
    void TimeOut();

private:
    // From the camera layer's reader thread when the stream is lost.
    void DisConnectCallBack();
    void KeepPicture(std::shared_ptr<const QByteArray> picture, int width, int height);
    void WaitForDisconnects() const;

    const CameraSettings m_settings;
    std::atomic<int> m_lLoginID {0};
    std::atomic<int> m_lPlayHandle {-1};
    WId m_hPlayWnd = 0;
    int m_nPort = 34567;
    QString m_strIP;

    // Login, Play, Connect and Logout, from the GUI and reconnection threads.
    mutable QRecursiveMutex m_linkLock;
    std::atomic<bool> m_bClosing {false};
    // Disconnect callbacks under way on a reader that logged itself out and
    // so is waited for by nobody else.
    std::atomic<int> m_nDisconnects {0};

    mutable QMutex m_pictureLock;
    std::shared_ptr<const QByteArray> m_lastPicture;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;

    CameraStream m_stream;
    CameraDisplaySink m_display;
    std::unique_ptr<CameraPtz> m_pPtz;
    std::unique_ptr<CVideoConnectThread> m_pConnectThread;
};
