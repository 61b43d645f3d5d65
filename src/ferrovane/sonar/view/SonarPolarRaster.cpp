/*
 * Turns one revolution's beams into a raster and keeps it. Picture compares the frame revision,
 * the geometry and the colour table's contents with those of the kept image, and calls Render only
 * on a difference. Render walks every pixel, uses its direction to pick a beam and its distance to
 * pick a sample, and writes that sample's colour; pixels with no sample stay transparent.
 */
#include "SonarPolarRaster.h"

#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QtMath>

#include <cmath>

namespace {
constexpr double kPi = 3.1415926;
} // namespace

bool SonarPolarRaster::Geometry::operator==(const Geometry& other) const
{
    return width == other.width && height == other.height && radius == other.radius && scanRadius == other.scanRadius &&
           adjustScanLen == other.adjustScanLen && clearWallContourD == other.clearWallContourD &&
           rotation == other.rotation;
}

const QImage& SonarPolarRaster::Picture(const CSonarFrame& frame, quint64 frameRevision, const Geometry& geometry,
                                        const std::array<QRgb, 256>* table)
{
    // Tables are compared by content, so a rebuilt table with the same colours keeps the picture;
    // a null table matches only a picture kept without a table.
    const bool sameTable = table ? (m_table && *m_table == *table) : !m_table;
    // m_frameRevision starts empty, so the first call always renders.
    if (m_frameRevision == frameRevision && m_geometry == geometry && sameTable && !m_picture.isNull())
        return m_picture;
    Render(frame, geometry, table);
    m_frameRevision = frameRevision;
    m_geometry = geometry;
    m_table = table ? std::optional(*table) : std::nullopt;
    return m_picture;
}

void SonarPolarRaster::Render(const CSonarFrame& frame, const Geometry& geometry, const std::array<QRgb, 256>* table)
{
    m_picture = QImage(qMax(geometry.width, 1), qMax(geometry.height, 1), QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
    const int n = frame.m_listWaveBeam.size();
    const float radius = geometry.radius;
    if (n == 0 || radius <= 0 || geometry.scanRadius <= 0)
        return;

    // Millimetres to pixels, in single precision as the distances are kept.
    const float pixelsPerMm = radius / float(geometry.scanRadius / 2.0);
    const float adjust = float(geometry.adjustScanLen) * pixelsPerMm;
    const float clear = float(geometry.clearWallContourD) * pixelsPerMm;
    const double degreesPerBeam = 360.0 / n;
    const double originX = geometry.width / 2;
    const double originY = geometry.height / 2;
    // No sample reaches further than one sample step beyond R; a beam of a
    // single sample has the longest step.
    const double reach = 2.0 * radius + adjust;

    for (int y = 0; y < m_picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
        const double dy = y + 0.5 - originY;
        if (std::fabs(dy) > reach)
            continue;
        for (int x = 0; x < m_picture.width(); ++x) {
            const double dx = x + 0.5 - originX;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance > reach)
                continue;
            // Screen angle, clockwise from +x; beam 0 points up before the
            // rotation is applied.
            double angle = std::atan2(dy, dx) * 180.0 / kPi - geometry.rotation + 90.0;
            angle = std::fmod(angle, 360.0);
            if (angle < 0)
                angle += 360.0;
            const int position = qMin(int(angle / degreesPerBeam), n - 1);
            const CSonarWaveBeam* beam = frame.m_listWaveBeam[position];
            if (!beam || beam->nDataLen <= 0 || !beam->m_pData)
                continue;
            const float step = radius / float(beam->nDataLen);
            // Example: R 200 px and 500 samples make a step of 0.4 px; a pixel 60 px out with a
            // 10-px offset takes sample (60 - 10) / 0.4 = 125.
            const int sample = int(std::floor((float(distance) - adjust) / step));
            if (sample < 0 || sample >= beam->nDataLen)
                continue;
            const float sampleRadius = float(sample) * step + adjust;
            if (sampleRadius > radius || sampleRadius < clear)
                continue;
            const int value = qBound(0, int(beam->m_pData[sample]), 255);
            // Table colours are forced opaque whatever alpha the table holds.
            line[x] = table ? (*table)[size_t(value)] | 0xFF000000u : qRgb(255, 255, 255);
        }
    }
}
