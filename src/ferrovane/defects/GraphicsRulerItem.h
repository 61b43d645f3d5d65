#pragma once

#include "defects/MarkingItem.h"

#include <QGraphicsPolygonItem>
#include <QList>
#include <QRegion>

// A measuring polyline in yellow with a blue handle at every point and its
// total length in centimetres beside the last one. The length factor is
// fixed when the ruler is made, so a later calibration leaves it alone.
class GraphicsRulerItem : public MarkingItem<QGraphicsPolygonItem>
{
public:
    enum { Type = 9 };

    // A ruler drawn with the ruler tool, starting at `firstPoint`.
    GraphicsRulerItem(const QPointF& firstPoint, float factor, const QColor& color, QGraphicsItem* parent = nullptr);
    // A stored ruler, from one end of `line` to the other.
    GraphicsRulerItem(const QLineF& line, float factor, const QColor& color, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    float factor() const { return m_fFactor; }
    QList<QPointF> points() const { return m_points; }
    // The text beside the last handle, as "Total:2.0cm", for the polyline as
    // it is shown (during a drag up to the cursor).
    QString totalText() const;

protected:
    bool sceneEvent(QEvent* event) override;

private:
    GraphicsRulerItem(const QList<QPointF>& points, float factor, const QColor& color, QGraphicsItem* parent);

    void showPolyline(const QPolygonF& polyline);
    QPolygonF polylineTo(const QPointF& cursor) const;
    double totalLength() const;

    float m_fFactor;
    QList<QPointF> m_points;
    QList<QRegion> m_handles;
    QColor m_color;
};
