#include "settings/SettingsFileReader.h"

#include "system/BoundedXml.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
// A settings file holds a few hundred values; these leave room for lists
// of persons, equipment and options many times longer than crews keep.
BoundedXml::Bounds SettingsBounds()
{
    BoundedXml::Bounds bounds;
    bounds.maxSize = 16 * 1024 * 1024;
    bounds.maxNodes = 2 * 1000 * 1000;
    return bounds;
}

// A refused file is known by its size and time of change: one mended or
// removed since may be written again.
struct FileStamp
{
    qint64 size = -1;
    QDateTime changed;
    bool operator==(const FileStamp& other) const { return size == other.size && changed == other.changed; }
};

FileStamp StampOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? FileStamp {info.size(), info.lastModified()} : FileStamp();
}

QMutex s_refusedLock;
QHash<QString, FileStamp> s_refused;
} // namespace

SettingsFileReader::Result SettingsFileReader::Read(const QString& path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::NotOpened;
    file.close();
    QString error;
    const bool read = BoundedXml::parseFile(path, &doc, &error, SettingsBounds());
    QMutexLocker lock(&s_refusedLock);
    if (read) {
        s_refused.remove(path);
        return Result::Read;
    }
    s_refused.insert(path, StampOf(path));
    qWarning().noquote() << "XML file" << path << "refused: read as missing and kept as it is:" << error;
    return Result::Refused;
}

bool SettingsFileReader::MayReplace(const QString& path)
{
    QMutexLocker lock(&s_refusedLock);
    const auto refused = s_refused.constFind(path);
    if (refused == s_refused.constEnd())
        return true;
    if (!(StampOf(path) == refused.value())) {
        s_refused.remove(path);
        return true;
    }
    qWarning().noquote() << "XML file" << path << "was refused when it was read and is kept: not written";
    return false;
}
