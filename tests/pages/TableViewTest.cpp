/*
 * Tests QMyTableView on a table "Rows" in a fresh SQLite file for each test. The tests cover the
 * column spec (items split by ";", fields by ","), how column widths share the view's width and
 * how many rows fit. They also cover the line, date and list editors, the required and unique cell
 * checks, when row changes are signalled, and the two-line header titles. SetUp opens a named
 * connection, and TearDown destroys the view before closing and removing that connection.
 */
#include "MessageBoxAnswer.h"
#include "pages/QMySqlTableModel.h"
#include "pages/QMyTableView.h"
#include "widgets/QMyLineEdit.h"
#include "widgets/ScreenScale.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

// A named connection keeps this database apart from the default connection that other code may
// use.
const char kConnection[] = "table-view-test";

// A table "Rows" of three text columns in a file of its own, with the rows
// given (one text per column).
class TableViewTest : public testing::Test
{
protected:
    // The file lives in m_folder, so each test starts from an empty table and the file goes away
    // with the fixture.
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConnection);
        db.setDatabaseName(m_folder.filePath("rows.db"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("create table Rows(Number TEXT, Name TEXT, Day TEXT)"));
    }

    // The view's model still uses the connection. It is destroyed first because Qt warns when a
    // connection is removed while still in use.
    void TearDown() override
    {
        m_view.reset();
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    }

    // One prepared insert is reused for every row. Each row must have three values, since at()
    // throws on a shorter one, and an empty list inserts nothing.
    void AddRows(const std::vector<std::vector<QString>>& rows)
    {
        QSqlQuery insert(QSqlDatabase::database(kConnection));
        insert.prepare("insert into Rows values(?, ?, ?)");
        for (const std::vector<QString>& row : rows) {
            for (int i = 0; i < 3; ++i)
                insert.bindValue(i, row.at(i));
            ASSERT_TRUE(insert.exec());
        }
    }

    // Widths are checked against 600 - ScaleSize(19), the part of the default 600-pixel width that
    // the tests expect the columns to share.
    QMyTableView& MakeView(const QString& columnSpec, QSize size = QSize(600, 700))
    {
        m_view = std::make_unique<QMyTableView>(columnSpec, "Rows", QSqlDatabase::database(kConnection));
        m_view->resize(size);
        return *m_view;
    }

    // The view in edit mode on the row given, its cell in the column clicked.
    QMyTableView& EditCell(const QString& columnSpec, int nRow, int nColumn)
    {
        QMyTableView& view = MakeView(columnSpec);
        // The view is shown so that editors can become visible. The row is selected before edit
        // mode, and the click then opens the editor of that cell.
        view.show();
        view.selectRow(nRow);
        view.SetEditable(true);
        view.on_slot_clicked(view.model()->index(nRow, nColumn));
        return view;
    }

    QString Cell(int nRow, int nColumn) const { return m_view->GetCellData(nRow, nColumn).toString(); }

    QTemporaryDir m_folder;
    std::unique_ptr<QMyTableView> m_view;
};

// Hidden columns count as 0, so the sum is the width given to shown columns only.
std::vector<int> Widths(const QMyTableView& view)
{
    std::vector<int> widths;
    for (int i = 0; i < view.model()->columnCount(); ++i)
        widths.push_back(view.isColumnHidden(i) ? 0 : view.columnWidth(i));
    return widths;
}

// A is hidden with weight 80, and B gives only a title. The shown B must take the whole width.
const QString kTwoItems = "A,80,false,0;B";

TEST_F(TableViewTest, AHiddenColumnLeavesTheWidthToTheShownOne)
{
    QMyTableView& view = MakeView(kTwoItems);
    view.ResizeColumns();

    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "A");
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "B");
    EXPECT_EQ(view.columnWidth(1), 600 - ScaleSize(19));
}

struct WidthCase
{
    const char* name;
    const char* columnSpec;
    bool bAnyShown;
};

class SpreadWidths : public TableViewTest, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(SpreadWidths, TheColumnsFillTheAvailableWidth)
{
    QMyTableView& view = MakeView(GetParam().columnSpec);
    view.ResizeColumns();

