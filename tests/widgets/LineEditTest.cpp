/*
 * Tests how QMyLineEdit handles keys and losing focus. Return emits signal_focusout once, while
 * keypad Enter does not, although both still emit returnPressed. Ordinary typing edits the text as
 * usual. A focus-out event emits signal_focusout but not editingFinished, and leaves the selection
 * in place.
 */
#include "widgets/QMyLineEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

struct KeyCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focusOuts;
};

class LineEditKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(LineEditKey, OnlyReturnEndsEditing)
{
    QMyLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    QSignalSpy focusOut(&edit, &QMyLineEdit::signal_focusout);
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(focusOut.count(), GetParam().focusOuts);
    // Both keys still reach the line edit's own handling.
    EXPECT_EQ(returnPressed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, LineEditKey,
                         ::testing::Values(KeyCase {"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                           KeyCase {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 0}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(LineEdit, OtherKeysStillEdit)
{
    QMyLineEdit edit;
    QSignalSpy focusOut(&edit, &QMyLineEdit::signal_focusout);
    QTest::keyClicks(&edit, QStringLiteral("pipe"));
    EXPECT_EQ(edit.text(), QStringLiteral("pipe"));
    EXPECT_EQ(focusOut.count(), 0);
}

TEST(LineEdit, FocusOutSignalsAndKeepsTheSelection)
{
    QMyLineEdit edit;
    edit.setText(QStringLiteral("abcdef"));
    // Selects three characters from index 1, which is "bcd".
    edit.setSelection(1, 3);
    QSignalSpy focusOut(&edit, &QMyLineEdit::signal_focusout);
    QSignalSpy finished(&edit, &QLineEdit::editingFinished);

    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent directly, so no real change of focus between windows is needed.
    QApplication::sendEvent(&edit, &event);

    EXPECT_EQ(focusOut.count(), 1);
    // Without editingFinished, listeners of the base signal are not told that editing ended.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("bcd"));
}
