#pragma once

#include <QSize>

#include <cstdint>

// Where the planes of a contiguous YV12 picture lie: Y, then V, then U, each
// chroma plane half the width and half the height rounded down, no line
// padding. The camera layer writes its pictures this way and every converter
// reads them through this one description.
class Yv12Layout
{
public:
    explicit Yv12Layout(const QSize& size)
        : m_size(size)
    {
    }

    int Bytes() const { return LumaBytes() + 2 * ChromaBytes(); }

    // The part a scaler may read or write: the chroma planes hold whole
    // halves only, so an odd last line or column is left out.
    QSize ScaledArea() const { return QSize(m_size.width() & ~1, m_size.height() & ~1); }

    // The planes in the order of YUV420P (Y, U, V) with their line lengths,
    // as FFmpeg's scaler takes them.
    template <typename Byte> void Planes(Byte* yv12, Byte* planes[4], int strides[4]) const
    {
        planes[0] = yv12;
        planes[1] = yv12 + LumaBytes() + ChromaBytes();
        planes[2] = yv12 + LumaBytes();
        planes[3] = nullptr;
        strides[0] = m_size.width();
        strides[1] = ChromaWidth();
        strides[2] = ChromaWidth();
        strides[3] = 0;
    }

private:
    int ChromaWidth() const { return m_size.width() / 2; }
    int LumaBytes() const { return m_size.width() * m_size.height(); }
    int ChromaBytes() const { return ChromaWidth() * (m_size.height() / 2); }

    QSize m_size;
};
