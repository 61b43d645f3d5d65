#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

// Cuts a TCP byte stream into device frames. A frame starts with one of the
// start marks, holds its total length in bytes 1-4 (little-endian, one of the
// accepted lengths) and ends with 'E'. Bytes that cannot begin such a frame
// are dropped; an incomplete frame waits for the next bytes, so a frame split
// over several reads or several frames in one read all come out whole.
// After TakeFrames no more than one incomplete frame is held, so what the
// splitter holds is bounded by the largest read it is given.
class FrameSplitter
{
public:
    FrameSplitter(const QByteArray& startMarks, const QVector<int>& lengths);

    // Changes the accepted lengths; pending bytes stay.
    void SetLengths(const QVector<int>& lengths);
    void Append(const QByteArray& bytes);
    // The complete frames received so far, oldest first.
    QList<QByteArray> TakeFrames();
    void Clear();
    // Bytes held for a frame not yet complete.
    int PendingBytes() const { return m_pending.size(); }

private:
    QByteArray m_startMarks;
    QVector<int> m_lengths;
    QByteArray m_pending;
};
