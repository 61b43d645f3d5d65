#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// Folders and lists of the defect judging dialog kept across runs in the
// user's settings store (organisation "QJ", application "KVTPLOD"). Values
// are written at once; a missing value reads as empty or 0.
class DefectDlgSettings
{
public:
    // The program's store, made on first use.
    static DefectDlgSettings& Instance();

    // A store of its own, for a reader that must see what is on disk.
    DefectDlgSettings();

    QString projectDir() const;
    void setProjectDir(const QString& dir);
    QString openPicDir() const;
    void setOpenPicDir(const QString& dir);
    QString savePicDir() const;
    void setSavePicDir(const QString& dir);
    QStringList recentFileList() const;
    void setRecentFileList(const QStringList& files);
    QStringList recentProjectList() const;
    void setRecentProjectList(const QStringList& projects);
    int saveDepth() const;
    void setSaveDepth(int depth);

    // Where the store keeps its values.
    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};
