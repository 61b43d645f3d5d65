#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QtGlobal>

// The text overlay as laid out for one recorded frame, with its colours.
struct FrameOverlay
{
    QPainterPath path;
    QColor fore;
    QColor border;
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
    // out for.
    virtual FrameOverlay GetFrameOverlay(int height, FrameOverlayKey& key) = 0;
    // Lays out and paints the picture overlay on `image`.
    virtual void DrawPicText(QImage& image) = 0;
};
