#pragma once

#include "defects/GraphicsLineItem.h"

// The mark the lithology tool leaves: a line marking of its own kind, placed
// as a point where the tool was clicked.
class GraphicsLithologymarkitem : public GraphicsLineItem
{
public:
    enum { Type = 13 };

    using GraphicsLineItem::GraphicsLineItem;

    int type() const override { return Type; }
};
