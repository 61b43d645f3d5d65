#include "settings/CLanguageSettings.h"

#include "settings/AppSetting.h"
#include "system/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {
const QString kLanguageKey = QStringLiteral("Language");
const QString kChinese = QStringLiteral("zh_CN");
const QString kEnglish = QStringLiteral("en_US");

// Start-up messages go to standard output, where the crews' start scripts
// collect them.
void PrintLine(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}
} // namespace

CLanguageSettings* CLanguageSettings::getInstance()
{
    // Never destroyed: the stores that ask for the language may be used up
    // to the end of the process.
    static CLanguageSettings* const instance = new CLanguageSettings;
    return instance;
}

CLanguageSettings::CLanguageSettings()
{
    ReadStoredLanguage(QLocale::system().name());
}

void CLanguageSettings::ReadStoredLanguage(const QString& strSystemLocale)
{
    m_strLanguage = ReadAppSetting(kLanguageKey, strSystemLocale).toString();
}

void CLanguageSettings::SetLanguage(bool bChinese)
{
    m_strLanguage = bChinese ? kChinese : kEnglish;
    PrintLine(m_strLanguage.toLocal8Bit());
}

bool CLanguageSettings::IsChinese() const
{
    return m_strLanguage == kChinese;
}

bool CLanguageSettings::IsCodeOf(bool bChinese) const
{
    return m_strLanguage == (bChinese ? kChinese : kEnglish);
}

void CLanguageSettings::ApplyLanguage()
{
    RemoveTranslators();
    LoadQtLanguage();
    LoadAppLanguage();
    WriteAppSetting(kLanguageKey, m_strLanguage);
}

void CLanguageSettings::SwitchLanguage(bool bChinese)
{
    QLocale::setDefault(QLocale(bChinese ? QLocale::Chinese : QLocale::English, QLocale::AnyCountry));
    m_strLanguage = bChinese ? kChinese : kEnglish;
    WriteAppSetting(kLanguageKey, m_strLanguage);
}

void CLanguageSettings::RemoveTranslators()
{
    for (QTranslator** ppTranslator : {&m_pQtTranslator, &m_pAppTranslator}) {
        if (*ppTranslator == nullptr)
            continue;
        QCoreApplication::removeTranslator(*ppTranslator);
        delete *ppTranslator;
        *ppTranslator = nullptr;
    }
}

bool CLanguageSettings::LoadQtLanguage()
{
    // Qt's own texts need a catalogue only in Chinese.
    if (!IsChinese())
        return false;
    m_pQtTranslator = new QTranslator;
    // A catalogue shipped beside the program comes first, then Qt's own.
    const QString strName = QStringLiteral("qt_") + m_strLanguage;
    if (m_pQtTranslator->load(strName, AppPaths::installDir()) ||
        m_pQtTranslator->load(strName, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_pQtTranslator);
        return true;
    }
    delete m_pQtTranslator;
    m_pQtTranslator = nullptr;
    return false;
}

bool CLanguageSettings::LoadAppLanguage()
{
    m_pAppTranslator = new QTranslator;
    const QString strDir = AppPaths::installDir();
    qDebug() << "AppDir:" << strDir;
    // A code of another locale, stored at a first start before the choice
    // counted, runs in English: it takes the English catalogue too, or the
    // tables would show their field names.
    const QString strCatalogue = QStringLiteral("KVT_QX420_") + (IsChinese() ? kChinese : kEnglish);
    if (m_pAppTranslator->load(strCatalogue, strDir)) {
        PrintLine("current language:" + m_strLanguage.toLocal8Bit());
        QCoreApplication::installTranslator(m_pAppTranslator);
        return true;
    }
    PrintLine("LoadAppLanguage failded !!!");
    delete m_pAppTranslator;
    m_pAppTranslator = nullptr;
    return false;
}
