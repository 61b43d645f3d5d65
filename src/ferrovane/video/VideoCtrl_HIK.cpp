#include "VideoCtrl_HIK.h"

#include "camera/CameraUrl.h"
#include "camera/PtzPositionRecord.h"
#include "camera/SimulatedPtz.h"
#include "PictureFile.h"
#include "camera/Yv12Layout.h"
#include "model/CModelDoc.h"

#include <QDebug>
#include <QTime>
#include <QtEndian>
#include <cstring>
#include <new>

std::atomic<VideoCtrl_HIK*> g_pMainVideoCtrl {nullptr};

namespace {
// Lens and pan-tilt command codes of the camera.
enum PtzCode {
    kZoomIn = 11,
    kZoomOut = 12,
    kFocusNear = 13,
    kFocusFar = 14,
    kStopAll = 16,
    kTiltUp = 21,
    kTiltDown = 22,
    kPanLeft = 23,
    kPanRight = 24,
    kCommand39 = 39,
};
constexpr int kLensSpeed = 6;
constexpr int kStopSpeed = 6;
constexpr int kCommand39Speed = 9;
constexpr int kQueueReportCount = 10;

// The camera's text-overlay record and the first entry's fields.
constexpr int kShowStringSize = 420;
constexpr int kShowEntryFlag = 4;
constexpr int kShowEntryLength = 6;
constexpr int kShowEntryText = 12;
constexpr int kShowEntryMaxText = 127;

// Longest recording path the container is given, in local 8-bit bytes.
constexpr int kMaxRecordPathBytes = 2047;
} // namespace

VideoCtrl_HIK::VideoCtrl_HIK()
    : VideoCtrl_HIK(CameraSettings::Load(QStringLiteral("main")), Timing())
{
}

VideoCtrl_HIK::VideoCtrl_HIK(const CameraSettings& settings, const Timing& timing)
    : m_settings(settings)
    , m_timing(timing)
    , m_ShowString(kShowStringSize, '\0')
    , m_stream(timing.connectMs, timing.silenceMs)
    , m_pPtz(std::make_unique<SimulatedPtz>([this] { return m_stream.IsOpen(); }))
{
    m_tLastCheck.start();
    CameraStream::Callbacks callbacks;
    callbacks.received = [this](int bytes) {
        m_nRecvBytes += bytes;
        m_bDataArrived = true;
    };
    callbacks.decoded = [this](const uchar* buffer, int size, int width, int height, int type) {
        if (type == CameraStream::kYv12)
            m_display.Offer(buffer, width, height);
        if (g_pMainVideoCtrl == this)
            DecodeFrame(buffer, size, width, height, type);
    };
    m_stream.SetCallbacks(callbacks);
}

VideoCtrl_HIK::~VideoCtrl_HIK()
{
    Shutdown();
    VideoCtrl_HIK* self = this;
    g_pMainVideoCtrl.compare_exchange_strong(self, nullptr);
    if (m_videoFile.IsOpen()) {
        qDebug() << "Exit:save video trail";
        m_bRecording = false;
        CloseVideoFile();
    }
    qDeleteAll(m_listFrameBuf);
}

void VideoCtrl_HIK::SetPtz(std::unique_ptr<CameraPtz> ptz)
{
    m_pPtz = std::move(ptz);
}

QString VideoCtrl_HIK::Address() const
{
    QMutexLocker locker(&m_addressLock);
    return m_strIP;
}

void VideoCtrl_HIK::SetParam(WId window, const QString& address, bool main)
{
    {
        // Not the link lock: a login under way holds it for the connect time.
        QMutexLocker locker(&m_addressLock);
        m_hPlayWnd = window;
        m_strIP = address;
        m_bMain = main;
    }
    m_display.Attach(window);
    if (main)
        g_pMainVideoCtrl = this;
    Start();
}

