/*
 * Tests the project list page, QPageProjectInfo, against the database that PageFixture seeds. It
 * covers the date-range and search filter text, the project key format, how a chosen row is copied
 * into the CKVT_QX420Setting singleton, and the Add/Save/Cancel flow with its refusals. It also
 * covers deletion of cache folders, the statistics view and the context menu. Each test seeds rows
 * or settings first and only then calls OpenPage, because the page reads the rows and the current
 * project when it is built. Add and Edit double as Cancel and Save while an entry is open, so the
 * order of on_slot_Add and on_slot_Edit calls decides which action runs.
 */
#include "PageFixture.h"
#include "pages/QMySqlTableModel.h"
#include "pages/QMyTableView.h"
#include "pages/QPageProjectInfo.h"
#include "pages/QPagingWidget.h"
#include "settings/CKVT_QX420Setting.h"
#include "widgets/QLeftTextToolBar.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = QPageProjectInfo;

class ProjectPageTest : public PageFixture
{
protected:
    // The page is built with the holder as its parent, so it is released first. Releasing the
    // holder first could delete the page under m_page.
    ~ProjectPageTest() override
    {
        m_page.reset();
        m_holder.reset();
    }

    // Each call replaces both widgets with fresh ones. The statistics test reads the holder's
    // window title, so the page changes its parent window as well as itself.
    Page& OpenPage()
    {
        m_holder = std::make_unique<QWidget>();
        m_page = std::make_unique<Page>(m_holder.get());
        return *m_page;
    }

    // This is one shared instance, so whatever a page writes here is what later asserts read.
    CKVT_QX420Setting* Settings() { return CKVT_QX420Setting::getInstance(); }
    // These helpers dereference m_page, so they are valid only after OpenPage.
    QMySqlTableModel* Model() { return m_page->GetTableView()->GetModel(); }
    QString Cell(int nRow, int nColumn) { return m_page->GetTableView()->GetCellData(nRow, nColumn).toString(); }
    QString ButtonText(int nButton) { return m_page->GetButton(nButton)->text(); }

    // Adds a project and types the three required cells.
    QString StartAdd(const QString& number, const QString& name = "New", const QString& site = "Here")
    {
        // The add appends its row at the end, so rowCount() - 1 is the new row. With two seeded
        // projects that is row 2. Columns 0, 1 and 2 are the number, name and site that the save
        // refuses to leave empty.
        m_page->on_slot_Add();
        const int nRow = Model()->rowCount() - 1;
        Model()->setData(Model()->index(nRow, 0), number);
        Model()->setData(Model()->index(nRow, 1), name);
        Model()->setData(Model()->index(nRow, 2), site);
        // Column 21 holds the key made for the new row. The tests check that it passes
        // IsProjectKey and names the cache folder.
        return Cell(nRow, 21);
    }

    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<Page> m_page;
};

// For a 2020-03-31 end, preset 0 reaches back one month to 2020-02-29, preset 1 three months and
// preset 3 nine months. Preset 4 reaches one year, clamping 2020-02-29 to 2019-02-28. Preset 5 has
// only the 1971 lower bound, so it also takes future dates, while 9 adds the end date as an upper
// bound.
TEST(DateRange, PresetsReachBackFromToday)
{
    const QDate monthEnd(2020, 3, 31);
    EXPECT_EQ(Page::GetDateRangeFilter(0, monthEnd),
              "CommencementDate >= '2020-02-29' and CommencementDate <= '2020-03-31'");
    EXPECT_EQ(Page::GetDateRangeFilter(1, monthEnd),
              "CommencementDate >= '2019-12-31' and CommencementDate <= '2020-03-31'");
    EXPECT_EQ(Page::GetDateRangeFilter(3, monthEnd),
              "CommencementDate >= '2019-06-30' and CommencementDate <= '2020-03-31'");
    EXPECT_EQ(Page::GetDateRangeFilter(4, QDate(2020, 2, 29)),
              "CommencementDate >= '2019-02-28' and CommencementDate <= '2020-02-29'");
    EXPECT_EQ(Page::GetDateRangeFilter(5, monthEnd), "CommencementDate >= '1971-01-01'");
    EXPECT_EQ(Page::GetDateRangeFilter(9, monthEnd),
              "CommencementDate >= '1971-01-01' and CommencementDate <= '2020-03-31'");
}

// Only exactly ten characters from A-Z and 0-9 pass. That rejects empty text, "..", slashes, lower
// case and lengths of 9 or 11, which matters because a key names a folder that is deleted.
TEST(ProjectKey, OnlyTenCapitalsAndDigits)
{
    EXPECT_TRUE(Page::IsProjectKey("AB12CD34EF"));
    for (const char* key : {"", "..", "AB12CD34E", "AB12CD34EFG", "ab12cd34ef", "AB12/D34EF", "../../../.."})
        EXPECT_FALSE(Page::IsProjectKey(key)) << key;
}

