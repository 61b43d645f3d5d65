#pragma once

#include "RecordingClaim.h"

#include <QElapsedTimer>
#include <QSize>
#include <QString>

#include <memory>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// A recording file: one H.264 video stream (YUV420P, no B-frames, no
// look-ahead) in an AVI container, whatever the file's name says. Frames
// carry their time stamps in units of 1 / frame rate and last one unit each;
// the encoder's threads hold a few frames, which Close writes.
class H264AviFile
{
public:
    struct Settings
    {
        int fps = 20;
        int bitRate = 2000000;
        int gopSize = 60;
    };

    H264AviFile() = default;
    ~H264AviFile();
    H264AviFile(const H264AviFile&) = delete;
    H264AviFile& operator=(const H264AviFile&) = delete;

    // Opens the encoder for pictures of `size`: 1 when opened, negative
    // when not (the failure is printed to standard output).
    int OpenEncoder(const QSize& size, const Settings& settings);
    // Opens the file over the open encoder and writes the container's
    // header. False, logged, with everything released, when it fails.
    bool OpenFile(const QString& path);
    bool IsOpen() const { return m_pFormatCtx != nullptr; }
    QSize FrameSize() const;

    // Encodes one YUV420P frame of the encoder's size with time stamp
    // `stamp` and writes its packets. False, logged, when the frame is not
    // taken; after a packet could not be written (a full disk), false
    // without a word for every frame until the file is closed.
    bool WriteFrame(AVFrame* frame, qint64 stamp);
    // Why the last frame was not taken.
    const QString& LastError() const { return m_lastError; }
    // Drains the encoder, writes the trailer, closes the file and releases
    // encoder and output. Nothing happens when nothing is open. The file is
    // marked unfinished (UnfinishedRecordings) from OpenFile until a Close
    // that wrote its trailer.
    void Close();

private:
    bool WritePackets();
    void Release();
    // The file is no longer open here; `finished`: nothing is left to repair.
    void Unmark(bool finished);

    Settings m_settings;
    const AVCodec* m_pCodec = nullptr;
    AVCodecContext* m_pCodecCtx = nullptr;
    AVFormatContext* m_pFormatCtx = nullptr;
    AVStream* m_pStream = nullptr;
    AVPacket* m_Packet = nullptr;
    QString m_path;
    // This program's claim on the open file's unfinished-recording marker.
    std::unique_ptr<RecordingClaim> m_unfinishedClaim;
    QString m_lastError;
    bool m_writeFailed = false;
    // Since the muxer's buffer last went to the file.
    QElapsedTimer m_sinceFlush;
};
