#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// The parts of one Office Open XML package (a zip file), held in memory.
//
// Templates and the pictures placed in them come from outside, so reading is
// bounded: entry names that could climb out of a folder are refused, and so
// are packages with too many entries or too many bytes once inflated. Nothing
// is ever written to disk under an entry's name. Writing goes through a
// temporary file in the target folder that replaces the target only once it
// is complete, so a failed save leaves an earlier file untouched.
class OfficePackage
{
public:
    struct Limits
    {
        int maxEntries = 4096;
        qint64 maxTotalBytes = qint64(512) * 1024 * 1024;
    };

    OfficePackage() = default;
    explicit OfficePackage(const Limits& limits);

    // Replaces the held parts with the package's; false (logged, and said by
    // errorString) when the file is missing, is not a zip file or breaks a
    // bound.
    bool read(const QString& path);
    // Why the last read failed, for the user: "it is not a zip file".
    QString errorString() const { return m_errorString; }
    bool write(const QString& path) const;

    bool contains(const QString& name) const { return m_parts.contains(name); }
    QByteArray part(const QString& name) const { return m_parts.value(name); }
    // Adds a part at the end, or replaces one in its place.
    void setPart(const QString& name, const QByteArray& data);
    const QStringList& partNames() const { return m_names; }
    // Entries are stamped with the time of writing unless a time is given
    // here; a fixed time makes the same parts give the same file.
    void setEntryTime(const QDateTime& time) { m_entryTime = time; }
    void clear();

    static bool isSafeEntryName(const QString& name);
    // The part a relationship's target names, seen from the folder of the
    // part that holds the relationship ("word/"): "../x" and "/x" are
    // resolved to a name in the package.
    static QString resolvedTarget(const QString& baseFolder, const QString& target);

private:
    bool refuse(const QString& path, const QString& reason);

    Limits m_limits;
    QDateTime m_entryTime;
    QStringList m_names;
    QHash<QString, QByteArray> m_parts;
    QString m_errorString;
};
