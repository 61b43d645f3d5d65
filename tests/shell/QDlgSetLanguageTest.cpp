#include "shell/QDlgSetLanguage.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct AnswerCase
{
    const char* name;
    bool bChooseOther;
    const char* button;
    int result;
};

class LanguageDialogAnswer : public testing::TestWithParam<AnswerCase>
{
};

// Accepted means "change the language": only OK after choosing the other one.
TEST_P(LanguageDialogAnswer, AcceptsOnlyAChange)
{
    QDlgSetLanguage dialog;
    auto* languages = dialog.findChild<QComboBox*>("cmbLanguage");
    ASSERT_NE(languages, nullptr);
    if (GetParam().bChooseOther)
        languages->setCurrentIndex(1 - languages->currentIndex());
    dialog.show();
    dialog.findChild<QPushButton*>(GetParam().button)->click();
    EXPECT_EQ(dialog.result(), GetParam().result);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, LanguageDialogAnswer,
                         testing::Values(AnswerCase {"OkWithoutChange", false, "btn_OK", QDialog::Rejected},
                                         AnswerCase {"OkAfterChange", true, "btn_OK", QDialog::Accepted},
                                         AnswerCase {"CancelAfterChange", true, "btn_Cancel", QDialog::Rejected}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(LanguageDialog, OffersChineseThenEnglish)
{
    QDlgSetLanguage dialog;
    auto* languages = dialog.findChild<QComboBox*>("cmbLanguage");
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->itemText(0), "Chinese");
    EXPECT_EQ(languages->itemText(1), "English");
    EXPECT_EQ(dialog.windowTitle(), "Language Settings");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

} // namespace
