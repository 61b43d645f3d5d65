/*
 * Drives ReportProgramStart::Run inside the test process. A StartWatcher polls the windows,
 * answers the first-start language dialog, records whether the report dialog or a main window came
 * up, and ends the event loop with a chosen code, which Run must return. The ProgramStart fixture
 * gives each start a temporary KVT_HOME and the report profile, and seeds the stored and system
 * language through StartWith. It records launches instead of starting processes, and on
 * destruction it undoes the translators, folder, font, locale and settings singleton that a start
 * changes. Parameterised suites cover first-start answers and restart codes; the other tests cover
 * catalogues, switching and per-language settings files.
 */
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "StandardOutputCapture.h"
#include "TestTime.h"
#include "report/GenerateReportDlg.h"
#include "settings/AppSetting.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "shell/QDlgSetLanguage.h"
#include "shell/ReportProgramStart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a user does in the first-start dialog: -1 keeps the choice, 0 or 1
// chooses Chinese or English, then the named button.
struct DialogAnswer
{
    int choice;
    const char* button;
};

// Watches the windows the program opens while it runs: answers the language
// dialog, notes which road's window came up and ends the event loop with
// the code given. Ends it with -1 when nothing came up in time.
class StartWatcher : public QObject
{
public:
    // Built before Run, so both timers are already running when Run enters the event loop that
    // delivers them.
    StartWatcher(int exitCode, DialogAnswer answer)
        : m_exitCode(exitCode)
        , m_answer(answer)
    {
        // Polling every 10 ms finds windows that Run creates without needing any signal from them.
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &StartWatcher::Look);
        m_poll.start();
        m_deadline.setSingleShot(true);
        // A start that never shows a window ends with -1 instead of hanging, and Run's returned
        // code then fails the equality check.
        connect(&m_deadline, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        m_deadline.start(TestTime::scaled(10000));
    }

    QString road;
    // -2 marks "dialog never seen"; -1 is what currentIndex gives for an empty combo box, so it
    // cannot serve as the marker.
    int preselected = -2;
    bool bDialogShown = false;

private:
    void Look()
    {
        // Checked before the top-level scan, so while the dialog is up the poll answers it and
        // never ends the loop.
        if (auto* dialog = qobject_cast<QDlgSetLanguage*>(QApplication::activeModalWidget())) {
            // The poll keeps firing until the dialog is gone; answering only once avoids clicking
            // it again while it closes.
            if (bDialogShown)
                return;
            bDialogShown = true;
            auto* languages = dialog->findChild<QComboBox*>("cmbLanguage");
            preselected = languages->currentIndex();
            if (m_answer.choice >= 0)
                languages->setCurrentIndex(m_answer.choice);
            // The click ends the dialog's own loop; later polls go on to find the window that
            // follows.
            dialog->findChild<QPushButton*>(m_answer.button)->click();
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Hidden windows and widgets of other types are skipped, so only a shown report dialog
            // or main window decides the road.
            if (!widget->isVisible())
                continue;
            if (qobject_cast<GenerateReportDlg*>(widget))
                road = "report";
            else if (qobject_cast<QMainWindow*>(widget))
                road = "normal";
            else
                continue;
            // Stopping the poll keeps it from calling exit a second time while Run unwinds.
            m_poll.stop();
            QCoreApplication::exit(m_exitCode);
            return;
        }
    }

    int m_exitCode;
    DialogAnswer m_answer;
    QTimer m_poll;
    QTimer m_deadline;
};

// Each start runs in a program folder of its own with the report profile,
// and puts back what a start changes in the test process.
class ProgramStart : public testing::Test
{
protected:
    // Runs after every test, failed ones too, so the next test starts with no translators and the
    // original folder, font and locale. releaseInstance drops the settings singleton, so the next
    // getInstance makes a new store.
    ~ProgramStart() override
    {
        CLanguageSettings::getInstance()->RemoveTranslators();
        QDir::setCurrent(m_savedFolder);
        QApplication::setFont(m_savedFont);
        QLocale::setDefault(m_savedLocale);
        CKVT_QX420Setting::releaseInstance();
    }

    // The language as the program finds it at start: stored, or else the
    // system's locale.
    void StartWith(const QString& storedCode, const QString& systemLocale)
    {
        // An empty storedCode writes nothing, which makes the next start a first start.
        if (!storedCode.isEmpty())
            WriteAppSetting("Language", storedCode);
        CLanguageSettings::getInstance()->ReadStoredLanguage(systemLocale);
    }

    // Empty when no Language value has been written.
    QString StoredCode() const { return ReadAppSetting("Language", QString()).toString(); }

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeVariable {"KVT_HOME", m_home.path()};
    QString m_savedFolder = QDir::currentPath();
    QFont m_savedFont = QApplication::font();
    // A default-constructed QLocale copies the current default, which the destructor puts back.
    QLocale m_savedLocale;
    QList<QPair<QString, QStringList>> m_launched;
    // Records each program and argument list instead of starting a process, and reports success,
    // so a restart can be checked without running anything.
    ReportProgramStart m_start {[this](const QString& program, const QStringList& arguments) {
        m_launched.append({program, arguments});
        return true;
    }};
};

