#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QtGlobal>

// One line of overlay text, its baseline starting at `origin`.
struct OverlayLine
{
    QString text;
    QPointF origin;

    bool operator==(const OverlayLine& other) const { return text == other.text && origin == other.origin; }
};

// A part of the overlay that changes as a whole: one row, the clock, the
// title block. Equal pieces in the same font and colours look the same.
struct OverlayPiece
{
    QVector<OverlayLine> lines;

    bool operator==(const OverlayPiece& other) const { return lines == other.lines; }
};

// The text overlay as laid out for one recorded frame, in pieces, with its
// font and colours. Laying it out places the lines; painting them is left to
// whoever keeps the pieces.
struct FrameOverlay
{
    QFont font;
    QColor fore;
    QColor border;
    QVector<OverlayPiece> pieces;
};

// Which overlay a recorded frame carries: it changes when the overlay's
// texts, layout or colours change, and when its clock turns to the next
// second. Frames with equal keys carry the same overlay.
struct FrameOverlayKey
{
    quint64 revision = 0;
    qint64 second = 0;

    bool operator==(const FrameOverlayKey& other) const { return revision == other.revision && second == other.second; }
    bool operator!=(const FrameOverlayKey& other) const { return !(*this == other); }
};

// Where the camera back end gets the overlay of recorded frames and of
// captured pictures. The recorder's overlay thread calls the frame
// functions; DrawPicText runs on the thread that captures a picture.
class VideoOverlaySource
{
public:
    virtual ~VideoOverlaySource() = default;

    // Cheap: read for every recorded frame.
    virtual FrameOverlayKey FrameOverlayNow() const = 0;
    // The overlay of a frame `height` rows high, with the key it was laid
    // out for. It places the lines only: their glyphs are neither turned
    // into outlines nor painted.
    virtual FrameOverlay GetFrameOverlay(int height, FrameOverlayKey& key) = 0;
    // Lays out and paints the picture overlay on `image`.
    virtual void DrawPicText(QImage& image) = 0;
};
