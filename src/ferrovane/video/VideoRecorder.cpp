/*
 * Carries one recording at a time through two threads: Offer queues camera pictures, the overlay
 * thread stamps, scales and overlays them into pooled AVFrames, and the encoder thread writes
 * those frames to the file. Both threads share m_lock and the one condition variable m_changed,
 * which every change of the queues or flags signals. Start must come after the previous
 * recording's threads have ended, which it checks and joins. Finish lets both queues drain before
 * the encoder thread closes the file and reports the counts. Abort makes both threads stop at once
 * and counts whatever was still queued as dropped.
 */
#include "VideoRecorder.h"

#include <QDebug>
#include <QTime>

extern "C" {
#include <libavutil/frame.h>
}

namespace {
// A drop is logged and reported at most this often.
constexpr int kDropReportMs = 1000;
// Longer queues than this are logged with every frame.
constexpr int kQueueReportCount = 10;
} // namespace

VideoRecorder::VideoRecorder() = default;

// With no recording running this only joins threads that have already ended, frees the frame pool
// and closes the file.
VideoRecorder::~VideoRecorder()
{
    Abort();
}

void VideoRecorder::SetEvents(const Events& events)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_events = events;
}

void VideoRecorder::SetOverlaySource(VideoOverlaySource* source)
{
    std::lock_guard<std::mutex> guard(m_sourceLock);
    m_pSource = source;
}

// The check and the Join come first, so the threads and the frame pool of the last recording are
// gone before any state they used is reset.
bool VideoRecorder::Start(const QString& path, const QSize& output, const H264AviFile::Settings& settings)
{
    // A recording still writing its tail keeps its file to itself: the next
    // one goes to another recorder.
    if (IsRecording()) {
        qWarning() << "Recorder: a recording is still being written; not starting" << path;
        return false;
    }
    // The threads of the last recording have ended their work.
    Join();
    if (m_videoFile.OpenEncoder(output, settings) < 0 || !m_videoFile.OpenFile(path)) {
        m_videoFile.Close();
        return false;
    }
    m_pPictures = std::make_unique<RecordingPictures>(output);
    m_stamps.Restart(settings.fps);
    m_fps = qMax(1, settings.fps);
    m_overlayRendered = false;
    m_conversionFailed = false;
    // Starts at 1 and rises with each written frame; it is used only in the queue log.
    m_nFrameCount = 1;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_counts = Counts();
        m_sinceDropLog.invalidate();
        m_droppedLogged = 0;
        // The flags are set under m_lock before either thread exists, so neither thread can see
        // the previous recording's m_overlayDone or m_abort.
        m_accepting = true;
        m_overlayDone = false;
        m_abort = false;
        m_writeFailed = false;
        m_recording = true;
    }
    m_overlayThread = std::thread([this] { OverlayLoop(); });
    m_encoderThread = std::thread([this] { EncoderLoop(); });
    return true;
}

void VideoRecorder::Offer(std::shared_ptr<const QByteArray> yv12, const QSize& size, qint64 arrivalUs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_accepting || !yv12)
        return;
    // Every picture offered while accepting is counted, including one dropped because four are
    // already waiting.
    ++m_counts.received;
    if (int(m_pictures.size()) >= kMaxWaitingPictures) {
        NoteDropLocked(1);
        return;
    }
    m_pictures.push_back({std::move(yv12), size, arrivalUs});
    m_changed.notify_all();
}

void VideoRecorder::Finish()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_accepting = false;
    m_changed.notify_all();
}

void VideoRecorder::Abort()
{
    bool wasRecording = false;
    quint64 droppedBefore = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_accepting = false;
        m_abort = true;
        // Read under the same lock that raises m_abort, so the log below reflects whether this
        // call ended a running recording.
        wasRecording = m_recording;
        droppedBefore = m_counts.dropped;
        m_changed.notify_all();
    }
    Join();
    // A file opened without its threads, or left by a start that failed.
    m_videoFile.Close();
    std::lock_guard<std::mutex> guard(m_lock);
    if (wasRecording)
        qWarning() << "Recorder: the recording was ended before its file was finished:"
                   << m_counts.dropped - droppedBefore << "queued frames not written," << m_counts.dropped
                   << "dropped in this recording";
    m_recording = false;
}

