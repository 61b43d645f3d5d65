#pragma once

#include "defects/OneDragItem.h"

#include <QGraphicsPathItem>

// A free-hand marking drawn with the pen tool: every move of the drag adds a
// straight piece to the cursor. It paints itself the toolkit's way.
class GraphicsPathItem : public OneDragItem<QGraphicsPathItem>
{
public:
    enum { Type = 4 };

    explicit GraphicsPathItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }
    QPainterPath shape() const override;

protected:
    void dragTo(const QPointF& scenePos) override;
};
