/*
 * Checks the pager and its paging dialog through their buttons, setters and labels. Each table
 * case sets the pager up, then acts on it while a spy records every DispayRowRangeChanged emission
 * as a start index and row count. The case then compares those ranges and the "N of M pages"
 * label. The dialog cases open the modal dialog by double-clicking the page label and drive it
 * from a zero-delay timer. The text cases install a translation catalogue before building the
 * pager.
 */
#include "pages/QDlgPagingSetting.h"
#include "pages/QPagingWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<int, int>;

// Reads the first two arguments of each recorded emission as (start index, row count), in emission
// order.
std::vector<Range> Ranges(const QSignalSpy& spy)
{
    std::vector<Range> ranges;
    for (const QList<QVariant>& emission : spy) {
        ranges.emplace_back(emission.at(0).toInt(), emission.at(1).toInt());
    }
    return ranges;
}

QString PageLabel(const QPagingWidget& pager)
{
    return pager.findChild<QLabel*>("labelPageNum")->text();
}

// Buttons are looked up by object name, so each case names the widget's own button objects.
void Click(QPagingWidget& pager, const char* button)
{
    QTest::mouseClick(pager.findChild<QPushButton*>(button), Qt::LeftButton);
}

// setUp runs before the spy is attached, so its emissions are not counted; only what act causes is
// compared with ranges.
struct PagerCase
{
    const char* name;
    std::function<void(QPagingWidget&)> setUp;
    std::function<void(QPagingWidget&)> act;
    std::vector<Range> ranges;
    QString label;
};

class PagerTest : public testing::TestWithParam<PagerCase>
{
};

TEST_P(PagerTest, EmitsTheRangesAndShowsThePage)
{
    const PagerCase& c = GetParam();
    QPagingWidget pager;
    c.setUp(pager);
    // The spy is made after setUp on purpose, so the setup's own emissions stay out of the
    // recorded ranges.
    QSignalSpy spy(&pager, &QPagingWidget::DispayRowRangeChanged);

    c.act(pager);

    EXPECT_EQ(Ranges(spy), c.ranges);
    EXPECT_EQ(PageLabel(pager), c.label);
    // With no expected emission there is no expected start or count, so these getters are only
    // checked against the last recorded range.
    if (!c.ranges.empty()) {
        EXPECT_EQ(pager.GetStartIndex(), c.ranges.back().first);
        EXPECT_EQ(pager.GetRowCount(), c.ranges.back().second);
    }
}

const auto noSetUp = [](QPagingWidget&) {};
const auto fortyFiveRows = [](QPagingWidget& pager) { pager.SetMaximum(45); };

INSTANTIATE_TEST_SUITE_P(Pager, PagerTest,
                         testing::Values(PagerCase {"FortyFiveRowsThroughEveryPage",
                                                    noSetUp,
                                                    [](QPagingWidget& pager) {
                                                        // With the default page size of 20, 45 rows give
                                                        // three pages: (0,20), (20,20) and (40,5), the last
                                                        // page holding 45 - 40 rows. The third Next and the
                                                        // End click land on the page already shown, so they
                                                        // add no fourth range.
                                                        pager.SetMaximum(45);
                                                        Click(pager, "btnNextPage");
                                                        Click(pager, "btnNextPage");
                                                        Click(pager, "btnNextPage");
                                                        Click(pager, "btnLastPage");
                                                    },
                                                    {{0, 20}, {20, 20}, {40, 5}},
                                                    "3 of 3 pages"},
                                         PagerCase {
                                             "FirstPageOfFortyFive", noSetUp, fortyFiveRows, {{0, 20}}, "1 of 3 pages"},
                                         PagerCase {"NoRowsNoPages",
                                                    noSetUp,
                                                    [](QPagingWidget& pager) {
                                                        // Setting the maximum to zero emits (0,0) once; Next
                                                        // and End then have no page to move to and emit
                                                        // nothing.
                                                        pager.SetMaximum(0);
                                                        Click(pager, "btnNextPage");
                                                        Click(pager, "btnLastPage");
                                                    },
                                                    {{0, 0}},
                                                    "0 of 0 pages"},
                                         PagerCase {"TotalDropsUnderTheFifthPage",
                                                    [](QPagingWidget& pager) {
                                                        // 100 rows make five pages, and End shows the fifth
                                                        // at start 80.
                                                        pager.SetMaximum(100);
                                                        Click(pager, "btnLastPage");
                                                    },
                                                    [](QPagingWidget& pager) { pager.SetMaximum(30); },
                                                    {{20, 10}},
                                                    "2 of 2 pages"},
                                         PagerCase {"PageSizeZeroEmitsNothing",
                                                    fortyFiveRows,
                                                    [](QPagingWidget& pager) { pager.SetPageStep(0); },
                                                    {},
                                                    "1 of 3 pages"},
                                         PagerCase {"HomeAndPreviousOnTheFirstPage",
                                                    fortyFiveRows,
                                                    [](QPagingWidget& pager) {
                                                        // Both buttons target the page already shown, so
                                                        // neither emits.
                                                        Click(pager, "btnFirstPage");
                                                        Click(pager, "btnPrePage");
                                                    },
                                                    {},
                                                    "1 of 3 pages"},
                                         PagerCase {"EndThenBackToTheStart",
                                                    fortyFiveRows,
                                                    [](QPagingWidget& pager) {
                                                        // End gives (40,5), Previous steps back to (20,20),
                                                        // and Home returns to (0,20).
                                                        Click(pager, "btnLastPage");
                                                        Click(pager, "btnPrePage");
                                                        Click(pager, "btnFirstPage");
                                                    },
                                                    {{40, 5}, {20, 20}, {0, 20}},
                                                    "1 of 3 pages"},
                                         PagerCase {"ViewReportEqualOrZeroChangesNothing",
                                                    fortyFiveRows,
                                                    [](QPagingWidget& pager) {
                                                        // 20 is already the page size and 0 is not taken as
                                                        // a size, so neither call emits.
                                                        pager.SetPageStepByView(20);
                                                        pager.SetPageStepByView(0);
                                                    },
                                                    {},
                                                    "1 of 3 pages"},
                                         PagerCase {"ViewReportBecomesThePageSize",
                                                    fortyFiveRows,
                                                    [](QPagingWidget& pager) { pager.SetPageStepByView(18); },
                                                    {{0, 18}},
                                                    "1 of 3 pages"},
                                         PagerCase {"ViewReportsIgnoredWhenNotFollowing",
                                                    [](QPagingWidget& pager) {
                                                        pager.SetMaximum(45);
                                                        // Once following is off, sizes reported by the view
                                                        // are not applied.
                                                        pager.SetPageStepByViewEnable(false);
                                                    },
                                                    [](QPagingWidget& pager) { pager.SetPageStepByView(10); },
                                                    {},
                                                    "1 of 3 pages"}),
                         [](const testing::TestParamInfo<PagerCase>& info) { return info.param.name; });

