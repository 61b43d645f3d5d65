/*
 * Tests the page behaviour that QPageChild gives every page, through StandInPage, whose type,
 * table, condition and column count are set per test. It covers how a range and a sort order enter
 * the model's filter, and how selection is kept or moved across reloads and deletes. It also
 * covers database errors on commit and delete, which are reported and rolled back, and Excel file
 * names. Further tests check the sheet rows collected for videos and defects and sheets written in
 * the background. SqlTextLiteral is checked for how it quotes text.
 */
#include "LogCapture.h"
#include "PageFixture.h"
#include "TestTime.h"
#include "pages/FileNameByDialog.h"
#include "pages/QMySqlTableModel.h"
#include "pages/QMyTableView.h"
#include "pages/QPageChild.h"
#include "pages/QPageProjectInfo.h"
#include "pages/QPagingWidget.h"
#include "pages/QProjectInfoManage.h"
#include "pages/SqlTextLiteral.h"
#include "database/CKVT_QX420DataBase.h"
#include "settings/CKVT_QX420Setting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page of any kind over any table, with the condition it is given.
class StandInPage : public QPageChild
{
public:
    // m_nKeyColumn and m_strProjectName belong to the base class, so they are assigned in the body
    // rather than the initialiser list. BuildPage runs only after every value is set.
    StandInPage(int nType, const QString& table, const QString& condition, int nColumns, int nKeyColumn,
                const QString& projectName = QString())
        : m_nType(nType)
        , m_strTable(table)
        , m_strCondition(condition)
        , m_nColumns(nColumns)
    {
        m_nKeyColumn = nKeyColumn;
        m_strProjectName = projectName;
        BuildPage();
    }

    int type() override { return m_nType; }
    QString GetTableName() override { return m_strTable; }
    QString GetSearchFilter() override { return m_strCondition; }
    // Sets the base's column count and returns the labels 0 to n-1 joined by semicolons, for
    // example 0;1;2 for three columns.
    QString GetColumnSpec() override
    {
        m_nColumnCount = m_nColumns;
        QStringList items;
        for (int i = 0; i < m_nColumns; ++i)
            items << QString::number(i);
        return items.join(';');
    }
    QString Filter() const { return GetTableView()->GetModel()->filter(); }

private:
    int m_nType;
    QString m_strTable;
    QString m_strCondition;
    int m_nColumns;
};

class PageChildTest : public PageFixture
{
protected:
    void TearDown() override { SetFileNameChooser({}); }

    // A refresh loads only when the page type matches the current page, so both are 0. The table
    // has 22 columns, with the HashCode key in column 21.
    std::unique_ptr<StandInPage> ProjectsPage(const QString& condition = "1=1")
    {
        CKVT_QX420Setting::getInstance()->setCurrentPage(0);
        return std::make_unique<StandInPage>(0, "ProjectDetail", condition, 22, 21);
    }
};

TEST(SqlTextLiteral, DoublesApostrophes)
{
    // Every apostrophe is doubled and the whole text is wrapped in single quotes, so quoted text
    // stays one literal. The empty text gives two apostrophes.
    EXPECT_EQ(SqlTextLiteral("plain"), "'plain'");
    EXPECT_EQ(SqlTextLiteral("O'Brien"), "'O''Brien'");
    EXPECT_EQ(SqlTextLiteral("'); drop table x; --"), "'''); drop table x; --'");
    EXPECT_EQ(SqlTextLiteral(""), "''");
}

TEST_F(PageChildTest, TheRangeAndOrderTravelInTheFilter)
{
    AddProjects(3);
    auto page = ProjectsPage("ProjectNumber <> ''");
    // The arguments are offset, count, sort field and ascending. false gives desc, and offset 40
    // with count 20 give limit 20 offset 40 after the order by clause.
    page->RefreshCurrentPage(40, 20, "RecordDate", false);
    EXPECT_EQ(page->Filter(), "ProjectNumber <> '' order by RecordDate desc  limit 20 offset 40;");

    page->RefreshCurrentPage(0, 2, "ProjectNumber", true);
    EXPECT_EQ(page->Filter(), "ProjectNumber <> '' order by ProjectNumber asc  limit 2 offset 0;");
    EXPECT_EQ(page->GetRowCount(), 2);
    EXPECT_EQ(page->GetTableView()->GetCellData(0, 0).toString(), "N01");
}

