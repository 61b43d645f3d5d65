#pragma once

#include "TestTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QVector>

// What an FFmpeg tool reads of a recording's video: the duration the file
// states (from its index and header; -1 when it states none) and the time of
// each picture, in seconds. Empty chunks (dropped pictures) are no pictures.
struct ProbedVideo
{
    double duration = -1;
    QVector<double> frameTimes;
    // The longest step between two pictures.
    double LongestGap() const
    {
        double gap = 0;
        for (int i = 1; i < frameTimes.size(); ++i)
            gap = qMax(gap, frameTimes.at(i) - frameTimes.at(i - 1));
        return gap;
    }
};

inline ProbedVideo probeVideo(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                 QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration:packet=dts_time,size"), QStringLiteral("-of"), QStringLiteral("json"),
                 path});
    ProbedVideo video;
    if (!probe.waitForFinished(TestTime::scaled(60000)))
        return video;
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    bool number = false;
    const double duration = info[QStringLiteral("format")][QStringLiteral("duration")].toString().toDouble(&number);
    if (number)
        video.duration = duration;
    for (const QJsonValue& packet : info[QStringLiteral("packets")].toArray())
        if (packet[QStringLiteral("size")].toString().toInt() > 0)
            video.frameTimes << packet[QStringLiteral("dts_time")].toString().toDouble();
    return video;
}