// bPlaceholder puts the box's own placeholder text into it, and that must filter like an empty
// box.
struct SearchCase
{
    const char* name;
    const char* search;
    bool bPlaceholder;
    const char* condition; // before " and " and the dates; empty for the dates alone
};

class SearchFilter : public ProjectPageTest, public testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchFilter, QuotesTheSearchText)
{
    Page& page = OpenPage();
    page.GetSearchBox()->setText(GetParam().bPlaceholder ? page.GetSearchBox()->placeholderText() : GetParam().search);
    // The expected dates are preset 5 ending today, so these cases hold only while a freshly
    // opened page uses that preset.
    const QString strDates = Page::GetDateRangeFilter(5, QDate::currentDate());
    const QString strCondition = GetParam().condition;

    // An empty condition means the date range stands alone, with no " and " joined in front of it.
    EXPECT_EQ(page.GetSearchFilter(), strCondition.isEmpty() ? strDates : strCondition + " and " + strDates);
}

// The Apostrophe case expects the quote doubled inside each SQL literal ('O''B'), so typed text
// cannot close the literal early. Each case searches four columns with INSTR.
INSTANTIATE_TEST_SUITE_P(Cases, SearchFilter,
                         testing::Values(SearchCase {"NoSearch", "", false, ""},
                                         SearchCase {"Placeholder", "", true, ""},
                                         SearchCase {"Text", "ab", false,
                                                     "(INSTR(ProjectNumber,'ab')>0 or INSTR(ProjectName,'ab')>0 or "
                                                     "INSTR(ProjectSite,'ab')>0 or INSTR(Principal,'ab')>0)"},
                                         SearchCase {"Apostrophe", "O'B", false,
                                                     "(INSTR(ProjectNumber,'O''B')>0 or INSTR(ProjectName,'O''B')>0 or "
                                                     "INSTR(ProjectSite,'O''B')>0 or INSTR(Principal,'O''B')>0)"}),
                         [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// The stored name is written with a doubled quote in SQL. The box holds the plain text, which must
// still match exactly one row, N02, both in the pager total and in the view.
TEST_F(ProjectPageTest, ASearchWithAnApostropheFindsItsRows)
{
    AddProjects(2);
    Run("update ProjectDetail set ProjectName = 'O''Brien street' where ProjectNumber = 'N02'");
    Page& page = OpenPage();
    page.GetSearchBox()->setText("O'Brien");
    page.on_slot_Search();

    EXPECT_EQ(page.GetPager()->GetTotalRows(), 1);
    ASSERT_EQ(page.GetRowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "N02");
}

// Row 2 is N03 because the seeded numbers start at N01. Selecting it must fill the number, key,
// name and site in the settings and in the current file's project parameters.
TEST_F(ProjectPageTest, TheChosenRowIsTheCurrentProject)
{
    AddProjects(3);
    Page& page = OpenPage();
    page.GetTableView()->selectRow(2);

    EXPECT_EQ(Settings()->getCurrentProNum(), "N03");
    EXPECT_EQ(Settings()->getCurrentProHashCode(), ProjectKey(3));
    EXPECT_EQ(Settings()->getCurrentProName(), "Name 3");
    EXPECT_EQ(Settings()->getCurrentProSite(), "Site 3");
    EXPECT_EQ(Settings()->getCurrentFile()->m_ProjectParam.strTestSite, "Site 3");
    EXPECT_EQ(Settings()->getCurrentFile()->m_ProjectParam.strProjectNumber, "N03");
}

// A current project stored before the page opens must come back as both the page's current row and
// the view's selection. N02 is row 1.
TEST_F(ProjectPageTest, TheCurrentProjectIsChosenAgainOnOpening)
{
    AddProjects(3);
    Settings()->setCurrentProject("N02", ProjectKey(2), "Name 2", "");
    Page& page = OpenPage();
    EXPECT_EQ(page.GetCurrentRow(), 1);
    EXPECT_EQ(page.GetTableView()->GetSelectedRow(), 1);
}

// Sort-order slot 0 holds the date preset. Under preset 4, a project starting in 30 days lies past
// today's upper bound, so no rows show and Edit is disabled. Switching to 5 drops the upper bound,
// stores 5 and brings the row back.
TEST_F(ProjectPageTest, AllShowsAProjectThatStartsAfterToday)
{
    AddProjects(1, QDate::currentDate().addDays(30));
    Settings()->setSortOrder(0, 4);
    Page& page = OpenPage();
    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_FALSE(page.GetButton(Page::ButtonEdit)->isEnabled());

    page.OnToolChanged(5);
    EXPECT_EQ(page.GetRowCount(), 1);
    EXPECT_EQ(Settings()->getSortOrder(0), 5);
    EXPECT_TRUE(page.GetButton(Page::ButtonEdit)->isEnabled());
}

// While the entry is open, Edit reads "Save", Add reads "Cancel", Delete is disabled and the
// settings already carry the new key.
TEST_F(ProjectPageTest, AddAndSaveStoreTheProjectAndMakeItsFolder)
{
    AddProjects(2);
    Page& page = OpenPage();
    const QString key = StartAdd("NEW");
    EXPECT_TRUE(Page::IsProjectKey(key));
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Save");
    EXPECT_EQ(ButtonText(Page::ButtonAdd), "Cancel");
    EXPECT_FALSE(page.GetButton(Page::ButtonDelete)->isEnabled());
    EXPECT_EQ(Settings()->getCurrentProHashCode(), key);
    EXPECT_TRUE(Settings()->IsAddingProject());
    m_answer = std::make_unique<MessageBoxAnswer>(0);

    // This second Edit call is the save. It must store the row under its key, create the key's
    // cache folder, lock the table and count three rows in the pager.
    page.on_slot_Edit();

    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
    EXPECT_EQ(Count("select count(*) from ProjectDetail where ProjectNumber = 'NEW' and HashCode = '" + key + "'"), 1);
    EXPECT_TRUE(QDir(CacheFolder(key)).exists());
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Edit");
    EXPECT_FALSE(page.GetTableView()->IsEditable());
    EXPECT_EQ(page.GetPager()->GetTotalRows(), 3);
}

// message is the exact text of the one box the refused save must show.
struct RefusalCase
{
    const char* name;
    const char* number;
    const char* projectName;
    const char* site;
    const char* message;
};

class SaveRefusal : public ProjectPageTest, public testing::WithParamInterface<RefusalCase>
{
};

// With 25 projects and 20 rows per page, N25 is never loaded into the view. The
// NumberOnAnotherPage case therefore shows that the duplicate check reaches the database. After a
// refusal, the entry stays open, nothing is stored and no folder is created.
TEST_P(SaveRefusal, KeepsTheEntryOpen)
{
    const RefusalCase& c = GetParam();
    AddProjects(25);
    Page& page = OpenPage();
    ASSERT_EQ(page.GetRowCount(), 20) << "N25 is on the pager's second page";
    const QString key = StartAdd(c.number, c.projectName, c.site);

    page.on_slot_Edit();

    EXPECT_EQ(MessageTexts(), QStringList {c.message});
    EXPECT_TRUE(page.GetTableView()->IsEditable());
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Save");
    EXPECT_TRUE(Settings()->IsAddingProject());
    EXPECT_FALSE(QDir(CacheFolder(key)).exists());
    EXPECT_EQ(Count("select count(*) from ProjectDetail"), 25);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRefusal,
    testing::Values(RefusalCase {"NoNumber", "", "New", "Here", "Please at least fill in the necessary information"},
                    RefusalCase {"NoName", "NEW", "", "Here", "Please at least fill in the necessary information"},
                    RefusalCase {"NoSite", "NEW", "New", "", "Please at least fill in the necessary information"},
                    RefusalCase {"NumberOnThisPage", "N03", "New", "Here", "projectNum can't be same"},
                    RefusalCase {"NumberOnAnotherPage", "N25", "New", "Here", "projectNum can't be same"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The trigger aborts every insert, so the refusal comes from the commit after the checks have
// passed. The folder must not appear, because only a stored project gets one.
TEST_F(ProjectPageTest, AFailedCommitKeepsTheEntryAndMakesNoFolder)
{
    AddProjects(2);
    Run("CREATE TRIGGER refuse BEFORE INSERT ON ProjectDetail BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Page& page = OpenPage();
    const QString key = StartAdd("NEW");

    page.on_slot_Edit();

    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith("Database Error:"));
    EXPECT_TRUE(page.GetTableView()->IsEditable());
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Save");
    EXPECT_TRUE(Settings()->IsAddingProject());
    EXPECT_FALSE(QDir(CacheFolder(key)).exists());
}

// A second Add acts as Cancel. It drops the new row and returns the current row and key to the
// last seeded project, row 2, N03.
TEST_F(ProjectPageTest, CancellingAnAddMakesTheFormerLastRowCurrent)
{
    AddProjects(3);
    Page& page = OpenPage();
    StartAdd("NEW");

    page.on_slot_Add();

    EXPECT_EQ(page.GetRowCount(), 3);
    EXPECT_EQ(page.GetCurrentRow(), 2);
    EXPECT_EQ(Settings()->getCurrentProHashCode(), ProjectKey(3));
    EXPECT_FALSE(Settings()->IsAddingProject());
    EXPECT_EQ(ButtonText(Page::ButtonAdd), "Add");
    EXPECT_FALSE(page.GetTableView()->IsEditable());
}

// Edit on an existing row opens it, and the second call saves the changed name. The adding flag
// stays false throughout.
TEST_F(ProjectPageTest, EditingSavesTheChangedCell)
{
    AddProjects(2);
    Page& page = OpenPage();
    page.GetTableView()->selectRow(1);
    page.on_slot_Edit();
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Save");
    Model()->setData(Model()->index(1, 1), "Renamed");

    page.on_slot_Edit();

    EXPECT_EQ(Count("select count(*) from ProjectDetail where ProjectName = 'Renamed'"), 1);
    EXPECT_FALSE(Settings()->IsAddingProject());
    EXPECT_EQ(ButtonText(Page::ButtonEdit), "Edit");
}

// N01's key becomes "..", which fails IsProjectKey. Its delete must still remove the database row
// while leaving every folder alone, including the sibling "keep". Each delete asks for
// confirmation, which gives two messages.
TEST_F(ProjectPageTest, DeletingRemovesTheProjectsFolderOnly)
{
    AddProjects(2);
    Run("update ProjectDetail set HashCode = '..' where ProjectNumber = 'N01'");
    QDir().mkpath(CacheFolder(ProjectKey(2)));
    QDir().mkpath(CacheFolder("keep"));
    Page& page = OpenPage();

    page.GetTableView()->selectRow(1);
    page.on_slot_Delete();
    EXPECT_FALSE(QDir(CacheFolder(ProjectKey(2))).exists());

    page.GetTableView()->selectRow(0);
    ASSERT_EQ(page.GetCurrentKey(), "..");
    page.on_slot_Delete();

    EXPECT_EQ(Count("select count(*) from ProjectDetail"), 0);
    EXPECT_TRUE(QDir(CacheFolder("keep")).exists()) << "a malformed key removes nothing";
    EXPECT_EQ(MessageTexts().size(), 2) << "each delete is confirmed";
}

// The details view shows columns 0-15. The statistics view shows 0-4 and 16-20, hides column 21,
// the key, and disables Edit, Add and Delete. Switching back restores the title and Add and hides
// 16 again.
TEST_F(ProjectPageTest, TheStatisticsViewShowsTheCounts)
{
    AddProjects(2);
    Page& page = OpenPage();
    QMyTableView* view = page.GetTableView();
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(view->isColumnHidden(i), i >= 16) << i;

    page.on_switchBtn_Checked(false);

    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(view->isColumnHidden(i), (i >= 5 && i <= 15) || i == 21) << i;
    EXPECT_EQ(m_holder->windowTitle(), "Project statistics");
    for (const int button : {Page::ButtonEdit, Page::ButtonAdd, Page::ButtonDelete})
        EXPECT_FALSE(page.GetButton(button)->isEnabled()) << button;

    page.on_switchBtn_Checked(true);
    EXPECT_EQ(m_holder->windowTitle(), "Project details");
    EXPECT_TRUE(page.GetButton(Page::ButtonAdd)->isEnabled());
    EXPECT_TRUE(view->isColumnHidden(16));
}

// With no projects, the row actions at 4 and 7 are disabled and the first action is enabled.
TEST_F(ProjectPageTest, TheContextMenuOffersRowActionsOnlyWithRows)
{
    Page& page = OpenPage();
    page.UpdateContextMenu();
    const QList<QAction*> actions = page.GetContextMenu()->actions();
    ASSERT_EQ(actions.size(), 8);
    EXPECT_EQ(actions.at(0)->text(), "Vedio Manage");
    EXPECT_FALSE(actions.at(4)->isEnabled());
    EXPECT_FALSE(actions.at(7)->isEnabled());
    EXPECT_TRUE(actions.at(0)->isEnabled());
}

// Every number is a duplicate, yet nothing is reported. With no pending edits, SubmitChanges runs
// no checks and returns true.
TEST_F(ProjectPageTest, WithoutEditsSubmittingChecksNothing)
{
    AddProjects(2);
    Run("update ProjectDetail set ProjectNumber = 'SAME'");
    Page& page = OpenPage();

    EXPECT_TRUE(page.SubmitChanges());
    EXPECT_TRUE(MessageTexts().isEmpty());
}

} // namespace
