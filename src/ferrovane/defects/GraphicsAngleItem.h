#pragma once

#include "defects/MarkingItem.h"

#include <QGraphicsPolygonItem>

// An angle measured on the picture: a first drag draws the arm from A to the
// vertex B, a second drag (wherever it starts) draws the arm from B to C, and
// the item shows the angle at B in degrees. It holds the mouse from its first
// press until the second arm is done.
class GraphicsAngleItem : public MarkingItem<QGraphicsPolygonItem>
{
public:
    enum { Type = 8 };

    explicit GraphicsAngleItem(const QPointF& firstPoint, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool sceneEvent(QEvent* event) override;

    // A, B and C; a point not set yet is the origin.
    QPointF point(int index) const { return m_points[index]; }
    void setPoint(int index, const QPointF& point);

private:
    QPointF m_points[3];
    bool m_bSecondArm = false;
};