TEST_F(PageChildTest, AHeaderClickSortsTheRowsOnShowByItsColumn)
{
    AddProjects(3);
    auto page = ProjectsPage();
    page->updatePage();
    // Header column 0 sorts by ProjectNumber, so descending puts N03 first. The limit stays at 3,
    // the number of rows on show.
    page->on_TableHeaderViewSortIndicatorChanged(0, Qt::DescendingOrder);

    EXPECT_EQ(page->Filter(), "1=1 order by ProjectNumber desc  limit 3 offset 0;");
    EXPECT_EQ(page->GetTableView()->GetCellData(0, 0).toString(), "N03");
}

TEST_F(PageChildTest, APageThatIsNotTheCurrentPageLoadsNothing)
{
    AddProjects(3);
    auto page = ProjectsPage();
    // With another page current, the refresh logs the mismatch and leaves the filter empty.
    CKVT_QX420Setting::getInstance()->setCurrentPage(1);
    LogCapture log;
    page->RefreshCurrentPage(0, 20, QString(), false);

    EXPECT_TRUE(page->Filter().isEmpty());
    EXPECT_TRUE(log.contains("type is unmatched !!!"));
}

TEST_F(PageChildTest, AnEmptyConditionLoadsNothing)
{
    AddProjects(3);
    // An empty condition also leaves the filter empty, and no query without a condition is made.
    auto page = ProjectsPage("");
    page->RefreshCurrentPage(0, 20, QString(), false);
    EXPECT_TRUE(page->Filter().isEmpty());
}

TEST_F(PageChildTest, TheCurrentKeysRowIsSelectedAgainAfterAReload)
{
    AddProjects(8);
    auto page = ProjectsPage();
    page->updatePage();
    page->GetTableView()->selectRow(3);
    // Row 3 of the first full page holds the fourth project, so its key is ProjectKey(4).
    ASSERT_EQ(page->GetCurrentKey(), ProjectKey(4));

    // Offset 2 with count 4 shows projects 3 to 6, which puts project 4 at row 1. Offset 5 with
    // count 3 shows projects 6 to 8, so the key is gone from view and row 0 becomes current.
    page->RefreshCurrentPage(2, 4, QString(), false);
    EXPECT_EQ(page->GetCurrentRow(), 1);
    EXPECT_EQ(page->GetTableView()->GetSelectedRow(), 1);

    page->RefreshCurrentPage(5, 3, QString(), false);
    EXPECT_EQ(page->GetCurrentRow(), 0) << "the key is not on show";
}

TEST_F(PageChildTest, DeletingARowMakesTheRowAboveCurrent)
{
    AddProjects(8);
    auto page = ProjectsPage();
    page->updatePage();
    // Deleting row 0 leaves row 0 current, and deleting row 5 makes row 4 current. The current key
    // then follows the HashCode of the new current row.
    for (const auto& [nRow, nAfter] : {std::pair {0, 0}, std::pair {5, 4}}) {
        page->GetTableView()->selectRow(nRow);
        ASSERT_TRUE(page->DeleteCurrentRow());
        EXPECT_EQ(page->GetCurrentRow(), nAfter);
        EXPECT_EQ(page->GetCurrentKey(), page->GetTableView()->GetCellData(nAfter, 21).toString());
    }
    // Two of the eight rows are gone, and the pager's total follows.
    EXPECT_EQ(Count("select count(*) from ProjectDetail"), 6);
    EXPECT_EQ(page->GetPager()->GetTotalRows(), 6);
}

