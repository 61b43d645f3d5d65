#include "settings/AppSetting.h"

#include "system/AppPaths.h"

#include <QSettings>

const char* const kAppOrganizationName = "Kestrova";
const char* const kAppApplicationName = "KVT_QX420";

namespace {

// The file Qt would choose for the maker's and the program's name, under the
// folder that KVT_HOME moves.
QString storePath()
{
    return AppPaths::userSettingsDir() + QLatin1Char('/') + QLatin1String(kAppOrganizationName) + QLatin1Char('/') +
           QLatin1String(kAppApplicationName) + QStringLiteral(".conf");
}

} // namespace

// The store is opened afresh for every read and write, so a value written by
// one part of the program is what the next reader sees.
QVariant ReadAppSetting(const QString& key, const QVariant& defaultValue)
{
    const QSettings store(storePath(), QSettings::IniFormat);
    return store.value(key, defaultValue);
}

void WriteAppSetting(const QString& key, const QVariant& value)
{
    QSettings store(storePath(), QSettings::IniFormat);
    store.setValue(key, value);
}
