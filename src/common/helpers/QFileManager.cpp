/*
 * Keeps the program's cache folder under AppPaths::programDir() and offers file and folder copying
 * and deleting around it. The one instance is made on the first getInstance() call. Its
 * constructor names the cache root from the current profile and the interface language, then makes
 * the root and its Temp and Template folders, whose paths the getters join from m_strCacheRoot.
 * That first call therefore needs ProgramProfile::select() to have run. Cache deletions go through
 * DeleteDirectory, which never follows a linked folder.
 */
#include "helpers/QFileManager.h"

#include "ProgramProfile.h"
#include "settings/CLanguageSettings.h"
#include "system/AppPaths.h"
#include "system/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QFileManager* QFileManager::m_pInstance = nullptr;

QFileManager::QFileManager(QObject* parent)
    : QObject(parent)
{
    // The root must be set first, because CreateCacheRoot and CreateTempFolder both read it.
    m_strCacheRoot = AppPaths::programDir() + "/" + CacheRootFolderName();
    CreateCacheRoot();
    CreateTempFolder();
    CreateFolder(m_strCacheRoot, "Template");
    m_strTempPath = m_strCacheRoot + "/Temp";
    m_strTemplatePath = m_strCacheRoot + "/Template";
}

QFileManager::~QFileManager() = default;

QString QFileManager::CacheRootFolderName()
{
    // The language is asked only when the profile keeps a cache per language; otherwise both
    // languages share one root.
    if (!ProgramProfile::current().cachePerLanguage() || CLanguageSettings::getInstance()->IsChinese())
        return "KVT_QX420_Cache";
    return "KVT_QX420_Cache_En";
}

QFileManager* QFileManager::getInstance()
{
    // A local static is created once even when two threads ask first.
    static QFileManager* const pInstance = m_pInstance = new QFileManager(nullptr);
    return pInstance;
}

bool QFileManager::MakeDir(const QString& strPath)
{
    QDir dir;
    // QDir::mkdir makes only the last level, so the folder above strPath must already exist.
    if (dir.exists(strPath))
        return true;
    // Another thread may make the same folder in between: a folder that
    // exists afterwards is made.
    return dir.mkdir(strPath) || dir.exists(strPath);
}

bool QFileManager::CreateFolder(const QString& strParent, const QString& strName)
{
    QDir parent(strParent);
    // mkpath(".") makes the parent together with any missing folders above it.
    if (!parent.exists() && !parent.mkpath(".")) {
        return false;
    }
    // A file standing where the folder should be is no folder.
    if (parent.exists(strName))
        return QFileInfo(parent.filePath(strName)).isDir();
    return parent.mkdir(strName);
}

bool QFileManager::CopyFileTo(QString strSource, QString strDestination, bool bOverwrite, QString* pstrError)
{
    // Each failure is logged, handed to the caller through pstrError when one is given, and
    // returns false.
    const auto fail = [&](const QString& strReason) {
        qWarning() << "copy" << strSource << "to" << strDestination << "failed:" << strReason;
        if (pstrError)
            *pstrError = strReason;
        return false;
    };
    // Only the destination is turned to forward slashes before it is compared with the source and
    // opened.
    strDestination.replace('\\', '/');
    if (strSource == strDestination)
        return true;
    if (!QFile::exists(strSource))
        return fail(tr("the file does not exist"));
    if (!bOverwrite && QFileInfo::exists(strDestination))
        return fail(tr("a file of that name is already there"));

    // The copy goes to a temporary file that replaces the destination only
    // once it is complete: a failed copy leaves the old file as it was.
    QFile source(strSource);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    AtomicFile destination(strDestination);
    if (!destination.open(QIODevice::WriteOnly))
        return fail(destination.errorString());
    // Reading in chunks of 1 << 16 bytes (64 KiB) means a large file is never held whole in
    // memory.
    const qint64 kChunk = 1 << 16;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty())
            return fail(source.errorString());
        if (destination.write(chunk) != chunk.size())
            return fail(destination.errorString());
    }
    if (!destination.commit())
        return fail(destination.errorString());
    return true;
}

bool QFileManager::DeleteFile(const QString& strPath)
{
    QFile file(strPath);
    // A missing file gives false, unlike DeleteDirectory, which counts a missing folder as
    // removed.
    if (!file.exists())
        return false;
    return file.remove();
}

QString QFileManager::PathToFileName(const QString& strPath)
{
    // Native separators come first, so where the separator is a backslash both kinds split alike:
    // "C:/a/b.mp4" gives "b.mp4". A text without a separator comes back whole.
    const QString strNative = QDir::toNativeSeparators(strPath);
    const int nPos = strNative.lastIndexOf(QDir::separator());
    if (nPos >= 0)
        return strNative.mid(nPos + 1);
    qDebug() << "Path:" << strNative << ",nPos:" << nPos;
    return strNative;
}

