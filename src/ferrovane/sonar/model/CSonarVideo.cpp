/*
 * Keeps the frames of one recording in a list it owns, deleting them in Clear and in the
 * destructor, and widens a distance range with every frame appended. GetFrame bounds-checks its
 * index, and the start, end and length queries read the list's ends and that range.
 */
#include "sonar/model/CSonarVideo.h"

#include "sonar/model/CSonarFrame.h"

#include <QtGlobal>

CSonarVideo::CSonarVideo(QObject* parent)
    : QObject(parent)
{
}

CSonarVideo::~CSonarVideo()
{
    Clear();
}

void CSonarVideo::AddFrame(CSonarFrame* frame, bool copy)
{
    if (!frame)
        return;
    CSonarFrame* added = frame;
    if (copy) {
        added = new CSonarFrame;
        added->CopyFrame(frame);
    }
    m_listFrame.append(added);
    // The range starts at 0 and only widens, so frames at 5 m and 8 m give 0..8, not 5..8.
    m_fMinDistance = qMin(m_fMinDistance, added->fDistance);
    m_fMaxDistance = qMax(m_fMaxDistance, added->fDistance);
}

CSonarFrame* CSonarVideo::GetFrame(int i) const
{
    return i >= 0 && i < m_listFrame.size() ? m_listFrame[i] : nullptr;
}

float CSonarVideo::GetStartDistance() const
{
    return m_listFrame.isEmpty() ? 0 : m_listFrame.first()->fDistance;
}

float CSonarVideo::GetEndDistance() const
{
    return m_listFrame.isEmpty() ? 0 : m_listFrame.last()->fDistance;
}

float CSonarVideo::GetTestLen() const
{
    // Those frames give max(8, 3) = 8.
    return qMax(qAbs(m_fMaxDistance - m_fMinDistance), qAbs(GetEndDistance() - GetStartDistance()));
}

void CSonarVideo::CapAllWallContour()
{
    for (CSonarFrame* frame : qAsConst(m_listFrame))
        frame->CapWallContour();
}

void CSonarVideo::Clear()
{
    // Frames are deleted here, so pointers GetFrame returned earlier dangle afterwards.
    qDeleteAll(m_listFrame);
    m_listFrame.clear();
    m_fMinDistance = 0;
    m_fMaxDistance = 0;
}
