#include "H264AviFile.h"

#include "FfmpegErrorText.h"
#include "UnfinishedRecordings.h"

#include <QDebug>
#include <QFile>
#include <cerrno>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {
constexpr qint64 kFlushPeriodMs = 500;

void printFailure(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

H264AviFile::~H264AviFile()
{
    Close();
}

int H264AviFile::OpenEncoder(const QSize& size, const Settings& settings)
{
    Release();
    m_settings = settings;
    m_pCodec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!m_pCodec) {
        printFailure("avcodec_find_encoder failed");
        return -1;
    }
    m_pCodecCtx = avcodec_alloc_context3(m_pCodec);
    if (!m_pCodecCtx) {
        printFailure("open codec failed");
        return AVERROR(ENOMEM);
    }
    m_pCodecCtx->codec_type = AVMEDIA_TYPE_VIDEO;
    m_pCodecCtx->codec_id = m_pCodec->id;
    m_pCodecCtx->time_base = {1, settings.fps};
    m_pCodecCtx->framerate = {settings.fps, 1};
    m_pCodecCtx->pix_fmt = AV_PIX_FMT_YUV420P;
    m_pCodecCtx->width = size.width();
    m_pCodecCtx->height = size.height();
    m_pCodecCtx->bit_rate = settings.bitRate;
    m_pCodecCtx->max_b_frames = 0;
    m_pCodecCtx->gop_size = settings.gopSize;
    // The encoder's own threads, as many as the program may use. Each takes
    // whole frames: on two processors that keeps both busier than slices of
    // one frame do (measured with the recorder benchmark). No look-ahead: a
    // frame is out a few frames after it went in.
    m_pCodecCtx->thread_count = 0;
    av_opt_set(m_pCodecCtx->priv_data, "preset", "superfast", 0);
    av_opt_set(m_pCodecCtx->priv_data, "x264-params", "sliced-threads=0:rc-lookahead=0:sync-lookahead=0", 0);
    const int result = avcodec_open2(m_pCodecCtx, m_pCodec, nullptr);
    if (result < 0) {
        printFailure("open codec failed");
        Release();
        return result;
    }
    m_Packet = av_packet_alloc();
    if (!m_Packet) {
        Release();
        return AVERROR(ENOMEM);
    }
    return 1;
}

bool H264AviFile::OpenFile(const QString& path)
{
    if (!m_pCodecCtx || m_pFormatCtx) {
        qWarning() << "Recording file not opened: no encoder, or a file is open";
        return false;
    }
    // The name picks neither the container nor, through a "scheme:" prefix,
    // where the bytes go: the file protocol is named.
    const QByteArray target = QByteArrayLiteral("file:") + path.toLocal8Bit();
    int result = avformat_alloc_output_context2(&m_pFormatCtx, nullptr, "avi", target.constData());
    if (result < 0 || !m_pFormatCtx) {
        qWarning() << "Cannot make the AVI output for" << path << FfmpegErrorText(result);
        Release();
        return false;
    }
    m_pStream = avformat_new_stream(m_pFormatCtx, nullptr);
    if (!m_pStream || avcodec_parameters_from_context(m_pStream->codecpar, m_pCodecCtx) < 0) {
        qWarning() << "Cannot describe the video stream of" << path;
        Release();
        return false;
    }
    m_pStream->time_base = m_pCodecCtx->time_base;
    m_pStream->avg_frame_rate = m_pCodecCtx->framerate;
    // Marked before its first byte: a recording that a crash or power cut
    // ends is found and repaired at the next start. Without the mark it is
    // recorded all the same.
    m_unfinishedClaim = UnfinishedRecordings::Mark(path);
    m_path = path;
    result = avio_open(&m_pFormatCtx->pb, target.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        qWarning() << "Cannot open the recording file" << path << FfmpegErrorText(result);
        Release();
        Unmark(true);
        return false;
    }
    result = avformat_write_header(m_pFormatCtx, nullptr);
    if (result < 0) {
        qWarning() << "Cannot write the header of" << path << FfmpegErrorText(result);
        Release();
        // No file that no player could open is left behind.
        QFile::remove(path);
        Unmark(true);
        return false;
    }
    m_sinceFlush.start();
    return true;
}

