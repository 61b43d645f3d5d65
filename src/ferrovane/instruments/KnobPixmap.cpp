/*
 * Builds the knob images of the on-screen controls and the ring colours for a knob at rest and one
 * being dragged.
 */
#include "KnobPixmap.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace KnobPixmap {

QColor RestRing()
{
    return QColor(150, 150, 200, 63);
}

QColor PressedRing()
{
    return QColor(100, 184, 255, 63);
}

QPixmap Make(double radius, const QColor& ring)
{
    const int side = qRound(2 * radius);
    // A radius under 0.25 rounds to a side of 0, so it still gets a 1 by 1 pixmap.
    QPixmap pixmap(qMax(side, 1), qMax(side, 1));
    pixmap.fill(Qt::transparent);

    // The focal point at 0.6 of the radius puts the light spot up and left of centre; the ring
    // colour sits at 0.9, before a dark edge that fades out at the rim.
    QRadialGradient gradient(QPointF(radius, radius), radius, QPointF(0.6 * radius, 0.6 * radius));
    gradient.setColorAt(0, QColor(255, 255, 255, 191));
    gradient.setColorAt(0.2, QColor(255, 255, 127, 191));
    gradient.setColorAt(0.9, ring);
    gradient.setColorAt(0.95, QColor(0, 0, 0, 127));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0, 0, side, side));
    return pixmap;
}

} // namespace KnobPixmap
