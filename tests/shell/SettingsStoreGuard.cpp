/*
 * Returns the settings file path for the language in use: the program folder plus a Chinese or an
 * English file name.
 */
#include "SettingsStoreGuard.h"

#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"

#include <QFile>

QString SettingsStoreGuard::SettingsFile()
{
    return GetApplicationDirPath() + (CLanguageSettings::getInstance()->IsChinese()
                                          ? QStringLiteral("/KVT_QX420_Settings.xml")
                                          : QStringLiteral("/KVT_QX420_Settings_En.xml"));
}
