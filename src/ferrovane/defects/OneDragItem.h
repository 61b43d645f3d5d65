#pragma once

#include "defects/MarkingItem.h"

// A marking drawn with one left drag under its own tool: the press starts it,
// each move reshapes it towards the cursor and the release ends it. Under any
// other tool it behaves as every marking does.
template <class Base> class OneDragItem : public MarkingItem<Base>
{
public:
    using MarkingItem<Base>::MarkingItem;

    // True while the program's drawing mode is this item's own tool.
    virtual bool isCurrentTool() const = 0;

protected:
    // Reshapes the item for the cursor at `scenePos` during its drag.
    virtual void dragTo(const QPointF& scenePos) = 0;

    bool sceneEvent(QEvent* event) override
    {
        if (!isCurrentTool())
            return this->standardSceneEvent(event);
        switch (event->type()) {
        case QEvent::GraphicsSceneMousePress:
            DrawingStyle::instance().setDrawing(true);
            return true;
        case QEvent::GraphicsSceneMouseRelease:
            DrawingStyle::instance().setDrawing(false);
            return true;
        case QEvent::GraphicsSceneMouseMove:
            dragTo(this->scenePosOf(event));
            return true;
        default:
            return false;
        }
    }
};
