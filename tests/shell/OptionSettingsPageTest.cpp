/*
 * Drives the option-settings page through its list clicks, buttons and edit box, and checks both
 * what it shows and what it writes to the store. Each parameterized case is a list of steps run in
 * order on a freshly shown page. The result is then compared with the expected list, current row
 * and edit text. The same case checks that the store is unchanged until WriteBack copies the
 * page's list into it. Two more tests check the list of option names and, by comparing painted
 * pixels, that NoFocusDelegate leaves out the focus rectangle.
 */
#include "SettingsStoreGuard.h"
#include "shell/NoFocusDelegate.h"
#include "shell/QPageOptionSettings.h"

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One user action. Only Click uses row and only Type uses text, so every other kind leaves them at
// their defaults.
struct Step
{
    enum Action { Click, Up, Down, Add, Delete, Type, Confirm } action;
    int row = -1;
    QString text = {};
};

// The name becomes the gtest case name through the instantiation's name generator, so it must be a
// unique identifier. items, selected and edited are checked on the page after all steps, and items
// and selected again on the store after WriteBack.
struct OptionCase
{
    const char* name;
    QList<Step> steps;
    QStringList items;
    int selected;
    QString edited;
};

// List zero's expected contents on opening, in order; most cases derive their expected list from
// it.
const QStringList kTestTypes = {"RoutineWitnessTest", "RoutineInspection", "SampleInspection", "DelegateInspection",
                                "Others"};

// Each case gets a new page, shown at once so that visualRect returns laid-out rows for the mouse
// clicks in ClickRow.
class OptionListsPage : public SettingsStoreGuard, public testing::WithParamInterface<OptionCase>
{
protected:
    OptionListsPage() { m_page.show(); }

