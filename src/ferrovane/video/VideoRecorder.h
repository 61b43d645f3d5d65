#pragma once

#include "ArrivalStamps.h"
#include "H264AviFile.h"
#include "OverlayPieces.h"
#include "RecordingPictures.h"
#include "VideoOverlaySource.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One recording of the main camera at a time. Camera pictures offered by the
// reader thread are scaled into YUV frames of the recording's size and take
// the overlay on the recorder's overlay thread; its encoder thread encodes
// and writes them. A small queue of pictures waits for the first stage, a
// bounded queue of frames at the recording's size (not the camera's) joins
// the two, and no lock is held across a frame's work.
//
// Every picture that is offered and not written is counted: a full queue, a
// failed conversion or write. A drop is logged at most once a second with
// the count so far and reported through the dropping event. A failed write
// (a full disk) is logged and reported once; the pictures after it are
// dropped until the recording ends, and the file keeps what was written.
// A recording that is finishing writes every picture it took before its
// file is closed; only an abort drops what is queued.
//
// Start, Finish, Abort and SetOverlaySource on the owner's thread; Offer on
// the camera's reader thread; the events on the recorder's threads.
class VideoRecorder
{
public:
    // Most frames waiting for the encoder.
    static constexpr int kMaxQueuedFrames = 40;
    // Most camera pictures waiting for the overlay thread.
    static constexpr int kMaxWaitingPictures = 4;

    struct Counts
    {
        quint64 received = 0;
        quint64 encoded = 0;
        quint64 dropped = 0;
        // Pictures within the time slot of the picture before them: a camera
        // faster than the recording's rate.
        quint64 skipped = 0;
        // The file's length in milliseconds, to the end of its last frame.
        qint64 lengthMs = 0;
    };
    // Called on the recorder's threads, some under its lock: they hand the
    // news on (a queued signal) and never call back into the recorder.
    struct Events
    {
        // At most once a second while pictures are dropped: the count so far.
        std::function<void(quint64 dropped)> dropping;
        // Once per recording: a frame could not be written.
        std::function<void(const QString& error)> writeFailed;
        // The file is whole and closed; called outside the recorder's lock.
        std::function<void(const Counts& counts)> finished;
    };

    VideoRecorder();
    // Ends a running recording as Abort does.
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    void SetEvents(const Events& events);
    // Null: frames go without overlay.
    void SetOverlaySource(VideoOverlaySource* source);

    // Opens the encoder and the file at `path` for frames of `output` and
    // starts both threads. False, logged, with nothing left open, while the
    // last recording's file is still being written or when the encoder or
    // file cannot be set up.
    bool Start(const QString& path, const QSize& output, const H264AviFile::Settings& settings);
    // One YV12 picture of `size` that arrived at `arrivalUs` (monotonic
    // microseconds); nothing while no recording takes pictures. The recorder
    // holds the picture, never copies it, until it is scaled.
    void Offer(std::shared_ptr<const QByteArray> yv12, const QSize& size, qint64 arrivalUs);
    // Takes no further picture; every picture taken is written, then the
    // file is closed and the finished event comes. Returns at once.
    void Finish();
    // Takes no further picture, drops, counts and logs what is queued,
    // closes the file and waits for both threads.
    void Abort();

    // True from Start until the file is closed.
    bool IsRecording() const;
    Counts CurrentCounts() const;
    int QueuedFrameCount() const;

    // The recording's own operations: the first scales a camera picture into
    // a frame of the recording's size, the second encodes a frame and writes
    // its packets.
    int ImageToAVFrame(const uchar* yv12, const QSize& size, AVFrame* frame);
    bool SaveVideoFrame(AVFrame* frame, qint64 stamp);

private:
    struct Picture
    {
        std::shared_ptr<const QByteArray> yv12;
        QSize size;
        qint64 arrivalUs = 0;
    };
    struct Frame
    {
        AVFrame* frame = nullptr;
        qint64 stamp = 0;
    };

    void OverlayLoop();
    void EncoderLoop();
    // The next frame to fill: a used one, or a new one; null when none can
    // be made.
    AVFrame* FreeFrame();
    void Recycle(AVFrame* frame);
    void LayOverlay(AVFrame* frame);
    // The caller holds m_lock.
    void NoteDropLocked(quint64 count);
    void Join();
    void ReleaseFrames();

    Events m_events;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Picture> m_pictures;
    std::deque<Frame> m_frames;
    std::vector<AVFrame*> m_freeFrames;
    bool m_accepting = false;
    bool m_overlayDone = true;
    bool m_abort = false;
    bool m_recording = false;
    bool m_writeFailed = false;
    Counts m_counts;
    QElapsedTimer m_sinceDropLog;
    quint64 m_droppedLogged = 0;

    std::mutex m_sourceLock;
    VideoOverlaySource* m_pSource = nullptr;

    // Owned by the overlay thread while a recording runs.
    std::unique_ptr<RecordingPictures> m_pPictures;
    ArrivalStamps m_stamps;
    int m_fps = 1;
    OverlayPieces m_overlay;
    FrameOverlayKey m_overlayKey;
    bool m_overlayRendered = false;
    bool m_conversionFailed = false;
    int m_nFrameCount = 1;

    // Owned by the encoder thread while a recording runs.
    H264AviFile m_videoFile;

    std::thread m_overlayThread;
    std::thread m_encoderThread;
};