bool VideoCtrl_HIK::Login()
{
    QMutexLocker locker(&m_linkLock);
    const QString address = Address();
    qDebug() << "Login ..." << address;
    m_wPort = 8000;
    if (address.isEmpty())
        return false;
    if (m_stream.IsOpen()) {
        qDebug() << "NET_DVR_Logout_V30:" << 0;
        m_stream.Logout();
    }
    QString url, error;
    const bool opened =
        CameraUrl::Build(m_settings.urlTemplate, address, m_wPort, m_settings.user, m_settings.password, url, error) &&
        m_stream.Login(url, error);
    qDebug() << "login:" << (opened ? 0 : -1);
    if (!opened) {
        qWarning() << "H264_DVR_Login 连接视频失败，请检查网络连接 Error:" << error
                   << (url.isEmpty() ? QString() : CameraUrl::Redacted(url));
        return false;
    }
    qDebug() << "Login " << 0;
    qDebug() << "Login CH:" << 1;
    return true;
}

bool VideoCtrl_HIK::Play()
{
    QMutexLocker locker(&m_linkLock);
    qDebug() << "Play ...";
    m_lRealPlayHandle = -1;
    if (!LoggedIn() || !m_stream.Play())
        return false;
    m_lRealPlayHandle = 0;
    qDebug() << "Play ..." << 0;
    return true;
}

bool VideoCtrl_HIK::Reconnect()
{
    QMutexLocker locker(&m_linkLock);
    return Login() && Play();
}

void VideoCtrl_HIK::RequestReconnect()
{
    m_bReconnectRequested = true;
}

void VideoCtrl_HIK::ResetPlayHandle()
{
    m_lRealPlayHandle = -1;
}

bool VideoCtrl_HIK::Logout()
{
    QMutexLocker locker(&m_linkLock);
    m_stream.Logout();
    return true;
}

bool VideoCtrl_HIK::LoggedIn() const
{
    return m_stream.IsOpen();
}

bool VideoCtrl_HIK::CommandsAllowed() const
{
    return m_bDataArrived && LoggedIn() && m_lRealPlayHandle >= 0;
}

bool VideoCtrl_HIK::SendPtz(int command, bool stop, int speed)
{
    return m_pPtz->Control(command, stop, speed);
}

bool VideoCtrl_HIK::LensControl(int code)
{
    if (!CommandsAllowed())
        return false;
    switch (code) {
    case kZoomIn:
    case kZoomOut:
    case kFocusNear:
    case kFocusFar:
        return SendPtz(code, false, kLensSpeed);
    case kStopAll:
        for (int command : {kZoomOut, kZoomIn, kFocusNear, kFocusFar})
            SendPtz(command, true, kStopSpeed);
        return true;
    default:
        return true;
    }
}

bool VideoCtrl_HIK::PanTiltControl(int code)
{
    if (!CommandsAllowed())
        return false;
    switch (code) {
    case kTiltUp:
    case kTiltDown:
        return SendPtz(code, false, qMax(1, m_nTiltSpeed));
    case kPanLeft:
    case kPanRight:
        return SendPtz(code, false, qMax(1, m_nPanSpeed));
    case kStopAll:
        for (int command : {kTiltUp, kTiltDown, kPanLeft, kPanRight})
            SendPtz(command, true, kStopSpeed);
        return true;
    case kCommand39:
        if (!SendPtz(kCommand39, false, kCommand39Speed))
            return false;
        for (int command : {kTiltUp, kTiltDown, kPanLeft, kPanRight})
            SendPtz(command, true, kCommand39Speed);
        return true;
    default:
        return true;
    }
}

bool VideoCtrl_HIK::ZoomIn()
{
    LensControl(kZoomIn);
    return true;
}

bool VideoCtrl_HIK::ZoomOut()
{
    LensControl(kZoomOut);
    return true;
}

bool VideoCtrl_HIK::FocusNear()
{
    LensControl(kFocusNear);
    return true;
}

bool VideoCtrl_HIK::FocusFar()
{
    LensControl(kFocusFar);
    return true;
}

bool VideoCtrl_HIK::LensStop()
{
    LensControl(kStopAll);
    return true;
}

bool VideoCtrl_HIK::TiltUp()
{
    PanTiltControl(kTiltUp);
    return true;
}

bool VideoCtrl_HIK::TiltDown()
{
    PanTiltControl(kTiltDown);
    return true;
}

bool VideoCtrl_HIK::PanLeft()
{
    PanTiltControl(kPanLeft);
    return true;
}

bool VideoCtrl_HIK::PanRight()
{
    PanTiltControl(kPanRight);
    return true;
}

