/*
 * Paints a translucent grey-to-white highlight over the upper half of the glass circle at 88
 * percent radius. The lower half of a flat ellipse, a quarter radius deep, extends it below the
 * centre line.
 */
#include "QcGlassItem.h"

#include <QLinearGradient>
#include <QPainter>

QcGlassItem::QcGlassItem(QObject* parent)
    : QcItem(parent)
{
    m_position = 88;
}

void QcGlassItem::Draw(QPainter* painter)
{
    const QRectF square = ResetRect();
    const QRectF glass = AdjustRect(m_position);
    const qreal r = GetRadius(glass);

    QColor gray(Qt::gray);
    gray.setAlphaF(0.2);
    QColor white(Qt::white);
    white.setAlphaF(0.4);
    QLinearGradient gradient(glass.topLeft(), glass.bottomRight());
    gradient.setColorAt(0.1, gray);
    gradient.setColorAt(0.5, white);

    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    // Qt angles 0 to 180 run counter-clockwise from 3 o'clock over the top to 9 o'clock.
    painter->drawPie(glass, 0, 180 * 16);
    // The lower half of a flat ellipse closes the highlight above the centre.
    const QRectF flat(glass.left(), square.center().y() - r / 4, glass.width(), r / 2);
    painter->drawChord(flat, 0, -180 * 16);
}
