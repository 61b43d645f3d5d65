#pragma once

#include "OverlayState.h"
#include "video/VideoOverlaySource.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

// Lays out the text overlay of recorded frames and captured pictures from an
// OverlayState and paints it. Pure functions of their arguments: safe on any
// thread, and nothing is kept between calls.
//
// Lines start at x = 0. The overlay's font and its line step L follow the
// target's height; project lines, free text and title block run down from the
// top, the status line sits on the bottom rows.
class OverlayText
{
public:
    // The subtitle font scaled to a target `height` rows high (its point
    // size times height / 768); a font sized in pixels keeps its size.
    static QFont Font(const QFont& subtitleFont, int height);
    // Two thirds of the font's line height.
    static int LineStep(const QFont& font);

    // The overlay of a recorded frame: project lines, free text, title block
    // (while visible) and status line.
    static QPainterPath FramePath(const OverlayState& state, int height, const QDateTime& now);
    // The overlay of a recorded frame in pieces: each project line and
    // each line of free text, the title block, and the status line with its
    // clock apart from its values, so that a value that changes leaves the
    // other pieces as they were. Drawn together, the pieces give FramePath.
    static FrameOverlay FramePieces(const OverlayState& state, int height, const QDateTime& now);
    // The lines of `pieces` as glyph outlines in `font`.
    static QPainterPath PiecesPath(const QVector<OverlayPiece>& pieces, const QFont& font);
    // The overlay of a captured picture: no title block, and the status line
    // never carries the laser distance.
    static QPainterPath PicturePath(const OverlayState& state, int height, const QDateTime& now);

    // Fills the glyphs with the fore colour and outlines them in one pass.
    static void PaintFrame(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border);
    // Outlines the glyphs and fills them over the outline's inner half.
    static void PaintPicture(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border);

    // The title block as lines of text, each ending in "\n" except the
    // buried depth.
    static QString TitlesText(const OverlayState& state);
};
