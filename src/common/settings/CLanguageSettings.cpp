#include "settings/CLanguageSettings.h"

#include "settings/AppSetting.h"

#include <QLocale>

namespace {
const QString kLanguageKey = QStringLiteral("Language");
const QString kChinese = QStringLiteral("zh_CN");
} // namespace

CLanguageSettings* CLanguageSettings::getInstance()
{
    // Never destroyed: the stores that ask for the language may be used up
    // to the end of the process.
    static CLanguageSettings* const instance = new CLanguageSettings;
    return instance;
}

CLanguageSettings::CLanguageSettings()
    : m_strLanguage(ReadAppSetting(kLanguageKey, QLocale::system().name()).toString())
{
}

bool CLanguageSettings::IsChinese() const
{
    return m_strLanguage == kChinese;
}
