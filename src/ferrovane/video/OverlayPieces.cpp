/*
 * Update matches each piece of the new overlay against the kept ones by equality and reuses a
 * match with its painting, or lays out a new piece. The areas of new and vanished pieces then take
 * the painting from every piece they overlap, and Paint redraws only those. Blend lays the planes
 * of every kept piece over the frame, so a frame shows what the last Update kept.
 */
#include "OverlayPieces.h"

#include "model/OverlayText.h"

#include <algorithm>

void OverlayPieces::Update(const FrameOverlay& overlay, const QSize& frameSize)
{
    // A new size, font or colour makes every kept layout useless: emptying m_kept turns every
    // piece below into a new one.
    if (frameSize != m_frameSize || overlay.font != m_font || overlay.fore != m_fore || overlay.border != m_border) {
        m_kept.clear();
        m_frameSize = frameSize;
        m_font = overlay.font;
        m_fore = overlay.fore;
        m_border = overlay.border;
    }
    std::vector<Kept> pieces;
    pieces.reserve(size_t(overlay.pieces.size()));
    std::vector<QRect> changedAreas;
    for (const OverlayPiece& piece : overlay.pieces) {
        // A match is erased from m_kept, so two equal pieces cannot share one kept copy: the
        // second is laid out anew.
        const auto same = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.piece == piece; });
        if (same != m_kept.end()) {
            pieces.push_back(std::move(*same));
            m_kept.erase(same);
            continue;
        }
        Kept laid;
        laid.piece = piece;
        laid.path = OverlayText::PiecesPath({piece}, m_font);
        laid.area = OverlayPlanes::CoveredArea(laid.path, m_frameSize);
        changedAreas.push_back(laid.area);
        pieces.push_back(std::move(laid));
    }
    // The pieces gone leave their pixels to the neighbours.
    for (const Kept& gone : m_kept)
        changedAreas.push_back(gone.area);
    UnpaintNeighbours(pieces, changedAreas);
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].painted)
            Paint(pieces, i);
    // Whatever stayed unmatched in m_kept is dropped here with its planes.
    m_kept = std::move(pieces);
}

void OverlayPieces::UnpaintNeighbours(std::vector<Kept>& pieces, const std::vector<QRect>& changedAreas)
{
    for (Kept& kept : pieces)
        for (const QRect& changed : changedAreas)
            if (kept.area.intersects(changed))
                kept.painted = false;
}

void OverlayPieces::Paint(std::vector<Kept>& pieces, size_t index)
{
    Kept& own = pieces[index];
    // Every glyph that reaches the piece's area is painted with it, so that
    // the pixels where outlines meet come out as from the whole overlay.
    QPainterPath path = own.path;
    // Only the overlaps with earlier pieces are cleared from this piece's planes: of two meeting
    // pieces the one first in the list keeps the shared pixels, and Blend does not add them twice.
    QVector<QRect> keptByEarlier;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == index || !pieces[i].area.intersects(own.area))
            continue;
        path.addPath(pieces[i].path);
        if (i < index)
            keptByEarlier.append(pieces[i].area.intersected(own.area));
    }
    own.planes.Render(path, m_fore, m_border, m_frameSize, own.area, keptByEarlier);
    own.painted = true;
    ++m_painted;
}

void OverlayPieces::Blend(AVFrame* frame) const
{
    for (const Kept& kept : m_kept)
        kept.planes.Blend(frame);
}
