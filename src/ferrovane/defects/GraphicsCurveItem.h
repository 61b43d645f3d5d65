#pragma once

#include "defects/MarkingItem.h"

#include <QGraphicsPolygonItem>
#include <QList>
#include <QRegion>

// A curve marking through points placed one click after another under the
// curve tool; a right click ends it. Each control point has a square handle,
// and dragging a handle of the selected curve under another tool moves that
// point. The item itself is never moved.
class GraphicsCurveItem : public MarkingItem<QGraphicsPolygonItem>
{
public:
    enum { Type = 24 };
    // A polygon of exactly this many points is a curve fitted through the
    // control points: it is shown, and the control points stay as they are.
    static constexpr int kFittedPointCount = 250;

    explicit GraphicsCurveItem(const QPointF& firstPoint, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shows `polygon`; any polygon but a fitted one also becomes the control
    // points.
    void setCurve(const QPolygonF& polygon);

    QList<QPointF> controlPoints() const { return m_controlPoints; }
    QList<QRegion> handles() const { return m_handles; }

protected:
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // Shows the polyline through `points` with a handle on each.
    void showThrough(const QList<QPointF>& points);
    void showHandles(const QList<QPointF>& points);

    QList<QPointF> m_controlPoints;
    QList<QRegion> m_handles;
    bool m_bDragging = false;
    int m_nDragIndex = 0;
};
