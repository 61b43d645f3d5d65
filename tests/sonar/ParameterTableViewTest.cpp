/*
 * Checks the parameter table view and its cell delegates against a shown view and its model. Each
 * round-trip case puts a value into a cell of the demonstration table, opens the cell's editor,
 * works it, and has the delegate write back, then compares value and type. A three-by-two table
 * fixture covers left and right presses, per-row combo, date and option-button delegates, and the
 * check-box delegate. SendMouse posts raw press, double-click and release events to the viewport,
 * so the check box sees the same sequence a window system would deliver.
 */
#include "sonar/dialogs/CheckBoxDelegate.h"
#include "sonar/dialogs/ComboDelegate.h"
#include "sonar/dialogs/DoubleLineEditDelegate.h"
#include "sonar/dialogs/QCustomTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Columns of the view's demonstration table.
enum DemoColumn { kNumber = 1, kSpin = 2, kCombo = 3, kDate = 4, kTime = 5 };

// One round-trip case: the column of row 1 to edit, the value put there first, an action on the
// open editor, and the value the delegate must write back.
struct EditorRoundTrip
{
    // Used as the gtest case name by the instantiation below, so it must be a unique identifier.
    const char* name;
    int column;
    QVariant start;
    // Works the open editor as an operator would.
    std::function<void(QWidget*)> operate;
    // Compared by type as well as value, so an empty QString and a double are told apart from
    // other results.
    QVariant written;
};

// Sets the text of the spin box's inner line edit, as typing would, so the 42.25 case shows the
// typed text reaching the model rather than the start value of 3.
void TypeIntoSpinBox(QWidget* editor, const QString& text)
{
    editor->findChild<QLineEdit*>()->setText(text);
}

// The two combo cases rely on the list passed to ShowDemoTable below: the first text is not in it,
// so the combo opens at -1 and writes an empty QString; the second is entry 1. The spin cases show
// the editor range: 150 is written as 100 and 0.5 as 1.0. A date cell holding only a year writes
// the editor's initial date.
const EditorRoundTrip kRoundTrips[] = {
    {"ComboTextOutsideTheListOpensUnselectedAndWritesEmpty", kCombo, QStringLiteral("丙"),
     [](QWidget* editor) { EXPECT_EQ(static_cast<QComboBox*>(editor)->currentIndex(), -1); }, QString()},
    {"ComboTextInTheListIsSelected", kCombo, QStringLiteral("乙"),
     [](QWidget* editor) { EXPECT_EQ(static_cast<QComboBox*>(editor)->currentIndex(), 1); }, QStringLiteral("乙")},
    {"DateHoldingAYearAloneWritesTheInitialDate", kDate, QStringLiteral("2021"), [](QWidget*) {},
     QStringLiteral("2000-01-01")},
    {"DateRoundTrip", kDate, QStringLiteral("2019-05-06"), [](QWidget*) {}, QStringLiteral("2019-05-06")},
    {"TimeRoundTrip", kTime, QStringLiteral("07:08:09"), [](QWidget*) {}, QStringLiteral("07:08:09")},
    {"SpinBoxWritesANumberClampedToItsTop", kSpin, 150.0, [](QWidget*) {}, 100.0},
    {"SpinBoxWritesANumberClampedToItsBottom", kSpin, 0.5, [](QWidget*) {}, 1.0},
    {"SpinBoxTakesTypedTextNotYetInterpreted", kSpin, 3.0,
     [](QWidget* e) { TypeIntoSpinBox(e, QStringLiteral("42.25")); }, 42.25},
};

// TEST_P needs a fixture type, and this one adds nothing to TestWithParam.
class DelegateRoundTrip : public ::testing::TestWithParam<EditorRoundTrip>
{
};

