#include "defects/DefectDlgSettings.h"

#include "system/AppPaths.h"

namespace {

const QLatin1String kProjectDir("projectDir");
const QLatin1String kOpenPicDir("openPicDir");
const QLatin1String kSavePicDir("savePicDir");
const QLatin1String kRecentFileList("recentFileList");
const QLatin1String kRecentProjectList("recentProjectList");
const QLatin1String kSaveDepth("saveDepth");

} // namespace

DefectDlgSettings& DefectDlgSettings::Instance()
{
    static DefectDlgSettings settings;
    return settings;
}

DefectDlgSettings::DefectDlgSettings()
    : m_settings(AppPaths::userSettingsFile(QStringLiteral("QJ"), QStringLiteral("KVTPLOD")), QSettings::IniFormat)
{
}

QString DefectDlgSettings::projectDir() const
{
    return m_settings.value(kProjectDir).toString();
}

void DefectDlgSettings::setProjectDir(const QString& dir)
{
    m_settings.setValue(kProjectDir, dir);
}

QString DefectDlgSettings::openPicDir() const
{
    return m_settings.value(kOpenPicDir).toString();
}

void DefectDlgSettings::setOpenPicDir(const QString& dir)
{
    m_settings.setValue(kOpenPicDir, dir);
}

QString DefectDlgSettings::savePicDir() const
{
    return m_settings.value(kSavePicDir).toString();
}

void DefectDlgSettings::setSavePicDir(const QString& dir)
{
    m_settings.setValue(kSavePicDir, dir);
}

QStringList DefectDlgSettings::recentFileList() const
{
    return m_settings.value(kRecentFileList).toStringList();
}

void DefectDlgSettings::setRecentFileList(const QStringList& files)
{
    m_settings.setValue(kRecentFileList, files);
}

QStringList DefectDlgSettings::recentProjectList() const
{
    return m_settings.value(kRecentProjectList).toStringList();
}

void DefectDlgSettings::setRecentProjectList(const QStringList& projects)
{
    m_settings.setValue(kRecentProjectList, projects);
}

int DefectDlgSettings::saveDepth() const
{
    return m_settings.value(kSaveDepth).toInt();
}

void DefectDlgSettings::setSaveDepth(int depth)
{
    m_settings.setValue(kSaveDepth, depth);
}
