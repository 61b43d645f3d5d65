#include "PictureFile.h"

#include <QDebug>
#include <QSaveFile>

bool PictureFile::Save(const QImage& picture, const QString& path, const char* format)
{
    QSaveFile file(path);
    if (picture.isNull() || !file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot write the picture" << path << file.errorString();
        return false;
    }
    if (!picture.save(&file, format)) {
        file.cancelWriting();
        qWarning() << "Cannot encode the picture" << path << "as" << format;
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Cannot write the picture" << path << file.errorString();
        return false;
    }
    return true;
}
