/*
 * Text marking with a leader line. The text part paints first, then the line is drawn with
 * whatever pen that painting left set.
 */
#include "defects/GraphicsMarkItem.h"

#include <QPainter>

GraphicsMarkItem::GraphicsMarkItem(const QLine& line, const QString& text, bool showDialog, QGraphicsItem* parent)
    : GraphicsTextItem(line.p2(), text, showDialog, parent)
    , m_line(line)
{
}

void GraphicsMarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    GraphicsTextItem::paint(painter, option, widget);
    painter->drawLine(m_line);
}
