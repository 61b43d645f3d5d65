/*
 * Keeps the report program's user settings in one instance and moves them to and from an XML file
 * chosen by language when the instance is made. loadXml and saveXml are the only file access;
 * between them the getters and setters work on memory alone, so a change is lost unless saveXml
 * follows. The path is fixed in the constructor, so a later language switch reaches the file only
 * through a new instance after releaseInstance. Page-type lookups share one range check, and two
 * guards show a message box and tell the caller to stop.
 */
#include "settings/CKVT_QX420Setting.h"

#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/XmlDocumentFile.h"
#include "widgets/MyMessageBox.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kSettingsRoot = QStringLiteral("Settings");
const QString kUserSettings = QStringLiteral("UserSettings");
const QString kSortOrder = QStringLiteral("SortOrder");
// The element of each page type's sort order, in page-type order.
const QString kPageElements[CKVT_QX420Setting::PageTypeCount] = {
    QStringLiteral("PageProjectInfo"),
    QStringLiteral("PageVideoInfo"),
    QStringLiteral("PageDefectInfo"),
    QStringLiteral("PageDefectScatter"),
};

// Valid page types are 0 to PageTypeCount - 1, the index range of m_nSortOrders.
bool IsPageType(int nPageType)
{
    return nPageType >= 0 && nPageType < CKVT_QX420Setting::PageTypeCount;
}

CKVT_QX420Setting* s_pInstance = nullptr;
} // namespace

CKVT_QX420Setting* CKVT_QX420Setting::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new CKVT_QX420Setting;
    return s_pInstance;
}

// The pointer is reset so that getInstance builds a fresh instance, with defaults and the path of
// the language current at that moment.
void CKVT_QX420Setting::releaseInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

CKVT_QX420Setting::CKVT_QX420Setting()
    : m_strMapResourceDir(GetApplicationDirPath() + QStringLiteral("/Map/Resource"))
    , m_strLastImportVedioDir(GetApplicationDirPath())
{
    // The language is asked once, here; Chinese picks the plain file name, any other code the _En
    // one.
    const QString strName = CLanguageSettings::getInstance()->IsChinese() ? QStringLiteral("/KVT_QX420_Config.xml")
                                                                          : QStringLiteral("/KVT_QX420_Config_En.xml");
    m_strSettingsPath = GetApplicationDirPath() + strName;
}

bool CKVT_QX420Setting::loadXml()
{
    QDomDocument doc;
    QDomElement root;
    if (!LoadXmlDocument(m_strSettingsPath, kSettingsRoot, doc, root))
        return false;
    QDomElement user;
    if (!ReadXmlElement(root, kUserSettings, user)) {
        doc.clear();
        return true;
    }

    // Values are read in the order saveXml writes them; the current inspection file's project
    // record reads from the same UserSettings element.
    ReadXmlValue(user, QStringLiteral("currentProNum"), m_strCurrentProNum);
    ReadXmlValue(user, QStringLiteral("currentProHashCode"), m_strCurrentProHashCode);
    ReadXmlValue(user, QStringLiteral("currentProName"), m_strCurrentProName);
    ReadXmlValue(user, QStringLiteral("LastImportVedioDir"), m_strLastImportVedioDir);
    m_CurrentFile.m_ProjectParam.LoadFromXml(user, true);
    ReadXmlValue(user, QStringLiteral("LastExportPath"), m_strLastExportPath);
    qDebug() << "LastExportPath:" << m_strLastExportPath;

    // The options and the sort orders are looked for in the whole document.
    QDomElement section;
    // saveXml nests DataExportParam and the page elements inside UserSettings, and these lookups
    // from the root still find them there.
    if (ReadXmlElement(root, QStringLiteral("DataExportParam"), section))
        m_DataExportParam.LoadFromXml(section);
    for (int nPage = 0; nPage < PageTypeCount; ++nPage) {
        if (ReadXmlElement(root, kPageElements[nPage], section))
            ReadXmlValue(section, kSortOrder, m_nSortOrders[nPage]);
    }
    doc.clear();
    return true;
}

bool CKVT_QX420Setting::saveXml(QString* error)
{
    QDomDocument doc;
    QDomElement root;
    CreateXmlDocument(doc, root, kSettingsRoot);
    if (root.isNull())
        return false;
    QDomElement user = doc.createElement(kUserSettings);
    root.appendChild(user);

    WriteXmlValue(doc, user, QStringLiteral("currentProNum"), m_strCurrentProNum);
    WriteXmlValue(doc, user, QStringLiteral("currentProHashCode"), m_strCurrentProHashCode);
    WriteXmlValue(doc, user, QStringLiteral("currentProName"), m_strCurrentProName);
    WriteXmlValue(doc, user, QStringLiteral("LastImportVedioDir"), m_strLastImportVedioDir);
    m_CurrentFile.m_ProjectParam.SaveToXml(doc, user, true);
    WriteXmlValue(doc, user, QStringLiteral("LastExportPath"), m_strLastExportPath);
    m_DataExportParam.SaveToXml(doc, user);
    // One element per page type, the scatter type included although it has no page, each holding
    // its sort-order code.
    for (int nPage = 0; nPage < PageTypeCount; ++nPage) {
        QDomElement page = doc.createElement(kPageElements[nPage]);
        WriteXmlValue(doc, page, kSortOrder, m_nSortOrders[nPage]);
        user.appendChild(page);
    }
    return SaveXmlDocument(m_strSettingsPath, doc, error);
}

void CKVT_QX420Setting::setCurrentProject(const QString& strNum, const QString& strHashCode, const QString& strName,
                                          const QString& strSite)
{
    m_strCurrentProNum = strNum;
    m_strCurrentProHashCode = strHashCode;
    m_strCurrentProName = strName;
    m_strCurrentProSite = strSite;
}

int CKVT_QX420Setting::getSortOrder(int nPageType) const
{
    return IsPageType(nPageType) ? m_nSortOrders[nPageType] : 0;
}

void CKVT_QX420Setting::setSortOrder(int nPageType, int nOrder)
{
    if (IsPageType(nPageType))
        m_nSortOrders[nPageType] = nOrder;
}

void CKVT_QX420Setting::setLastExportPath(const QString& strFilePath)
{
    // Separators are unified first, so D:\out\a.xlsx becomes D:/out/a.xlsx; a text without '/' is
    // empty or a bare name and is ignored; QFileInfo::path then yields D:/out, stored as D:\out on
    // Windows.
    const QString strPath = QDir::fromNativeSeparators(strFilePath);
    if (!strPath.contains(QLatin1Char('/')))
        return;
    m_strLastExportPath = QDir::toNativeSeparators(QFileInfo(strPath).path());
}

bool CKVT_QX420Setting::IsAddingProject() const
{
    if (!m_bAddingProject)
        return false;
    MyMessageBox::ShowMessage(nullptr, tr("Prompt"),
                              tr("Adding new project operate in progress , you should  press OK or cancel button "
                                 "firstly  , then you can do others things !"),
                              0, 0, true);
    return true;
}

bool CKVT_QX420Setting::CheckProjectSelected() const
{
    // An empty hash code is what marks no project as selected; the number and name are not
    // checked.
    if (!m_strCurrentProHashCode.isEmpty())
        return true;
    MyMessageBox::ShowMessage(nullptr, tr("Prompt"), tr("Please to select one project firstly !"), 0, 0, true);
    return false;
}
