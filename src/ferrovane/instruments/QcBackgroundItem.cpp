/*
 * Fills a disc at 88 percent radius with a gradient along the square's diagonal, from dark grey at
 * 0.4 to black at 0.8 by default, with no outline.
 */
#include "QcBackgroundItem.h"

#include <QLinearGradient>
#include <QPainter>

QcBackgroundItem::QcBackgroundItem(QObject* parent)
    : QcItem(parent)
{
    m_position = 88;
    m_colors.append(qMakePair(0.4f, QColor(Qt::darkGray)));
    m_colors.append(qMakePair(0.8f, QColor(Qt::black)));
}

void QcBackgroundItem::Draw(QPainter* painter)
{
    const QRectF square = ResetRect();
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    for (const auto& stop : m_colors)
        gradient.setColorAt(stop.first, stop.second);
    painter->setPen(m_pen);
    painter->setBrush(gradient);
    painter->drawEllipse(AdjustRect(m_position));
}

void QcBackgroundItem::AddColor(float stop, const QColor& color)
{
    if (stop < 0 || stop > 1)
        return;
    // Stops are appended without a duplicate check; call ClearColors first to replace the
    // defaults.
    m_colors.append(qMakePair(stop, color));
    Update();
}

void QcBackgroundItem::ClearColors()
{
    m_colors.clear();
}