bool VideoCtrl_HIK::PanTiltStop()
{
    PanTiltControl(kStopAll);
    return true;
}

bool VideoCtrl_HIK::PanTiltCommand39()
{
    PanTiltControl(kCommand39);
    return true;
}

bool VideoCtrl_HIK::GetPTZPos(int& pan, int& tilt)
{
    QByteArray bytes;
    PtzPositionRecord record;
    if (!LoggedIn() || !m_pPtz->ReadPosition(bytes) || !record.FromBytes(bytes))
        return false;
    // The camera holds tenths; whole degrees go one up, so that a position
    // set and read back gives the same number.
    pan = record.Value(PtzPositionRecord::kPan) / 10 + 1;
    tilt = record.Value(PtzPositionRecord::kTilt) / 10 + 1;
    return true;
}

bool VideoCtrl_HIK::SetPTZPos(int pan, int tilt)
{
    pan %= 360;
    if (pan > 355 || pan <= 0)
        pan = 1;
    if (tilt <= 0)
        tilt = 1;
    QByteArray bytes;
    PtzPositionRecord record;
    if (!LoggedIn() || !m_pPtz->ReadPosition(bytes) || !record.FromBytes(bytes))
        return false;
    record.SetValue(PtzPositionRecord::kPan, pan * 10 - 1);
    record.SetValue(PtzPositionRecord::kTilt, tilt * 10 - 1);
    record.SetValue(PtzPositionRecord::kZoom, record.Value(PtzPositionRecord::kZoom));
    m_pPtz->WritePosition(record.Bytes());
    return true;
}

void VideoCtrl_HIK::RequestPosition(int pan, int tilt)
{
    m_ptzRequests.RequestMove(pan, tilt);
}

void VideoCtrl_HIK::RequestPositionRead()
{
    m_ptzRequests.RequestRead();
}

void VideoCtrl_HIK::ServeRequests()
{
    if (m_bReconnectRequested.exchange(false))
        Reconnect();
    const PtzRequests::Due due = m_ptzRequests.TakeDue();
    if (due.move && SetPTZPos(due.move->pan, due.move->tilt)) {
        // The head is read once it got there.
        m_ptzRequests.Moved();
        return;
    }
    int pan = 0, tilt = 0;
    if (due.read && GetPTZPos(pan, tilt))
        emit PositionRead(pan, tilt);
}

void VideoCtrl_HIK::Shutdown()
{
    Stop();
    wait();
    // The reader delivers no picture past this.
    m_stream.Logout();
}

bool VideoCtrl_HIK::SetText(int, int, const QString&)
{
    qDebug() << "SetText: the camera layer keeps no overlay configuration to read";
    return true;
}

void VideoCtrl_HIK::SetShowString(const QString& text)
{
    const QByteArray local = text.toLocal8Bit().left(kShowEntryMaxText);
    uchar* record = reinterpret_cast<uchar*>(m_ShowString.data());
    qToLittleEndian<quint16>(1, record + kShowEntryFlag);
    qToLittleEndian<quint16>(quint16(text.size()), record + kShowEntryLength);
    memset(record + kShowEntryText, 0, kShowEntryMaxText + 1);
    memcpy(record + kShowEntryText, local.constData(), size_t(local.size()));
}

bool VideoCtrl_HIK::LastFrame(QByteArray& frame, int& width, int& height) const
{
    QMutexLocker locker(&m_frameLock);
    if (m_pLastFrame.isEmpty())
        return false;
    frame = m_pLastFrame;
    width = m_nSrcWidth;
    height = m_nSrcHeight;
    return true;
}

int VideoCtrl_HIK::QueuedFrameCount() const
{
    QMutexLocker locker(&m_queueLock);
    return m_listFrameBuf.size();
}

std::unique_ptr<FrameBufItem> VideoCtrl_HIK::TakeFrame()
{
    QMutexLocker locker(&m_queueLock);
    return std::unique_ptr<FrameBufItem>(m_listFrameBuf.isEmpty() ? nullptr : m_listFrameBuf.takeFirst());
}

