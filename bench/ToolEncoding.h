#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The FFmpeg tool's arguments that scale and encode a video as the
// recorder does (fast bilinear scale to the recording's size, x264 superfast
// with frame threads and no look-ahead, 2 Mbit/s, a key frame every 60, no
// B-frames) into an AVI file.
class ToolEncoding
{
public:
    static QStringList Arguments(const QSize& output, const QString& file);
};