TEST_F(ProgramStart, TheReportRoadLeavesNoUserSettingsBehind)
{
    StartWith("de_DE", "de_DE");
    // A project set before the run; after Run the store must be empty, so the report road is
    // expected to release the store.
    CKVT_QX420Setting::getInstance()->setCurrentProject("P-1", "hash", "Name", "Site");
    StartWatcher watcher(3, {-1, "btn_OK"});
    EXPECT_EQ(m_start.Run({"KVT-QX420", "-report", "-english"}), 3) << "the event loop's code ends the program";
    EXPECT_EQ(watcher.road, "report");
    EXPECT_EQ(StoredCode(), "en_US");
    EXPECT_EQ(CKVT_QX420Setting::getInstance()->getCurrentProNum(), "") << "a new store after the release";
    EXPECT_TRUE(m_launched.isEmpty());
}

// preselected is the combo index the dialog shows first; stored is the Language value expected
// after the run.
struct FirstStartCase
{
    const char* name;
    const char* systemLocale;
    DialogAnswer answer;
    int preselected;
    const char* stored;
};

class FirstStart : public ProgramStart, public testing::WithParamInterface<FirstStartCase>
{
};

TEST_P(FirstStart, AsksOnceAndStoresTheAnswer)
{
    // An empty stored code makes this run a first start.
    StartWith(QString(), GetParam().systemLocale);
    {
        // Scoped, so this watcher and its still-armed deadline timer are destroyed before the
        // second Run, where they could end the loop.
        StartWatcher watcher(0, GetParam().answer);
        EXPECT_EQ(m_start.Run({"KVT-QX420"}), 0);
        EXPECT_TRUE(watcher.bDialogShown);
        EXPECT_EQ(watcher.preselected, GetParam().preselected);
        EXPECT_EQ(watcher.road, "normal");
    }
    EXPECT_EQ(StoredCode(), GetParam().stored);
    EXPECT_EQ(CLanguageSettings::getInstance()->IsChinese(), QString(GetParam().stored) == "zh_CN");

    // A language is stored now, so the dialog must not come up; Cancel is only the answer used if
    // it does.
    StartWatcher again(0, {-1, "btn_Cancel"});
    EXPECT_EQ(m_start.Run({"KVT-QX420"}), 0);
    EXPECT_FALSE(again.bDialogShown);
    EXPECT_EQ(StoredCode(), GetParam().stored);
}

// Example: ChineseCancel preselects 0, chooses English, then cancels and keeps zh_CN. OtherCancel
// preselects English (1) for de_DE; Cancel stores de_DE itself.
INSTANTIATE_TEST_SUITE_P(Cases, FirstStart,
                         testing::Values(FirstStartCase {"ChineseOkKeeps", "zh_CN", {-1, "btn_OK"}, 0, "zh_CN"},
                                         FirstStartCase {"ChineseChoosesEnglish", "zh_CN", {1, "btn_OK"}, 0, "en_US"},
                                         FirstStartCase {"ChineseCancel", "zh_CN", {1, "btn_Cancel"}, 0, "zh_CN"},
                                         FirstStartCase {"OtherOkStoresEnglish", "de_DE", {-1, "btn_OK"}, 1, "en_US"},
                                         FirstStartCase {"CLocaleChoosesEnglish", "C", {1, "btn_OK"}, 1, "en_US"},
                                         FirstStartCase {"OtherChoosesChinese", "de_DE", {0, "btn_OK"}, 1, "zh_CN"},
                                         FirstStartCase {"OtherCancel", "de_DE", {-1, "btn_Cancel"}, 1, "de_DE"}),
                         [](const testing::TestParamInfo<FirstStartCase>& info) {
                             return std::string(info.param.name);
                         });

// A code of another locale, stored before the first-start choice counted,
// runs in English with the English catalogue: no raw field names.
TEST_F(ProgramStart, AnotherLocaleRunsInEnglishWithTheEnglishCatalogue)
{
    StartWith("C", "C");
    StartWatcher watcher(0, {-1, "btn_OK"});
    StandardOutputCapture output;
    EXPECT_EQ(m_start.Run({"KVT-QX420"}), 0);
    EXPECT_FALSE(watcher.bDialogShown);
    // The program's printed lines end in \r\n.
    EXPECT_TRUE(output.text().contains("current language:C\r\n"));
    // A translated source text shows that the English catalogue is loaded rather than raw names.
    EXPECT_EQ(QCoreApplication::translate("QObject", "VedioFileName"), "Video file");
    EXPECT_TRUE(CKVT_QX420Setting::getInstance()->getSettingsPath().endsWith("/KVT_QX420_Config_En.xml"));
}

