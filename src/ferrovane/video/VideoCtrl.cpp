#include "VideoCtrl.h"

#include "CVideoConnectThread.h"
#include "PictureFile.h"
#include "camera/CameraUrl.h"
#include "camera/SimulatedPtz.h"
#include "camera/Yv12Converter.h"

#include <QDebug>
#include <QThread>

namespace {
// Pan-tilt codes of the auxiliary camera and the stop that ends them all.
constexpr int kFirstMove = 8;
constexpr int kLastMove = 11;
constexpr int kStopAll = 29;
constexpr int kMoveSpeed = 6;
} // namespace

VideoCtrl::VideoCtrl()
    : VideoCtrl(CameraSettings::Load(QStringLiteral("auxiliary")), Timing())
{
}

VideoCtrl::VideoCtrl(const CameraSettings& settings, const Timing& timing)
    : m_settings(settings)
    , m_stream(timing.connectMs, timing.silenceMs)
    , m_pPtz(std::make_unique<SimulatedPtz>([this] { return m_stream.IsOpen(); }))
    , m_pConnectThread(std::make_unique<CVideoConnectThread>(this))
{
    InitSDK();
}

VideoCtrl::~VideoCtrl()
{
    // No lost stream starts an attempt from here on; the reader goes first,
    // then an attempt under way, then whatever that attempt opened.
    m_bClosing = true;
    m_stream.Logout();
    WaitForDisconnects();
    m_pConnectThread->Stop();
    m_pConnectThread->wait();
    m_stream.Logout();
    WaitForDisconnects();
}

void VideoCtrl::WaitForDisconnects() const
{
    while (m_nDisconnects > 0)
        QThread::yieldCurrentThread();
}

void VideoCtrl::SetPtz(std::unique_ptr<CameraPtz> ptz)
{
    m_pPtz = std::move(ptz);
}

int VideoCtrl::InitSDK()
{
    CameraStream::Callbacks callbacks;
    callbacks.decoded = [this](const std::shared_ptr<const QByteArray>& picture, int width, int height, int type) {
        if (type != CameraStream::kYv12)
            return;
        m_display.Offer(reinterpret_cast<const uchar*>(picture->constData()), width, height);
        KeepPicture(picture, width, height);
    };
    callbacks.disconnected = [this] { DisConnectCallBack(); };
    m_stream.SetCallbacks(callbacks);
    return 1;
}

QString VideoCtrl::Address() const
{
    QMutexLocker locker(&m_linkLock);
    return m_strIP;
}

void VideoCtrl::SetParam(WId window, const QString& address)
{
    {
        QMutexLocker locker(&m_linkLock);
        m_hPlayWnd = window;
        m_strIP = address;
    }
    m_display.Attach(window);
    m_pConnectThread->Start();
}

bool VideoCtrl::Login()
{
    QMutexLocker locker(&m_linkLock);
    if (m_strIP.isEmpty())
        return false;
    // A login left open by a failed live view or a lost stream is ended
    // before the next one.
    if (m_lLoginID > 0)
        m_stream.Logout();
    m_lLoginID = 0;
    QString url, error;
    if (!CameraUrl::Build(m_settings.urlTemplate, m_strIP, m_nPort, m_settings.user, m_settings.password, url, error) ||
        !m_stream.Login(url, error)) {
        qWarning() << "Auxiliary camera login failed:" << error
                   << (url.isEmpty() ? QString() : CameraUrl::Redacted(url));
        return false;
    }
    m_lLoginID = 1;
    return true;
}

bool VideoCtrl::Play()
{
    QMutexLocker locker(&m_linkLock);
    m_lPlayHandle = -1;
    if (m_lLoginID <= 0 || !m_stream.Play())
        return false;
    m_lPlayHandle = 1;
    return true;
}

void VideoCtrl::Connect()
{
    QMutexLocker locker(&m_linkLock);
    if (Login())
        Play();
}

void VideoCtrl::TimeOut()
{
    if (m_lLoginID > 0 && m_lPlayHandle > 0)
        return;
    m_pConnectThread->Start();
}

void VideoCtrl::Reconnect()
{
    m_pConnectThread->Start();
}

bool VideoCtrl::Logout()
{
    QMutexLocker locker(&m_linkLock);
    if (m_lLoginID > 0) {
        m_stream.Logout();
        m_lLoginID = -1;
    }
    m_lPlayHandle = -1;
    return true;
}

bool VideoCtrl::CleanupSDK()
{
    return true;
}

void VideoCtrl::DisConnectCallBack()
{
    // On the reader's thread, without the link lock: a connection attempt
    // holding it may be waiting for this very reader.
    ++m_nDisconnects;
    m_stream.Logout();
    if (!m_bClosing)
        m_pConnectThread->Start();
    --m_nDisconnects;
}

void VideoCtrl::KeepPicture(std::shared_ptr<const QByteArray> picture, int width, int height)
{
    // Swapped in, so that the former picture goes back outside the lock.
    QMutexLocker locker(&m_pictureLock);
    m_lastPicture.swap(picture);
    m_nPictureWidth = width;
    m_nPictureHeight = height;
}

bool VideoCtrl::StartRecord(const QString&)
{
    qDebug() << "Auxiliary camera: no local recording on this camera layer";
    return false;
}

bool VideoCtrl::StopRecord()
{
    qDebug() << "Auxiliary camera: no local recording on this camera layer";
    return false;
}

bool VideoCtrl::GetConfigInfo()
{
    qDebug() << "Auxiliary camera: no configuration to read on this camera layer";
    return false;
}

bool VideoCtrl::CatchPic(const QString& path)
{
    std::shared_ptr<const QByteArray> picture;
    int width = 0, height = 0;
    {
        QMutexLocker locker(&m_pictureLock);
        picture = m_lastPicture;
        width = m_nPictureWidth;
        height = m_nPictureHeight;
    }
    if (!picture)
        return false;
    Yv12Converter converter;
    const QImage image =
        converter.Convert(reinterpret_cast<const uchar*>(picture->constData()), width, height, QSize(width, height));
    if (image.isNull() || !PictureFile::Save(image, path)) {
        qWarning() << "Cannot save the auxiliary camera's picture to" << path;
        return false;
    }
    return true;
}

bool VideoCtrl::CatchDevicePic(const QString& path)
{
    // The camera takes no picture of its own on this layer: the newest
    // decoded one stands for it.
    return CatchPic(path);
}

bool VideoCtrl::PTZControl(int code)
{
    if (m_lLoginID <= 0)
        return false;
    if (code >= kFirstMove && code <= kLastMove)
        return m_pPtz->Control(code, false, kMoveSpeed);
    if (code == kStopAll) {
        for (int command : {10, 11, 9, 8})
            m_pPtz->Control(command, true, 0);
    }
    return true;
}
