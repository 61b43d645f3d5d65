/*
 * Keeps the painted overlay between calls. The layer is redrawn only when the image size, a colour
 * or the path changes, and each call copies only the covered rectangle onto the image.
 */
#include "OverlayLayer.h"

#include "OverlayText.h"

#include <QPainter>

namespace {
// The outline's pen and antialiasing reach this far beyond the path.
constexpr int kOutlineMargin = 2;
} // namespace

void OverlayLayer::Paint(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border)
{
    if (path.isEmpty() || image.isNull())
        return;
    if (m_layer.size() != image.size() || fore != m_fore || border != m_border || path != m_path) {
        m_layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(Qt::transparent);
        OverlayText::PaintFrame(m_layer, path, fore, border);
        // The path's bounds are grown by the outline margin and clipped to the layer. Example:
        // bounds at (10,10) sized 100x20 become (8,8) sized 104x24.
        m_covered = path.controlPointRect()
                        .toAlignedRect()
                        .adjusted(-kOutlineMargin, -kOutlineMargin, kOutlineMargin, kOutlineMargin)
                        .intersected(m_layer.rect());
        m_path = path;
        m_fore = fore;
        m_border = border;
    }
    QPainter painter(&image);
    painter.drawImage(m_covered.topLeft(), m_layer, m_covered);
}
