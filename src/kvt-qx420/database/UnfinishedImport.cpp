#include "database/UnfinishedImport.h"

#include "helpers/QFileManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Not hidden: the folder is removed with what it lists.
const QString kMarkName = QStringLiteral("import-unfinished");

// The mark's file opened and locked; -1 when a process holds it, or it
// cannot be opened or locked (errno says why).
int LockedMark(const QString& strPath, int nOpenFlags)
{
    const int nHandle = ::open(QFile::encodeName(strPath).constData(), nOpenFlags | O_RDWR | O_CLOEXEC, 0644);
    if (nHandle < 0)
        return -1;
    if (::flock(nHandle, LOCK_EX | LOCK_NB) != 0) {
        const int nError = errno;
        ::close(nHandle);
        errno = nError;
        return -1;
    }
    return nHandle;
}
} // namespace

UnfinishedImport::~UnfinishedImport()
{
    Release();
}

QString UnfinishedImport::MarkPath(const QString& strFolder)
{
    return strFolder + QLatin1Char('/') + kMarkName;
}

void UnfinishedImport::Release()
{
    if (m_nHandle >= 0)
        ::close(m_nHandle);
    m_nHandle = -1;
}

bool UnfinishedImport::Mark(const QString& strFolder)
{
    Release();
    m_strMark = MarkPath(strFolder);
    m_nHandle = LockedMark(m_strMark, O_CREAT | O_EXCL);
    if (m_nHandle < 0)
        qWarning() << "cannot mark the import in the making" << m_strMark << std::strerror(errno);
    return m_nHandle >= 0;
}

void UnfinishedImport::Finish()
{
    if (m_nHandle < 0)
        return;
    // Removed while still held: no sweep finds it unheld in between. A mark
    // that stays is harmless: the stored video's row keeps its folder.
    if (QFileInfo::exists(m_strMark) && !QFile::remove(m_strMark))
        qWarning() << "cannot remove the mark of the import in the making" << m_strMark;
    Release();
}

void UnfinishedImport::RemoveLeftovers(const QString& strProjectFolder, const QSet<QString>& storedKeys)
{
    const QFileInfoList folders = QDir(strProjectFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        if (folder.isSymLink() || storedKeys.contains(folder.fileName()) ||
            !QFileInfo::exists(MarkPath(folder.absoluteFilePath())))
            continue;
        // A mark a process holds is an import at work.
        const int nHandle = LockedMark(MarkPath(folder.absoluteFilePath()), 0);
        if (nHandle < 0)
            continue;
        const bool bRemoved = QFileManager::DeleteDirectory(folder.absoluteFilePath(), true);
        ::close(nHandle);
        if (bRemoved)
            qInfo() << "removed what an import cut short left:" << folder.absoluteFilePath();
        else
            qWarning() << "cannot remove what an import cut short left:" << folder.absoluteFilePath();
    }
}
