/*
 * Runs a writer against a full 256-kilobyte file system. The old file is written and flushed
 * first, the disk is then filled to `bytesLeft`, and the writer's answer, the file's bytes and any
 * other names left in the folder are recorded. Any setup failure returns early with only
 * skipReason set.
 */
#include "FullDiskWrite.h"

#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>

namespace {
constexpr int kDiskKilobytes = 256;
} // namespace

FullDiskWrite FullDiskWrite::Run(const QString& fileName, const QByteArray& before, const Writer& write,
                                 qint64 bytesLeft)
{
    FullDiskWrite run;
    SmallFileSystem disk(kDiskKilobytes);
    if (!disk.isMounted()) {
        run.skipReason = disk.error();
        return run;
    }
    const QString path = disk.path() + QLatin1Char('/') + fileName;
    QFile old(path);
    if (!old.open(QIODevice::WriteOnly) || old.write(before) != before.size() || !old.flush() ||
        !disk.fillLeaving(bytesLeft)) {
        run.skipReason = "the small file system could not be filled";
        return run;
    }
    old.close();
    run.answered = write(disk.path(), path);
    QFile left(path);
    if (left.open(QIODevice::ReadOnly))
        run.after = left.readAll();
    // Hidden entries are listed too, so dot-named temporaries count as strays.
    run.strays = QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    run.strays.removeAll(fileName);
    run.strays.removeAll(QStringLiteral("filler"));
    return run;
}
