#include "settings/AppSetting.h"

#include <QSettings>

const char* const kAppOrganizationName = "Kestrova";
const char* const kAppApplicationName = "KVT_QX420";

// The store is opened afresh for every read and write, so a value written by
// one part of the program is what the next reader sees.
QVariant ReadAppSetting(const QString& key, const QVariant& defaultValue)
{
    const QSettings store(QString::fromLatin1(kAppOrganizationName), QString::fromLatin1(kAppApplicationName));
    return store.value(key, defaultValue);
}

void WriteAppSetting(const QString& key, const QVariant& value)
{
    QSettings store(QString::fromLatin1(kAppOrganizationName), QString::fromLatin1(kAppApplicationName));
    store.setValue(key, value);
}
