/*
 * Runs each window of the report program through a LayoutTour, once in Chinese and once in
 * English, and expects no cut text. The fixture sets the program profile and points the home
 * variable at a fresh temporary folder. It then applies the language and inserts one project row,
 * which it makes the current project, so every window opens on that project. Every message box is
 * answered with 0. The test first tours the main window's three pages by calling its tool bar
 * handlers in order, then builds and visits each dialog from a table.
 */
#include "LayoutTour.h"
#include "MessageBoxAnswer.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "database/CKVT_QX420DataBase.h"
#include "export/QDlgDataExport.h"
#include "helpers/QFileManager.h"
#include "pages/QDlgDetail.h"
#include "pages/QDlgPagingSetting.h"
#include "report/GenerateReportDlg.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "shell/ElementRecord.h"
#include "shell/MainWindow.h"
#include "shell/QDlgAddElement.h"
#include "shell/QDlgSetLanguage.h"
#include "shell/QDlgSystemSettings.h"
#include "shell/ReportProgramStart.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Run
{
    const char* name;
    bool english;
};

// The report program as a user meets it, in one language: a project folder
// of its own with one project chosen, every message box answered.
class ReportLayout : public testing::TestWithParam<Run>
{
protected:
    // The members are constructed before this body runs. So the profile, the home variable
    // pointing at m_home and the message-box answer are all in place before the cache folder is
    // made and the database is first reached.
    ReportLayout()
    {
        // mkpath creates every missing parent folder and does nothing if the folder already
        // exists.
        QDir().mkpath(QFileManager::getInstance()->GetCacheRoot());
        ReportProgramStart::SetApplicationFont();
        // Passes the opposite of the run's english flag, so the Chinese run passes true.
        CLanguageSettings::getInstance()->SetLanguage(!GetParam().english);
        CLanguageSettings::getInstance()->ApplyLanguage();
        // The inserted project number, name, site and hash code are the same values given to
        // setCurrentProject below, so the current project is this row.
        QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
        insert.exec(QStringLiteral("insert into ProjectDetail(ProjectNumber, ProjectName, ProjectSite, "
                                   "CommencementDate, HashCode) values('P-01', 'Riverside', 'North Road', "
                                   "'2026-05-04', 'K000000001')"));
        CKVT_QX420Setting::getInstance()->setCurrentProject(QStringLiteral("P-01"), QStringLiteral("K000000001"),
                                                            QStringLiteral("Riverside"), QStringLiteral("North Road"));
    }

    // The body runs before the members are destroyed. So the singletons are released while the
    // temporary home folder, its variable and the profile still exist.
    ~ReportLayout() override
    {
        CKVT_QX420Setting::releaseInstance();
        CKVT_QX420DataBase::releaseInstance();
        CLanguageSettings::getInstance()->RemoveTranslators();
    }

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    QTemporaryDir m_home;
    // Declared after m_home because it reads m_home's path, and members are built in declaration
    // order.
    ScopedEnvironmentVariable m_homeVariable {"KVT_HOME", m_home.path()};
    MessageBoxAnswer m_answer {0};
};

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

TEST_P(ReportLayout, EveryWindowShowsItsTextsWhole)
{
    LayoutTour tour(QStringLiteral("kvt-%1").arg(QLatin1String(GetParam().name)));
    const auto visit = [&tour](const QString& name, QWidget& window) {
        const QStringList cut = tour.Visit(name, window);
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    };

    {
        // Each page of the main window in turn, as its tool bar opens them.
        MainWindow main;
        // The three visits share one window that stays shown. Each handler call switches the page,
        // so each visit sees the page the call before it opened.
        visit(QStringLiteral("main-projects"), main);
        main.HandleVedioManage();
        visit(QStringLiteral("main-videos"), main);
        main.HandleReportGenerate();
        visit(QStringLiteral("main-defects"), main);
    }

    // Each dialog is built only when its turn comes, and is destroyed after its visit before the
    // next one is made.
    const std::pair<const char*, WindowMaker> windows[] = {
        {"system-settings", [] { return std::make_unique<QDlgSystemSettings>(); }},
        {"add-person", [] { return std::make_unique<QDlgAddElement>(PersonKind, nullptr); }},
        {"add-equipment", [] { return std::make_unique<QDlgAddElement>(EquipmentKind, nullptr); }},
        {"language", [] { return std::make_unique<QDlgSetLanguage>(); }},
        {"data-export", [] { return std::make_unique<QDlgDataExport>(); }},
        {"defect-detail", [] { return std::make_unique<QDlgDetail>(); }},
        {"paging", [] { return std::make_unique<QDlgPagingSetting>(); }},
        {"report", [] { return std::make_unique<GenerateReportDlg>(); }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        visit(QLatin1String(name), *window);
    }
}

// The names zh and en are already valid gtest test names, so they pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Runs, ReportLayout, testing::Values(Run {"zh", false}, Run {"en", true}),
                         [](const testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

} // namespace
