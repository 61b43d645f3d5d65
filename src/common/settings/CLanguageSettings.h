#pragma once

#include <QString>

class QTranslator;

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

    // Takes the stored code again, or `strSystemLocale` when none is stored;
    // the instance does this once when it is made, with the system's locale.
    void ReadStoredLanguage(const QString& strSystemLocale);

    // "zh_CN" or "en_US"; applied and stored by ApplyLanguage.
    void SetLanguage(bool bChinese);
    bool IsChinese() const;
    // True when the code is exactly the one of that language: a code taken
    // from the system's locale is neither.
    bool IsCodeOf(bool bChinese) const;
    // Installs the translations of the language from the program's folder
    // (any code but Chinese takes the English catalogue) and stores the code.
    // A missing catalogue leaves the source texts.
    void ApplyLanguage();
    // Changes to the chosen language and stores its code; the installed
    // translations stay until the program starts again.
    void SwitchLanguage(bool bChinese);
    void RemoveTranslators();

private:
    CLanguageSettings();

    bool LoadQtLanguage();
    bool LoadAppLanguage();

    QString m_strLanguage;
    QTranslator* m_pQtTranslator = nullptr;
    QTranslator* m_pAppTranslator = nullptr;
};
