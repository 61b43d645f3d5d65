/*
 * Tests MainWindow in the report profile: which page opens first, how leftover import folders are
 * removed at start, which tool bar actions are allowed or refused, and what closing and switching
 * the language do to pages, database, settings and temporary files. The ReportWindow fixture gives
 * each test its own program home through KVT_HOME. It answers every message box and installs a
 * page factory on QTableShow that records each page it makes, by type. The window is built only on
 * the first Window() call, so a test can prepare files, the database or the fixture's switches
 * before it exists.
 */
#include "MessageBoxAnswer.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/UnfinishedImport.h"
#include "helpers/QFileManager.h"
#include "pages/QPageChild.h"
#include "settings/AppSetting.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "shell/MainWindow.h"
#include "shell/QDlgSetLanguage.h"
#include "shell/QTableShow.h"
#include "shell/QTopToolBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The texts shown when no project is selected and while a new project is being entered. They are
// compared verbatim with the boxes the answerer recorded.
const QString kNoProject = "Please to select one project firstly !";
const QString kAdding = "Adding new project operate in progress , you should  press OK or cancel button firstly  , "
                        "then you can do others things !";

// A page that counts its refreshes and saves and agrees to save as told.
class StandInPage : public QPageChild
{
public:
    StandInPage(int nType, bool bSubmits, QWidget* parent)
        : QPageChild(parent)
        , m_nType(nType)
        , m_bSubmits(bSubmits)
    {
    }

    // The type given by the factory, which is also the key this page is kept under in m_pages.
    int type() override { return m_nType; }
    void updatePage() override { ++nUpdates; }
    // Counts every call. Returning false makes the page refuse, which keeps a close or a language
    // switch from going ahead.
    bool SubmitChanges() override
    {
        ++nSubmits;
        return m_bSubmits;
    }

    int nUpdates = 0;
    int nSubmits = 0;

private:
    int m_nType;
    bool m_bSubmits;
};

// The main window with its settings dialog counted instead of shown.
class CountingMainWindow : public MainWindow
{
public:
    int nSettingsDialogs = 0;

protected:
    // Replaces the dialog, so triggering the action neither blocks on a modal window nor shows
    // anything; only the count is checked.
    void RunSystemSettingsDialog() override { ++nSettingsDialogs; }
};

// Each test runs the report profile in a program folder of its own, with the
// pages the test stands in and every message box answered.
class ReportWindow : public testing::Test
{
protected:
    ReportWindow()
    {
        QTableShow::SetPageFactory([this](int nType, QWidget* parent) -> QPageChild* {
            // The factory gives no page for the type set in m_nTypeWithoutPage. Every other page
            // is recorded under its type, and a later page of the same type overwrites the entry.
            if (nType == m_nTypeWithoutPage)
                return nullptr;
            auto* page = new StandInPage(nType, m_bPagesSubmit, parent);
            // The map does not own the pages. Entries must not be used after m_window has been
            // reset.
            m_pages[nType] = page;
            return page;
        });
    }

    ~ReportWindow() override
    {
        // The window goes first, while the factory and the singletons it may use still exist.
        m_window.reset();
        QTableShow::SetPageFactory({});
        // Releasing the setting and database singletons lets the next test create them anew under
        // its own KVT_HOME.
        CKVT_QX420Setting::releaseInstance();
        CKVT_QX420DataBase::releaseInstance();
        // Puts back the language read before the test, since a switch test may have changed it.
        CLanguageSettings::getInstance()->SetLanguage(m_bWasChinese);
        CLanguageSettings::getInstance()->RemoveTranslators();
    }

    CKVT_QX420Setting* Settings() { return CKVT_QX420Setting::getInstance(); }

    // Makes a project current, which the video, report and scatter actions need.
    void SelectProject() { Settings()->setCurrentProject("P-1", "ABCDEFGHIJ", "Project", "Site"); }

