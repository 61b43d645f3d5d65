/*
 * Turns a distance and a compass bearing into an east and south move, with one trigonometric case
 * per quadrant.
 */
#include "CompassStep.h"

#include <cmath>

QPointF CompassStep(double distance, int bearing)
{
    // C++ keeps the sign of %, so 370 gives 10 and -30 gives -30, which means no move.
    const int a = bearing % 360;
    if (a < 0)
        return {};
    const auto radians = [](int degrees) { return double(float(degrees * 3.1415926 / 180)); };
    const double d = distance;
    // Each quadrant row comes to x = d sin a, y = -d cos a.
    if (a <= 90) {
        const double t = radians(a);
        return {d * std::sin(t), -d * std::cos(t)};
    }
    if (a <= 180) {
        // For example, at 135° t is 45°, so x = d cos 45° to the east and y = d sin 45° to the
        // south.
        const double t = radians(a - 90);
        return {d * std::cos(t), d * std::sin(t)};
    }
    if (a <= 270) {
        const double t = radians(a - 180);
        return {-d * std::sin(t), d * std::cos(t)};
    }
    const double t = radians(a - 270);
    return {-d * std::cos(t), -d * std::sin(t)};
}
