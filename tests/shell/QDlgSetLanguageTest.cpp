/*
 * Tests the language dialog. Each case sets the code in use through CLanguageSettings, builds a
 * QDlgSetLanguage, may change the combo box choice, clicks a named button, and checks the dialog's
 * result, its Chinese flag and that it has closed. Two more tests check the offered languages, the
 * window title and flags, and the wrapped note label. The fixture points KVT_HOME at a temporary
 * folder for the length of each case.
 */
#include "ScopedEnvironmentVariable.h"
#include "settings/CLanguageSettings.h"
#include "shell/QDlgSetLanguage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of the answer table. Its name becomes the generated test name through the lambda given
// to INSTANTIATE_TEST_SUITE_P.
struct AnswerCase
{
    const char* name;
    const char* code; // the language code in use
    int choice; // -1 keeps the preselected language
    // Object name of the button to click, btn_OK or btn_Cancel.
    const char* button;
    // The QDialog::DialogCode that result() must give after the click.
    int result;
};

class LanguageDialogAnswer : public testing::TestWithParam<AnswerCase>
{
protected:
    QTemporaryDir m_home;
    // Members are built in declaration order, so the folder exists before its path is read. They
    // are destroyed in reverse, so the variable is restored before the folder goes.
    ScopedEnvironmentVariable m_homeVariable {"KVT_HOME", m_home.path()};
};

// Accepted means "change to the chosen language": OK on a language other
// than the code in use, which a code of another locale ("C") never is.
TEST_P(LanguageDialogAnswer, AcceptsAChoiceThatIsNotTheCodeInUse)
{
    // Called before the dialog is built, so the dialog sees this code as the one in use.
    CLanguageSettings::getInstance()->ReadStoredLanguage(GetParam().code);
    QDlgSetLanguage dialog;
    auto* languages = dialog.findChild<QComboBox*>("cmbLanguage");
    ASSERT_NE(languages, nullptr);
    // -1 leaves the dialog's own preselection, which the OK-without-change rows rely on.
    if (GetParam().choice >= 0)
        languages->setCurrentIndex(GetParam().choice);
    dialog.show();
    dialog.findChild<QPushButton*>(GetParam().button)->click();
    EXPECT_EQ(dialog.result(), GetParam().result);
    // Index 0 is Chinese, as OffersChineseThenEnglish checks, so the flag follows the combo box
    // even after Cancel.
    EXPECT_EQ(dialog.IsChineseChosen(), languages->currentIndex() == 0);
    EXPECT_FALSE(dialog.isVisible());
}

// Example: ChineseOk keeps zh_CN and clicks OK, which gives Rejected because nothing changes.
// OtherLocaleEnglishOk gives Accepted because C never matches a choice.
INSTANTIATE_TEST_SUITE_P(Answers, LanguageDialogAnswer,
                         testing::Values(AnswerCase {"ChineseOk", "zh_CN", -1, "btn_OK", QDialog::Rejected},
                                         AnswerCase {"ChineseToEnglish", "zh_CN", 1, "btn_OK", QDialog::Accepted},
                                         AnswerCase {"EnglishOk", "en_US", -1, "btn_OK", QDialog::Rejected},
                                         AnswerCase {"EnglishToChinese", "en_US", 0, "btn_OK", QDialog::Accepted},
                                         AnswerCase {"OtherLocaleEnglishOk", "C", -1, "btn_OK", QDialog::Accepted},
                                         AnswerCase {"OtherLocaleChoosesEnglish", "de_DE", 1, "btn_OK",
                                                     QDialog::Accepted},
                                         AnswerCase {"CancelAfterChange", "zh_CN", 1, "btn_Cancel", QDialog::Rejected}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(LanguageDialog, OffersChineseThenEnglish)
{
    QDlgSetLanguage dialog;
    auto* languages = dialog.findChild<QComboBox*>("cmbLanguage");
    // Indexes 0 and 1 are the ones the answer tables use.
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->itemText(0), "Chinese");
    EXPECT_EQ(languages->itemText(1), "English");
    EXPECT_EQ(dialog.windowTitle(), "Language Settings");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(LanguageDialog, SaysThatEachLanguageKeepsItsOwnProjects)
{
    QDlgSetLanguage dialog;
    auto* note = dialog.findChild<QLabel*>("labelProjectsNote");
    ASSERT_NE(note, nullptr);
    // Only a phrase is matched, so the rest of the wording may change.
    EXPECT_TRUE(note->text().contains("own projects"));
    EXPECT_TRUE(note->wordWrap());
}

} // namespace
