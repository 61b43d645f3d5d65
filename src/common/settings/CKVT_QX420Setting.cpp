#include "settings/CKVT_QX420Setting.h"

#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/XmlDocumentFile.h"

#include <QDebug>

namespace {
const QString kRoot = QStringLiteral("Settings");
const QString kUserSettings = QStringLiteral("UserSettings");
} // namespace

CKVT_QX420Setting* CKVT_QX420Setting::getInstance()
{
    // Kept to the end of the process: a report thread may still read it.
    static CKVT_QX420Setting* const instance = new CKVT_QX420Setting;
    return instance;
}

CKVT_QX420Setting::CKVT_QX420Setting()
    : m_strLastImportVedioDir(GetApplicationDirPath())
{
    const QString strName = CLanguageSettings::getInstance()->IsChinese() ? QStringLiteral("/KVT_QX420_Config.xml")
                                                                          : QStringLiteral("/KVT_QX420_Config_En.xml");
    m_strSettingsPath = GetApplicationDirPath() + strName;
}

bool CKVT_QX420Setting::loadXml()
{
    QDomDocument doc;
    QDomElement root;
    if (!LoadXmlDocument(m_strSettingsPath, doc, root) || root.tagName() != kRoot)
        return false;
    QDomElement user;
    if (!ReadXmlElement(root, kUserSettings, user))
        return true;

    ReadXmlValue(user, QStringLiteral("currentProNum"), m_strCurrentProNum);
    ReadXmlValue(user, QStringLiteral("currentProHashCode"), m_strCurrentProHashCode);
    ReadXmlValue(user, QStringLiteral("currentProName"), m_strCurrentProName);
    ReadXmlValue(user, QStringLiteral("LastImportVedioDir"), m_strLastImportVedioDir);
    m_CurrentFile.m_ProjectParam.LoadFromXml(user, true);
    ReadXmlValue(user, QStringLiteral("LastExportPath"), m_strLastExportPath);
    qDebug() << "LastExportPath:" << m_strLastExportPath;
    return true;
}

void CKVT_QX420Setting::setCurrentProject(const QString& strNum, const QString& strHashCode, const QString& strName,
                                          const QString& strSite)
{
    m_strCurrentProNum = strNum;
    m_strCurrentProHashCode = strHashCode;
    m_strCurrentProName = strName;
    m_strCurrentProSite = strSite;
}
