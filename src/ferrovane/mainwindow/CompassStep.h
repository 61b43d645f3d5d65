#pragma once

#include <QPointF>

// One step of dead reckoning: the move of `distance` metres along a compass
// bearing in degrees (clockwise from north), taken modulo 360 with the sign
// of the bearing. x is the move to the east and y the move to the south, in
// metres. A negative remainder moves nothing. The quadrant is worked out
// with the angle in single precision, as the trace views always have.
QPointF CompassStep(double distance, int bearing);