// Double-clicks the page label and runs useDialog inside the modal dialog;
// true when the dialog was shown.
bool RunPagingDialog(QPagingWidget& pager, const std::function<void(QDlgPagingSetting*)>& useDialog)
{
    // The dialog already exists as the pager's child before it is shown, so it can be found here.
    auto* dialog = pager.findChild<QDlgPagingSetting*>();
    bool dialogSeen = false;
    // The modal dialog runs its own event loop inside the double-click, and the queued zero-delay
    // timer fires there. Capturing by reference holds because the timer fires before this function
    // returns.
    QTimer::singleShot(0, &pager, [&] {
        dialogSeen = dialog->isVisible();
        useDialog(dialog);
    });
    QTest::mouseDClick(pager.findChild<QLabel*>("labelPageNum"), Qt::LeftButton);
    return dialogSeen;
}

// What the test does inside the modal paging dialog, and what it reads there.
struct DialogCase
{
    const char* name;
    int totalRows;
    int initialRowsPerPage;
    int typedRowsPerPage;
    QString pagesText;
    int goToMinimum;
    int goToMaximum;
    int typedGoToPage;
    bool accept;
    std::vector<Range> ranges;
    QString label;
};

class PagingDialogTest : public testing::TestWithParam<DialogCase>
{
};