bool QFileManager::DeleteDirectory(const QString& strPath, bool bRemoveSelf)
{
    if (strPath.isEmpty())
        return false;

    const QFileInfo folderInfo(strPath);
    if (folderInfo.isSymLink()) {
        // Emptying a linked folder would delete what the link points at;
        // only the link itself may go.
        return bRemoveSelf && QFile::remove(strPath);
    }

    QDir dir(strPath);
    if (!dir.exists())
        return true;

    bool bAllRemoved = true;
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // Subfolders, but not linked ones, are emptied recursively. Files and links are removed as
        // entries, so nothing is deleted through a link.
        const bool bRemoved = entry.isDir() && !entry.isSymLink() ? DeleteDirectory(entry.absoluteFilePath(), true)
                                                                  : dir.remove(entry.fileName());
        // A failure does not stop the loop: every other entry is still tried, and the result tells
        // whether all of them went.
        bAllRemoved = bAllRemoved && bRemoved;
    }

    if (bRemoveSelf)
        bAllRemoved = dir.rmdir(dir.absolutePath()) && bAllRemoved;
    return bAllRemoved;
}

bool QFileManager::CopyDirectory(const QString& strFrom, const QString& strTo, bool bOverwrite)
{
    const QDir target(strTo);
    // mkdir makes one level only, so the parent of strTo must exist; deeper levels are made by the
    // recursion below.
    if (!target.exists() && !QDir().mkdir(target.absolutePath())) {
        qWarning() << "CopyDirectory cannot make" << target.absolutePath();
        return false;
    }
    const QFileInfoList entries = QDir(strFrom).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString strTarget = target.filePath(entry.fileName());
        if (entry.isDir()) {
            // A linked folder can lead back into the tree being copied.
            if (entry.isSymLink()) {
                qWarning() << "CopyDirectory skips the linked folder" << entry.absoluteFilePath();
                continue;
            }
            // The first failure anywhere stops the copy, leaving what was copied so far in place.
            if (!CopyDirectory(entry.absoluteFilePath(), strTarget, bOverwrite))
                return false;
            continue;
        }
        // QFile::copy never overwrites, so an existing target is removed first. Without
        // bOverwrite, an existing file makes the copy fail.
        if (bOverwrite && target.exists(entry.fileName()))
            QFile::remove(strTarget);
        if (!QFile::copy(entry.absoluteFilePath(), strTarget)) {
            qWarning() << "CopyDirectory cannot copy" << entry.absoluteFilePath() << "to" << strTarget;
            return false;
        }
    }
    return true;
}

bool QFileManager::CreateCacheRoot()
{
    return MakeDir(m_strCacheRoot);
}

bool QFileManager::CreateTempFolder()
{
    return CreateFolder(m_strCacheRoot, "Temp");
}

QString QFileManager::GetCacheSubPath(const QString& strName) const
{
    // Only joins the path; the folder is not made.
    return m_strCacheRoot + "/" + strName;
}

bool QFileManager::CreateCacheFolder(const QString& strName)
{
    if (strName.isEmpty())
        return false;
    return CreateFolder(m_strCacheRoot, strName);
}

QString QFileManager::GetCacheFolder(const QString& strFolder, const QString& strName)
{
    if (strFolder.isEmpty() || strName.isEmpty())
        return QString();
    // CreateFolder also makes strFolder when it is missing, then the named folder inside it.
    if (!CreateFolder(m_strCacheRoot + "/" + strFolder, strName))
        return tr("");
    return GetCachePath(strFolder, strName);
}

QString QFileManager::GetCachePath(const QString& strFolder, const QString& strName)
{
    return m_strCacheRoot + "/" + strFolder + "/" + strName;
}

QString QFileManager::GetTempPath()
{
    return m_strTempPath;
}

bool QFileManager::DeleteCacheFolder(const QString& strFolder)
{
    // Only a folder directly inside the cache root: never the root itself,
    // a folder above it or one further down.
    if (strFolder.isEmpty() || strFolder == QLatin1String(".") || strFolder == QLatin1String("..") ||
        strFolder.contains(QLatin1Char('/')) || strFolder.contains(QLatin1Char('\\')))
        return false;
    return DeleteDirectory(m_strCacheRoot + "/" + strFolder, true);
}

bool QFileManager::DeleteCacheSubFolder(const QString& strFolder, const QString& strName)
{
    if (strFolder.isEmpty() || strName.isEmpty())
        return false;
    return DeleteDirectory(m_strCacheRoot + "/" + strFolder + "/" + strName, true);
}
