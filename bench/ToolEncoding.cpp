/*
 * Builds the FFmpeg output arguments that callers append after their own input options: a scale
 * filter to the given size, fixed encoder, rate and container settings, and the output file as the
 * final argument.
 */
#include "ToolEncoding.h"

QStringList ToolEncoding::Arguments(const QSize& output, const QString& file)
{
    // Only the scale size and the file vary; a 1280x720 size gives
    // scale=1280:720:flags=fast_bilinear.
    return {QStringLiteral("-vf"),
            QStringLiteral("scale=%1:%2:flags=fast_bilinear").arg(output.width()).arg(output.height()),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("superfast"),
            QStringLiteral("-x264-params"),
            QStringLiteral("sliced-threads=0:rc-lookahead=0:sync-lookahead=0"),
            QStringLiteral("-b:v"),
            QStringLiteral("2000000"),
            QStringLiteral("-g"),
            QStringLiteral("60"),
            QStringLiteral("-bf"),
            QStringLiteral("0"),
            QStringLiteral("-threads"),
            QStringLiteral("0"),
            QStringLiteral("-f"),
            QStringLiteral("avi"),
            file};
}
