#pragma once

#include "defects/GraphicsAngleItem.h"

// The dip of a line against the horizontal, drawn with one drag from A to B:
// the item puts C level with B straight below or above A and shows the angle
// at B, from 0 to 90 degrees.
class GraphicsDipItem : public GraphicsAngleItem
{
public:
    enum { Type = 25 };

    using GraphicsAngleItem::GraphicsAngleItem;

    int type() const override { return Type; }

protected:
    bool sceneEvent(QEvent* event) override;
};
