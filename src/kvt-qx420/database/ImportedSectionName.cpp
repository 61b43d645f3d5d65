/*
 * Names an inspection file's section only when the file sits in its key's folder inside its
 * project's cache folder, with the key as its base name; the name then comes from that video's row
 * in the project database.
 */
#include "database/ImportedSectionName.h"

#include "database/CKVT_QX420DataBase.h"
#include "helpers/QFileManager.h"

#include <QDir>
#include <QFileInfo>

QString ImportedSectionName(const QString& strInspectionPath)
{
    // The cache keeps a video's inspection file as <project>/<key>/<key>.hqv.
    const QFileInfo file(strInspectionPath);
    QDir folder = file.absoluteDir();
    const QString strKey = folder.dirName();
    if (file.completeBaseName() != strKey || !folder.cdUp())
        return QString();
    const QString strProject = folder.dirName();
    const QString strCached =
        QFileInfo(QFileManager::getInstance()->GetCachePath(strProject, strKey)).canonicalFilePath();
    // Canonical paths compare the folders through links and relative parts; an empty one means the
    // cache folder does not exist.
    if (strCached.isEmpty() || strCached != file.absoluteDir().canonicalPath())
        return QString();
    for (const QVariantList& video : CKVT_QX420DataBase::getInstance()->GetVideoKeys(strProject)) {
        // Rows of GetVideoKeys hold road, pipe number, pipe type, file name and key, so values 0,
        // 1 and 3 make the name.
        if (video.value(4).toString() == strKey)
            return QStringLiteral("%1 %2 %3")
                .arg(video.value(0).toString(), video.value(1).toString(), video.value(3).toString());
    }
    return QString();
}
