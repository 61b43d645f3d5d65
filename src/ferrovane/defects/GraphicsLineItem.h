#pragma once

#include "defects/OneDragItem.h"

#include <QGraphicsLineItem>

// A straight line marking, drawn with the line tool from the press point to
// the release point.
class GraphicsLineItem : public OneDragItem<QGraphicsLineItem>
{
public:
    enum { Type = 1 };

    explicit GraphicsLineItem(const QLineF& line, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(const QPointF& scenePos) override;
};
