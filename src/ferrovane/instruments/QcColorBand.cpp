/*
 * Draws coloured arcs along the scale, each from where the previous one ended to the angle of its
 * own value. By default the bands are green to 10, dark green to 50 and red to 100.
 */
#include "QcColorBand.h"

#include <QPainter>

QcColorBand::QcColorBand(QObject* parent)
    : QcScaleItem(parent)
{
    m_position = 50;
    m_bandColors.append(qMakePair(QColor(Qt::green), 10.0f));
    m_bandColors.append(qMakePair(QColor(Qt::darkGreen), 50.0f));
    m_bandColors.append(qMakePair(QColor(Qt::red), 100.0f));
}

void QcColorBand::Draw(QPainter* painter)
{
    const qreal r = GetRadius(ResetRect());
    const QRectF circle = AdjustRect(m_position);
    QPen pen;
    // Flat caps let adjacent bands meet without overlapping; the width is a twentieth of the full
    // square's radius.
    pen.setCapStyle(Qt::FlatCap);
    pen.setWidthF(r / 20);
    painter->setBrush(Qt::NoBrush);
    float from = m_minDegree;
    for (const auto& band : m_bandColors) {
        const float to = GetDegFromValue(band.second);
        pen.setColor(band.first);
        painter->setPen(pen);
        DrawClockwiseArc(painter, circle, from, to);
        from = to;
    }
}

void QcColorBand::SetColors(const QList<QPair<QColor, float>>& colors)
{
    if (colors != m_bandColors)
        m_bandColors = colors;
    // Repaints even when the list is unchanged.
    Update();
}