void VideoCtrl_HIK::DecodeFrame(const uchar* buffer, int size, int width, int height, int type)
{
    if (!buffer || type != CameraStream::kYv12 || size < Yv12Layout(QSize(width, height)).Bytes())
        return;
    const qint64 arrivalUs = ArrivalStamps::NowUs();
    int outWidth = 0, outHeight = 0;
    {
        QMutexLocker locker(&m_frameLock);
        InitVideoSize(width, height);
        m_pLastFrame = QByteArray(reinterpret_cast<const char*>(buffer), size);
        outWidth = m_nOutWidth;
        outHeight = m_nOutHeight;
    }
    if (!m_bRecording || QueuedFrameCount() >= kMaxQueuedFrames)
        return;
    std::unique_ptr<uchar[]> copy(new (std::nothrow) uchar[size_t(size)]);
    if (!copy) {
        qWarning() << "  out new mem";
        return;
    }
    memcpy(copy.get(), buffer, size_t(size));
    CModelDoc* doc = CModelDoc::Instance();
    auto* item = new FrameBufItem {std::move(copy), doc ? doc->GetVideoTextPath(outWidth, outHeight) : QPainterPath(),
                                   QSize(width, height), arrivalUs};
    QMutexLocker locker(&m_queueLock);
    if (m_listFrameBuf.size() < kMaxQueuedFrames)
        m_listFrameBuf.append(item);
    else
        delete item;
}

void VideoCtrl_HIK::InitVideoSize(int width, int height)
{
    if (width == m_nSrcWidth && height == m_nSrcHeight)
        return;
    qDebug() << "InitVideoSize w,h:" << width << height;
    m_nSrcWidth = width;
    m_nSrcHeight = height;
    const QSize out = OutputSizeFor(m_nMaxOutWidth, width, height);
    m_nOutWidth = out.width();
    m_nOutHeight = out.height();
    qDebug() << "InitVideoSize save w,h:" << m_nOutWidth << m_nOutHeight;
    m_pictures.Resize(QSize(width, height), out);
}

QSize VideoCtrl_HIK::OutputSize() const
{
    QMutexLocker locker(&m_frameLock);
    return QSize(m_nOutWidth, m_nOutHeight);
}

QSize VideoCtrl_HIK::OutputSizeFor(int& maxOutWidth, int width, int height)
{
    if (width < maxOutWidth)
        maxOutWidth = width;
    const int outHeight = height * maxOutWidth / width;
    return QSize(maxOutWidth & ~1, outHeight & ~1);
}

void VideoCtrl_HIK::TimeOut()
{
    if (m_nRecvBytes > 0) {
        m_bDataArrived = true;
    } else {
        Reconnect();
        m_bDataArrived = false;
    }
    m_nRecvBytes = 0;
}

void VideoCtrl_HIK::CheckLinkAfter(int periodMs)
{
    if (m_tLastCheck.elapsed() <= periodMs)
        return;
    m_tLastCheck.restart();
    TimeOut();
}

void VideoCtrl_HIK::run()
{
    TimeOut();
    while (!StopRequested()) {
        const bool carryOn = WaitWhilePaused(m_timing.idleStepMs, [this] {
            CloseOnPause();
            CheckLinkAfter(m_timing.pausedCheckMs);
            ServeRequests();
        });
        if (!carryOn)
            break;
        const int queued = QueuedFrameCount();
        if (queued > kQueueReportCount)
            qDebug() << "m_listFrameBuf.count():" << queued << "  Frame:" << m_nFrameCount;
        if (m_bRecording)
            EncodeQueuedFrame();
        QThread::msleep(ulong(m_bRecording ? m_timing.recordingStepMs : m_timing.idleStepMs));
        CheckLinkAfter(m_timing.runningCheckMs);
        ServeRequests();
    }
    MarkStopped();
}

bool VideoCtrl_HIK::StartRecord(const QString& path)
{
    if (!m_bDataArrived) {
        qWarning() << "StartRecord refused: no data from the camera";
        return false;
    }
    const QByteArray localPath = path.toLocal8Bit();
    if (localPath.isEmpty() || localPath.size() > kMaxRecordPathBytes) {
        qWarning() << "StartRecord refused: the path is empty or longer than" << kMaxRecordPathBytes << "bytes";
        return false;
    }
    QMutexLocker locker(&m_frameLock);
    // A recording whose stop the thread has not seen yet ends here.
    if (m_videoFile.IsOpen()) {
        m_bRecording = false;
        CloseVideoFile();
    }
    {
        QMutexLocker queue(&m_queueLock);
        qDeleteAll(m_listFrameBuf);
        m_listFrameBuf.clear();
    }
    m_nFrameCount = 1;
    m_stamps.Restart(m_nFps);
    if (InitEncoder(m_nOutWidth, m_nOutHeight) < 0 || !m_videoFile.OpenFile(path)) {
        CloseVideoFile();
        return false;
    }
    // The pause is lifted under the lock, so the thread cannot close the new
    // file for the pause of the last recording.
    Resume();
    m_bRecording = true;
    locker.unlock();
    Start();
    return true;
}

