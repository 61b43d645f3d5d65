/*
 * Exercises QLeftTextToolBar, a vertical bar of checkable text buttons. The fixture adds three
 * named buttons with one index checked and shows the bar, so that mouse clicks reach real widgets.
 * Helpers collect the buttons that carry an action and read their checked states in order. The
 * tests follow ToolButtonCheckedChanged. It stays silent when buttons are added or when the
 * checked button is clicked again, and it carries the index of a newly checked button. A parameter
 * table checks that OnRetranslate renames only as many buttons as it has texts for.
 */
#include "widgets/QLeftTextToolBar.h"
#include "widgets/ScreenScale.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Only buttons with a default action count, so other tool buttons among the bar's children are
// left out. findChildren returns children in creation order, which keeps the indices in the order
// of AddButtons.
QList<QToolButton*> Buttons(QLeftTextToolBar* bar)
{
    QList<QToolButton*> buttons;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->defaultAction())
            buttons.append(button);
    return buttons;
}

QList<bool> CheckedStates(QLeftTextToolBar* bar)
{
    QList<bool> states;
    for (QToolButton* button : Buttons(bar))
        states.append(button->isChecked());
    return states;
}
} // namespace

class LeftTextToolBarTest : public ::testing::Test
{
protected:
    void Add(int checkedIndex)
    {
        m_bar.AddButtons({QStringLiteral("Projects"), QStringLiteral("Videos"), QStringLiteral("Defects")},
                         checkedIndex);
        // The bar must be shown and exposed before QTest::mouseClick can deliver clicks to its
        // buttons.
        m_bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_bar));
    }
    void Click(int index) { QTest::mouseClick(Buttons(&m_bar).at(index), Qt::LeftButton); }

    QLeftTextToolBar m_bar;
};

TEST_F(LeftTextToolBarTest, IsVerticalAndStyled)
{
    EXPECT_EQ(m_bar.orientation(), Qt::Vertical);
    EXPECT_TRUE(m_bar.styleSheet().contains(QStringLiteral("QToolButton:checked")));
}

TEST_F(LeftTextToolBarTest, AddButtonsChecksOneAndEmitsNothing)
{
    // The spy is attached before Add, so any signal sent while the buttons are added would be
    // counted.
    QSignalSpy spy(&m_bar, &QLeftTextToolBar::ToolButtonCheckedChanged);
    Add(1);
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, true, false}));
    EXPECT_EQ(spy.count(), 0);
    const QToolButton* first = Buttons(&m_bar).first();
    EXPECT_EQ(first->text(), QStringLiteral("Projects"));
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(first->defaultAction()->statusTip(), QStringLiteral("Projects"));
    // The fixed height wins over the minimum height.
    EXPECT_EQ(first->minimumWidth(), ScaleSize(100));
    EXPECT_EQ(first->height(), ScaleSize(46));
    EXPECT_EQ(first->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

TEST_F(LeftTextToolBarTest, ClickingAnotherButtonMovesTheCheck)
{
    Add(1);
    // The spy is attached after Add, so only the click is counted.
    QSignalSpy spy(&m_bar, &QLeftTextToolBar::ToolButtonCheckedChanged);
    Click(2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, false, true}));
}

TEST_F(LeftTextToolBarTest, ClickingTheCheckedButtonTogglesSilently)
{
    Add(1);
    QSignalSpy spy(&m_bar, &QLeftTextToolBar::ToolButtonCheckedChanged);
    // Clicking the checked button unchecks it without signalling, so no button stays checked. A
    // second click checks it again, also silently.
    Click(1);
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, false, false}));
    Click(1);
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, true, false}));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(LeftTextToolBarTest, IndexOutsideChecksNothingAndFirstClickEmits)
{
    // Index 5 lies past the three buttons, so none is checked, and the first click on any button
    // counts as a change and signals.
    Add(5);
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, false, false}));
    QSignalSpy spy(&m_bar, &QLeftTextToolBar::ToolButtonCheckedChanged);
    Click(0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

TEST_F(LeftTextToolBarTest, AddingAgainAppendsAndKeepsOneChecked)
{
    Add(0);
    m_bar.AddButtons({QStringLiteral("Date"), QStringLiteral("Name")}, 1);
    // The second call appends after the three buttons and checks its own index 1, the fifth button
    // overall, clearing the first call's check. Indices in the signal count across both calls.
    EXPECT_EQ(CheckedStates(&m_bar), (QList<bool> {false, false, false, false, true}));
    QSignalSpy spy(&m_bar, &QLeftTextToolBar::ToolButtonCheckedChanged);
    Click(3);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
}

struct RetranslateCase
{
    QStringList texts;
    QStringList shown;
};

class RetranslateToolBar : public ::testing::TestWithParam<RetranslateCase>
{
};

TEST_P(RetranslateToolBar, RenamesAsManyAsBoth)
{
    QLeftTextToolBar bar;
    bar.AddButtons({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 0);
    // One text renames only the first button. Four texts rename all three buttons and the extra
    // text is dropped.
    bar.OnRetranslate(GetParam().texts);
    QStringList shown;
    QStringList tips;
    for (QToolButton* button : Buttons(&bar)) {
        shown.append(button->text());
        tips.append(button->defaultAction()->statusTip());
    }
    EXPECT_EQ(shown, GetParam().shown);
    // The status tips keep the first texts.
    EXPECT_EQ(tips, (QStringList {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

INSTANTIATE_TEST_SUITE_P(Counts, RetranslateToolBar,
                         ::testing::Values(RetranslateCase {{"X"}, {"X", "B", "C"}},
                                           RetranslateCase {{"X", "Y", "Z", "W"}, {"X", "Y", "Z"}}),
                         [](const ::testing::TestParamInfo<RetranslateCase>& info) {
                             // Names each case by how many texts it passes, such as 1Texts or
                             // 4Texts.
                             return std::to_string(info.param.texts.size()) + "Texts";
                         });
