#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>

// The overlay of recorded frames painted once on a transparent layer and
// laid over every frame while the overlay stays the same. Painting the
// glyph outlines antialiased costs far more than a frame may take; the
// overlay changes about once a second.
class OverlayLayer
{
public:
    // Lays the overlay of `path` in the colours given over `image`.
    void Paint(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border);

private:
    QImage m_layer;
    // The part of the layer the overlay covers.
    QRect m_covered;
    QPainterPath m_path;
    QColor m_fore;
    QColor m_border;
};
