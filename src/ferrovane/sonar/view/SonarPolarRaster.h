#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <optional>

class CSonarFrame;

// The echo picture of one revolution as an image of the view's size: every
// pixel of the disc of radius R around the image centre takes the colour of
// the sample under it (beam by its direction, sample by its distance),
// clear where no sample is drawn. The picture is made once and kept while
// neither the frame nor a setting that shapes it changed, so that the view's
// overlays repaint without it being made again.
class SonarPolarRaster
{
public:
    // What shapes the picture besides the frame's samples.
    struct Geometry
    {
        int width = 0;
        int height = 0;
        float radius = 0; // R, pixels
        int scanRadius = 0; // the view's setting: R stands for half of it, mm
        int adjustScanLen = 0; // the frame's offset of every sample, mm
        int clearWallContourD = 0; // samples nearer than this are left out, mm
        double rotation = 0; // degrees added to every beam direction

        bool operator==(const Geometry& other) const;
    };

    // The picture of `frame` (revision `frameRevision`, changed by the owner
    // whenever the frame's samples change); without a table every sample is
    // white.
    const QImage& Picture(const CSonarFrame& frame, quint64 frameRevision, const Geometry& geometry,
                          const std::array<QRgb, 256>* table);

private:
    void Render(const CSonarFrame& frame, const Geometry& geometry, const std::array<QRgb, 256>* table);

    QImage m_picture;
    std::optional<quint64> m_frameRevision;
    Geometry m_geometry;
    std::optional<std::array<QRgb, 256>> m_table;
};
