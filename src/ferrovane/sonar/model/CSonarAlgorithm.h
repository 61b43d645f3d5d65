#pragma once

#include <QPoint>
#include <QPointF>
#include <QVector>

class WallContourParam;

// Geometry of a sonar frame. A frame of n beams numbers them 0 .. n - 1 in
// the order of rotation; beam i points at i * 360 / n degrees from +x towards
// +y, and a sample at distance r on it lies at (r cos, r sin) of that angle.
// Lengths are in samples. The precision of each step is part of the result:
// stored sediment values and centres must come out the same on every run.
class CSonarAlgorithm
{
public:
    CSonarAlgorithm() = delete;

    // The plane point of sample distance `radius` on beam `beam` of `count`;
    // the origin for a count below 1.
    static QPointF PolarToCartesian(int beam, int radius, int count);
    // The beam (of `count`) and the distance of a plane point, the angle
    // turned on by `angleOffset` degrees; the origin lies at angle 0.
    static QPoint CartesianToPolar(double x, double y, int count, float angleOffset);
    // False, with the outputs unchanged, when the points lie on one line or
    // two of them coincide: such points bound no circle.
    static bool CircleFromThreePoints(const QPointF& p1, const QPointF& p2, const QPointF& p3, QPointF& centre,
                                      float& radius);
    // The mean centre of circles through contour points a third of a turn
    // apart; (0, 0) below 128 entries or when no three points bound a circle.
    static QPoint CalcPipeCenter(const QVector<int>& contour);
    // The sediment below the record's centre: its beam, width and depth in
    // millimetres. `scale` is millimetres per sample, `angle` the head's
    // rotation in degrees, `pipeRadius` in millimetres. Nothing changes below
    // 64 contour entries.
    static void CalcMud(WallContourParam& param, float scale, float angle, int pipeRadius);
};
