#pragma once

#include <QString>

extern "C" {
#include <libavutil/error.h>
}

// The text of an FFmpeg error code, for logs and messages of the recorder and
// the repair of recordings.
inline QString FfmpegErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return QString::fromLocal8Bit(text);
}
