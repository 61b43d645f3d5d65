/*
 * Drives the main camera. It logs in and plays into a window, sends lens and pan-tilt commands,
 * keeps the newest decoded YV12 picture and feeds it to the recordings. The stream's callbacks
 * count received bytes and pass each decoded picture to the display. Only the controller named by
 * g_pMainVideoCtrl also passes it on to DecodeFrame. run checks the link at once, then loops on
 * its own thread, checking the link each period and serving reconnect and position requests until
 * stopped. m_linkLock serializes Login, Play, Reconnect and Logout. m_frameLock guards the newest
 * picture and its sizes.
 */
#include "VideoCtrl_HIK.h"

#include "camera/CameraUrl.h"
#include "camera/PtzPositionRecord.h"
#include "camera/SimulatedPtz.h"
#include "PictureFile.h"
#include "camera/Yv12Layout.h"

#include <QDebug>
#include <QtEndian>
#include <cstring>

// The controller whose pictures are kept and recorded; others only show theirs. SetParam sets it
// when main is true, and only its own destructor clears it.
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
    // The timer starts at construction, so the first periodic check in CheckLinkAfter comes one
    // period after it.
    m_tLastCheck.start();
    CameraStream::Callbacks callbacks;
    // Runs on the stream's thread. The atomics let TimeOut take the byte count on the controller's
    // thread without a lock.
    callbacks.received = [this](int bytes) {
        m_nRecvBytes += bytes;
        m_bDataArrived = true;
    };
    callbacks.decoded = [this](const std::shared_ptr<const QByteArray>& picture, int width, int height, int type) {
        if (type == CameraStream::kYv12)
            m_display.Offer(reinterpret_cast<const uchar*>(picture->constData()), width, height);
        if (g_pMainVideoCtrl == this)
            DecodeFrame(picture, width, height, type);
    };
    m_stream.SetCallbacks(callbacks);

    Recordings::Events events;
    events.dropping = [this](quint64 dropped) { emit FramesDropped(dropped); };
    events.writeFailed = [this](const QString& path, const QString& error) { emit RecordingWriteFailed(path, error); };
    events.finished = [this](const QString& path, const VideoRecorder::Counts& counts, int open) {
        // Runs under the recordings' lock. m_bRecording follows the open count, so it falls only
        // once the last finishing file is closed.
        m_bRecording = open > 0;
        emit RecordingFinished(path, counts.received, counts.encoded, counts.dropped, counts.skipped, counts.lengthMs);
    };
    m_recordings.SetEvents(events);
}

VideoCtrl_HIK::~VideoCtrl_HIK()
{
    Shutdown();
    VideoCtrl_HIK* self = this;
    // The global is cleared only while it still names this controller, so a main controller set up
    // since keeps its place.
    g_pMainVideoCtrl.compare_exchange_strong(self, nullptr);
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
    // A call with main false leaves the global as it was.
    if (main)
        g_pMainVideoCtrl = this;
    Start();
}

bool VideoCtrl_HIK::Login()
{
    // Reconnect already holds this lock when it calls Login and Play, so the same thread must be
    // able to take it again.
    QMutexLocker locker(&m_linkLock);
    const QString address = Address();
    qDebug() << "Login ..." << address;
    // The port is set back to 8000 at each login, whatever it held before.
    m_wPort = 8000;
    if (address.isEmpty())
        return false;
    // An open stream is closed first, so a repeated login never leaves two streams.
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
    // Set to -1 first, so a failed play leaves commands refused.
    m_lRealPlayHandle = -1;
    if (!LoggedIn() || !m_stream.Play())
        return false;
    // Zero marks a playing stream: CommandsAllowed accepts any handle from 0 up.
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
    // Served by ServeRequests on the controller's thread. Any number of requests between two steps
    // give one reconnect, since the flag is exchanged back to false there.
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
    // Commands go out only while the stream is open, playing and has delivered bytes since the
    // last silent check.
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
        // Each of the four lens directions gets its own stop. Their results are ignored, and the
        // stop reports true.
        for (int command : {kZoomOut, kZoomIn, kFocusNear, kFocusFar})
            SendPtz(command, true, kStopSpeed);
        return true;
    // Codes outside the lens set send nothing and still give true.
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
        // A speed of zero or below goes out as 1.
        return SendPtz(code, false, qMax(1, m_nTiltSpeed));
    case kPanLeft:
    case kPanRight:
        return SendPtz(code, false, qMax(1, m_nPanSpeed));
    case kStopAll:
        for (int command : {kTiltUp, kTiltDown, kPanLeft, kPanRight})
            SendPtz(command, true, kStopSpeed);
        return true;
    case kCommand39:
        // The directions are stopped only when this command was accepted; otherwise false comes
        // back with no stop sent.
        if (!SendPtz(kCommand39, false, kCommand39Speed))
            return false;
        for (int command : {kTiltUp, kTiltDown, kPanLeft, kPanRight})
            SendPtz(command, true, kCommand39Speed);
        return true;
    default:
        return true;
    }
}