bool VideoCtrl_HIK::StopRecord()
{
    if (m_bRecording)
        Pause();
    return true;
}

void VideoCtrl_HIK::CloseVideoFile()
{
    m_videoFile.Close();
}

int VideoCtrl_HIK::InitEncoder(int width, int height)
{
    H264AviFile::Settings settings;
    settings.fps = m_nFps;
    settings.bitRate = m_nBitRate;
    settings.gopSize = m_nGopSize;
    return m_videoFile.OpenEncoder(QSize(width, height), settings);
}

void VideoCtrl_HIK::SaveVideoFrame(QImage& picture, int, int)
{
    if (!m_bRecording)
        return;
    AVFrame* frame = m_pictures.YuvFrame();
    if (ImageToAVFrame(picture, frame) < 1)
        return;
    ++m_nFrameCount;
    qDebug() << "avcodec_encode_video2-s:" << QTime::currentTime().toString(QStringLiteral("mm:ss.zzz"));
    m_videoFile.WriteFrame(frame, m_nFrameStamp);
}

int VideoCtrl_HIK::ImageToAVFrame(QImage& picture, AVFrame* frame)
{
    return m_pictures.ImageToAVFrame(picture, frame);
}

void VideoCtrl_HIK::EncodeQueuedFrame()
{
    QMutexLocker locker(&m_frameLock);
    if (!m_bRecording || !m_videoFile.IsOpen())
        return;
    const std::unique_ptr<FrameBufItem> item = TakeFrame();
    if (!item)
        return;
    // A picture queued before the camera changed its size no longer fits
    // the scaler.
    if (item->size != QSize(m_nSrcWidth, m_nSrcHeight)) {
        qWarning() << "Recorder: a picture of the camera's former size" << item->size << "left out";
        return;
    }
    if (!m_stamps.Next(item->arrivalUs, m_nFrameStamp) || !m_pictures.ConvertToOutput(item->pBuf.get()))
        return;
    QImage& picture = m_pictures.OutputPicture();
    if (CModelDoc* doc = CModelDoc::Instance())
        doc->DrawTextPath(picture, item->path);
    SaveVideoFrame(picture, 0, 0);
}

void VideoCtrl_HIK::CloseOnPause()
{
    QMutexLocker locker(&m_frameLock);
    // StartRecord lifts the pause under this lock before it sets the flag.
    if (!PauseRequested() || !m_bRecording)
        return;
    // The flag falls once the file is whole: whoever waits for the end of a
    // recording may read the file then.
    CloseVideoFile();
    m_bRecording = false;
}

QImage VideoCtrl_HIK::NewestPicture(bool outputSize) const
{
    QMutexLocker locker(&m_frameLock);
    if (!m_bDataArrived || m_pLastFrame.isEmpty())
        return QImage();
    const QSize source(m_nSrcWidth, m_nSrcHeight);
    return RecordingPictures::Yv12ToRgb(reinterpret_cast<const uchar*>(m_pLastFrame.constData()), source,
                                        outputSize ? QSize(m_nOutWidth, m_nOutHeight) : source);
}

bool VideoCtrl_HIK::CatchPic(const QString& path)
{
    QImage picture = NewestPicture(false);
    if (picture.isNull())
        return false;
    if (CModelDoc* doc = CModelDoc::Instance())
        doc->DrawPicText(picture);
    return PictureFile::Save(picture, path, path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG");
}

bool VideoCtrl_HIK::CatchBmp(const QString& path)
{
    const QImage picture = NewestPicture(true);
    return !picture.isNull() && PictureFile::Save(picture, path, "BMP");
}
