#pragma once

#include "defects/OneDragItem.h"

#include <QGraphicsRectItem>

// A rectangular area marking, drawn from one corner to the opposite one.
class GraphicsRectItem : public OneDragItem<QGraphicsRectItem>
{
public:
    enum { Type = 2 };

    explicit GraphicsRectItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(const QPointF& scenePos) override;
};
