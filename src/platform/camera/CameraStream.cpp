#include "CameraStream.h"

#include "PicturePool.h"
#include "Yv12Layout.h"

#include <QDebug>
#include <QElapsedTimer>
#include <atomic>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// Everything one opened stream owns. The reader thread holds it too, so that
// a reader told to stop from its own callback can finish on its own.
struct CameraStream::Session
{
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    int videoIndex = -1;
    std::atomic<bool> stop {false};
    std::atomic<bool> playing {false};
    int silenceMs = 2000;
    // Any blocking open or read gives up past this point of `clock`.
    std::atomic<qint64> deadlineMs {0};
    QElapsedTimer clock;

    Session() { clock.start(); }
    ~Session()
    {
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
    }
    void AllowMs(int ms) { deadlineMs = clock.elapsed() + ms; }

    static int Interrupt(void* opaque)
    {
        auto* session = static_cast<Session*>(opaque);
        return session->stop || session->clock.elapsed() > session->deadlineMs ? 1 : 0;
    }
};

namespace {
QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return QString::fromLocal8Bit(text);
}

// Copies the Y, U and V planes of a 4:2:0 picture of `size` line by line.
void copyYuv420Planes(const uint8_t* const from[4], const int fromStrides[4], const QSize& size, uint8_t* const to[4],
                      const int toStrides[4])
{
    for (int plane = 0; plane < 3; ++plane) {
        const QSize planeSize = plane ? QSize(size.width() / 2, size.height() / 2) : size;
        av_image_copy_plane(to[plane], toStrides[plane], from[plane], fromStrides[plane], planeSize.width(),
                            planeSize.height());
    }
}
} // namespace

CameraStream::CameraStream(int connectMs, int silenceMs)
    : m_connectMs(connectMs)
    , m_silenceMs(silenceMs)
{
}

CameraStream::~CameraStream()
{
    Close();
}

void CameraStream::SetCallbacks(const Callbacks& callbacks)
{
    QMutexLocker locker(&m_lock);
    m_callbacks = callbacks;
}

