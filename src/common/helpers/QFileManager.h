#pragma once

#include <QObject>
#include <QString>

// The one place where both programs make, copy and remove files and folders,
// and the owner of the program's cache folder (with "Temp" and "Template"
// inside it) under the program folder.
class QFileManager : public QObject
{
    Q_OBJECT

public:
    explicit QFileManager(QObject* parent = nullptr);
    ~QFileManager() override;

    // The process-wide instance, created on first use and kept to the end.
    static QFileManager* getInstance();

    // True when the folder exists, else whether creating that one folder
    // worked (its parent must exist).
    static bool MakeDir(const QString& strPath);
    // Makes parent/name, creating the parent with all its ancestors first;
    // false when a file stands there.
    static bool CreateFolder(const QString& strParent, const QString& strName);
    // Copies through a temporary file that replaces the destination only
    // when whole; false with the reason in pstrError (when given) otherwise.
    static bool CopyFileTo(QString strSource, QString strDestination, bool bOverwrite, QString* pstrError = nullptr);
    static bool DeleteFile(const QString& strPath);
    static QString PathToFileName(const QString& strPath);
    // Removes the folder's contents and, with bRemoveSelf, the folder. Links
    // inside are removed as links and never followed. False for an empty path
    // and whenever something that was to go is left behind.
    static bool DeleteDirectory(const QString& strPath, bool bRemoveSelf = true);

    // Copies the folder tree into strTo, which is made (one level) when
    // missing. Linked folders are skipped. False at the first entry that
    // cannot be copied; what was copied before stays.
    static bool CopyDirectory(const QString& strFrom, const QString& strTo, bool bOverwrite);

    bool CreateCacheRoot();
    bool CreateTempFolder();
    // The cache root joined with strName; creates and checks nothing.
    QString GetCacheSubPath(const QString& strName) const;
    bool CreateCacheFolder(const QString& strName);
    QString GetCacheFolder(const QString& strFolder, const QString& strName);
    QString GetCachePath(const QString& strFolder, const QString& strName);
    QString GetCacheRoot() const { return m_strCacheRoot; }
    QString GetTempPath();
    // Removes one folder directly inside the cache root; false for an empty
    // name, "." or ".." and names holding a separator.
    bool DeleteCacheFolder(const QString& strFolder);
    bool DeleteCacheSubFolder(const QString& strFolder, const QString& strName);

private:
    static QString CacheRootFolderName();

    QString m_strCacheRoot;
    QString m_strTempPath;
    QString m_strTemplatePath;

    static QFileManager* m_pInstance;
};