    CountingMainWindow& Window()
    {
        // Built on first use, after the test has set up files, the database or the fixture's
        // switches.
        if (!m_window)
            m_window = std::make_unique<CountingMainWindow>();
        return *m_window;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const MessageBoxAnswer::Message& message : m_answer->messages())
            texts << message.text;
        return texts;
    }

    // Opens the language dialog from the tool bar, chooses `nChoice` (-1:
    // the other language) and presses the button; the code the event loop
    // ended with, or -1 when the window went on running.
    int SwitchLanguageThroughToolBar(int nChoice, const char* button)
    {
        // The dialog's exec blocks the trigger call. Only a timer firing inside that nested loop
        // can find the dialog and press its button, so it polls every 10 ms.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDlgSetLanguage*>(QApplication::activeModalWidget())) {
                auto* languages = dialog->findChild<QComboBox*>("cmbLanguage");
                // With nChoice -1 the index flips between the two languages: 0 becomes 1 and 1
                // becomes 0.
                languages->setCurrentIndex(nChoice >= 0 ? nChoice : 1 - languages->currentIndex());
                dialog->findChild<QPushButton*>(button)->click();
            }
        });
        answerer.start(10);
        QEventLoop loop;
        // Triggering from a zero-time timer runs the action inside loop, so an exit during it ends
        // loop.exec with that code. If the trigger returns while the loop is still running, the
        // window went on, and the loop is ended with -1.
        QTimer::singleShot(0, [&] {
            Window().GetTopToolBar()->GetAction(QTopToolBar::ActionLanguage)->trigger();
            if (loop.isRunning())
                loop.exit(-1);
        });
        const int nCode = loop.exec();
        // 888 is the code a completed restart ends the loop with, as the language tests expect.
        if (nCode == 888) {
            // The restart's QCoreApplication::exit makes every later nested
            // loop (a dialog's exec in the next test) end at once, until the
            // application's own loop has run: it runs once here.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        return nCode;
    }

    // Each test starts in an empty home, so the file exists only once the settings were saved.
    bool SettingsSaved() const { return QFile::exists(CKVT_QX420Setting::getInstance()->getSettingsPath()); }
    bool DatabaseOpen() const { return CKVT_QX420DataBase::getInstance()->GetDatabase().isOpen(); }

    // Files the close clears away.
    QString TemporaryFile() const { return QFileManager::getInstance()->GetTempPath() + "/left.txt"; }
    QString MapFile() { return Settings()->getMapResourceDir() + "/MapData.xml"; }
    // Creates empty files in the temporary folder and in the map resource folder, so a test can
    // see whether a close removed them.
    void LeaveTemporaryFiles()
    {
        QDir().mkpath(QFileManager::getInstance()->GetTempPath());
        QDir().mkpath(Settings()->getMapResourceDir());
        for (const QString& path : {TemporaryFile(), MapFile()}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Member order matters: the home folder exists before KVT_HOME points at it, and the language
    // is read before any test changes it.
    ScopedProgramProfile m_profile {ProgramProfile::Report};
    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeVariable {"KVT_HOME", m_home.path()};
    bool m_bWasChinese = CLanguageSettings::getInstance()->IsChinese();
    // Answers every message box with 0 and records each box's title and text.
    std::unique_ptr<MessageBoxAnswer> m_answer = std::make_unique<MessageBoxAnswer>(0);
    int m_nTypeWithoutPage = -2;
    bool m_bPagesSubmit = true;
    std::map<int, StandInPage*> m_pages;
    std::unique_ptr<CountingMainWindow> m_window;
};

TEST_F(ReportWindow, OpensTheProjectPageFirst)
{
    CountingMainWindow& window = Window();
    // A new window holds exactly one frame: the project page of type 0.
    ASSERT_EQ(window.GetMdiArea()->subWindowList().size(), 1);
    EXPECT_NE(window.FindMdiChild(0), nullptr);
    EXPECT_EQ(window.FindMdiChild(0)->windowTitle(), "Project details list");
    EXPECT_EQ(window.GetTopToolBar()->GetCurrentAction(),
              window.GetTopToolBar()->GetAction(QTopToolBar::ActionProject));
    EXPECT_TRUE(window.GetTopToolBar()->GetAction(QTopToolBar::ActionProject)->isChecked());
}

// An import cut short leaves its video's folder marked and unstored; the
// program removes it as it starts. A folder without the mark, and a stored
// video's folder whose mark stayed (cut short after its row), stay.
TEST_F(ReportWindow, StartRemovesTheFoldersAnImportCutShortLeft)
{
    QFileManager* files = QFileManager::getInstance();
    const QString project = "KCUTSHORT1";
    files->DeleteCacheFolder(project);
    // Each video folder is named by the project key plus a suffix, under the project's cache
    // folder.
    const QString cutShort = files->GetCacheFolder(project, project + "CUT01");
    const QString storedKey = project + "ROW01";
    const QString stored = files->GetCacheFolder(project, storedKey);
    const QString unmarked = files->GetCacheFolder(project, project + "NOMRK");
    // Each mark is made inside its own block, so the import object goes out of scope without being
    // finished and the mark stays.
    for (const QString& folder : {cutShort, stored}) {
        // Let go unfinished, as the kernel lets a killed import's mark go.
        UnfinishedImport import;
        ASSERT_TRUE(import.Mark(folder));
    }
    QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
    // Stores a row whose HashCode is storedKey under this project. That makes stored's folder a
    // stored video's, so it stays despite its mark.
    ASSERT_TRUE(
        insert.exec(QString("insert into VedioCount(RoadName, PipeNum, PipeType, VedioFileName, HashCode, ProHashCode) "
                            "values('Road', 'W1~W2', 'T', 'v.mp4', '%1', '%2')")
                        .arg(storedKey, project)))
        << insert.lastError().text().toStdString();

    // Building the window runs the start-up clean-up.
    Window();

    EXPECT_FALSE(QFileInfo::exists(cutShort));
    EXPECT_TRUE(QFileInfo(stored).isDir());
    EXPECT_TRUE(QFileInfo(unmarked).isDir());
    files->DeleteCacheFolder(project);
}

// Without the stored videos' keys a stored video's folder that kept its mark
// looks like a leftover: a start that cannot read them removes nothing.
TEST_F(ReportWindow, StartRemovesNothingWhenTheStoredVideosCannotBeRead)
{
    QFileManager* files = QFileManager::getInstance();
    const QString project = "KCUTSHORT2";
    files->DeleteCacheFolder(project);
    const QString marked = files->GetCacheFolder(project, project + "ROW01");
    {
        UnfinishedImport import;
        ASSERT_TRUE(import.Mark(marked));
    }
    QSqlQuery table(CKVT_QX420DataBase::getInstance()->GetDatabase());
    // Renaming the table makes the stored keys unreadable. It is renamed back below so the
    // database stays usable for the rest of the test.
    ASSERT_TRUE(table.exec("alter table VedioCount rename to VedioCountAway"))
        << table.lastError().text().toStdString();

    Window();

    EXPECT_TRUE(QFileInfo(marked).isDir());
    EXPECT_TRUE(table.exec("alter table VedioCountAway rename to VedioCount"))
        << table.lastError().text().toStdString();
    files->DeleteCacheFolder(project);
}

TEST_F(ReportWindow, ChoosingAPageAgainActivatesAndRefreshesIt)
{
    SelectProject();
    CountingMainWindow& window = Window();
    window.HandleVedioManage();
    window.HandleProjectManage();
    ASSERT_EQ(window.GetMdiArea()->subWindowList().size(), 2);
    // Page 1 is the video page opened by HandleVedioManage.
    const int nUpdates = m_pages.at(1)->nUpdates;

    // Choosing the open video page again adds no frame but activates it and calls updatePage once
    // more.
    window.HandleVedioManage();

    EXPECT_EQ(window.GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(window.GetMdiArea()->activeSubWindow(), window.FindMdiChild(1));
    EXPECT_EQ(m_pages.at(1)->nUpdates, nUpdates + 1);
    EXPECT_EQ(Settings()->getCurrentPage(), 1);
}

TEST_F(ReportWindow, ATypeWithoutAPageLeavesNoFrame)
{
    // Type 2 is the page HandleReportGenerate asks for; here the factory returns no page for it.
    m_nTypeWithoutPage = 2;
    CountingMainWindow& window = Window();
    window.HandleReportGenerate();

    // Polled through the event loop, since the empty frame need not disappear within the call.
    EXPECT_TRUE(TestTime::waitFor([&] { return window.GetMdiArea()->subWindowList().size() == 1; }));
    EXPECT_EQ(window.FindMdiChild(-1), nullptr);
}

struct ToolCase
{
    const char* name;
    bool bProjectSelected;
    bool bAdding;
    int nAction;
    QStringList messages;
    int nCurrentAfter;
    const char* signal; // the tool bar signal emitted, or none
};

class ToolBarChoice : public ReportWindow, public testing::WithParamInterface<ToolCase>
{
};

TEST_P(ToolBarChoice, AllowsOrRefusesTheAction)
{
    const ToolCase& c = GetParam();
    if (c.bProjectSelected)
        SelectProject();
    Settings()->setAddingProject(c.bAdding);
    // A tool bar on its own, with no window listening, so only its own checks and signals are
    // seen.
    QTopToolBar toolBar("tools");
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const char* signal : {"signalProjetManage", "signalVedioMange", "signalReportGenerate", "signalDefectScatter",
                               "signalSystemSetting", "signalHelp", "signalAbout", "signalSwitchLanguage"}) {
        // The "2" prefix is what Qt's SIGNAL macro puts before a signature, so the spy gets an
        // old-style signal name.
        spies[signal] = std::make_unique<QSignalSpy>(&toolBar, QByteArray("2") + signal + "()");
    }

    toolBar.GetAction(c.nAction)->trigger();

    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(toolBar.GetCurrentAction(), toolBar.GetAction(c.nCurrentAfter));
    for (const auto& [signal, spy] : spies)
        EXPECT_EQ(spy->size(), c.signal && signal == c.signal ? 1 : 0) << signal.toStdString();
    // Of the actions numbered below ActionSystemSetting, only the current one is checked.
    for (int i = 0; i < QTopToolBar::ActionSystemSetting; ++i)
        EXPECT_EQ(toolBar.GetAction(i)->isChecked(), i == c.nCurrentAfter) << i;
}

constexpr int kProject = QTopToolBar::ActionProject;
constexpr int kVedio = QTopToolBar::ActionVedio;

// Refused actions show their message and fall back to the project action. While a project is being
// entered, everything but the project action is refused with kAdding. Without a selected project,
// video and report are refused with kNoProject.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolBarChoice,
    testing::Values(
        ToolCase {"VideoWithoutProject", false, false, kVedio, {kNoProject}, kProject, nullptr},
        ToolCase {"VideoWithoutProjectWhileAdding", false, true, kVedio, {kNoProject}, kProject, nullptr},
        ToolCase {"Video", true, false, kVedio, {}, kVedio, "signalVedioMange"},
        ToolCase {"VideoWhileAdding", true, true, kVedio, {kAdding}, kProject, nullptr},
        ToolCase {"ReportWithoutProject", false, false, QTopToolBar::ActionReport, {kNoProject}, kProject, nullptr},
        ToolCase {
            "Report", true, false, QTopToolBar::ActionReport, {}, QTopToolBar::ActionReport, "signalReportGenerate"},
        ToolCase {"DefectScatter",
                  true,
                  false,
                  QTopToolBar::ActionDefectScatter,
                  {},
                  QTopToolBar::ActionDefectScatter,
                  "signalDefectScatter"},
        ToolCase {"CurrentProject", false, false, kProject, {}, kProject, nullptr},
        ToolCase {"CurrentProjectWhileAdding", true, true, kProject, {}, kProject, nullptr},
        ToolCase {"SystemSetting",
                  false,
                  false,
                  QTopToolBar::ActionSystemSetting,
                  {},
                  QTopToolBar::ActionSystemSetting,
                  "signalSystemSetting"},
        ToolCase {
            "SystemSettingWhileAdding", true, true, QTopToolBar::ActionSystemSetting, {kAdding}, kProject, nullptr},
        ToolCase {"Help", false, false, QTopToolBar::ActionHelp, {}, QTopToolBar::ActionHelp, "signalHelp"},
        ToolCase {"AboutWhileAdding", false, true, QTopToolBar::ActionAbout, {kAdding}, kProject, nullptr},
        ToolCase {"Language",
                  false,
                  false,
                  QTopToolBar::ActionLanguage,
                  {},
                  QTopToolBar::ActionLanguage,
                  "signalSwitchLanguage"},
        ToolCase {"LanguageWhileAdding", false, true, QTopToolBar::ActionLanguage, {kAdding}, kProject, nullptr}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

TEST_F(ReportWindow, TheSystemSettingActionOpensItsDialogEachTime)
{
    CountingMainWindow& window = Window();
    QAction* action = window.GetTopToolBar()->GetAction(QTopToolBar::ActionSystemSetting);
    // Triggered twice to show the dialog runs each time, not only the first.
    action->trigger();
    action->trigger();

    EXPECT_EQ(window.nSettingsDialogs, 2);
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(ReportWindow, TheAboutBoxNamesTheProgram)
{
    Window().GetTopToolBar()->GetAction(QTopToolBar::ActionAbout)->trigger();

    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "About");
    EXPECT_TRUE(m_answer->messages().first().text.contains("KVT-QX420"));
}

TEST_F(ReportWindow, ARefusingPageKeepsTheWindowTheDatabaseAndTheSettings)
{
    m_bPagesSubmit = false;
    CountingMainWindow& window = Window();
    window.show();
    ASSERT_TRUE(DatabaseOpen());

    // close returns false when a page refuses to submit.
    EXPECT_FALSE(window.close());

    EXPECT_TRUE(window.isVisible());
    // The refusal stops the close there: the database stays open and no settings are written.
    EXPECT_EQ(m_pages.at(0)->nSubmits, 1);
    EXPECT_TRUE(DatabaseOpen());
    EXPECT_FALSE(SettingsSaved());
}

TEST_F(ReportWindow, AProjectBeingEnteredKeepsTheWindow)
{
    CountingMainWindow& window = Window();
    window.show();
    // Set only after the window is built and shown.
    Settings()->setAddingProject(true);

    EXPECT_FALSE(window.close());

    EXPECT_EQ(MessageTexts(), QStringList {kAdding});
    // The project being entered is checked before any page is asked to submit.
    EXPECT_EQ(m_pages.at(0)->nSubmits, 0);
    EXPECT_FALSE(SettingsSaved());
}

TEST_F(ReportWindow, CloseSubmitsThePagesAndEndsTheRun)
{
    SelectProject();
    CountingMainWindow& window = Window();
    window.HandleVedioManage();
    window.show();
    LeaveTemporaryFiles();

    // A close with every page agreeing submits each open page once, closes the database, saves the
    // settings and removes the temporary folder and the map file.
    EXPECT_TRUE(window.close());

    EXPECT_EQ(m_pages.at(0)->nSubmits, 1);
    EXPECT_EQ(m_pages.at(1)->nSubmits, 1);
    EXPECT_FALSE(DatabaseOpen());
    EXPECT_TRUE(SettingsSaved());
    EXPECT_FALSE(QFile::exists(TemporaryFile()));
    EXPECT_FALSE(QDir(QFileManager::getInstance()->GetTempPath()).exists());
    EXPECT_FALSE(QFile::exists(MapFile()));
}

// The user settings go to a disk that is full when the program closes: the
// settings file keeps what it held, and the user is told it was not saved.
TEST_F(ReportWindow, CloseOnAFullDiskKeepsTheSettingsAndSaysWhy)
{
    // A 4096-byte file system; when it cannot be mounted the test is skipped.
    SmallFileSystem disk(4096);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    const ScopedEnvironmentVariable home("KVT_HOME", disk.path());
    // The settings singleton is released so it is created again under the new KVT_HOME, which puts
    // the settings file on the small disk.
    CKVT_QX420Setting::releaseInstance();
    SelectProject();
    const QString path = Settings()->getSettingsPath();
    ASSERT_TRUE(path.startsWith(disk.path()));
    // Saved once while there is room, so there is an old file whose content must survive.
    ASSERT_TRUE(Settings()->saveXml());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    CountingMainWindow& window = Window();
    window.show();
    // Fills the disk leaving no free bytes before the close.
    ASSERT_TRUE(disk.fillLeaving(0));

    // The close still succeeds; the failed save is only reported in a message box.
    EXPECT_TRUE(window.close());

    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    // The message names the path with native separators, followed by the file system's reason.
    EXPECT_EQ(MessageTexts(), QStringList {QStringLiteral("The user settings could not be saved to %1: %2")
                                               .arg(QDir::toNativeSeparators(path), "No space left on device")});
}

struct LanguageCase
{
    const char* name;
    const char* dialogButton;
    int restartAnswer;
    bool bPagesSubmit;
    bool bRestart;
};

class LanguageSwitch : public ReportWindow, public testing::WithParamInterface<LanguageCase>
{
};

TEST_P(LanguageSwitch, RestartsOnlyAfterTheClosingSteps)
{
    const LanguageCase& c = GetParam();
    m_bPagesSubmit = c.bPagesSubmit;
    // Reset first, so the old and the new answerer never exist at the same time.
    m_answer.reset();
    m_answer = std::make_unique<MessageBoxAnswer>(c.restartAnswer);
    SelectProject();
    CountingMainWindow& window = Window();
    window.show();
    LeaveTemporaryFiles();
    const bool bChinese = CLanguageSettings::getInstance()->IsChinese();

    const int nCode = SwitchLanguageThroughToolBar(-1, c.dialogButton);

    // Without a restart, the switch leaves the language, the open database, the unsaved settings
    // and the temporary files as they were.
    EXPECT_EQ(nCode, c.bRestart ? 888 : -1);
    EXPECT_EQ(CLanguageSettings::getInstance()->IsChinese(), c.bRestart ? !bChinese : bChinese);
    // A page is asked to submit only when the restart goes ahead, or when it is asked and refuses.
    // Cancelling the dialog or the question asks no page.
    EXPECT_EQ(m_pages.at(0)->nSubmits, c.bRestart || !c.bPagesSubmit ? 1 : 0);
    EXPECT_EQ(DatabaseOpen(), !c.bRestart);
    EXPECT_EQ(SettingsSaved(), c.bRestart);
    EXPECT_EQ(QFile::exists(TemporaryFile()), !c.bRestart);
    EXPECT_EQ(QFile::exists(MapFile()), !c.bRestart);
}

// restartAnswer 1 cancels the restart question, and the dialog's Cancel button never reaches that
// question.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageSwitch,
                         testing::Values(LanguageCase {"DialogCancel", "btn_Cancel", 0, true, false},
                                         LanguageCase {"QuestionCancel", "btn_OK", 1, true, false},
                                         LanguageCase {"PageRefuses", "btn_OK", 0, false, false},
                                         LanguageCase {"Ok", "btn_OK", 0, true, true}),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// A code of another locale ("C", stored by an older first start) is no
// language chosen: OK on the preselected English switches to it.
TEST_F(ReportWindow, EnglishOnAnotherLocaleCodeSwitchesToEnglish)
{
    WriteAppSetting("Language", "C");
    // Loads the stored code "C" as the current language setting, as a start would.
    CLanguageSettings::getInstance()->ReadStoredLanguage("C");
    SelectProject();
    Window().show();
    // Index 1 is English here. Pressing OK restarts the program and stores "en_US" in place of
    // "C".
    EXPECT_EQ(SwitchLanguageThroughToolBar(1, "btn_OK"), 888);
    EXPECT_EQ(ReadAppSetting("Language", QString()).toString(), "en_US");
}

} // namespace