bool CameraStream::Login(const QString& url, QString& error)
{
    Close();

    auto session = std::make_shared<Session>();
    session->silenceMs = m_silenceMs;
    session->format = avformat_alloc_context();
    session->format->interrupt_callback = {&Session::Interrupt, session.get()};
    // One try within the connect time. The frame-rate probe would wait for
    // about twenty pictures, longer than the connect time at low rates, so
    // the probe stops at the first picture that gives the stream's size.
    session->format->fps_probe_size = 1;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", "500000", 0);
    av_dict_set(&options, "analyzeduration", "500000", 0);
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    session->AllowMs(m_connectMs);
    int result = avformat_open_input(&session->format, url.toUtf8().constData(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        error = QStringLiteral("cannot open the stream: ") + ffmpegError(result);
        return false; // avformat_open_input freed the context
    }
    result = avformat_find_stream_info(session->format, nullptr);
    if (result < 0) {
        error = QStringLiteral("cannot probe the stream: ") + ffmpegError(result);
        return false;
    }
    const AVCodec* codec = nullptr;
    session->videoIndex = av_find_best_stream(session->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (session->videoIndex < 0 || !codec || codec->id != AV_CODEC_ID_H264) {
        error = QStringLiteral("the stream carries no H.264 video");
        return false;
    }
    session->decoder = avcodec_alloc_context3(codec);
    if (!session->decoder ||
        avcodec_parameters_to_context(session->decoder, session->format->streams[session->videoIndex]->codecpar) < 0 ||
        avcodec_open2(session->decoder, codec, nullptr) < 0) {
        error = QStringLiteral("cannot open the H.264 decoder");
        return false;
    }
    QMutexLocker locker(&m_lock);
    m_session.swap(session);
    locker.unlock();
    // Another login that ended meanwhile is replaced by this one.
    if (session)
        session->stop = true;
    return true;
}

void CameraStream::Logout()
{
    Close();
}

bool CameraStream::IsOpen() const
{
    QMutexLocker locker(&m_lock);
    return m_session != nullptr;
}

bool CameraStream::IsPlaying() const
{
    QMutexLocker locker(&m_lock);
    return m_session && m_session->playing;
}

bool CameraStream::Play()
{
    std::thread ended;
    {
        QMutexLocker locker(&m_lock);
        if (!m_session)
            return false;
        if (m_session->playing)
            return true;
        ended = std::move(m_reader);
    }
    // A reader of this session that ended on its own; waited for outside
    // the lock for the same reason as in Close.
    Finish(ended);
    QMutexLocker locker(&m_lock);
    if (!m_session)
        return false;
    if (!m_session->playing) {
        m_session->playing = true;
        m_reader = std::thread(&CameraStream::ReadLoop, m_session, m_callbacks);
    }
    return true;
}

void CameraStream::Close()
{
    std::thread reader;
    {
        QMutexLocker locker(&m_lock);
        if (m_session)
            m_session->stop = true;
        m_session.reset();
        reader = std::move(m_reader);
    }
    Finish(reader);
}

void CameraStream::Finish(std::thread& reader)
{
    if (!reader.joinable())
        return;
    // From its own disconnect callback the reader cannot be waited for: it
    // holds the session and frees it when it returns.
    if (reader.get_id() == std::this_thread::get_id())
        reader.detach();
    else
        reader.join();
}

void CameraStream::ReadLoop(std::shared_ptr<Session> session, Callbacks callbacks)
{
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    PicturePool pictures;
    QString reason;
    while (!session->stop && reason.isEmpty()) {
        // The silence limit runs from the last packet read.
        session->AllowMs(session->silenceMs);
        const int result = av_read_frame(session->format, packet);
        if (result < 0) {
            reason = ffmpegError(result);
            break;
        }
        if (callbacks.received)
            callbacks.received(packet->size);
        if (packet->stream_index == session->videoIndex && avcodec_send_packet(session->decoder, packet) >= 0) {
            while (avcodec_receive_frame(session->decoder, frame) >= 0) {
                if (callbacks.decoded) {
                    // The one copy of the picture: the decoder reuses its own
                    // frame for the next.
                    const std::shared_ptr<QByteArray> picture =
                        pictures.Take(Yv12Layout(QSize(frame->width, frame->height)).Bytes());
                    if (picture && PackYv12(frame, *picture))
                        callbacks.decoded(picture, frame->width, frame->height, kYv12);
                }
                av_frame_unref(frame);
            }
        }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    session->playing = false;
    if (!session->stop) {
        qWarning() << "Camera stream ended:" << reason;
        if (callbacks.disconnected)
            callbacks.disconnected();
    }
}

bool CameraStream::PackYv12(const AVFrame* frame, QByteArray& buffer)
{
    const QSize size(frame->width, frame->height);
    if (size.isEmpty())
        return false;
    const Yv12Layout layout(size);
    buffer.resize(layout.Bytes());
    uint8_t* planes[4];
    int strides[4];
    layout.Planes(reinterpret_cast<uint8_t*>(buffer.data()), planes, strides);

    const auto format = AVPixelFormat(frame->format);
    if (format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P) {
        copyYuv420Planes(frame->data, frame->linesize, size, planes, strides);
        return true;
    }
    // The scaler fills whole chroma halves only, so an odd last line or
    // column of a converted picture stays grey; and it writes whole vector
    // widths, past the end of a short line, so it converts into padded planes
    // that are packed afterwards.
    const QSize area = layout.ScaledArea();
    if (area.isEmpty())
        return false;
    if (area != size)
        buffer.fill(char(128));
    uint8_t* converted[4];
    int convertedStrides[4];
    if (av_image_alloc(converted, convertedStrides, area.width(), area.height(), AV_PIX_FMT_YUV420P, 32) < 0)
        return false;
    SwsContext* scaler = sws_getContext(area.width(), area.height(), format, area.width(), area.height(),
                                        AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
    const bool scaled =
        scaler && sws_scale(scaler, frame->data, frame->linesize, 0, area.height(), converted, convertedStrides) > 0;
    sws_freeContext(scaler);
    if (scaled)
        copyYuv420Planes(converted, convertedStrides, area, planes, strides);
    av_freep(&converted[0]);
    return scaled;
}