    QListView* Content() const { return m_page.findChild<QListView*>("list_Content"); }
    QLineEdit* Edit() const { return m_page.findChild<QLineEdit*>("edit_selContent"); }
    // Looks the button up by object name on every call and clicks it programmatically, so no mouse
    // position is involved.
    void Press(const char* button) { m_page.findChild<QPushButton*>(button)->click(); }
    // Clicks the row's centre in viewport coordinates, so the selection changes through the view's
    // own mouse handling, as it would for a user.
    void ClickRow(QListView* view, int row)
    {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Reads column 0 of every row of the content model, in display order.
    QStringList Shown() const
    {
        QStringList items;
        for (int row = 0; row < Content()->model()->rowCount(); ++row)
            items << Content()->model()->index(row, 0).data().toString();
        return items;
    }
    // Type only sets the edit text, without key events; the page acts on it when a later Confirm
    // presses btn_sure.
    void Run(const Step& step)
    {
        switch (step.action) {
        case Step::Click:
            ClickRow(Content(), step.row);
            break;
        case Step::Up:
            Press("btn_up");
            break;
        case Step::Down:
            Press("btn_down");
            break;
        case Step::Add:
            Press("btn_add");
            break;
        case Step::Delete:
            Press("btn_delete");
            break;
        case Step::Type:
            Edit()->setText(step.text);
            break;
        case Step::Confirm:
            Press("btn_sure");
            break;
        }
    }

    QPageOptionSettings m_page;
};

TEST_P(OptionListsPage, EditsTheShownList)
{
    for (const Step& step : GetParam().steps)
        Run(step);
    EXPECT_EQ(Shown(), GetParam().items);
    EXPECT_EQ(Content()->currentIndex().row(), GetParam().selected);
    EXPECT_EQ(Edit()->text(), GetParam().edited);
    // Nothing reaches the store before the dialog's OK.
    EXPECT_EQ(QSystemInfo::getInstance()->GetOptionList(0)->GetCount(), kTestTypes.size());
    // Only after WriteBack must the store's list zero match the page, both in items and in the
    // selected index.
    m_page.WriteBack();
    const OptionList stored = *QSystemInfo::getInstance()->GetOptionList(0);
    QStringList items;
    for (int i = 0; i < stored.GetCount(); ++i)
        items << stored.GetItem(i);
    EXPECT_EQ(items, GetParam().items);
    EXPECT_EQ(stored.GetSelectedIndex(), GetParam().selected);
}

// Takes the list by value, so kTestTypes stays unchanged; Replaced(kTestTypes, 0, "Renamed") gives
// Renamed followed by the other four.
QStringList Replaced(QStringList items, int index, const QString& text)
{
    items[index] = text;
    return items;
}

// Swapped(kTestTypes, 1) exchanges rows 1 and 2, so SampleInspection comes before
// RoutineInspection. That is the result of Down on row 1, after which the selection follows the
// item to row 2.
QStringList Swapped(QStringList items, int first)
{
    items.swapItemsAt(first, first + 1);
    return items;
}

// In AnEmptyTextKeepsAddMode, confirming an empty text adds nothing and leaves add mode on, so the
// next Confirm appends New. In ADuplicateEndsAddMode, confirming an existing text adds nothing and
// ends add mode, so the next Confirm renames the selected row 0. In AnEmptiedListTakesAFirstItem,
// five Deletes at the opening selection empty the list before Add.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionListsPage,
    testing::Values(
        OptionCase {"OpensOnListZeroWithItsSelection", {}, kTestTypes, 0, "RoutineWitnessTest"},
        OptionCase {"FirstItemUpChangesNothing", {{Step::Up}}, kTestTypes, 0, "RoutineWitnessTest"},
        OptionCase {"LastItemDownChangesNothing", {{Step::Click, 4}, {Step::Down}}, kTestTypes, 4, "Others"},
        OptionCase {"DownMovesTheSelectionAlong",
                    {{Step::Click, 1}, {Step::Down}},
                    Swapped(kTestTypes, 1),
                    2,
                    "RoutineInspection"},
        OptionCase {"RemovingTheLastSelectsTheNewLast",
                    {{Step::Click, 4}, {Step::Delete}},
                    kTestTypes.mid(0, 4),
                    3,
                    "DelegateInspection"},
        OptionCase {"AnEmptyTextKeepsAddMode",
                    {{Step::Add}, {Step::Type, -1, ""}, {Step::Confirm}, {Step::Type, -1, "New"}, {Step::Confirm}},
                    kTestTypes + QStringList {"New"},
                    0,
                    "RoutineWitnessTest"},
        OptionCase {
            "ADuplicateEndsAddMode",
            {{Step::Add}, {Step::Type, -1, "Others"}, {Step::Confirm}, {Step::Type, -1, "Renamed"}, {Step::Confirm}},
            Replaced(kTestTypes, 0, "Renamed"),
            0,
            "Renamed"},
        OptionCase {"ConfirmingTheSelectedTextChangesNothing",
                    {{Step::Click, 2}, {Step::Confirm}},
                    kTestTypes,
                    2,
                    "SampleInspection"},
        OptionCase {"AnEmptiedListTakesAFirstItem",
                    {{Step::Delete},
                     {Step::Delete},
                     {Step::Delete},
                     {Step::Delete},
                     {Step::Delete},
                     {Step::Add},
                     {Step::Type, -1, "First"},
                     {Step::Confirm}},
                    {"First"},
                    0,
                    "First"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// Row 8 of the name list is expected to be PipeMaterial. Clicking it loads its 15 entries into the
// content list and puts the selected entry into the edit box.
TEST(OptionListsNames, ListTheElevenListsAndShowTheClickedOne)
{
    QPageOptionSettings page;
    page.show();
    auto* names = page.findChild<QListView*>("list_Name");
    ASSERT_EQ(names->model()->rowCount(), QSystemInfo::OptionTypeCount);
    EXPECT_EQ(names->model()->index(8, 0).data().toString(), "PipeMaterial");
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(names->model()->index(8, 0)).center());
    auto* content = page.findChild<QListView*>("list_Content");
    EXPECT_EQ(content->model()->rowCount(), 15);
    EXPECT_EQ(page.findChild<QLineEdit*>("edit_selContent")->text(), "GlassSteelPipe");
}

// Paints one enabled, selected, active item into a white 200x30 image, so two calls differ only in
// the focus state passed in; QImage equality then compares them pixel by pixel.
QImage PaintItem(const QStyledItemDelegate& delegate, QStyle::State focus)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("Item"));
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active | focus;
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

TEST(NoFocusDelegate, DrawsACurrentItemWithoutAFocusRectangle)
{
    const QStyledItemDelegate standard;
    const NoFocusDelegate noFocus;
    // This precondition keeps the test meaningful: if the style drew no focus rectangle, the check
    // below would pass for any delegate.
    ASSERT_NE(PaintItem(standard, QStyle::State_HasFocus), PaintItem(standard, QStyle::State_None))
        << "the style draws a focus rectangle";
    EXPECT_EQ(PaintItem(noFocus, QStyle::State_HasFocus), PaintItem(standard, QStyle::State_None));
}

} // namespace
