#pragma once

#include "SimCameraEncoder.h"

#include <QByteArray>

struct AVFormatContext;
struct AVIOContext;

// MPEG-TS of one client: wraps the encoder's packets into transport-stream
// bytes that the caller sends. Each client has its own, so that every
// stream starts clean with its tables and a key frame.
class SimTsWriter
{
public:
    SimTsWriter() = default;
    ~SimTsWriter();
    SimTsWriter(const SimTsWriter&) = delete;
    SimTsWriter& operator=(const SimTsWriter&) = delete;

    bool Open(int width, int height, int rate);
    // The transport-stream bytes of one packet (tables first, on the first).
    QByteArray Write(const SimCameraEncoder::Packet& packet);

private:
    static int Collect(void* opaque, uint8_t* data, int size);

    AVFormatContext* m_muxer = nullptr;
    AVIOContext* m_io = nullptr;
    int m_rate = 0;
    QByteArray m_output;
};
