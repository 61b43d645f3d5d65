#pragma once

#include <QString>

// The report program's language. The code chooses the translation and every
// per-language file (user and system settings, project database, cache,
// report template); only "zh_CN" counts as Chinese, any other code behaves as
// English.
class CLanguageSettings
{
public:
    // The one instance, made on first use and kept to the end of the process.
    // Its code is the stored "Language", or the system locale's name.
    static CLanguageSettings* getInstance();

    bool IsChinese() const;

private:
    CLanguageSettings();

    QString m_strLanguage;
};
