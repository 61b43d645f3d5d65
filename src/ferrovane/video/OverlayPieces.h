#pragma once

#include "OverlayPlanes.h"
#include "VideoOverlaySource.h"

#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <vector>

struct AVFrame;

// The overlay of recorded frames kept as its pieces (each row, the clock, the
// title block), each laid out and painted once into planes of its own. A new
// layout paints again only the pieces whose lines changed, and the pieces
// whose area they share: a distance that moves repaints its row, a clock
// that turns repaints the clock, and the title block stays as it was.
//
// Every frame takes the kept pieces blended in and looks as with the whole
// overlay painted at once: where the areas of pieces meet (the outlines of
// neighbouring rows), the first piece keeps those pixels, painted with the
// glyphs of every piece that reaches them.
//
// Used by one thread at a time (the recorder's overlay thread).
class OverlayPieces
{
public:
    // Keeps what `overlay` shows on frames of `frameSize`. Another size, font
    // or colour paints every piece again.
    void Update(const FrameOverlay& overlay, const QSize& frameSize);
    // Lays the kept pieces over a YUV420P frame of the size kept for.
    void Blend(AVFrame* frame) const;
    QSize FrameSize() const { return m_frameSize; }
    // The pieces painted since this was made: what the changes cost.
    quint64 PaintedPieces() const { return m_painted; }

private:
    struct Kept
    {
        OverlayPiece piece;
        QPainterPath path;
        // The part of the frame the piece's glyphs may change.
        QRect area;
        OverlayPlanes planes;
        bool painted = false;
    };

    // The pieces whose areas meet changed ones lose their painting.
    static void UnpaintNeighbours(std::vector<Kept>& pieces, const std::vector<QRect>& changedAreas);
    void Paint(std::vector<Kept>& pieces, size_t index);

    QSize m_frameSize;
    QFont m_font;
    QColor m_fore;
    QColor m_border;
    std::vector<Kept> m_kept;
    quint64 m_painted = 0;
};
