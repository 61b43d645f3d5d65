#pragma once

#include "defects/GraphicsLineItem.h"

// The mark the angle-measure tool leaves: a line marking of its own kind,
// placed as a point where the tool was clicked.
class GraphicsAngleMeasureItem : public GraphicsLineItem
{
public:
    enum { Type = 12 };

    using GraphicsLineItem::GraphicsLineItem;

    int type() const override { return Type; }
};