bool VideoRecorder::IsRecording() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_recording;
}

VideoRecorder::Counts VideoRecorder::CurrentCounts() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_counts;
}

int VideoRecorder::QueuedFrameCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_frames.size());
}

int VideoRecorder::ImageToAVFrame(const uchar* yv12, const QSize& size, AVFrame* frame)
{
    return m_pPictures ? m_pPictures->ImageToAVFrame(yv12, size, frame) : 0;
}

bool VideoRecorder::SaveVideoFrame(AVFrame* frame, qint64 stamp)
{
    ++m_nFrameCount;
    qDebug() << "avcodec_encode_video2-s:" << QTime::currentTime().toString(QStringLiteral("mm:ss.zzz"));
    return m_videoFile.WriteFrame(frame, stamp);
}

void VideoRecorder::OverlayLoop()
{
    for (;;) {
        Picture picture;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return !m_pictures.empty() || !m_accepting || m_abort; });
            // Exiting when the queue is empty and accepting is over ends a Finish only after every
            // taken picture has been handled; on abort the pictures still waiting are counted as
            // dropped.
            if (m_abort || (m_pictures.empty() && !m_accepting)) {
                NoteDropLocked(m_pictures.size());
                m_pictures.clear();
                break;
            }
            picture = std::move(m_pictures.front());
            m_pictures.pop_front();
        }
        qint64 stamp = 0;
        // A picture that falls into the time slot of the picture before it gets no stamp and
        // counts as skipped, not as dropped.
        if (!m_stamps.Next(picture.arrivalUs, stamp)) {
            std::lock_guard<std::mutex> guard(m_lock);
            ++m_counts.skipped;
            continue;
        }
        {
            // A full queue or a file that takes nothing more: the work would
            // be lost. A recording that is finishing takes no new picture, so
            // its last ones wait for room rather than being dropped.
            std::unique_lock<std::mutex> lock(m_lock);
            // While accepting, the predicate is true at once, so a running recording never waits
            // here and drops on a full queue; only a finishing one blocks until the encoder makes
            // room.
            m_changed.wait(lock, [this] {
                return m_accepting || m_abort || m_writeFailed || int(m_frames.size()) < kMaxQueuedFrames;
            });
            if (int(m_frames.size()) >= kMaxQueuedFrames || m_writeFailed || m_abort) {
                NoteDropLocked(1);
                continue;
            }
        }
        AVFrame* frame = FreeFrame();
        if (!frame ||
            ImageToAVFrame(reinterpret_cast<const uchar*>(picture.yv12->constData()), picture.size, frame) < 1) {
            // Said once a recording: the drops that follow are counted
            // and logged once a second.
            if (!m_conversionFailed)
                qWarning() << "Recorder: a picture of" << picture.size << "could not be converted";
            m_conversionFailed = true;
            Recycle(frame);
            std::lock_guard<std::mutex> guard(m_lock);
            NoteDropLocked(1);
            continue;
        }
        // The camera's picture is no longer needed once it is scaled.
        picture = Picture();
        LayOverlay(frame);
        std::lock_guard<std::mutex> guard(m_lock);
        m_frames.push_back({frame, stamp});
        m_changed.notify_all();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_overlayDone = true;
    m_changed.notify_all();
}

