/*
 * Draws a compass scale as a horizontal line with five labelled ticks rising from it, all within a
 * band of kBandHeight above the line.
 */
#include "defects/GraphicsTopScaleItem.h"

#include <QPainter>

GraphicsTopScaleItem::GraphicsTopScaleItem(const QLineF& line, QGraphicsItem* parent)
    : QGraphicsLineItem(line, parent)
{
}

QRectF GraphicsTopScaleItem::boundingRect() const
{
    const QLineF scale = line();
    return QRectF(scale.x1(), scale.y1() - kBandHeight, scale.length(), kBandHeight);
}

void GraphicsTopScaleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QLineF scale = line();
    if (scale.isNull())
        return;
    painter->setPen(pen());
    painter->setFont(QFont(QStringLiteral("Times"), 60, QFont::Bold));
    const int lastLabel = m_labels.size() - 1;
    for (int k = 0; k <= lastLabel; ++k) {
        // The ticks split the line into four equal parts: a line from x 100 of length 800 gets
        // ticks at 100, 300, 500, 700 and 900.
        const qreal x = scale.x1() + k * scale.length() / lastLabel;
        // Each tick rises 20 above the line.
        painter->drawLine(QLineF(x, scale.y1(), x, scale.y1() - m_tickHeight + 10));
        // The first name starts at its tick, the last ends near the scale's
        // end, the others stand about centred over theirs.
        const qreal shift = k == 0 ? 0 : k == lastLabel ? 50 : 35;
        painter->drawText(QPointF(x - shift, scale.y1() - 20), m_labels.at(k));
    }
    painter->drawLine(QLineF(scale.x1(), scale.y1() - 1, scale.x2(), scale.y2() - 1).toLine());
}
