/*
 * Reads settings files through BoundedXml, within 16 MiB and kMaxNodes nodes, and remembers each
 * path it refused together with that file's size and time of change. Read records a refusal and
 * drops it again once a later read succeeds. MayReplace lets a save write a refused path only
 * after its stamp has changed, that is, once the file has been edited or removed. All threads
 * share the table of refusals under its own lock.
 */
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
BoundedXml::Bounds SettingsBounds()
{
    BoundedXml::Bounds bounds;
    bounds.maxSize = 16 * 1024 * 1024;
    bounds.maxNodes = SettingsFileReader::kMaxNodes;
    return bounds;
}

// Parses the file into `doc`; the reason in `error` when it breaks a bound,
// is no XML or has another root.
SettingsFileReader::Result ParseSettings(const QString& path, const QString& rootName, QDomDocument& doc,
                                         QString* error)
{
    // Parsed into a local document, so `doc` stays untouched on any refusal.
    QDomDocument parsed;
    if (!BoundedXml::parseFile(path, &parsed, error, SettingsBounds()))
        return SettingsFileReader::Result::Refused;
    const QString root = parsed.documentElement().tagName();
    if (root != rootName) {
        *error = QStringLiteral("its root element is <%1>, not <%2>").arg(root, rootName);
        return SettingsFileReader::Result::OtherRoot;
    }
    doc = parsed;
    return SettingsFileReader::Result::Read;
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
    // A missing file gets size -1 and a null time, so a refused file that is later removed no
    // longer matches its stored stamp.
    return info.exists() ? FileStamp {info.size(), info.lastModified()} : FileStamp();
}

QMutex s_refusedLock;
QHash<QString, FileStamp> s_refused;
} // namespace

SettingsFileReader::Result SettingsFileReader::Read(const QString& path, const QString& rootName, QDomDocument& doc)
{
    QFile file(path);
    // A file that cannot be opened is not recorded as refused, so a later save may create it.
    if (!file.open(QIODevice::ReadOnly))
        return Result::NotOpened;
    file.close();
    QString error;
    const Result result = ParseSettings(path, rootName, doc, &error);
    // The lock is taken only after parsing, so a slow parse never blocks other threads.
    QMutexLocker lock(&s_refusedLock);
    if (result == Result::Read) {
        s_refused.remove(path);
        return result;
    }
    s_refused.insert(path, StampOf(path));
    qWarning().noquote() << "XML file" << path << "refused: read as missing and kept as it is:" << error;
    return result;
}

bool SettingsFileReader::MayReplace(const QString& path)
{
    QMutexLocker lock(&s_refusedLock);
    const auto refused = s_refused.constFind(path);
    if (refused == s_refused.constEnd())
        return true;
    // Any change to the file lifts the refusal, and the entry is dropped so later saves skip this
    // check.
    if (!(StampOf(path) == refused.value())) {
        s_refused.remove(path);
        return true;
    }
    qWarning().noquote() << "XML file" << path << "was refused when it was read and is kept: not written";
    return false;
}