void VideoRecorder::EncoderLoop()
{
    for (;;) {
        Frame next;
        bool failedBefore = false;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return !m_frames.empty() || m_overlayDone || m_abort; });
            if (m_abort || m_frames.empty())
                break;
            next = m_frames.front();
            m_frames.pop_front();
            // Room for a finishing recording's last pictures.
            m_changed.notify_all();
            // Once a write has failed, later frames are recycled and counted as dropped without
            // any attempt to write them.
            failedBefore = m_writeFailed;
            if (int(m_frames.size()) > kQueueReportCount)
                qDebug() << "m_listFrameBuf.count():" << m_frames.size() << "  Frame:" << m_nFrameCount;
        }
        const bool written = !failedBefore && SaveVideoFrame(next.frame, next.stamp);
        Recycle(next.frame);
        std::lock_guard<std::mutex> guard(m_lock);
        if (written) {
            ++m_counts.encoded;
            // The length runs to the end of the last frame: stamp 99 at 20 fps gives 100 * 1000 /
            // 20 = 5000 ms.
            m_counts.lengthMs = (next.stamp + 1) * 1000 / m_fps;
            continue;
        }
        if (!failedBefore) {
            m_writeFailed = true;
            m_changed.notify_all();
            qWarning() << "Recorder: the recording file takes no more frames:" << m_videoFile.LastError();
            if (m_events.writeFailed)
                m_events.writeFailed(m_videoFile.LastError());
        }
        NoteDropLocked(1);
    }
    // An abort leaves the queue to whoever comes last: the frames are
    // counted as dropped once both threads are done.
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // The overlay thread may still push frames after the encoder has stopped, so the leftovers
        // are counted only once it has finished, and go back to the pool for Join to free.
        m_changed.wait(lock, [this] { return m_overlayDone; });
        NoteDropLocked(m_frames.size());
        for (const Frame& frame : m_frames)
            m_freeFrames.push_back(frame.frame);
        m_frames.clear();
    }
    m_videoFile.Close();
    Counts counts;
    std::function<void(const Counts&)> finished;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Cleared only after Close, so Start refuses a new recording until the file is whole.
        m_recording = false;
        counts = m_counts;
        finished = m_events.finished;
    }
    qInfo() << "Recorder: frames received" << counts.received << "encoded" << counts.encoded << "dropped"
            << counts.dropped << "skipped" << counts.skipped;
    // Outside the lock: whoever hears of it may hold locks of its own that
    // are taken before this recorder's.
    if (finished)
        finished(counts);
}

AVFrame* VideoRecorder::FreeFrame()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_freeFrames.empty()) {
            AVFrame* frame = m_freeFrames.back();
            m_freeFrames.pop_back();
            return frame;
        }
    }
    // Reached when the pool is empty, so the number of frames allocated grows only to the largest
    // number in use at once.
    return RecordingPictures::NewFrame(m_pPictures->OutputSize());
}

void VideoRecorder::Recycle(AVFrame* frame)
{
    if (!frame)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_freeFrames.push_back(frame);
}

void VideoRecorder::LayOverlay(AVFrame* frame)
{
    const QSize size(frame->width, frame->height);
    FrameOverlay overlay;
    FrameOverlayKey key;
    {
        // The source lock is held for the calls into the source, so SetOverlaySource cannot
        // replace it while it is in use; without a source the frame is left without overlay.
        std::lock_guard<std::mutex> guard(m_sourceLock);
        if (!m_pSource)
            return;
        // The rendered overlay is reused while the frame size and the key (revision and second)
        // stay the same, so the layout normally changes at most once a second.
        if (m_overlayRendered && m_overlay.FrameSize() == size && m_pSource->FrameOverlayNow() == m_overlayKey) {
            m_overlay.Blend(frame);
            return;
        }
        overlay = m_pSource->GetFrameOverlay(size.height(), key);
    }
    // Only the pieces whose text changed are painted again.
    m_overlay.Update(overlay, size);
    m_overlayKey = key;
    m_overlayRendered = true;
    m_overlay.Blend(frame);
}

void VideoRecorder::NoteDropLocked(quint64 count)
{
    if (count == 0)
        return;
    m_counts.dropped += count;
    // Drops within a second of the last log are only added to the count; the next log reports
    // everything since the previous one, and the dropping event is called here while m_lock is
    // held.
    if (m_sinceDropLog.isValid() && m_sinceDropLog.elapsed() < kDropReportMs)
        return;
    m_sinceDropLog.start();
    qWarning() << "Recorder:" << m_counts.dropped - m_droppedLogged << "frames dropped, " << m_counts.dropped
               << "in this recording";
    m_droppedLogged = m_counts.dropped;
    if (m_events.dropping)
        m_events.dropping(m_counts.dropped);
}

void VideoRecorder::Join()
{
    if (m_overlayThread.joinable())
        m_overlayThread.join();
    if (m_encoderThread.joinable())
        m_encoderThread.join();
    // Once both threads have been joined, every frame has been returned to the pool, so freeing
    // the pool frees them all.
    ReleaseFrames();
}

void VideoRecorder::ReleaseFrames()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (AVFrame*& frame : m_freeFrames)
        av_frame_free(&frame);
    m_freeFrames.clear();
}
