#pragma once

#include "VideoRecorder.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The recordings of one camera: the one that takes the camera's pictures
// and those still writing their last frames after their stop. A stop never
// throws a tail away and a start never waits for one: the stopped
// recording's recorder finishes its file on its own threads while the next
// recording runs on a recorder of its own. Only Abort, for a program that
// cannot wait any longer, drops what is still queued, and counts and logs it.
//
// Start, Finish, Abort, SetOverlaySource and the queries on the owner's
// thread; Offer on the camera's reader thread; the events on the
// recorders' threads, the finished event under this object's lock, so that
// what it reports of the open files stays true until it returns.
class Recordings
{
public:
    struct Events
    {
        // At most once a second while a recording drops pictures: its count
        // so far.
        std::function<void(quint64 dropped)> dropping;
        // Once per recording: the recording at `path` could not write a frame.
        std::function<void(const QString& path, const QString& error)> writeFailed;
        // The file at `path` is whole and closed; `open` recordings are left.
        std::function<void(const QString& path, const VideoRecorder::Counts& counts, int open)> finished;
    };

    Recordings() = default;
    // Ends what is open as Abort does.
    ~Recordings();
    Recordings(const Recordings&) = delete;
    Recordings& operator=(const Recordings&) = delete;

    // Before the first start.
    void SetEvents(const Events& events);
    // Null: frames go without overlay. Finishing recordings take it too.
    void SetOverlaySource(VideoOverlaySource* source);

    // A new recording at `path`, as VideoRecorder::Start opens one; the
    // running one, if any, goes on finishing its file. False, logged, with
    // nothing left open, when it cannot be set up.
    bool Start(const QString& path, const QSize& output, const H264AviFile::Settings& settings);
    // To the running recording; nothing while none runs.
    void Offer(const std::shared_ptr<const QByteArray>& yv12, const QSize& size, qint64 arrivalUs);
    // The running recording takes no further picture and finishes its file.
    void Finish();
    // Ends every recording still open at once: what is queued is dropped,
    // counted and logged, and each file is closed.
    void Abort();

    // Recordings whose file is not whole yet, running or finishing.
    int OpenCount() const;
    // Of the running or last started recording.
    VideoRecorder::Counts CurrentCounts() const;
    int QueuedFrameCount() const;

private:
    // Lets go of the recorders whose file is whole; their threads are done.
    void ReleaseFinished();
    VideoRecorder::Events EventsFor(const QString& path);

    mutable std::mutex m_lock;
    Events m_events;
    VideoOverlaySource* m_pSource = nullptr;
    // The running or last started recording and those still finishing.
    std::unique_ptr<VideoRecorder> m_pCurrent;
    std::vector<std::unique_ptr<VideoRecorder>> m_finishing;
    int m_nOpen = 0;
};