QSize H264AviFile::FrameSize() const
{
    return m_pCodecCtx ? QSize(m_pCodecCtx->width, m_pCodecCtx->height) : QSize();
}

bool H264AviFile::WriteFrame(AVFrame* frame, qint64 stamp)
{
    if (!IsOpen() || !frame)
        return false;
    if (frame->width != m_pCodecCtx->width || frame->height != m_pCodecCtx->height) {
        m_lastError = QStringLiteral("frame size");
        qWarning() << "Frame of" << frame->width << "x" << frame->height << "skipped: the recording is"
                   << m_pCodecCtx->width << "x" << m_pCodecCtx->height;
        return false;
    }
    frame->pts = stamp;
    const int result = avcodec_send_frame(m_pCodecCtx, frame);
    if (result < 0) {
        m_lastError = FfmpegErrorText(result);
        qWarning() << "Frame not encoded:" << m_lastError;
        return false;
    }
    return WritePackets();
}

bool H264AviFile::WritePackets()
{
    bool written = !m_writeFailed;
    while (avcodec_receive_packet(m_pCodecCtx, m_Packet) >= 0) {
        // Past a failed write the file takes nothing in order: what is
        // written stays playable.
        if (m_writeFailed) {
            av_packet_unref(m_Packet);
            continue;
        }
        m_Packet->duration = 1;
        m_Packet->stream_index = m_pStream->index;
        av_packet_rescale_ts(m_Packet, m_pCodecCtx->time_base, m_pStream->time_base);
        qDebug() << "avpkt  duration:" << m_Packet->duration << "  pos:" << m_Packet->pos << " size:" << m_Packet->size;
        const int result = av_write_frame(m_pFormatCtx, m_Packet);
        if (result < 0) {
            m_lastError = FfmpegErrorText(result);
            qWarning() << "Packet not written:" << m_lastError;
            m_writeFailed = true;
            written = false;
        }
        av_packet_unref(m_Packet);
    }
    // A killed program loses well under a second of the recording: what the
    // muxer holds in its buffer goes to the file twice a second, besides the
    // few pictures still in the encoder. (No sync: after a power cut the
    // system's own write-back decides what is kept.)
    if (written && m_sinceFlush.hasExpired(kFlushPeriodMs)) {
        avio_flush(m_pFormatCtx->pb);
        if (m_pFormatCtx->pb->error < 0) {
            m_lastError = FfmpegErrorText(m_pFormatCtx->pb->error);
            qWarning() << "Packet not written:" << m_lastError;
            m_writeFailed = true;
            written = false;
        }
        m_sinceFlush.restart();
    }
    return written;
}

void H264AviFile::Close()
{
    bool whole = false;
    if (IsOpen()) {
        // Whatever the encoder still holds goes in before the trailer.
        if (avcodec_send_frame(m_pCodecCtx, nullptr) >= 0)
            WritePackets();
        const int result = av_write_trailer(m_pFormatCtx);
        if (result < 0)
            qWarning() << "Cannot write the recording's trailer:" << FfmpegErrorText(result);
        // A file that refused a write has no index either: it stays marked,
        // and the next start repairs it.
        whole = result >= 0 && !m_writeFailed;
    }
    Release();
    Unmark(whole);
}

void H264AviFile::Unmark(bool finished)
{
    // Cleared before the claim is let go: no other program may take the
    // marker of a finished recording for a cut-off one.
    if (finished && !m_path.isEmpty())
        UnfinishedRecordings::Clear(m_path);
    m_unfinishedClaim.reset();
    m_path.clear();
}

void H264AviFile::Release()
{
    if (m_pFormatCtx) {
        avio_closep(&m_pFormatCtx->pb);
        avformat_free_context(m_pFormatCtx);
        m_pFormatCtx = nullptr;
    }
    m_pStream = nullptr;
    m_writeFailed = false;
    av_packet_free(&m_Packet);
    avcodec_free_context(&m_pCodecCtx);
    m_pCodec = nullptr;
}
