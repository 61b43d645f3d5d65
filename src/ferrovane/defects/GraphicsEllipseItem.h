/*
 * Declares the elliptical area marking as a one-drag item with its own tool check, hit shape,
 * painting and drag step, and with type number 3 to tell it apart from the other markings.
 */
#pragma once

#include "defects/OneDragItem.h"

#include <QGraphicsEllipseItem>

// An elliptical area marking, drawn by dragging out its bounding rectangle.
class GraphicsEllipseItem : public OneDragItem<QGraphicsEllipseItem>
{
public:
    enum { Type = 3 };

    explicit GraphicsEllipseItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(const QPointF& scenePos) override;
};