// Each of these wrappers sends one code through LensControl or PanTiltControl and returns true
// whatever that call gave.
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
    // Example: 360 becomes 0 and then 1; 358 is over 355 and also becomes 1; a negative pan stays
    // at or below 0 after the modulo and becomes 1.
    if (pan > 355 || pan <= 0)
        pan = 1;
    if (tilt <= 0)
        tilt = 1;
    QByteArray bytes;
    PtzPositionRecord record;
    // The current record is read first, so that the zoom and every field not set here are written
    // back as they were.
    if (!LoggedIn() || !m_pPtz->ReadPosition(bytes) || !record.FromBytes(bytes))
        return false;
    // Example: pan 90 is written as 899, and GetPTZPos reads it back as 899 / 10 + 1 = 90. Tilt 0
    // becomes 1, is written as 9 and reads back as 1.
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
    // The reconnect comes first, so the position requests of the same step go over the fresh link.
    if (m_bReconnectRequested.exchange(false))
        Reconnect();
    const PtzRequests::Due due = m_ptzRequests.TakeDue();
    // A move that fails falls through to the read, so a due read is still served in the same step.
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
    // The thread is stopped and joined before the logout, so no reconnect from ServeRequests can
    // reopen the stream afterwards.
    Stop();
    wait();
    // The reader delivers no picture past this.
    m_stream.Logout();
    if (m_recordings.OpenCount() > 0)
        qDebug() << "Exit:save video trail";
    // This runs only after the logout, so no Offer from the reader can reach a recording while it
    // is aborted.
    AbortRecordings();
}

int VideoCtrl_HIK::OpenRecordings() const
{
    return m_recordings.OpenCount();
}

void VideoCtrl_HIK::AbortRecordings()
{
    m_recordings.Abort();
}

bool VideoCtrl_HIK::SetText(int, int, const QString&)
{
    qDebug() << "SetText: the camera layer keeps no overlay configuration to read";
    return true;
}

void VideoCtrl_HIK::SetShowString(const QString& text)
{
    // A text too long for the record is cut before its first character that
    // does not fit whole, so that the length names the characters stored.
    QString shown = text.left(kShowEntryMaxText);
    QByteArray local = shown.toLocal8Bit();
    while (local.size() > kShowEntryMaxText) {
        // A low surrogate goes together with its high one, so no half pair is ever encoded.
        // Example: with two local bytes per character, 127 such characters give 254 bytes, and the
        // loop chops them down to 63 characters, which give 126 bytes.
        shown.chop(shown.size() > 1 && QChar(shown.back()).isLowSurrogate() ? 2 : 1);
        local = shown.toLocal8Bit();
    }
    uchar* record = reinterpret_cast<uchar*>(m_ShowString.data());
    // The flag and the length are stored little-endian at their fixed offsets; the rest of the
    // record is left as it was.
    qToLittleEndian<quint16>(1, record + kShowEntryFlag);
    qToLittleEndian<quint16>(quint16(shown.size()), record + kShowEntryLength);
    // kShowEntryMaxText + 1 bytes are zeroed and at most kShowEntryMaxText are copied, so the
    // stored text always ends in a zero byte.
    memset(record + kShowEntryText, 0, kShowEntryMaxText + 1);
    memcpy(record + kShowEntryText, local.constData(), size_t(local.size()));
}

