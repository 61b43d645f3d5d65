#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QVector>
#include <cstdint>
#include <vector>

struct AVFrame;

// Text over recorded frames as YUV 4:2:0 with its alpha, kept for the runs
// of pixels the text covers only, and blended straight into each frame's
// planes. Rendering paints the glyph outlines once; blending touches a few
// thousand pixels per line of text, not the whole frame.
//
// Blending in YUV gives what painting onto the RGB picture and converting it
// gives, within rounding: the conversion is affine, so a colour mixed with
// alpha converts to the converted colours mixed with the same alpha.
//
// Used by one thread at a time.
class OverlayPlanes
{
public:
    // Paints `path` filled in `fore` and outlined in `border` for frames of
    // `frameSize` (even sides, as 4:2:0 has them) and keeps it in YUV.
    void Render(const QPainterPath& path, const QColor& fore, const QColor& border, const QSize& frameSize);
    // The same for the pixels of `area` (on even rows and columns) outside
    // every rectangle of `left`, which others keep.
    void Render(const QPainterPath& path, const QColor& fore, const QColor& border, const QSize& frameSize,
                const QRect& area, const QVector<QRect>& left);
    // The part of a frame of `frameSize` that painting `path` may change, on
    // even rows and columns so that its chroma samples are whole; empty when
    // none.
    static QRect CoveredArea(const QPainterPath& path, const QSize& frameSize);
    // Lays the rendered overlay over a YUV420P frame of the size rendered
    // for; nothing for another size.
    void Blend(AVFrame* frame) const;
    QSize FrameSize() const { return m_frameSize; }

private:
    // One run of covered pixels on a row of a plane. The pixels' alpha and
    // premultiplied values start at `offset` in the plane's arrays.
    struct Run
    {
        int row;
        int left;
        int length;
        size_t offset;
    };
    struct Plane
    {
        std::vector<Run> runs;
        std::vector<uint8_t> alpha;
        // Per chroma plane, or the luma plane: the overlay's value times its
        // alpha.
        std::vector<uint8_t> values[2];
    };

    static void BlendPlane(const Plane& plane, int channel, uint8_t* data, int stride);

    QSize m_frameSize;
    Plane m_luma;
    Plane m_chroma;
};
