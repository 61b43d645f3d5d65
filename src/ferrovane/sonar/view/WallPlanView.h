#pragma once

#include <QColor>
#include <QMap>
#include <QRect>
#include <QRectF>
#include <QWidget>

// The recording unrolled: one row per recorded frame at its distance along
// the pipe (growing downwards) and 120 cells around the circumference from
// 12 o'clock, each coloured by the echo at the wall contour of its sector,
// with a white bar at the frame on show. It reads the sonar document's
// recording afresh at every paint, under the document's lock.
class WallPlanView : public QWidget
{
public:
    static constexpr int kColumnCount = 120;

    explicit WallPlanView(QWidget* parent = nullptr);

    // Distances in metres at the top and the bottom of the plot area; the
    // caller repaints.
    void SetRange(float minimum, float maximum);
    // The plot row of a distance in the last plot area.
    float DistanceToY(float distance) const;
    // The colour class of a sample value: eleven classes over 0..255.
    static int ColorClass(int value);
    // The contour entry a plan column shows, of a contour of `length`
    // entries; -1 for an empty contour.
    static int ContourIndex(int column, int length);
    // The rows of the last plot area a frame at `distance` fills, up to
    // the next frame's distance.
    QRectF RowExtent(float distance, float nextDistance) const;

    float RangeMin() const { return m_fRangeMin; }
    float RangeMax() const { return m_fRangeMax; }
    QColor ClassColor(int colorClass) const { return m_mapColor.value(colorClass); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fRangeMin = 0;
    float m_fRangeMax = 80;
    int m_nLeftMargin = 0;
    int m_nTopMargin = 10;
    int m_nRightMargin = 10;
    int m_nBottomMargin = 1;
    QMap<int, QColor> m_mapColor;
    QRect m_rcPlot;
};
