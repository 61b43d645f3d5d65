#pragma once

#include <QColor>
#include <QPen>

// Pens of the direction areas and zone labels of the on-screen controls: red
// and wider for the active one, white for the others.
namespace ControlPens {

inline QPen AreaPen(bool highlighted)
{
    return QPen(highlighted ? QColor(255, 0, 0, 255) : QColor(Qt::white), highlighted ? 6 : 4, Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin);
}

} // namespace ControlPens