TEST_F(PageChildTest, RevertingFromTheTopStaysOnTheFirstRow)
{
    AddProjects(3);
    auto page = ProjectsPage();
    page->updatePage();
    // Both -1 (no row) and 0 end on the first row after a revert.
    for (const int nRow : {-1, 0}) {
        page->on_slot_itemchanged(nRow, 0);
        page->RevertChanges();
        EXPECT_EQ(page->GetCurrentRow(), 0);
        EXPECT_EQ(page->GetTableView()->GetSelectedRow(), 0);
    }
}

TEST_F(PageChildTest, AFailedCommitIsReportedAndDropsTheEdit)
{
    AddProjects(2);
    // The trigger aborts every update with the text refused, which the error message carries.
    Run("CREATE TRIGGER refuse BEFORE UPDATE ON ProjectDetail BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto page = ProjectsPage();
    page->updatePage();
    QMySqlTableModel* model = page->GetTableView()->GetModel();
    model->setData(model->index(0, 1), "changed");

    EXPECT_FALSE(page->SubmitChanges());

    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith("Database Error:refused"));
    // The edit is dropped, and the cell shows the stored name again.
    EXPECT_EQ(page->GetTableView()->GetCellData(0, 1).toString(), "Name 1");
}

TEST_F(PageChildTest, ACommitRefusedByABusyDatabaseIsReportedAndRolledBack)
{
    AddProjects(2);
    auto page = ProjectsPage();
    page->updatePage();
    {
        // Another connection in the middle of a read: the edit is written,
        // but the commit cannot have the file to itself.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "busy-reader");
        reader.setDatabaseName(CKVT_QX420DataBase::getInstance()->GetDatabase().databaseName());
        ASSERT_TRUE(reader.open());
        QSqlQuery read(reader);
        // The open read transaction holds SQLite's shared lock on the file, so the page's
        // connection cannot take the write lock its commit needs.
        ASSERT_TRUE(read.exec("BEGIN"));
        ASSERT_TRUE(read.exec("select * from ProjectDetail") && read.next());
        QMySqlTableModel* model = page->GetTableView()->GetModel();
        model->setData(model->index(0, 1), "changed");

        EXPECT_FALSE(page->SubmitChanges());

        // The reader is closed, and its handle goes out of scope with the block, before
        // removeDatabase drops the connection name.
        read.finish();
        reader.rollback();
        reader.close();
    }
    QSqlDatabase::removeDatabase("busy-reader");
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith("Database Error:")) << MessageTexts().first().toStdString();
    EXPECT_EQ(page->GetTableView()->GetCellData(0, 1).toString(), "Name 1");
    EXPECT_EQ(Count("select count(*) from ProjectDetail where ProjectName = 'changed'"), 0);
    // The connection is out of the refused transaction: the next edit is stored.
    QMySqlTableModel* model = page->GetTableView()->GetModel();
    model->setData(model->index(0, 1), "later");
    EXPECT_TRUE(page->SubmitChanges());
    EXPECT_EQ(Count("select count(*) from ProjectDetail where ProjectName = 'later'"), 1);
}

TEST_F(PageChildTest, ADeleteTheDatabaseRefusesIsReportedAndKeepsTheRow)
{
    AddProjects(2);
    Run("CREATE TRIGGER refuse BEFORE DELETE ON ProjectDetail BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto page = ProjectsPage();
    page->updatePage();
    // Row 1 is made current before the refused delete, and both rows stay.
    page->on_slot_itemchanged(1, 0);

    EXPECT_FALSE(page->DeleteCurrentRow());

    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith("Database Error:refused"));
    EXPECT_EQ(page->GetRowCount(), 2);
}

struct FileNameCase
{
    const char* name;
    int nType;
    const char* folder;
    // The last export folder, inside the test's folder; "gone" is not there.
    const char* storedFolder;
    const char* projectName;
    // After the date; STORED stands for the stored folder, DOCS for the
    // user's documents folder.
    const char* expected;
};

class ExcelFileName : public PageChildTest, public testing::WithParamInterface<FileNameCase>
{
};

