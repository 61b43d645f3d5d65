#pragma once

#include "inspection/CFileHQV.h"
#include "settings/CDataExportParam.h"

#include <QCoreApplication>
#include <QString>

// The report program's user settings: the selected project, the last
// folders used, the sort order of each table page, the data export options
// and the project record of its current inspection file, kept in one XML file
// per language in the program folder; beside them what the pages share during
// a run (the page to open, the current inspection file object, a project
// being added). One instance, made on first use; the file is read and written
// only when asked (loadXml, saveXml).
//
// The store has no lock: the GUI thread fills it, and a report made on a
// worker thread only reads it while the GUI waits.
class CKVT_QX420Setting
{
    Q_DECLARE_TR_FUNCTIONS(CKVT_QX420Setting)

public:
    // Table page types; the defect scatter type has a sort order but no page.
    enum PageType { PageProjectInfo, PageVideoInfo, PageDefectInfo, PageDefectScatter, PageTypeCount };

    static CKVT_QX420Setting* getInstance();
    // Destroys the instance without saving it; the next getInstance makes a
    // new one with the defaults. Only while no one else holds the instance.
    static void releaseInstance();

    // Reads "UserSettings" below the root "Settings". False, with nothing
    // changed, when the file is missing, unreadable or has another root; a
    // file without "UserSettings" reads nothing and counts as read.
    bool loadXml();
    // Writes the whole file; false, logged, when it cannot be written (the
    // previous file then stays as it was); then `error`, when given, says
    // why.
    bool saveXml(QString* error = nullptr);

    int getCurrentPage() const { return m_nCurrentPage; }
    void setCurrentPage(int nPage) { m_nCurrentPage = nPage; }
    void setProjectStatistics(int nStatistics) { m_nProjectStatistics = nStatistics; }

    // Number, hash code, name and one further text (the project site) of
    // the selected project; the further text is kept for this run only.
    void setCurrentProject(const QString& strNum, const QString& strHashCode, const QString& strName,
                           const QString& strSite);
    QString getCurrentProNum() const { return m_strCurrentProNum; }
    QString getCurrentProHashCode() const { return m_strCurrentProHashCode; }
    QString getCurrentProName() const { return m_strCurrentProName; }
    QString getCurrentProSite() const { return m_strCurrentProSite; }

    // The store's own inspection file object; its project record is the one
    // the settings file keeps.
    CFileHQV* getCurrentFile() { return &m_CurrentFile; }
    void setCurrentFilePath(const QString& strPath) { m_strCurrentFilePath = strPath; }

    QString getLastImportVedioDir() const { return m_strLastImportVedioDir; }
    void setLastImportVedioDir(const QString& strDir) { m_strLastImportVedioDir = strDir; }

    // The sort-order code of a page type 0..3; other types read 0 and
    // change nothing.
    int getSortOrder(int nPageType) const;
    void setSortOrder(int nPageType, int nOrder);

    // Keeps the folder of an exported file (native separators, no trailing
    // separator); an empty path or a bare file name changes nothing.
    void setLastExportPath(const QString& strFilePath);
    QString getLastExportPath() const { return m_strLastExportPath; }

    QString getMapResourceDir() const { return m_strMapResourceDir; }

    // The data export dialog reads and writes the options in place.
    CDataExportParam& getDataExportParam() { return m_DataExportParam; }

    void setAddingProject(bool bAdding) { m_bAddingProject = bAdding; }
    // Guards: each refuses in a modal message box and answers so that the
    // caller abandons its action (true while a project is being added, false
    // while none is selected).
    bool IsAddingProject() const;
    bool CheckProjectSelected() const;

    QString getSettingsPath() const { return m_strSettingsPath; }

private:
    CKVT_QX420Setting();

    int m_nCurrentPage = PageProjectInfo;
    int m_nProjectStatistics = 1;
    QString m_strCurrentProNum;
    QString m_strCurrentProHashCode;
    QString m_strCurrentProName;
    QString m_strCurrentProSite;
    QString m_strSettingsPath;
    CFileHQV m_CurrentFile;
    CDataExportParam m_DataExportParam;
    int m_nSortOrders[PageTypeCount] = {5, 0, 0, 0};
    QString m_strMapResourceDir;
    QString m_strLastExportPath;
    QString m_strCurrentFilePath;
    QString m_strLastImportVedioDir;
    bool m_bAddingProject = false;
};
