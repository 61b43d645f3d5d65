#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

struct AVCodecContext;
struct AVFormatContext;

// One network camera's H.264 stream. Login opens and probes the stream
// within the connect time; Play starts a reader thread that demuxes and
// decodes it and hands every picture on as one contiguous YV12 buffer (Y,
// then V, then U, no line padding), taken from a pool of buffers that come
// back once every holder of a picture let it go. A read error or a silence longer than the
// silence limit ends the reader and raises the disconnect callback.
//
// The callbacks run on the reader thread. The disconnect callback may log
// out or log in again from there.
class CameraStream
{
public:
    // Picture type of a YV12 buffer, as the decode callback reports it.
    static constexpr int kYv12 = 3;

    struct Callbacks
    {
        // Stream bytes read, each time a packet arrives.
        std::function<void(int bytes)> received;
        // One decoded picture: its buffer, which the callee may keep, width,
        // height, type. The buffer is not written while anyone holds it.
        std::function<void(const std::shared_ptr<const QByteArray>& picture, int width, int height, int type)> decoded;
        std::function<void()> disconnected;
    };

    explicit CameraStream(int connectMs = 2000, int silenceMs = 2000);
    ~CameraStream();
    CameraStream(const CameraStream&) = delete;
    CameraStream& operator=(const CameraStream&) = delete;

    // Before Play; a running reader keeps the callbacks it started with.
    void SetCallbacks(const Callbacks& callbacks);

    // Ends an open stream first. False with `error` set when the address
    // cannot be reached within the connect time or carries no H.264 video.
    bool Login(const QString& url, QString& error);
    void Logout();
    bool IsOpen() const;

    // Starts the reader over the open stream; false when none is open. A
    // reader already running goes on.
    bool Play();
    bool IsPlaying() const;

    // Packs a decoded picture's planes into one YV12 buffer. Pictures that
    // are not 4:2:0 planar are converted first. False for an empty picture.
    static bool PackYv12(const struct AVFrame* frame, QByteArray& buffer);

private:
    struct Session;

    // Closes the open stream. The reader is waited for outside the lock,
    // since its disconnect callback may itself log out.
    void Close();
    static void Finish(std::thread& reader);
    static void ReadLoop(std::shared_ptr<Session> session, Callbacks callbacks);

    const int m_connectMs;
    const int m_silenceMs;
    mutable QMutex m_lock;
    Callbacks m_callbacks;
    std::shared_ptr<Session> m_session;
    std::thread m_reader;
};
