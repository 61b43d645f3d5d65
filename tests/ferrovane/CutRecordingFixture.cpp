/*
 * Builds the truncated AVI recording with the ffmpeg tool and gives byte-exact file write and read
 * helpers for it. The recording is 3 s of a 160×90, 20-picture-a-second test pattern with pictures
 * 20 to 39 dropped and timestamps passed through. It is encoded with no B-frames and a keyframe
 * every 10 pictures.
 */
#include "CutRecordingFixture.h"

#include "TestTime.h"

#include <QFile>
#include <QProcess>

namespace CutRecordingFixture {

QByteArray Bytes()
{
    QProcess tool;
    tool.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"),        QStringLiteral("error"),
                                          QStringLiteral("-f"),        QStringLiteral("lavfi"),
                                          QStringLiteral("-i"),        QStringLiteral("testsrc=size=160x90:rate=20"),
                                          QStringLiteral("-t"),        QStringLiteral("3"),
                                          QStringLiteral("-vf"),       QStringLiteral("select='not(between(n,20,39))'"),
                                          QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                          QStringLiteral("-c:v"),      QStringLiteral("libx264"),
                                          QStringLiteral("-bf"),       QStringLiteral("0"),
                                          QStringLiteral("-g"),        QStringLiteral("10"),
                                          QStringLiteral("-f"),        QStringLiteral("avi"),
                                          QStringLiteral("pipe:1")});
    // A timeout or a non-zero exit gives an empty array, which callers treat as "no fixture".
    if (!tool.waitForFinished(TestTime::scaled(60000)) || tool.exitCode() != 0)
        return QByteArray();
    const QByteArray whole = tool.readAllStandardOutput();
    // Dropping the last 40 bytes cuts the output inside its final chunk.
    return whole.left(whole.size() - 40);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the open succeeds and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // An unopenable file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace CutRecordingFixture
