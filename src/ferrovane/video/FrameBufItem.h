#pragma once

#include <QPainterPath>
#include <memory>

// One camera picture waiting for the recorder: a YV12 copy at the source
// size, and the overlay text laid out for the recording's size.
struct FrameBufItem
{
    std::unique_ptr<uchar[]> pBuf;
    QPainterPath path;
};
