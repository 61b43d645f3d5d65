#pragma once

#include "TestTime.h"

#include <QDir>
#include <QProcess>
#include <QString>

// A file system of a few kilobytes or megabytes mounted on a new folder for
// as long as the object lives, to run out of space on. Mounting needs the
// right to mount; where it is refused, Mounted() is false and Error() says
// why, for the test's skip message.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString& folder, const QString& size)
        : m_folder(folder)
    {
        if (!QDir().mkpath(folder)) {
            m_error = QStringLiteral("cannot make ") + folder;
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder});
        m_mounted = mount.waitForFinished(TestTime::scaled(10000)) && mount.exitStatus() == QProcess::NormalExit &&
                    mount.exitCode() == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(mount.readAllStandardError()) + mount.errorString();
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    std::string Error() const
    {
        return "no small file system could be mounted here (needs the right to mount): " + m_error.toStdString();
    }

private:
    const QString m_folder;
    bool m_mounted = false;
    QString m_error;
};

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