TEST_P(PagingDialogTest, LimitsTheGoToPageAndAppliesTheChoice)
{
    const DialogCase& c = GetParam();
    QPagingWidget pager;
    // The page size is set before the total, so only the total emits; that emission comes before
    // the spy exists.
    pager.SetPageStep(c.initialRowsPerPage);
    pager.SetMaximum(c.totalRows);
    QSignalSpy spy(&pager, &QPagingWidget::DispayRowRangeChanged);

    QString pagesText;
    int goToMinimum = -1;
    int goToMaximum = -1;
    const bool dialogSeen = RunPagingDialog(pager, [&](QDlgPagingSetting* dialog) {
        auto* goTo = dialog->findChild<QSpinBox*>("spinBoxGoToPage");
        // Rows per page are typed first, so the total-pages label and the go-to range read next
        // already reflect the new size.
        dialog->findChild<QSpinBox*>("spinBoxRowsPerPage")->setValue(c.typedRowsPerPage);
        pagesText = dialog->findChild<QLabel*>("labelTotalPages")->text();
        goToMinimum = goTo->minimum();
        goToMaximum = goTo->maximum();
        // QSpinBox clamps the typed page to its range. Typing 3 when the maximum is 1 leaves 1, so
        // 45 rows at 50 per page emit (0,45).
        goTo->setValue(c.typedGoToPage);
        // Cancel closes the dialog without applying anything, so no range is emitted and the label
        // keeps its old page count.
        QTest::mouseClick(dialog->findChild<QPushButton*>(c.accept ? "btnOK" : "btnCancel"), Qt::LeftButton);
    });

    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(pagesText, c.pagesText);
    EXPECT_EQ(goToMinimum, c.goToMinimum);
    EXPECT_EQ(goToMaximum, c.goToMaximum);
    EXPECT_EQ(Ranges(spy), c.ranges);
    EXPECT_EQ(PageLabel(pager), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Pager, PagingDialogTest,
    testing::Values(
        DialogCase {
            "TwentyRowsGoesToTheLastOfThree", 45, 20, 20, "lines , 3 pages", 1, 3, 3, true, {{40, 5}}, "3 of 3 pages"},
        DialogCase {"FiftyRowsMakeOnePage", 45, 20, 50, "lines , 1 pages", 1, 1, 3, true, {{0, 45}}, "1 of 1 pages"},
        DialogCase {"NoRowsAllowOnlyPageZero", 0, 20, 20, "lines , 0 pages", 0, 0, 1, true, {{0, 0}}, "0 of 0 pages"},
        DialogCase {"CancelLeavesThePager", 45, 20, 50, "lines , 1 pages", 1, 1, 1, false, {}, "1 of 3 pages"}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// Accepting the dialog as it opens keeps the page shown, also when the page
// count grew since the dialog's last use.
TEST(PagingDialog, OpensOnTheCurrentPage)
{
    QPagingWidget pager;
    pager.SetMaximum(45);
    // One Next click moves to page 2 of 3 before the spy is attached.
    QTest::mouseClick(pager.findChild<QPushButton*>("btnNextPage"), Qt::LeftButton);
    QSignalSpy spy(&pager, &QPagingWidget::DispayRowRangeChanged);

    int goToPage = -1;
    EXPECT_TRUE(RunPagingDialog(pager, [&](QDlgPagingSetting* dialog) {
        goToPage = dialog->findChild<QSpinBox*>("spinBoxGoToPage")->value();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    }));

    EXPECT_EQ(goToPage, 2);
    // Accepting re-applies the current page, which emits (20,20) once more even though the page
    // does not change.
    EXPECT_EQ(Ranges(spy), (std::vector<Range> {{20, 20}}));
    EXPECT_EQ(PageLabel(pager), "2 of 3 pages");
}

// A page size beyond what the spin box can show is applied as shown, also
// when the spin box already showed its largest value from an earlier use.
TEST(PagingDialog, AppliesThePageSizeItShows)
{
    QDlgPagingSetting dialog;
    // The call is repeated so that the second one finds the spin box already at its largest value.
    dialog.SetPagingValues(1200, 1);
    dialog.SetPagingValues(1200, 1);

    // 1200 rows per page is more than the spin box holds; the dialog returns the 999 it shows.
    EXPECT_EQ(dialog.GetRowsPerPage(), 999);
}

struct PagerTextCase
{
    const char* name;
    // Base name of a catalogue file that is loaded from the test program's own folder.
    const char* catalogue;
    QStringList buttons; // first, previous, next, last
    const char* label; // page 2 of 3
};

class PagerTexts : public testing::TestWithParam<PagerTextCase>
{
};

// The pager speaks the language of the catalogue installed at start.
TEST_P(PagerTexts, FollowTheCatalogue)
{
    QTranslator catalogue;
    // A missing catalogue fails the case here, before any translator is installed.
    ASSERT_TRUE(catalogue.load(GetParam().catalogue, QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&catalogue);
    // The pager is built after the catalogue is installed, so its button and label texts come from
    // that catalogue.
    QPagingWidget pager;
    pager.SetPageStep(10);
    // 25 rows at 10 per page give three pages, and Next shows the second, which matches the
    // expected labels.
    pager.SetMaximum(25);
    Click(pager, "btnNextPage");
    QStringList buttons;
    for (const char* name : {"btnFirstPage", "btnPrePage", "btnNextPage", "btnLastPage"})
        buttons << pager.findChild<QPushButton*>(name)->text();
    EXPECT_EQ(buttons, GetParam().buttons);
    EXPECT_EQ(PageLabel(pager), QString::fromUtf8(GetParam().label));
    // The catalogue is removed before it goes out of scope, so later tests see the untranslated
    // texts.
    QCoreApplication::removeTranslator(&catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PagerTexts,
    testing::Values(PagerTextCase {"Chinese",
                                   "KVT_QX420_zh_CN",
                                   {QStringLiteral("首页"), QStringLiteral("上一页"), QStringLiteral("下一页"),
                                    QStringLiteral("尾页")},
                                   "第2页，共3页"},
                    PagerTextCase {
                        "English", "KVT_QX420_en_US", {"Home", "Previous", "Next", "End page"}, "2 of 3 pages"}),
    [](const testing::TestParamInfo<PagerTextCase>& info) { return std::string(info.param.name); });

} // namespace
