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
    // The scan only moves a position; the bytes it has passed go once, at
    // the end, so a read holding many frames costs one pass over it.
    QList<QByteArray> frames;
    const int size = m_pending.size();
    int position = 0;
    for (;;) {
        while (position < size && !m_startMarks.contains(m_pending.at(position)))
            ++position;
        if (size - position < kHeaderLength)
            break;
        const int length = WireBytes::Int32(m_pending, position + 1);
        if (!m_lengths.contains(length)) {
            ++position;
            continue;
        }
        if (size - position < length)
            break;
        if (m_pending.at(position + length - 1) != kEndMark) {
            ++position;
            continue;
        }
        frames.append(m_pending.mid(position, length));
        position += length;
    }
    m_pending.remove(0, position);
    return frames;
}