struct RestartCase
{
    // The code the watcher ends the loop with; result is what Run must return.
    int exitCode;
    int result;
    bool bRestarted;
};

class Restart : public ProgramStart, public testing::WithParamInterface<RestartCase>
{
};

TEST_P(Restart, OnlyTheLanguageSwitchCodeStartsTheProgramAgain)
{
    StartWith("en_US", "en_US");
    StartWatcher watcher(GetParam().exitCode, {-1, "btn_OK"});
    EXPECT_EQ(m_start.Run({"KVT-QX420"}), GetParam().result);
    if (GetParam().bRestarted) {
        ASSERT_EQ(m_launched.size(), 1);
        EXPECT_EQ(m_launched[0].first, QCoreApplication::applicationFilePath());
        EXPECT_TRUE(m_launched[0].second.isEmpty());
    } else {
        EXPECT_TRUE(m_launched.isEmpty());
    }
}

// RestartCode makes Run return 0 and launch the program once with no arguments. Codes 0 and 5 come
// back unchanged and launch nothing.
INSTANTIATE_TEST_SUITE_P(Codes, Restart,
                         testing::Values(RestartCase {ReportProgramStart::RestartCode, 0, true},
                                         RestartCase {0, 0, false}, RestartCase {5, 5, false}),
                         [](const testing::TestParamInfo<RestartCase>& info) {
                             // The exit codes in the table differ, so the generated names stay
                             // unique.
                             return "ExitCode" + std::to_string(info.param.exitCode);
                         });

TEST_F(ProgramStart, TheChineseCatalogueTranslatesTheProgramAndQt)
{
    StartWith("zh_CN", "zh_CN");
    CLanguageSettings* language = CLanguageSettings::getInstance();
    StandardOutputCapture output;
    // ApplyLanguage must load both the program's catalogue and Qt's, so the QPlatformTheme context
    // is checked as well.
    language->ApplyLanguage();
    EXPECT_TRUE(output.text().contains("current language:zh_CN\r\n"));
    EXPECT_EQ(QCoreApplication::translate("CKVT_QX420Setting", "Prompt"), QStringLiteral("提示"));
    EXPECT_EQ(QCoreApplication::translate("QObject", "(PL) Rupture"), QStringLiteral("(PL)破裂"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));

    // After RemoveTranslators the source text comes back untranslated.
    language->RemoveTranslators();
    EXPECT_EQ(QCoreApplication::translate("CKVT_QX420Setting", "Prompt"), "Prompt");
}

TEST_F(ProgramStart, SwitchingStoresTheChosenLanguage)
{
    StartWith("zh_CN", "zh_CN");
    CLanguageSettings* language = CLanguageSettings::getInstance();
    // Each switch must change the flag, the stored code and the default QLocale together.
    language->SwitchLanguage(false);
    EXPECT_FALSE(language->IsChinese());
    EXPECT_EQ(StoredCode(), "en_US");
    EXPECT_EQ(QLocale().language(), QLocale::English);
    language->SwitchLanguage(true);
    EXPECT_TRUE(language->IsChinese());
    EXPECT_EQ(StoredCode(), "zh_CN");
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

TEST_F(ProgramStart, SetLanguagePrintsTheCode)
{
    StandardOutputCapture output;
    CLanguageSettings::getInstance()->SetLanguage(false);
    // Exactly the code and a \r\n, nothing else.
    EXPECT_EQ(output.text(), "en_US\r\n");
}

TEST_F(ProgramStart, EachLanguageKeepsItsOwnUserSettings)
{
    CLanguageSettings* language = CLanguageSettings::getInstance();
    const struct
    {
        bool bChinese;
        const char* szProject;
        const char* szFile;
    } languages[] = {{true, "P-zh", "/KVT_QX420_Config.xml"}, {false, "P-en", "/KVT_QX420_Config_En.xml"}};
    for (const auto& item : languages) {
        // Releasing the store after SetLanguage makes the next getInstance take the settings path
        // of that language.
        language->SetLanguage(item.bChinese);
        CKVT_QX420Setting::releaseInstance();
        CKVT_QX420Setting::getInstance()->setCurrentProject(item.szProject, "h", "n", "s");
        ASSERT_TRUE(CKVT_QX420Setting::getInstance()->saveXml());
    }
    // The second pass reads each file back, and each must hold only the project saved under its
    // own language.
    for (const auto& item : languages) {
        language->SetLanguage(item.bChinese);
        CKVT_QX420Setting::releaseInstance();
        CKVT_QX420Setting* store = CKVT_QX420Setting::getInstance();
        EXPECT_TRUE(store->getSettingsPath().endsWith(item.szFile));
        ASSERT_TRUE(store->loadXml());
        EXPECT_EQ(store->getCurrentProNum(), item.szProject);
    }
}

} // namespace