TEST_P(ExcelFileName, NamesTheSheetInTheFolder)
{
    const FileNameCase& c = GetParam();
    const QString strStored = m_home.filePath(c.storedFolder);
    // An empty storedFolder stores no last export path. gone stores a path to a folder never made,
    // and the name then falls back to the documents folder.
    if (*c.storedFolder) {
        if (QString(c.storedFolder) != "gone") {
            ASSERT_TRUE(QDir().mkpath(strStored));
        }
        CKVT_QX420Setting::getInstance()->setLastExportPath(strStored + "/any.xlsx");
    }
    CKVT_QX420Setting::getInstance()->setCurrentPage(c.nType);
    StandInPage page(c.nType, "ProjectDetail", "", 22, 21, c.projectName);
    const QString strDate = QDate::currentDate().toString("yyyy-MM-dd");

    const QString strDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected text is a template: STORED and DOCS are replaced first, then %1 gets today's
    // date as yyyy-MM-dd.
    EXPECT_EQ(page.MakeExcelFileName(c.folder),
              QString(c.expected).replace("STORED", strStored).replace("DOCS", strDocuments).arg(strDate));
}

// Type 0 names no project, while types 1 and 2 put the project name between the date and their
// suffix. Slashes, backslashes, tabs and colons become underscores, so ../a/b\c gives .._a_b_c. A
// name of only dots becomes underscores: .. gives __ and . gives _.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcelFileName,
    testing::Values(FileNameCase {"ProjectsInFolder", 0, "/out", "", "P/1", "/out/%1_project details.xlsx"},
                    FileNameCase {"ProjectsInStoredFolder", 0, "", "stored", "P1", "STORED/%1_project details.xlsx"},
                    FileNameCase {"StoredFolderGone", 0, "", "gone", "P1", "DOCS/%1_project details.xlsx"},
                    FileNameCase {"ProjectsNowhere", 0, "", "", "P1", "DOCS/%1_project details.xlsx"},
                    FileNameCase {"VideosInFolder", 1, "/out", "", "P1", "/out/%1_P1__acceptance video.xlsx"},
                    FileNameCase {"VideosSeparators", 1, "/out", "", "../a/b\\c",
                                  "/out/%1_.._a_b_c__acceptance video.xlsx"},
                    FileNameCase {"VideosParentName", 1, "", "stored", "..", "STORED/%1_____acceptance video.xlsx"},
                    FileNameCase {"DefectsControl", 2, "", "", "a\tb:c", "DOCS/%1_a_b_c__interpretion record.xlsx"},
                    FileNameCase {"DefectsDot", 2, "/out", "", ".", "/out/%1____interpretion record.xlsx"}),
    [](const testing::TestParamInfo<FileNameCase>& info) { return info.param.name; });

TEST_F(PageChildTest, TheVideoSheetNamesTheVideoInsideTheCache)
{
    // Column 5 of the sheet is the video key plus the file's last extension, so a.b.mp4 gives
    // V1.mp4. A name without a dot gives the bare key V2, and column 4 keeps the original name.
    Run("insert into VedioCount(RoadName, VedioFileName, HashCode, ProHashCode) values('R', 'a.b.mp4', 'V1', 'P')");
    Run("insert into VedioCount(RoadName, VedioFileName, HashCode, ProHashCode) values('R', 'nodot', 'V2', 'P')");
    CKVT_QX420Setting::getInstance()->setCurrentPage(1);
    StandInPage page(1, "VedioCount", "1=1", 15, 10);
    page.RefreshCurrentPage(0, 20, "HashCode", true);
    int nRows = 0;
    int nCols = 0;
    const QList<QVariant> rows = page.CollectSheetRows(nRows, nCols, false);

    ASSERT_EQ(rows.size(), 2);
    // The sheet has 9 columns, although the page has 15.
    EXPECT_EQ(nCols, 9);
    EXPECT_EQ(rows.at(0).toList().at(5).toString(), "V1.mp4");
    EXPECT_EQ(rows.at(1).toList().at(5).toString(), "V2");
    EXPECT_EQ(rows.at(0).toList().at(4).toString(), "a.b.mp4");
}

