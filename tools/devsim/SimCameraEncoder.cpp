/*
 * Turns QImage pictures into H.264 packets with FFmpeg. Open sets up the encoder, a reusable YUV
 * 4:2:0 frame and a colour converter, all sized once. Encode converts each picture into that
 * frame, stamps it with the next picture count and drains whatever packets the encoder hands back.
 * The three FFmpeg objects are owned here and freed in the destructor.
 */
#include "SimCameraEncoder.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

SimCameraEncoder::~SimCameraEncoder()
{
    // The FFmpeg free functions accept null, so this also runs cleanly after a failed Open or none
    // at all.
    sws_freeContext(m_scaler);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_encoder);
}

bool SimCameraEncoder::Open(int width, int height, int rate, int keyInterval)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        qWarning() << "No H.264 encoder";
        return false;
    }
    m_encoder = avcodec_alloc_context3(codec);
    m_encoder->width = width;
    m_encoder->height = height;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    m_encoder->time_base = {1, rate};
    m_encoder->framerate = {rate, 1};
    m_encoder->gop_size = keyInterval;
    m_encoder->max_b_frames = 0;
    // Bits per second are an eighth of the pixel rate: 320 x 180 at 10 pictures a second gives
    // 72000.
    m_encoder->bit_rate = qint64(width) * height * rate / 8;
    // Fast enough for full camera size beside both programs, and no
    // pictures held back, as a live camera sends them.
    av_opt_set(m_encoder->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m_encoder->priv_data, "tune", "zerolatency", 0);
    const int result = avcodec_open2(m_encoder, codec, nullptr);
    if (result < 0) {
        qWarning() << "Cannot open the H.264 encoder for" << width << "x" << height << ":" << result;
        return false;
    }
    m_frame = av_frame_alloc();
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = width;
    m_frame->height = height;
    if (av_frame_get_buffer(m_frame, 0) < 0)
        return false;
    // Input and output are the same size, so the scaler only converts RGB to YUV 4:2:0, with
    // nearest-point filtering.
    m_scaler = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr,
                              nullptr, nullptr);
    m_rate = rate;
    return m_scaler != nullptr;
}

QList<SimCameraEncoder::Packet> SimCameraEncoder::Encode(const QImage& picture)
{
    QList<Packet> packets;
    // Pictures of another size, or pictures before Open, yield no packets rather than being
    // scaled.
    if (!m_encoder || picture.width() != m_encoder->width || picture.height() != m_encoder->height)
        return packets;
    // The encoder may still reference the previous picture's buffer, so the frame gets a writable
    // one of its own before it is overwritten.
    if (av_frame_make_writable(m_frame) < 0)
        return packets;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const uint8_t* source[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    const int sourceStride[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, source, sourceStride, 0, rgb.height(), m_frame->data, m_frame->linesize);
    // Stamps run 0, 1, 2 and so on across calls.
    m_frame->pts = m_next++;
    if (avcodec_send_frame(m_encoder, m_frame) < 0)
        return packets;
    AVPacket* packet = av_packet_alloc();
    // Drains until the encoder wants more input; each packet's bytes are copied into a QByteArray
    // before the packet is unreferenced.
    while (avcodec_receive_packet(m_encoder, packet) >= 0) {
        packets.append({QByteArray(reinterpret_cast<const char*>(packet->data), packet->size), packet->pts, packet->dts,
                        (packet->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return packets;
}