TEST_P(DelegateRoundTrip, WritesWhatTheEditorHolds)
{
    const EditorRoundTrip& trip = GetParam();
    QCustomTableView view;
    // These two texts become the combo items, so the second one sits at index 1.
    view.ShowDemoTable({QStringLiteral("甲"), QStringLiteral("乙")});
    view.show();
    // The editor geometry and visualRect are only meaningful once the view is laid out and
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QAbstractItemModel* model = view.model();
    const QModelIndex index = model->index(1, trip.column);
    // The start value must be in the model before edit(), because the delegate fills the new
    // editor from it.
    model->setData(index, trip.start, Qt::EditRole);
    view.edit(index);
    // indexWidget returns the editor that edit() opened over the cell.
    QWidget* editor = view.indexWidget(index);
    ASSERT_NE(editor, nullptr);
    // The delegate must place the editor exactly over the cell.
    EXPECT_EQ(editor->geometry(), view.visualRect(index));
    trip.operate(editor);
    // setModelData is called directly, so the write does not depend on the editor losing focus or
    // being committed.
    view.itemDelegate(index)->setModelData(editor, model, index);

    const QVariant written = index.data(Qt::EditRole);
    // Checked before the value, so a number written with the wrong variant type still fails.
    EXPECT_EQ(written.userType(), trip.written.userType());
    EXPECT_EQ(written, trip.written);
}

INSTANTIATE_TEST_SUITE_P(Cells, DelegateRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Before ShowDemoTable there is no cell, and GetCellText gives an empty string. Afterwards the 4
// by 6 table reads back the row and column digits, such as "23" at row 2, column 3. The number
// column holds 0, and the view takes the size 600 by 300.
TEST(QCustomTableView, DemoTableFillsEveryCellAndReadsItBack)
{
    QCustomTableView view;
    EXPECT_EQ(view.GetCellText(2, 3), QString());
    // An empty item list still fills every cell.
    view.ShowDemoTable({});
    EXPECT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(view.model()->columnCount(), 6);
    EXPECT_EQ(view.GetCellText(2, 3), QStringLiteral("23"));
    EXPECT_EQ(view.GetCellText(0, 0), QStringLiteral("00"));
    EXPECT_EQ(view.model()->index(3, kNumber).data(), QVariant(0));
    EXPECT_EQ(view.size(), QSize(600, 300));
}

// Bounds are cut toward zero, not rounded: 0.5 becomes 0 and 99.9 becomes 99, while the three
// decimals are kept.
TEST(DoubleLineEditDelegate, CutsItsRangeToWholeNumbers)
{
    DoubleLineEditDelegate delegate;
    delegate.SetRange(0.5, 99.9, 3);
    QWidget parent;
    // The unique_ptr is declared after the parent, so it is destroyed first and deletes the editor
    // before the parent would.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    // The cast assumes the editor is a QLineEdit; qobject_cast then yields null if the validator
    // is not a QDoubleValidator.
    const auto* validator = qobject_cast<const QDoubleValidator*>(static_cast<QLineEdit*>(editor.get())->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 99);
    EXPECT_EQ(validator->decimals(), 3);
}

// A small key and value table on show, as the parameter editor has them.
class TableOnShow : public ::testing::Test
{
protected:
    // The model is declared before the view, so the view is destroyed first and never outlives its
    // model.
    TableOnShow()
        : model(3, 2)
    {
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
    }

    // visualRect is in viewport coordinates, which is where the mouse events below are sent.
    QPoint CellCentre(int row, int column) const { return view.visualRect(model.index(row, column)).center(); }

    QStandardItemModel model;
    QCustomTableView view;
};

// clicked must fire on the press itself, before any release. selectedRows reports the whole row by
// its column-0 index.
TEST_F(TableOnShow, LeftPressSelectsTheRowAndSignalsAtOnce)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toModelIndex(), model.index(1, 1));
    EXPECT_EQ(view.selectionModel()->selectedRows(), QModelIndexList({model.index(1, 0)}));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
}

// Neither the right press nor its release may emit clicked.
TEST_F(TableOnShow, RightPressSignalsNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, CellCentre(2, 0));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, CellCentre(2, 0));
    EXPECT_EQ(clicked.count(), 0);
}

