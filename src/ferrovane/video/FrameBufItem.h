#pragma once

#include <QPainterPath>
#include <QSize>
#include <memory>

// One camera picture waiting for the recorder: a YV12 copy at the source
// size it arrived in, the overlay text laid out for the recording's size,
// and when it arrived (microseconds of the monotonic clock).
struct FrameBufItem
{
    std::unique_ptr<uchar[]> pBuf;
    QPainterPath path;
    QSize size;
    qint64 arrivalUs = 0;
};
