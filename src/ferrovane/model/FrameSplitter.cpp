#include "FrameSplitter.h"

#include "WireBytes.h"

namespace {
constexpr char kEndMark = 'E';
constexpr int kHeaderLength = 5;
} // namespace

FrameSplitter::FrameSplitter(const QByteArray& startMarks, const QVector<int>& lengths)
    : m_startMarks(startMarks)
    , m_lengths(lengths)
{
}

void FrameSplitter::SetLengths(const QVector<int>& lengths)
{
    m_lengths = lengths;
}

void FrameSplitter::Append(const QByteArray& bytes)
{
    m_pending.append(bytes);
}

void FrameSplitter::Clear()
{
    m_pending.clear();
}

QList<QByteArray> FrameSplitter::TakeFrames()
{
    QList<QByteArray> frames;
    for (;;) {
        int start = 0;
        while (start < m_pending.size() && !m_startMarks.contains(m_pending.at(start)))
            ++start;
        m_pending.remove(0, start);
        if (m_pending.size() < kHeaderLength)
            break;
        const int length = WireBytes::Int32(m_pending, 1);
        if (!m_lengths.contains(length)) {
            m_pending.remove(0, 1);
            continue;
        }
        if (m_pending.size() < length)
            break;
        if (m_pending.at(length - 1) != kEndMark) {
            m_pending.remove(0, 1);
            continue;
        }
        frames.append(m_pending.left(length));
        m_pending.remove(0, length);
    }
    return frames;
}