    const std::vector<int> widths = Widths(view);
    // Even with every weight 0, the shown columns fill the width. When every column is hidden, the
    // sum is 0.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), GetParam().bAnyShown ? 600 - ScaleSize(19) : 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, SpreadWidths,
                         testing::Values(WidthCase {"AllHidden", "A,100,false;B,50,false;C,70,false", false},
                                         WidthCase {"AllWeightsZero", "A,0;B,0;C,0", true},
                                         WidthCase {"Weighted", "A,100;B,50;C,70", true}),
                         [](const testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

// B is hidden, so its weight drops out. A gets int(W * 100 / 150) and C, the last shown column,
// takes the rest, which absorbs rounding. If ScaleSize(19) were 19, W = 581, A = 387 and C = 194.
TEST_F(TableViewTest, WeightsShareTheWidthAndTheLastShownColumnTakesTheRest)
{
    QMyTableView& view = MakeView("A,100;B,50,false;C,50");
    view.ResizeColumns();

    const int nWidth = 600 - ScaleSize(19);
    const int nFirst = int(nWidth * 2.0 / 3.0);
    EXPECT_EQ(Widths(view), (std::vector<int> {nFirst, 0, nWidth - nFirst}));
}

// The expected count is floor((height - 2 rows) / row), clamped at 0. For height 700 and a
// 35-pixel row that gives (700 - 70) / 35 = 18. Heights of 2 * row + 1 and of row give 0.
TEST_F(TableViewTest, CountsTheRowsThatFitBelowTheHeader)
{
    const int nRow = ScaleSize(35);
    for (const int nHeight : {700, 2 * nRow + 1, 3 * nRow, 3 * nRow - 1, 2 * nRow, nRow}) {
        QMyTableView& view = MakeView(kTwoItems, QSize(600, nHeight));
        EXPECT_EQ(view.GetRowsPerView(), std::max(nHeight - 2 * nRow, 0) / nRow) << nHeight;
    }
    if (nRow == 35) {
        EXPECT_EQ(MakeView(kTwoItems, QSize(600, 700)).GetRowsPerView(), 18);
    }
}

struct DateCase
{
    const char* name;
    const char* typed;
    const char* stored;
    bool bMessage;
};

class DateEditor : public TableViewTest, public testing::WithParamInterface<DateCase>
{
};

// Column D uses the date editor. Both "abc" and the impossible 2020-02-30 keep 2019-01-02 and show
// one message, while a real date is stored. The editor hides in every case.
TEST_P(DateEditor, StoresOnlyADate)
{
    AddRows({{"1", "one", "2019-01-02"}});
    MessageBoxAnswer answer;
    QMyTableView& view = EditCell("N,100,true,1;M,100,true,1;D,100,true,4", 0, 2);
    auto* editor = view.findChild<QMyLineEdit*>();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "2019-01-02");

    editor->setText(GetParam().typed);
    view.on_slot_lineedit_foucusout();

    EXPECT_EQ(Cell(0, 2), GetParam().stored);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(answer.messages().size(), GetParam().bMessage ? 1 : 0);
    if (GetParam().bMessage) {
        EXPECT_EQ(answer.messages().first().text, "The date format must be 'YYYY-MM-DD' ,please put in again  ");
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, DateEditor,
                         testing::Values(DateCase {"Letters", "abc", "2019-01-02", true},
                                         DateCase {"NoDay", "2020-02-30", "2019-01-02", true},
                                         DateCase {"Date", "2020-05-06", "2020-05-06", false}),
                         [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

TEST_F(TableViewTest, TheListEditorShowsTheCellsValueWithoutChangingIt)
{
    AddRows({{"1", "beta", ""}});
    QMyTableView& view = MakeView("N,100,true,1;M,100,true,2;D");
    // The signal hands over the list by reference for a handler to fill. Here only column 1 gets
    // items.
    QObject::connect(&view, &QMyTableView::signal_getCommboxItems, [](int nColumn, QStringList& items) {
        if (nColumn == 1)
            items << "alpha"
                  << "beta"
                  << "gamma";
    });
    view.show();
    view.selectRow(0);
    view.SetEditable(true);
    view.on_slot_clicked(view.model()->index(0, 1));

    auto* list = view.findChild<QComboBox*>();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentText(), "beta");
    // Opening the list selects the cell's current value without writing it, so the model stays
    // clean. Picking another item writes it at once.
    EXPECT_FALSE(view.GetModel()->isDirty());

    list->setCurrentText("gamma");
    EXPECT_EQ(Cell(0, 1), "gamma");
}

TEST_F(TableViewTest, ANotEmptyCellIsMarkedWhileEmpty)
{
    AddRows({{"", "one", ""}});
    // Column N here is marked as empty with a red style and has a validator while open. Focus-out
    // removes the validator.
    QMyTableView& view = EditCell("N,100,true,6;M;D", 0, 0);
    auto* editor = view.findChild<QMyLineEdit*>();

    EXPECT_NE(editor->validator(), nullptr);
    EXPECT_TRUE(editor->styleSheet().contains("red"));
    view.on_slot_lineedit_foucusout();
    EXPECT_EQ(editor->validator(), nullptr);
}

// The click on row 1 keeps the text typed into row 0 and only closes the editor. Row 1 keeps "two"
// because no editor opens there.
TEST_F(TableViewTest, AClickOutsideTheEditedRowOnlyClosesTheEditor)
{
    AddRows({{"1", "one", ""}, {"2", "two", ""}});
    QMyTableView& view = EditCell("N,100,true,1;M,100,true,1;D", 0, 1);
    auto* editor = view.findChild<QMyLineEdit*>();
    editor->setText("changed");

    view.on_slot_clicked(view.model()->index(1, 1));

    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Cell(0, 1), "changed") << "the open editor's text is kept";
    EXPECT_EQ(Cell(1, 1), "two");
}

// nSelected -1 means no row is selected. nRequired and bUnique are the expected check results, and
// nClickedColumn is the offending column the view should report, or -1.
struct CheckCase
{
    const char* name;
    std::vector<std::vector<QString>> rows;
    int nSelected;
    int nRequired;
    bool bUnique;
    int nClickedColumn;
};

class CellChecks : public TableViewTest, public testing::WithParamInterface<CheckCase>
{
};

// Across these cases, CheckRequiredCells gives 1 when the listed cells are filled, 0 when one is
// empty and -1 without a selection or rows. CheckUniqueCells is false when a value repeats in a
// listed column, and the repeated or empty column becomes the clicked column.
TEST_P(CellChecks, NameTheOffendingColumn)
{
    const CheckCase& c = GetParam();
    AddRows(c.rows);
    QMyTableView& view = MakeView("N;M;D");
    if (c.nSelected >= 0)
        view.selectRow(c.nSelected);

    EXPECT_EQ(view.CheckRequiredCells({0, 1}), c.nRequired);
    EXPECT_EQ(view.CheckUniqueCells({0, 1}), c.bUnique);
    EXPECT_EQ(view.GetClickedColumn(), c.nClickedColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CellChecks,
    testing::Values(CheckCase {"Distinct", {{"1", "a", ""}, {"2", "b", ""}}, 1, 1, true, -1},
                    CheckCase {"SecondColumnRepeated", {{"1", "a", ""}, {"2", "a", ""}}, 1, 1, false, 1},
                    CheckCase {"FirstColumnRepeated", {{"1", "a", ""}, {"1", "b", ""}}, 0, 1, false, 0},
                    CheckCase {"SecondColumnEmpty", {{"1", "", ""}, {"2", "b", ""}}, 0, 0, false, 1},
                    CheckCase {"SingleRow", {{"1", "a", ""}}, 0, 1, true, -1},
                    CheckCase {"NothingSelected", {{"1", "a", ""}}, -1, -1, false, -1},
                    CheckCase {"NoRows", {}, -1, -1, false, -1}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// signal_itemchanged carries the selected row. Selections made in edit mode are not signalled, and
// they are not replayed when edit mode ends: the count reaches 2 only after a new selection.
TEST_F(TableViewTest, ReportsRowChangesOnlyOutsideEditMode)
{
    AddRows({{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}});
    QMyTableView& view = MakeView("N;M;D");
    QSignalSpy spy(&view, &QMyTableView::signal_itemchanged);

    view.selectRow(1);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);

    view.SetEditable(true);
    view.selectRow(2);
    EXPECT_EQ(spy.size(), 1);

    view.SetEditable(false);
    view.selectRow(0);
    EXPECT_EQ(spy.size(), 2);
}

// The window must be active so that the editor really holds the focus. Destroying the view then
// takes that focus, and the model must see no dataChanged from the focus-out.
TEST_F(TableViewTest, ClosingTheViewWhileACellIsEditedWritesNothingOnTheWay)
{
    AddRows({{"1", "one", ""}});
    QMyTableView& view = EditCell("N,100,true,1;M,100,true,1;D", 0, 1);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* editor = view.findChild<QMyLineEdit*>();
    ASSERT_TRUE(editor->hasFocus());
    editor->setText("changed");
    QSignalSpy writes(view.GetModel(), &QAbstractItemModel::dataChanged);

    // Closing the window takes the editor's focus while the view goes.
    m_view.reset();

    EXPECT_EQ(writes.size(), 0);
}

// After revertAll and a fresh select, both stored rows are back. That shows ClearRows empties only
// the model's cache and commits no deletion.
TEST_F(TableViewTest, ClearingTheRowsLeavesTheTable)
{
    AddRows({{"1", "a", ""}, {"2", "b", ""}});
    QMyTableView& view = MakeView("N;M;D");
    view.ClearRows();
    view.GetModel()->revertAll();
    view.GetModel()->select();

    EXPECT_EQ(view.GetRowCount(), 2);
}

TEST_F(TableViewTest, TheModelCentresEveryCell)
{
    AddRows({{"1", "a", ""}});
    QMyTableView& view = MakeView("N;M;D");
    // The alignment role is centred for data cells, and the display text is unchanged.
    EXPECT_EQ(view.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(Cell(0, 1), "a");
}

// The Han titles break after two characters. Latin titles break at a space, so the four-word title
// breaks after "of", while a single word or empty text comes back unchanged.
TEST(TableTitles, NarrowColumnsBreakBetweenWordsOrAfterTwoHanCharacters)
{
    const struct
    {
        const char* title;
        const char* shown;
    } cases[] = {
        {"委托单位", "委托\n单位"},
        {"报告编号", "报告\n编号"},
        {"Report No.", "Report\nNo."},
        {"Development unit", "Development\nunit"},
        {"Date of the report", "Date of\nthe report"},
        {"Diameter", "Diameter"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QMyTableView::TwoLineTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.shown)) << c.title;
}

} // namespace
