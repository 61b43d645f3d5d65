#pragma once

#include "inspection/CFileHQV.h"

#include <QString>

// The report program's user settings: the selected project, the last
// folders used and the project record of its current inspection file, kept
// in one XML file per language in the program folder. One instance per
// process, made on first use; the file is read only when asked (loadXml).
//
// The store has no lock: the GUI thread fills it, and a report made on a
// worker thread only reads it while the GUI waits.
class CKVT_QX420Setting
{
public:
    static CKVT_QX420Setting* getInstance();

    // Reads "UserSettings" below the root "Settings". False, with nothing
    // changed, when the file is missing, unreadable or has another root; a
    // file without "UserSettings" reads nothing and counts as read.
    bool loadXml();

    // Number, hash code, name and one further text (the project site) of
    // the selected project; the further text is kept for this run only.
    void setCurrentProject(const QString& strNum, const QString& strHashCode, const QString& strName,
                           const QString& strSite);
    QString getCurrentProNum() const { return m_strCurrentProNum; }
    QString getCurrentProHashCode() const { return m_strCurrentProHashCode; }
    QString getCurrentProName() const { return m_strCurrentProName; }
    QString getCurrentProSite() const { return m_strCurrentProSite; }
    QString getLastImportVedioDir() const { return m_strLastImportVedioDir; }
    QString getLastExportPath() const { return m_strLastExportPath; }
    // The store's own inspection file object; its project record is the one
    // the settings file keeps.
    CFileHQV* getCurrentFile() { return &m_CurrentFile; }
    QString getSettingsPath() const { return m_strSettingsPath; }

private:
    CKVT_QX420Setting();

    QString m_strCurrentProNum;
    QString m_strCurrentProHashCode;
    QString m_strCurrentProName;
    QString m_strCurrentProSite;
    QString m_strLastImportVedioDir;
    QString m_strLastExportPath;
    QString m_strSettingsPath;
    CFileHQV m_CurrentFile;
};