// Only row 0 has a combo delegate. Setting items on row 1 must keep its date delegate, and on row
// 2 must not create a delegate.
TEST_F(TableOnShow, ComboItemsChangeOnlyOnARowWithACombo)
{
    view.SetComboDelegateForRow(0, {QStringLiteral("a")});
    view.SetDateDelegateForRow(1);
    QAbstractItemDelegate* dateDelegate = view.itemDelegateForRow(1);

    view.edit(model.index(0, 1));
    auto* openCombo = static_cast<QComboBox*>(view.indexWidget(model.index(0, 1)));
    ASSERT_NE(openCombo, nullptr);
    view.SetComboItemsForRow(0, {QStringLiteral("b"), QStringLiteral("c")});
    view.SetComboItemsForRow(1, {QStringLiteral("x")});
    view.SetComboItemsForRow(2, {QStringLiteral("y")});

    // The open editor keeps its list; the next one offers the new list.
    EXPECT_EQ(openCombo->count(), 1);
    QWidget parent;
    std::unique_ptr<QWidget> next(
        view.itemDelegateForRow(0)->createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    EXPECT_EQ(static_cast<QComboBox*>(next.get())->count(), 2);
    EXPECT_EQ(view.itemDelegateForRow(1), dateDelegate);
    EXPECT_EQ(view.itemDelegateForRow(2), nullptr);
}

// Each persistent editor in the option-button row must own a separate "..." button. Closing the
// first editor must leave the second button able to emit OnOptionBtnClicked.
TEST_F(TableOnShow, EveryOptionEditorHasAButtonOfItsOwn)
{
    view.SetOptionBtnDelegateForRow(0);
    QSignalSpy optionClicked(&view, &QCustomTableView::OnOptionBtnClicked);
    view.openPersistentEditor(model.index(0, 0));
    view.openPersistentEditor(model.index(0, 1));
    QWidget* first = view.indexWidget(model.index(0, 0));
    QWidget* second = view.indexWidget(model.index(0, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->findChild<QPushButton*>(), second->findChild<QPushButton*>());

    view.closePersistentEditor(model.index(0, 0));
    QPushButton* button = second->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    button->click();
    EXPECT_EQ(optionClicked.count(), 1);
}

// Mouse events as the window system delivers them to the view.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    // A release reports no buttons still held, and a press or double-click reports the button
    // itself, as the window system does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The check box toggles on a left release inside its indicator, not on the press, and opens no
// editor. A release at the cell's corner, one pixel in, and a right-button press and release leave
// the value at 1.
TEST_F(TableOnShow, CheckBoxTogglesOnceOnAReleaseInsideItsIndicator)
{
    CheckBoxDelegate delegate;
    delegate.SetColumn(1);
    view.setItemDelegateForColumn(1, &delegate);
    // Stored as an int, so the comparisons below use QVariant(0) and QVariant(1).
    model.setData(model.index(0, 1), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QPoint centre = CellCentre(0, 1);

    SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, centre);
    EXPECT_EQ(model.index(0, 1).data(), QVariant(0)) << "a press toggles nothing";
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, centre);
    EXPECT_EQ(model.index(0, 1).data(), QVariant(1));
    EXPECT_EQ(view.indexWidget(model.index(0, 1)), nullptr) << "no editor over the check box";

    // Outside the indicator, and with the right button, nothing changes.
    const QPoint corner = view.visualRect(model.index(0, 1)).topLeft() + QPoint(1, 1);
    SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, corner);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, corner);
    SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::RightButton, centre);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, centre);
    EXPECT_EQ(model.index(0, 1).data(), QVariant(1));
}

// The first press and release toggle 1 to 0. The double-click event and its release then toggle
// back, so the cell ends at 1 with no editor open.
TEST_F(TableOnShow, CheckBoxEndsWhereItBeganAfterADoubleClick)
{
    CheckBoxDelegate delegate;
    delegate.SetColumn(1);
    view.setItemDelegateForColumn(1, &delegate);
    model.setData(model.index(2, 1), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QPoint centre = CellCentre(2, 1);

    SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, centre);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, centre);
    EXPECT_EQ(model.index(2, 1).data(), QVariant(0));
    SendMouse(view.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, centre);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, centre);
    EXPECT_EQ(model.index(2, 1).data(), QVariant(1));
    EXPECT_EQ(view.indexWidget(model.index(2, 1)), nullptr);
}

// editorEvent is called directly with no shown view. A key other than space returns false and
// leaves the cell alone, while space returns true and toggles 0 to 1.
TEST_F(TableOnShow, CheckBoxTogglesWithTheSpaceKeyOnly)
{
    CheckBoxDelegate delegate;
    delegate.SetColumn(1);
    const QModelIndex cell = model.index(1, 1);
    model.setData(cell, 0);
    QStyleOptionViewItem option;
    // Gives the delegate the cell's rectangle, as a view would pass it.
    option.rect = view.visualRect(cell);

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(delegate.editorEvent(&other, &model, option, cell));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(delegate.editorEvent(&space, &model, option, cell));
    EXPECT_EQ(cell.data(), QVariant(1));
}

} // namespace