bool VideoCtrl_HIK::LastFrame(QByteArray& frame, int& width, int& height) const
{
    QMutexLocker locker(&m_frameLock);
    if (!m_pLastFrame)
        return false;
    // Shares the bytes: the camera layer writes a buffer only when nobody,
    // this copy included, holds it.
    frame = *m_pLastFrame;
    width = m_nSrcWidth;
    height = m_nSrcHeight;
    return true;
}

int VideoCtrl_HIK::QueuedFrameCount() const
{
    return m_recordings.QueuedFrameCount();
}

VideoRecorder::Counts VideoCtrl_HIK::RecordingCounts() const
{
    return m_recordings.CurrentCounts();
}

void VideoCtrl_HIK::DecodeFrame(const std::shared_ptr<const QByteArray>& picture, int width, int height, int type)
{
    const QSize pictureSize(width, height);
    // The size check keeps every later reader, the display aside, from reading past the end of a
    // short buffer.
    if (!picture || type != CameraStream::kYv12 || pictureSize.isEmpty() ||
        picture->size() < Yv12Layout(pictureSize).Bytes())
        return;
    // The stamp is taken before the lock, so a wait for the lock does not shift it.
    const qint64 arrivalUs = ArrivalStamps::NowUs();
    // Swapped in, so that the former picture is let go outside the lock.
    std::shared_ptr<const QByteArray> newest(picture);
    {
        QMutexLocker locker(&m_frameLock);
        // The sizes change under the same lock as the picture, so LastFrame, OutputSize and
        // NewestPicture never see a picture with another picture's size.
        InitVideoSize(width, height);
        m_pLastFrame.swap(newest);
    }
    // The recordings are offered the picture outside the frame lock, so a slow queue never holds
    // up readers of the newest picture.
    m_recordings.Offer(picture, pictureSize, arrivalUs);
}

void VideoCtrl_HIK::InitVideoSize(int width, int height)
{
    // Sizes are recomputed and logged only when the camera's picture size changes. The caller
    // holds m_frameLock.
    if (width == m_nSrcWidth && height == m_nSrcHeight)
        return;
    qDebug() << "InitVideoSize w,h:" << width << height;
    m_nSrcWidth = width;
    m_nSrcHeight = height;
    const QSize out = OutputSizeFor(m_nMaxOutWidth, width, height);
    m_nOutWidth = out.width();
    m_nOutHeight = out.height();
    qDebug() << "InitVideoSize save w,h:" << m_nOutWidth << m_nOutHeight;
}

QSize VideoCtrl_HIK::OutputSize() const
{
    QMutexLocker locker(&m_frameLock);
    return QSize(m_nOutWidth, m_nOutHeight);
}

QSize VideoCtrl_HIK::OutputSizeFor(int maxOutWidth, int width, int height)
{
    if (width <= 0 || height <= 0)
        return QSize();
    // A maxOutWidth of zero or below means no cap. Example: with a cap of 1280 and a 1920x1080
    // source, the width is 1280 and the height is 1080 * 1280 / 1920 = 720.
    const int outWidth = maxOutWidth > 0 ? qMin(maxOutWidth, width) : width;
    // The product is taken in 64 bits, so a large height times width cannot overflow an int.
    const int outHeight = int(qint64(height) * outWidth / width);
    // Both sides are rounded down to even, so 641x361 with no cap gives 640x360.
    const QSize out(outWidth & ~1, outHeight & ~1);
    // A source 1 pixel wide rounds to width 0 and so gives an invalid size.
    return out.isEmpty() ? QSize() : out;
}

void VideoCtrl_HIK::TimeOut()
{
    // Taking the count back to 0 makes each check judge only the bytes that came since the
    // previous one.
    if (m_nRecvBytes.exchange(0) > 0) {
        m_bDataArrived = true;
        return;
    }
    // Cleared before the new login: the stream it starts marks its first
    // bytes as they come, and they count for the next check too, so a camera
    // that plays is never taken for a silent one until then.
    m_bDataArrived = false;
    Reconnect();
}

