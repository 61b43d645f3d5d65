/*
 * Muxes encoded video packets into an in-memory MPEG-TS stream with FFmpeg. Open creates an mpegts
 * muxer with one H.264 stream, whose custom AVIO write callback Collect appends the output to
 * m_output. Write copies each packet, rescales its timestamps, writes it, flushes and hands back
 * whatever bytes accumulated. Open must succeed before Write is called.
 */
#include "SimTsWriter.h"

#include <QDebug>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
constexpr int kIoBufferSize = 64 * 1024;
}

SimTsWriter::~SimTsWriter()
{
    if (m_muxer)
        avformat_free_context(m_muxer);
    if (m_io) {
        // Frees the buffer through the context rather than the original pointer, because AVIO may
        // replace its buffer.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
}

bool SimTsWriter::Open(int width, int height, int rate)
{
    m_rate = rate;
    if (avformat_alloc_output_context2(&m_muxer, nullptr, "mpegts", nullptr) < 0)
        return false;
    AVStream* stream = avformat_new_stream(m_muxer, nullptr);
    if (!stream)
        return false;
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = AV_CODEC_ID_H264;
    stream->codecpar->width = width;
    stream->codecpar->height = height;
    // Only a request; avformat_write_header may choose another time base, so Write rescales from
    // 1/rate into whatever the stream ends up with.
    stream->time_base = {1, rate};
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    m_io = avio_alloc_context(buffer, kIoBufferSize, 1, this, nullptr, &SimTsWriter::Collect, nullptr);
    m_muxer->pb = m_io;
    // Flushes per packet so that every Write returns the complete bytes of its packet.
    m_muxer->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    if (avformat_write_header(m_muxer, nullptr) < 0) {
        qWarning() << "Cannot start the transport stream";
        return false;
    }
    return true;
}

QByteArray SimTsWriter::Write(const SimCameraEncoder::Packet& packet)
{
    AVPacket* out = av_packet_alloc();
    if (av_new_packet(out, packet.data.size()) < 0) {
        av_packet_free(&out);
        return {};
    }
    memcpy(out->data, packet.data.constData(), size_t(packet.data.size()));
    out->pts = packet.pts;
    out->dts = packet.dts;
    out->flags = packet.key ? AV_PKT_FLAG_KEY : 0;
    out->stream_index = 0;
    av_packet_rescale_ts(out, {1, m_rate}, m_muxer->streams[0]->time_base);
    av_write_frame(m_muxer, out);
    av_packet_free(&out);
    // Pushes the rest of the AVIO buffer through Collect before the output is taken.
    avio_flush(m_io);
    QByteArray bytes;
    // Swapping hands over the bytes and leaves m_output empty for the next packet.
    bytes.swap(m_output);
    return bytes;
}

int SimTsWriter::Collect(void* opaque, uint8_t* data, int size)
{
    static_cast<SimTsWriter*>(opaque)->m_output.append(reinterpret_cast<const char*>(data), size);
    // Returning the full size tells AVIO that every byte was taken.
    return size;
}
