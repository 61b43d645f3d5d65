/*
 * Converts between beam-and-distance pairs and plane points, fits circles through contour points
 * to place the pipe centre, and measures the sediment below that centre. CalcPipeCenter averages
 * the centres found by CircleFromThreePoints on converted contour points and turns the mean back
 * into a beam and distance. CalcMud reads that centre from the record, finds the wall point below
 * it and sizes the sediment with a chord of the pipe circle.
 */
#include "sonar/model/CSonarAlgorithm.h"

#include "sonar/model/WallContourParam.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// The sonar module's value of pi in every degree-radian conversion.
constexpr double kPi = 3.1415926;

// Float to int, cut toward zero; saturated instead of undefined for values
// beyond int, and 0 for a value that is no number.
int truncToInt(double value)
{
    // Checked first because every comparison with NaN is false, so NaN would otherwise reach the
    // undefined cast.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

QPointF CSonarAlgorithm::PolarToCartesian(int beam, int radius, int count)
{
    if (count < 1)
        return QPointF();
    // Multiplying before dividing keeps the angle exact in degrees: beam 64 of 256 gives 64 * 360
    // / 256 = 90 degrees, then about pi/2 radians.
    const long double angle = static_cast<long double>(beam) * 360 / count * kPi / 180;
    const double radians = static_cast<double>(angle);
    return QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

QPoint CSonarAlgorithm::CartesianToPolar(double x, double y, int count, float angleOffset)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    float angle = 0;
    if (fx == 0) {
        if (fy > 0)
            angle = 90;
        else if (fy < 0)
            angle = 270;
    } else {
        // The angle against the x axis lies in 0..90 degrees, and the signs pick the quadrant: for
        // (-1, 1) it is 45, so the angle is 135.
        const float f0 = static_cast<float>(std::atan(std::fabs(static_cast<double>(fy / fx))) * 180 / kPi);
        if (fx > 0)
            angle = fy >= 0 ? f0 : 360 - f0;
        else
            angle = fy > 0 ? 180 - f0 : 180 + f0;
    }
    // fmod keeps the sign of a negative sum, so adding 360 brings it into 0..360: an angle of 10
    // with offset -30 gives -20, then 340.
    float turned = std::fmod(angle + angleOffset, 360.0f);
    if (turned < 0)
        turned += 360;
    // Beams are truncated, not rounded: 135 degrees of 256 beams gives 96.
    const int beam = truncToInt(turned * count / 360);
    const int radius = truncToInt(std::sqrt(fx * fx + fy * fy));
    return QPoint(beam, radius);
}

bool CSonarAlgorithm::CircleFromThreePoints(const QPointF& p1, const QPointF& p2, const QPointF& p3, QPointF& centre,
                                            float& radius)
{
    const long double x1 = p1.x(), y1 = p1.y();
    const long double x2 = p2.x(), y2 = p2.y();
    const long double x3 = p3.x(), y3 = p3.y();
    const long double c1 = x1 * x1 + y1 * y1;
    const long double c2 = x2 * x2 + y2 * y2;
    const long double c3 = x3 * x3 + y3 * y3;
    // Twice the signed area of the triangle; it is zero for points on one line or for two equal
    // points.
    const long double divisor = x1 * (y2 - y3) - y1 * (x2 - x3) + x2 * y3 - y2 * x3;
    if (divisor == 0)
        return false;
    // Circumcentre from the squared distances to the origin, over twice the area.
    const long double cx = (c1 * (y2 - y3) + c2 * (y3 - y1) + c3 * (y1 - y2)) * 0.5 / divisor;
    const long double cy = (c1 * (x3 - x2) + c2 * (x1 - x3) + c3 * (x2 - x1)) * 0.5 / divisor;
    centre = QPointF(static_cast<double>(cx), static_cast<double>(cy));
    radius = static_cast<float>(std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy)));
    return true;
}

QPoint CSonarAlgorithm::CalcPipeCenter(const QVector<int>& contour)
{
    const int count = contour.size();
    if (count < 128)
        return QPoint(0, 0);
    // Each triple takes points about a third of a turn apart, starting at every tenth beam. For
    // 360 entries that is beams 0, 120 and 240, then 10, 130 and 250, up to 110, 230 and 350:
    // twelve triples.
    const int third = count / 3;
    const int twoThirds = 2 * count / 3;
    double sumX = 0;
    double sumY = 0;
    int circles = 0;
    for (int i = 0; i < third - 1; i += 10) {
        const int k = qMin(twoThirds + i, count - 1);
        const QPointF p1 = PolarToCartesian(i, contour[i], count);
        const QPointF p2 = PolarToCartesian(third + i, contour[third + i], count);
        const QPointF p3 = PolarToCartesian(k, contour[k], count);
        QPointF centre;
        float radius = 0;
        if (!CircleFromThreePoints(p1, p2, p3, centre, radius))
            continue;
        sumX += centre.x();
        sumY += centre.y();
        ++circles;
    }
    if (circles == 0)
        return QPoint(0, 0);
    // The mean centre goes back with no offset, so x is a beam index and y a distance.
    return CartesianToPolar(sumX / circles, sumY / circles, count, 0);
}

void CSonarAlgorithm::CalcMud(WallContourParam& param, float scale, float angle, int pipeRadius)
{
    const QVector<int>& contour = param.vecWallContour;
    const int count = contour.size();
    if (count < 64)
        return;
    // The record keeps the centre as beam ptCenter_x at distance ptCenter_y.
    const QPointF centre = PolarToCartesian(param.ptCenter_x, param.ptCenter_y, count);

    // The wall point where the contour, turning, crosses the vertical through
    // the centre.
    int index = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF a = PolarToCartesian(i, contour[i], count);
        const QPointF b = PolarToCartesian(i + 1, contour[i + 1], count);
        if (a.x() >= centre.x() && centre.x() >= b.x()) {
            qDebug() << "ptWallBot:" << a;
            index = CartesianToPolar(a.x(), a.y(), count, 90 - angle).x();
            break;
        }
    }

    // Reset first, so a measurement that is skipped leaves width and depth at zero.
    param.nMudWidth = 0;
    param.nMudDepth = 0;
    param.nMudIndex = index;
    qDebug() << "param.nMudIndex:" << index;

    // Without a length per sample the pipe has no size in samples.
    if (index > 0 && index < count && scale > 0 && std::isfinite(scale)) {
        // Chord of the pipe circle at the surface height: with a pipeRadius of 100 and a scale of
        // 2, the radius is 50 samples. A height of 30 gives a half-width of 40, so the width is
        // 160 and the depth is 40.
        const float pipeRadiusInSamples = pipeRadius / scale;
        const float surfaceAngle = index * (360.0f / count) + angle - 90;
        const double surfaceY = std::sin(surfaceAngle * kPi / 180) * contour[index];
        const float height = static_cast<float>(qMax(surfaceY - centre.y(), 0.0));
        const float halfWidth = std::sqrt(pipeRadiusInSamples * pipeRadiusInSamples - height * height);
        qDebug() << "rLen:" << pipeRadiusInSamples << " h:" << height << " mudWidth:" << halfWidth;
        // Width and depth are stored only when the surface lies below the top of the pipe.
        if (pipeRadiusInSamples - height > 0) {
            param.nMudWidth = truncToInt(2 * halfWidth * scale);
            param.nMudDepth = truncToInt((pipeRadiusInSamples - height) * scale);
        }
    }
    qDebug() << "param.nMudWidth:" << param.nMudWidth << " param.nMudDepth:" << param.nMudDepth;
}
