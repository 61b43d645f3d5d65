#pragma once

#include "defects/OneDragItem.h"

#include <QGraphicsLineItem>

// A line marking with an open head at its second end, the end the drag
// finished at.
class GraphicsArrowItem : public OneDragItem<QGraphicsLineItem>
{
public:
    enum { Type = 6 };

    explicit GraphicsArrowItem(const QLineF& line, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(const QPointF& scenePos) override;

private:
    // The open head as barb end, tip, barb end, with barbs `barbLength` long.
    QPolygonF head(qreal barbLength) const;
};
