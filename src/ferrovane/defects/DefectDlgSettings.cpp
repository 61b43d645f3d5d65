/*
 * Each getter reads one fixed key through value(), which opens the INI file at m_strPath anew on
 * every call, so a value written by another DefectDlgSettings object is seen at once. Each setter
 * hands one key and value to IniFileWriter::write and returns its result. The getters convert with
 * QVariant, so a missing key gives an empty string or list, or 0.
 */
#include "defects/DefectDlgSettings.h"

#include "system/AppPaths.h"
#include "system/IniFileWriter.h"

#include <QSettings>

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
    // A function-local static: it is built on the first call, only once even when threads race,
    // and the same object is returned afterwards.
    static DefectDlgSettings settings;
    return settings;
}

DefectDlgSettings::DefectDlgSettings()
    : m_strPath(AppPaths::userSettingsFile(QStringLiteral("QJ"), QStringLiteral("KVTPLOD")))
{
}

QVariant DefectDlgSettings::value(const QString& key) const
{
    return QSettings(m_strPath, QSettings::IniFormat).value(key);
}

bool DefectDlgSettings::setValue(const QString& key, const QVariant& value)
{
    return IniFileWriter::write(m_strPath, [&key, &value](QSettings& store) { store.setValue(key, value); });
}

QString DefectDlgSettings::projectDir() const
{
    return value(kProjectDir).toString();
}

bool DefectDlgSettings::setProjectDir(const QString& dir)
{
    return setValue(kProjectDir, dir);
}

QString DefectDlgSettings::openPicDir() const
{
    return value(kOpenPicDir).toString();
}

bool DefectDlgSettings::setOpenPicDir(const QString& dir)
{
    return setValue(kOpenPicDir, dir);
}

QString DefectDlgSettings::savePicDir() const
{
    return value(kSavePicDir).toString();
}

bool DefectDlgSettings::setSavePicDir(const QString& dir)
{
    return setValue(kSavePicDir, dir);
}

QStringList DefectDlgSettings::recentFileList() const
{
    return value(kRecentFileList).toStringList();
}

bool DefectDlgSettings::setRecentFileList(const QStringList& files)
{
    return setValue(kRecentFileList, files);
}

QStringList DefectDlgSettings::recentProjectList() const
{
    return value(kRecentProjectList).toStringList();
}

bool DefectDlgSettings::setRecentProjectList(const QStringList& projects)
{
    return setValue(kRecentProjectList, projects);
}

int DefectDlgSettings::saveDepth() const
{
    // An INI file keeps numbers as text; toInt turns that back into a number, and text that is no
    // number gives 0.
    return value(kSaveDepth).toInt();
}

bool DefectDlgSettings::setSaveDepth(int depth)
{
    return setValue(kSaveDepth, depth);
}
