#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

struct AVCodecContext;
struct AVFrame;
struct SwsContext;

// Encodes the simulated camera's pictures to H.264 with a short key-frame
// interval, so that a client joining the stream waits little for a picture
// it can decode. Sequence headers travel inside every key frame.
class SimCameraEncoder
{
public:
    struct Packet
    {
        QByteArray data;
        qint64 pts = 0;
        qint64 dts = 0;
        bool key = false;
    };

    SimCameraEncoder() = default;
    ~SimCameraEncoder();
    SimCameraEncoder(const SimCameraEncoder&) = delete;
    SimCameraEncoder& operator=(const SimCameraEncoder&) = delete;

    // Width and height must be even (4:2:0). False, logged, when the
    // encoder cannot be opened.
    bool Open(int width, int height, int rate, int keyInterval);
    // Time base of the packets' time stamps: one tick per picture.
    int Rate() const { return m_rate; }
    // Encodes one picture; the packets the encoder gives back.
    QList<Packet> Encode(const QImage& picture);

private:
    AVCodecContext* m_encoder = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_rate = 0;
    qint64 m_next = 0;
};
