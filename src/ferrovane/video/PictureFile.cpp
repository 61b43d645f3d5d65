/*
 * Both saves end in the one that takes a format: the picture goes through an AtomicFile, and only
 * a commit that succeeds gives true.
 */
#include "PictureFile.h"

#include "system/AtomicFile.h"

#include <QDebug>
#include <QFileInfo>

bool PictureFile::Save(const QImage& picture, const QString& path)
{
    // A path with no suffix passes an empty format name.
    return Save(picture, path, QFileInfo(path).suffix().toLatin1().constData());
}

bool PictureFile::Save(const QImage& picture, const QString& path, const char* format)
{
    AtomicFile file(path);
    if (picture.isNull() || !file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot write the picture" << path << file.errorString();
        return false;
    }
    if (!picture.save(&file, format)) {
        // Encoding stops at the first write the disk refuses too.
        qWarning() << "Cannot write the picture" << path << "as" << format << file.errorString();
        // The incomplete picture is abandoned rather than committed.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Cannot write the picture" << path << file.errorString();
        return false;
    }
    return true;
}