void VideoCtrl_HIK::CheckLinkAfter(int periodMs)
{
    // This lets a step call it every time while the link is checked at most once per period.
    if (m_tLastCheck.elapsed() <= periodMs)
        return;
    m_tLastCheck.restart();
    TimeOut();
}

void VideoCtrl_HIK::run()
{
    // The first check comes at once, before any wait.
    TimeOut();
    while (!StopRequested()) {
        // The step given to WaitWhilePaused checks the link on the paused period and serves
        // requests. A false return ends the loop with no further step.
        const bool carryOn = WaitWhilePaused(m_timing.idleStepMs, [this] {
            CheckLinkAfter(m_timing.pausedCheckMs);
            ServeRequests();
        });
        if (!carryOn)
            break;
        // Each running step sleeps idleStepMs, then checks the link on the running period and
        // serves the requests that came meanwhile.
        QThread::msleep(ulong(m_timing.idleStepMs));
        CheckLinkAfter(m_timing.runningCheckMs);
        ServeRequests();
    }
    MarkStopped();
}

bool VideoCtrl_HIK::StartRecord(const QString& path)
{
    // m_bDataArrived rises with received bytes and falls only when a check finds the link silent.
    if (!m_bDataArrived) {
        qWarning() << "StartRecord refused: no data from the camera";
        return false;
    }
    const QByteArray localPath = path.toLocal8Bit();
    // The path is measured in local 8-bit bytes, as the container gets it, so a path of 2047
    // characters can still be refused.
    if (localPath.isEmpty() || localPath.size() > kMaxRecordPathBytes) {
        qWarning() << "StartRecord refused: the path is empty or longer than" << kMaxRecordPathBytes << "bytes";
        return false;
    }
    H264AviFile::Settings settings;
    settings.fps = m_nFps;
    settings.bitRate = m_nBitRate;
    settings.gopSize = m_nGopSize;
    // A recording whose stop is still being written goes on with it.
    if (!m_recordings.Start(path, OutputSize(), settings))
        return false;
    m_bRecording = true;
    return true;
}

bool VideoCtrl_HIK::StopRecord()
{
    // With nothing recording, StopRecord does nothing and still gives true.
    if (m_bRecording)
        m_recordings.Finish();
    return true;
}

void VideoCtrl_HIK::SetOverlaySource(VideoOverlaySource* source)
{
    m_pOverlaySource = source;
    // The source is kept here for still pictures and handed to the recordings for their frames.
    m_recordings.SetOverlaySource(source);
}

QImage VideoCtrl_HIK::NewestPicture(bool outputSize, const QSize& size) const
{
    QMutexLocker locker(&m_frameLock);
    if (!m_bDataArrived || !m_pLastFrame)
        return QImage();
    // The picture is shared, not copied: the decoding goes on meanwhile.
    const std::shared_ptr<const QByteArray> picture = m_pLastFrame;
    const QSize source(m_nSrcWidth, m_nSrcHeight);
    // An explicit size wins. Without one, outputSize picks the recorded size; otherwise the
    // camera's own size is used.
    const QSize target = !size.isEmpty() ? size : outputSize ? QSize(m_nOutWidth, m_nOutHeight) : source;
    // The lock is dropped before the conversion; the shared pointer keeps the bytes alive
    // meanwhile.
    locker.unlock();
    return RecordingPictures::Yv12ToRgb(reinterpret_cast<const uchar*>(picture->constData()), source, target);
}

bool VideoCtrl_HIK::CatchPic(const QString& path)
{
    QImage picture = NewestPicture(false);
    if (picture.isNull())
        return false;
    if (m_pOverlaySource)
        m_pOverlaySource->DrawPicText(picture);
    // Only a path ending in lower-case ".jpg" is saved as JPG; any other path, "a.JPG" included,
    // is saved as PNG.
    return PictureFile::Save(picture, path, path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG");
}

bool VideoCtrl_HIK::CatchBmp(const QString& path)
{
    // With no size given, CatchImage gives the picture at the recorded output size, not the
    // camera's own size.
    const QImage picture = CatchImage();
    return !picture.isNull() && PictureFile::Save(picture, path, "BMP");
}

QImage VideoCtrl_HIK::CatchImage(const QSize& size) const
{
    return NewestPicture(true, size);
}