TEST_F(PageChildTest, TheDefectSheetWritesTheGradeNumber)
{
    Run("insert into DefectInfo(RoadName, PipeNum, DefectLevel, HashCode, VedioHashCode, ProHashCode) "
        "values('R', '1', 'level 3', 'D1', 'V', 'P')");
    Run("insert into DefectInfo(RoadName, PipeNum, DefectLevel, HashCode, VedioHashCode, ProHashCode) "
        "values('R', '1', 'none', 'D2', 'V', 'P')");
    CKVT_QX420Setting::getInstance()->setCurrentPage(2);
    StandInPage page(2, "DefectInfo", "1=1", 18, 11);
    page.RefreshCurrentPage(0, 20, "HashCode", true);
    int nRows = 0;
    int nCols = 0;
    const QList<QVariant> rows = page.CollectSheetRows(nRows, nCols, false);

    ASSERT_EQ(rows.size(), 2);
    // The sheet has 16 columns. Column 6 holds the number from level 3 as an integer, and / when
    // the level text has no number.
    EXPECT_EQ(nCols, 16);
    EXPECT_EQ(rows.at(0).toList().size(), 16);
    EXPECT_EQ(rows.at(0).toList().at(6), QVariant(3));
    EXPECT_EQ(rows.at(1).toList().at(6), QVariant("/"));
}

TEST_F(PageChildTest, ExportingAnEmptyPageLeavesAFileThereAlone)
{
    const QString strFile = m_home.filePath("sheet.xlsx");
    {
        QFile file(strFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    SetFileNameChooser([&](const QString&, const QString&, bool) { return strFile; });
    auto page = ProjectsPage();
    page->updatePage();

    // With no rows, the export stops with a message and leaves the chosen file holding earlier.
    page->ExportToExcel(0);

    EXPECT_EQ(MessageTexts(), QStringList {"The current sheet is empty !"});
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "earlier");
}

TEST_F(PageChildTest, AFailedSheetIsReported)
{
    AddProjects(2);
    const QString strFile = m_home.filePath("missing/folder/sheet.xlsx");
    SetFileNameChooser([&](const QString&, const QString&, bool) { return strFile; });
    auto page = ProjectsPage();
    page->updatePage();

    // The folder does not exist, so the background write fails. The Error message is awaited for
    // up to 20000 ms, and no file appears.
    page->ExportToExcel(0);

    ASSERT_TRUE(TestTime::waitFor([&] { return !m_answer->messages().isEmpty(); }, 20000));
    EXPECT_EQ(m_answer->messages().first().title, "Error");
    EXPECT_FALSE(QFile::exists(strFile));
}

TEST_F(PageChildTest, ASheetIsWrittenInTheBackground)
{
    AddProjects(2);
    const QString strFile = m_home.filePath("sheet.xlsx");
    SetFileNameChooser([&](const QString&, const QString&, bool) { return strFile; });
    auto page = ProjectsPage();
    page->updatePage();

    page->ExportToExcel(0);

    EXPECT_TRUE(TestTime::waitFor([&] { return QFile::exists(strFile); }, 20000));
    EXPECT_TRUE(MessageTexts().isEmpty());
    // On success, the last export path becomes the sheet's folder, in native separators.
    EXPECT_EQ(CKVT_QX420Setting::getInstance()->getLastExportPath(), QDir::toNativeSeparators(m_home.path()));
}

TEST_F(PageChildTest, ClosingThePageWhileItsSheetIsWrittenKeepsTheSheet)
{
    AddProjects(2);
    const QString strFile = m_home.filePath("closed.xlsx");
    SetFileNameChooser([&](const QString&, const QString&, bool) { return strFile; });
    auto page = ProjectsPage();
    page->updatePage();

    page->ExportToExcel(0);
    // The page is destroyed right after the export starts, and the check follows at once.
    // Destroying the page must therefore let the write finish.
    page.reset();

    EXPECT_TRUE(QFile::exists(strFile));
}

} // namespace
