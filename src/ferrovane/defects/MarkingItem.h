#pragma once

#include "defects/DrawingStyle.h"
#include "defects/MarkingGeometry.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

// What every marking on a defect picture shares, whatever toolkit item it is
// built on: the style's pen taken at construction, selection, and moving only
// once selected. A press on a selected marking makes it movable and a press
// does nothing else, so a marking is never dragged by accident; the mouse
// leaving it makes it fixed again.
template <class Base> class MarkingItem : public Base
{
public:
    template <class Geometry>
    MarkingItem(const Geometry& geometry, QGraphicsItem* parent)
        : Base(geometry, parent)
    {
        this->setPen(DrawingStyle::instance().markingPen());
        this->setFlag(QGraphicsItem::ItemIsSelectable, true);
        this->setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override
    {
        if (this->isSelected())
            this->setFlag(QGraphicsItem::ItemIsMovable, true);
    }

    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { this->setFlag(QGraphicsItem::ItemIsMovable, false); }

    // While another tool is current a marking is selected, moved and hovered
    // the toolkit's way; the event counts as handled either way.
    bool standardSceneEvent(QEvent* event)
    {
        Base::sceneEvent(event);
        return true;
    }

    QPen paintPen() const { return MarkingGeometry::paintPen(this->pen(), this->isSelected()); }

    static QPointF scenePosOf(QEvent* event) { return static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos(); }

    // A marking drawn in several clicks keeps the mouse between them, so a
    // later press continues it wherever it lands. The scene refuses a second
    // request with a warning, so the item asks only while it does not hold
    // the mouse yet.
    void holdMouse()
    {
        if (m_bHoldsMouse)
            return;
        this->grabMouse();
        m_bHoldsMouse = true;
    }

    // Every scene event passes here first: the scene or the dialog may take
    // the mouse back at any time.
    void noteMouseHold(const QEvent* event)
    {
        if (event->type() == QEvent::UngrabMouse)
            m_bHoldsMouse = false;
    }

private:
    bool m_bHoldsMouse = false;
};
