#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QVector>

// The end of every line of the subtitle track at `path`, the title's
// included, in seconds; empty when the track cannot be read.
inline QVector<double> subtitleEnds(const QString& path)
{
    QFile track(path);
    if (!track.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression event(QStringLiteral("^Dialogue: [^,]*,[^,]*,(\\d+):(\\d\\d):(\\d\\d\\.\\d\\d),"),
                                   QRegularExpression::MultilineOption);
    QVector<double> ends;
    for (auto it = event.globalMatch(QString::fromUtf8(track.readAll())); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        ends << line.captured(1).toInt() * 3600 + line.captured(2).toInt() * 60 + line.captured(3).toDouble();
    }
    return ends;
}
