#pragma once

#include <QColor>
#include <QPixmap>

// The round knob of the on-screen joystick and slider: a radial gradient
// with a light spot towards the upper left and a coloured ring, on a
// transparent square of side round(2 x radius).
namespace KnobPixmap {

// Ring colour of a knob at rest and of one being dragged.
QColor RestRing();
QColor PressedRing();

QPixmap Make(double radius, const QColor& ring);

} // namespace KnobPixmap
