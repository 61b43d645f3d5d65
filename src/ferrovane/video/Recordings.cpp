#include "Recordings.h"

#include <QDebug>
#include <algorithm>
#include <iterator>
#include <utility>

Recordings::~Recordings()
{
    Abort();
}

void Recordings::SetEvents(const Events& events)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_events = events;
}

void Recordings::SetOverlaySource(VideoOverlaySource* source)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_pSource = source;
    if (m_pCurrent)
        m_pCurrent->SetOverlaySource(source);
    for (const std::unique_ptr<VideoRecorder>& recorder : m_finishing)
        recorder->SetOverlaySource(source);
}

bool Recordings::Start(const QString& path, const QSize& output, const H264AviFile::Settings& settings)
{
    ReleaseFinished();
    auto recorder = std::make_unique<VideoRecorder>();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        recorder->SetEvents(EventsFor(path));
        recorder->SetOverlaySource(m_pSource);
    }
    if (!recorder->Start(path, output, settings))
        return false;
    std::unique_ptr<VideoRecorder> last;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_nOpen;
        last = std::exchange(m_pCurrent, std::move(recorder));
        if (last) {
            // A start ends the running recording as a stop does.
            last->Finish();
            if (last->IsRecording())
                m_finishing.push_back(std::move(last));
        }
    }
    // A last recorder whose file is whole goes outside the lock, which its
    // threads may still need to hand over the end.
    last.reset();
    return true;
}

void Recordings::Offer(const std::shared_ptr<const QByteArray>& yv12, const QSize& size, qint64 arrivalUs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pCurrent)
        m_pCurrent->Offer(yv12, size, arrivalUs);
}

void Recordings::Finish()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pCurrent)
            m_pCurrent->Finish();
    }
    ReleaseFinished();
}

void Recordings::Abort()
{
    std::vector<std::unique_ptr<VideoRecorder>> finishing;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        finishing.swap(m_finishing);
    }
    // Each abort waits for the recorder's threads, whose end takes the lock.
    for (const std::unique_ptr<VideoRecorder>& recorder : finishing)
        recorder->Abort();
    // Only this thread changes which recorder is the running one; the reader
    // thread may still offer to it, which an abort turns away.
    if (m_pCurrent)
        m_pCurrent->Abort();
}

int Recordings::OpenCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nOpen;
}

VideoRecorder::Counts Recordings::CurrentCounts() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pCurrent ? m_pCurrent->CurrentCounts() : VideoRecorder::Counts();
}

int Recordings::QueuedFrameCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pCurrent ? m_pCurrent->QueuedFrameCount() : 0;
}

void Recordings::ReleaseFinished()
{
    std::vector<std::unique_ptr<VideoRecorder>> done;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto finished = std::stable_partition(
            m_finishing.begin(), m_finishing.end(),
            [](const std::unique_ptr<VideoRecorder>& recorder) { return recorder->IsRecording(); });
        std::move(finished, m_finishing.end(), std::back_inserter(done));
        m_finishing.erase(finished, m_finishing.end());
    }
    // Let go outside the lock: a recorder's threads may still be handing
    // over its end, which takes the lock.
}

VideoRecorder::Events Recordings::EventsFor(const QString& path)
{
    VideoRecorder::Events events;
    events.dropping = m_events.dropping;
    const auto writeFailed = m_events.writeFailed;
    events.writeFailed = [writeFailed, path](const QString& error) {
        if (writeFailed)
            writeFailed(path, error);
    };
    events.finished = [this, path](const VideoRecorder::Counts& counts) {
        std::lock_guard<std::mutex> guard(m_lock);
        --m_nOpen;
        if (m_events.finished)
            m_events.finished(path, counts, m_nOpen);
    };
    return events;
}
