/*
 * Render paints the path into an ARGB image the size of its area and clears the rectangles that
 * other planes keep. It then turns each row's covered span into luma runs and each pair of rows
 * into chroma runs, holding alpha and premultiplied values. Blend walks those runs over the
 * frame's three planes, scaling each pixel by the inverse alpha and adding the stored value.
 * CoveredArea picks the rectangle both work in, on even coordinates so that each chroma sample
 * lies wholly inside or outside it.
 */
#include "OverlayPlanes.h"

#include "model/OverlayText.h"

#include <QPainter>
#include <QRect>
#include <cmath>

extern "C" {
#include <libavutil/frame.h>
}

namespace {
// The outline's pen and antialiasing reach this far beyond the path.
constexpr int kOutlineMargin = 2;

// Studio-range BT.601, as the scaler converts RGB pictures for the encoder.
// Premultiplied components give the converted colour times its alpha.
struct PremultipliedYuv
{
    double y, u, v;
};

PremultipliedYuv toYuv(QRgb pixel)
{
    // Alpha scales only the offsets 16 and 128, because a premultiplied pixel's r, g and b already
    // carry it. Opaque white gives y = 16 + 0.859 * 255 = 235 and u = v = 128.
    const double a = qAlpha(pixel) / 255.0;
    const double r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return {16 * a + 0.257 * r + 0.504 * g + 0.098 * b, 128 * a - 0.148 * r - 0.291 * g + 0.439 * b,
            128 * a + 0.439 * r - 0.368 * g - 0.071 * b};
}

uint8_t toByte(double value)
{
    return uint8_t(qBound(0L, std::lround(value), 255L));
}

} // namespace

QRect OverlayPlanes::CoveredArea(const QPainterPath& path, const QSize& frameSize)
{
    // The control points bound every curve of the path, so the rectangle grown by the outline
    // margin holds every painted pixel before it is cut to the frame.
    QRect area = path.controlPointRect()
                     .toAlignedRect()
                     .adjusted(-kOutlineMargin, -kOutlineMargin, kOutlineMargin, kOutlineMargin)
                     .intersected(QRect(QPoint(0, 0), frameSize));
    if (area.isEmpty())
        return QRect();
    // Left and top round down to even, right and bottom up. Columns 3..8 of a frame 10 wide give
    // left 2 and right (8 + 2) & ~1 = 10, so the width is 8.
    const int left = area.left() & ~1;
    const int top = area.top() & ~1;
    const int right = qMin(frameSize.width(), (area.right() + 2) & ~1);
    const int bottom = qMin(frameSize.height(), (area.bottom() + 2) & ~1);
    return QRect(left, top, right - left, bottom - top);
}

void OverlayPlanes::Render(const QPainterPath& path, const QColor& fore, const QColor& border, const QSize& frameSize)
{
    Render(path, fore, border, frameSize, CoveredArea(path, frameSize), {});
}

void OverlayPlanes::Render(const QPainterPath& path, const QColor& fore, const QColor& border, const QSize& frameSize,
                           const QRect& area, const QVector<QRect>& left)
{
    m_frameSize = frameSize;
    // The old runs go first, so an empty area leaves planes that blend nothing.
    m_luma = Plane();
    m_chroma = Plane();
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    OverlayText::PaintFrame(layer, path.translated(-area.topLeft()), fore, border);
    if (!left.isEmpty()) {
        QPainter painter(&layer);
        // Clear mode gives the kept rectangles zero alpha, so the scans below leave them out and
        // the other piece's pixels there stay as they are.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& other : left)
            painter.fillRect(other.translated(-area.topLeft()), Qt::transparent);
    }

    // Each row keeps one run from its first to its last covered pixel. Uncovered pixels between
    // them stay in the run with zero alpha and value 0, and they blend to no change.
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        int left = 0, right = layer.width() - 1;
        while (left <= right && qAlpha(line[left]) == 0)
            ++left;
        while (right >= left && qAlpha(line[right]) == 0)
            --right;
        if (left > right)
            continue;
        m_luma.runs.push_back({area.top() + y, area.left() + left, right - left + 1, m_luma.alpha.size()});
        for (int x = left; x <= right; ++x) {
            m_luma.alpha.push_back(uint8_t(qAlpha(line[x])));
            m_luma.values[0].push_back(toByte(toYuv(line[x]).y));
        }
    }

    // Each chroma sample takes the mean of its two by two pixels.
    for (int y = 0; y + 1 < layer.height(); y += 2) {
        const QRgb* lines[2] = {reinterpret_cast<const QRgb*>(layer.constScanLine(y)),
                                reinterpret_cast<const QRgb*>(layer.constScanLine(y + 1))};
        int left = 0, right = layer.width() / 2 - 1;
        const auto covered = [&](int cx) {
            return qAlpha(lines[0][2 * cx]) | qAlpha(lines[0][2 * cx + 1]) | qAlpha(lines[1][2 * cx]) |
                   qAlpha(lines[1][2 * cx + 1]);
        };
        while (left <= right && covered(left) == 0)
            ++left;
        while (right >= left && covered(right) == 0)
            --right;
        if (left > right)
            continue;
        m_chroma.runs.push_back(
            {(area.top() + y) / 2, area.left() / 2 + left, right - left + 1, m_chroma.alpha.size()});
        for (int cx = left; cx <= right; ++cx) {
            double alpha = 0, u = 0, v = 0;
            for (const QRgb* line : lines)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb pixel = line[2 * cx + dx];
                    const PremultipliedYuv yuv = toYuv(pixel);
                    alpha += qAlpha(pixel);
                    u += yuv.u;
                    v += yuv.v;
                }
            // Averaging premultiplied values rather than colours gives the blended mean: two
            // opaque white pixels and two clear ones give alpha 128 and u 64.
            m_chroma.alpha.push_back(toByte(alpha / 4));
            m_chroma.values[0].push_back(toByte(u / 4));
            m_chroma.values[1].push_back(toByte(v / 4));
        }
    }
}

void OverlayPlanes::Blend(AVFrame* frame) const
{
    // Runs hold frame coordinates, so planes rendered for another size could reach past this
    // frame; such a frame is left alone.
    if (!frame || QSize(frame->width, frame->height) != m_frameSize)
        return;
    BlendPlane(m_luma, 0, frame->data[0], frame->linesize[0]);
    // Both chroma planes share one set of runs and alphas, and the channel picks the U or V
    // values.
    BlendPlane(m_chroma, 0, frame->data[1], frame->linesize[1]);
    BlendPlane(m_chroma, 1, frame->data[2], frame->linesize[2]);
}

void OverlayPlanes::BlendPlane(const Plane& plane, int channel, uint8_t* data, int stride)
{
    const std::vector<uint8_t>& values = plane.values[channel];
    for (const Run& run : plane.runs) {
        uint8_t* pixel = data + size_t(run.row) * size_t(stride) + size_t(run.left);
        const uint8_t* alpha = plane.alpha.data() + run.offset;
        const uint8_t* value = values.data() + run.offset;
        for (int x = 0; x < run.length; ++x) {
            // pixel * (255 - alpha) / 255, rounded, plus the overlay's share.
            const unsigned kept = unsigned(pixel[x]) * (255u - alpha[x]);
            // (t + 128 + ((t + 128) >> 8)) >> 8 divides t by 255 with rounding. Pixel 200 under
            // alpha 0 gives t = 51000 and stays 200; under alpha 255 only the overlay's value
            // remains.
            pixel[x] = uint8_t(qMin(255u, ((kept + 128u + ((kept + 128u) >> 8)) >> 8) + value[x]));
        }
    }
}
