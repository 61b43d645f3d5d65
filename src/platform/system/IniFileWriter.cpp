/*
 * Changes a settings file only once the change is shown to have reached the disk. The old bytes
 * are copied into a scratch folder beside the target, and the caller's change is applied to that
 * copy through QSettings. The result is saved again and read back, and only a read-back holding
 * every key and value of the changed copy replaces the target. Each save goes through AtomicFile.
 */
#include "system/IniFileWriter.h"

#include "system/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool holdsTheSame(const QSettings& written, const QSettings& readBack)
{
    const QStringList keys = written.allKeys();
    // Equal key lists and equal values, so a key lost or a value cut short counts as a difference.
    if (readBack.allKeys() != keys)
        return false;
    for (const QString& key : keys) {
        if (readBack.value(key) != written.value(key))
            return false;
    }
    return true;
}

} // namespace

bool IniFileWriter::write(const QString& path, const Change& change, QString* error)
{
    const auto fail = [&path, error](const QString& reason) {
        qWarning() << "cannot write the settings file" << path << reason;
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(path);
    // Stays empty when the file is missing, so the change starts from no settings.
    QByteArray before;
    if (target.exists()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return fail(old.errorString());
        before = old.readAll();
    }
    // As QSettings does, the store's folder is made when it is missing.
    if (!QDir().mkpath(target.absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    // Beside the file, so the copy costs room on the same disk as the file.
    QTemporaryDir scratch(target.absolutePath() + QStringLiteral("/.settings-XXXXXX"));
    // The scratch folder and both copies are removed when it goes out of scope, on every return.
    if (!scratch.isValid())
        return fail(scratch.errorString());
    const QString copyPath = scratch.filePath(QStringLiteral("copy.ini"));
    QString reason;
    if (!AtomicFile::save(copyPath, before, &reason))
        return fail(reason);

    QSettings copy(copyPath, QSettings::IniFormat);
    change(copy);
    copy.sync();
    QFile written(copyPath);
    // sync() writes the copy; its status tells whether that write failed.
    if (copy.status() != QSettings::NoError || !written.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the changed settings could not be written"));
    const QByteArray bytes = written.readAll();
    const QString readBackPath = scratch.filePath(QStringLiteral("read-back.ini"));
    if (!AtomicFile::save(readBackPath, bytes, &reason))
        return fail(reason);
    // A fresh QSettings reads the saved bytes, so this compares what the disk holds, not the
    // copy's memory.
    if (!holdsTheSame(copy, QSettings(readBackPath, QSettings::IniFormat)))
        return fail(QStringLiteral("the changed settings did not all reach the disk (is it full?)"));
    // Nothing before this line touches the target, so any earlier failure leaves it as it was.
    if (!AtomicFile::save(path, bytes, &reason))
        return fail(reason);
    return true;
}
