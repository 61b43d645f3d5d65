#pragma once

#include "TestTime.h"

#include <QProcess>
#include <QString>

// The video frames an FFmpeg tool decodes from a recording; -1 when it
// cannot read the file.
inline int decodedFrames(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(TestTime::scaled(30000)) || probe.exitCode() != 0)
        return -1;
    bool number = false;
    const int frames = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toInt(&number);
    return number ? frames : -1;
}
