#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Folders and lists of the defect judging dialog kept across runs in the
// user's settings store (organisation "QJ", application "KVTPLOD"). Values
// are written at once, each replacing the file whole (false, logged, when it
// could not be: the file keeps what it held); a missing value reads as empty
// or 0.
class DefectDlgSettings
{
public:
    // The program's store, made on first use.
    static DefectDlgSettings& Instance();

    // A store of its own, for a reader that must see what is on disk.
    DefectDlgSettings();

    QString projectDir() const;
    bool setProjectDir(const QString& dir);
    QString openPicDir() const;
    bool setOpenPicDir(const QString& dir);
    QString savePicDir() const;
    bool setSavePicDir(const QString& dir);
    QStringList recentFileList() const;
    bool setRecentFileList(const QStringList& files);
    QStringList recentProjectList() const;
    bool setRecentProjectList(const QStringList& projects);
    int saveDepth() const;
    bool setSaveDepth(int depth);

    // Where the store keeps its values.
    QString fileName() const { return m_strPath; }

private:
    QVariant value(const QString& key) const;
    bool setValue(const QString& key, const QVariant& value);

    QString m_strPath;
};
