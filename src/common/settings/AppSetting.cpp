#include "settings/AppSetting.h"

#include "system/AppPaths.h"
#include "system/IniFileWriter.h"

#include <QSettings>

const char* const kAppOrganizationName = "Kestrova";
// A reserved name: the maker's domain is only an identity here, never
// looked up.
const char* const kAppOrganizationDomain = "kestrova.example";
const char* const kAppApplicationName = "KVT_QX420";

namespace {

QString storePath()
{
    return AppPaths::userSettingsFile(QLatin1String(kAppOrganizationName), QLatin1String(kAppApplicationName));
}

} // namespace

// The store is opened afresh for every read and write, so a value written by
// one part of the program is what the next reader sees.
QVariant ReadAppSetting(const QString& key, const QVariant& defaultValue)
{
    const QSettings store(storePath(), QSettings::IniFormat);
    return store.value(key, defaultValue);
}

bool WriteAppSetting(const QString& key, const QVariant& value)
{
    return IniFileWriter::write(storePath(), [&key, &value](QSettings& store) { store.setValue(key, value); });
}
