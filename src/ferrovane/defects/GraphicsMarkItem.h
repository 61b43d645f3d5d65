#pragma once

#include "defects/GraphicsTextItem.h"

#include <QLine>

// A text marking with a leader line, the text sitting at the line's second
// end.
class GraphicsMarkItem : public GraphicsTextItem
{
public:
    enum { Type = 26 };

    GraphicsMarkItem(const QLine& line, const QString& text, bool showDialog, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QLine line() const { return m_line; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QLine m_line;
};
