/*
 * Drives the titles and subtitle style dialogs through their own widgets and checks the values
 * they hand back. Each titles test builds a TitlesParam, opens the dialog on it, finds switches
 * and radio buttons by object name, presses OK or CANCEL, and compares m_TitlesParam with
 * SameTitles. Subtitle tests install ScriptedPickers so the font and colour buttons get scripted
 * answers, then read the sample label's style sheet and font and the dialog's m_SubtitleStyle.
 * Several tests save a grab of the dialog under ReviewPath so its look can be checked by eye.
 */
#include "DialogAnswer.h"
#include "LogCapture.h"
#include "ReviewImages.h"
#include "config/NativePickers.h"
#include "config/SubtitleConfigDlg.h"
#include "config/TitlesConfigDlg.h"
#include "widgets/QSwitchButton.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Finds a switch by object name; findChild returns null when nothing matches and callers
// dereference the result at once, so every name passed must exist in the dialog.
QSwitchButton* Switch(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QSwitchButton*>(name);
}

bool Checked(const QWidget& dialog, const char* radio)
{
    return dialog.findChild<QRadioButton*>(radio)->isChecked();
}

// Equal when the mode and all eleven bShow flags match; no other TitlesParam member takes part.
bool SameTitles(const TitlesParam& a, const TitlesParam& b)
{
    return a.nShowMode == b.nShowMode && a.bShowProjectName == b.bShowProjectName && a.bShowTester == b.bShowTester &&
           a.bShowTestUnit == b.bShowTestUnit && a.bShowTestSite == b.bShowTestSite &&
           a.bShowTestDate == b.bShowTestDate && a.bShowWellID == b.bShowWellID &&
           a.bShowPipeSectionDiameter == b.bShowPipeSectionDiameter &&
           a.bShowPipeSectionType == b.bShowPipeSectionType &&
           a.bShowPipeSectionMaterial == b.bShowPipeSectionMaterial && a.bShowBuriedDepth == b.bShowBuriedDepth &&
           a.bShowTestDirction == b.bShowTestDirction;
}

TitlesParam AllOff(int mode)
{
    TitlesParam titles;
    titles.nShowMode = mode;
    titles.bShowProjectName = titles.bShowTester = titles.bShowTestUnit = titles.bShowTestSite = false;
    titles.bShowTestDate = titles.bShowWellID = titles.bShowPipeSectionDiameter = false;
    titles.bShowPipeSectionType = titles.bShowPipeSectionMaterial = titles.bShowBuriedDepth = false;
    titles.bShowTestDirction = false;
    return titles;
}

TEST(TitlesConfigDlg, AllOffWithHiddenModeComesBackUnchanged)
{
    TitlesConfigDlg dialog(AllOff(0));
    for (const char* name : {"bShowProjectName", "bShowTester", "bShowTestUnit", "bShowTestSite", "bShowTestDate",
                             "bShowWellID", "bShowPipeSectionDiameter", "bShowPipeSectionType",
                             "bShowPipeSectionMaterial", "bShowBuriedDepth", "bShowTestDirction"})
        EXPECT_FALSE(Switch(dialog, name)->isChecked()) << name;
    // Mode 0 is shown on swHideBtn; the final check proves OK writes it back as 0 with every
    // switch still off.
    EXPECT_TRUE(Checked(dialog, "swHideBtn"));
    EXPECT_EQ(RunModal(dialog, [&] { ClickButton(dialog, "OKBtn"); }), QDialog::Accepted);
    EXPECT_TRUE(SameTitles(dialog.m_TitlesParam, AllOff(0)));
}

TEST(TitlesConfigDlg, ModeOutsideTheChoicesOpensOnTenSeconds)
{
    TitlesParam titles;
    // Seven matches no radio button: the dialog opens on swTenBtn and accepting writes mode 2, so
    // an unknown mode is replaced rather than kept.
    titles.nShowMode = 7;
    TitlesConfigDlg dialog(titles);
    EXPECT_TRUE(Checked(dialog, "swTenBtn"));
    RunModal(dialog, [&] { ClickButton(dialog, "OKBtn"); });
    EXPECT_EQ(dialog.m_TitlesParam.nShowMode, 2);
}

TEST(TitlesConfigDlg, OkHandsBackTheSwitchesAndTheChosenMode)
{
    const TitlesParam before;
    TitlesConfigDlg dialog(before);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Switch(dialog, "bShowTester"), Qt::LeftButton);
    ClickRadio(dialog, "swAllwaysBtn");
    dialog.grab().save(ReviewPath("titles-dialog.png"));
    ClickButton(dialog, "OKBtn");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TitlesParam expected = before;
    // Mode 1 comes from swAllwaysBtn; bShowTester ends false because one click flips it from the
    // default, so this check also relies on the default showing the tester.
    expected.nShowMode = 1;
    expected.bShowTester = false;
    EXPECT_TRUE(SameTitles(dialog.m_TitlesParam, expected));
}

TEST(TitlesConfigDlg, ExitIsRejected)
{
    TitlesConfigDlg dialog(TitlesParam {});
    // Unchecking a switch and then cancelling must yield Rejected; the title and the fixed 919 by
    // 376 size are checked on the same dialog.
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           Switch(dialog, "bShowWellID")->setChecked(false);
                           ClickButton(dialog, "CANCELBtn");
                       }),
              QDialog::Rejected);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("版头设置"));
    EXPECT_EQ(dialog.size(), QSize(919, 376));
}

// Answers the choosers the way a test sets up, counting what was asked.
class ScriptedPickers : public NativePickers
{
public:
    // Installs this object as the chooser source on construction and clears it on destruction, so
    // the scripted answers last exactly as long as the instance.
    ScriptedPickers() { NativePickers::Install(this); }
    ~ScriptedPickers() override { NativePickers::Install(nullptr); }

    // Records the font the dialog offered; with no nextFont it leaves the font alone and reports a
    // cancel, otherwise it overwrites the font and reports a choice.
    bool GetFont(QFont& font) override
    {
        fontStart = font;
        if (!nextFont)
            return false;
        font = *nextFont;
        return true;
    }
    // Records what the dialog passed and returns nextColour as the user's answer; an invalid
    // colour is how a cancel is scripted.
    QColor GetColor(const QColor& initial, QWidget*, const QString& title,
                    QColorDialog::ColorDialogOptions options) override
    {
        colourStart = initial;
        colourTitle = title;
        colourOptions = options;
        return nextColour;
    }

    std::optional<QFont> nextFont;
    QColor nextColour; // invalid: cancelled
    QFont fontStart;
    QColor colourStart;
    QString colourTitle;
    QColorDialog::ColorDialogOptions colourOptions;
};

QString DemoSheet(const SubtitleConfigDlg& dialog)
{
    return dialog.findChild<QLabel*>("strSutitleDemo")->styleSheet();
}

TEST(SubtitleConfigDlg, DefaultStyleIsPreviewedAndLogged)
{
    LogCapture log;
    const SubtitleStyle style;
    // The default style previews as white text on a fully transparent background, and the same
    // sheet must appear in the captured log.
    SubtitleConfigDlg dialog(&style);
    const QString sheet = QStringLiteral("color:rgb(255, 255, 255);background-color:rgba(0, 0, 0, 0)");
    EXPECT_EQ(DemoSheet(dialog), sheet);
    EXPECT_TRUE(log.contains(QStringLiteral("style: \"%1\"").arg(sheet)));
    EXPECT_EQ(dialog.findChild<QLabel*>("strFontInfo")->text(), QStringLiteral("微软雅黑,20,-1,5,75,0,0,0,0,0"));
    const QFont shown = dialog.findChild<QLabel*>("strSutitleDemo")->font();
    EXPECT_EQ(shown.pointSize(), 20);
    EXPECT_TRUE(shown.bold());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("subtitle-dialog.png"));
}

// The dialog up on the default style, its choosers answered by the test.
class SubtitleChoosers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    ScriptedPickers pickers;
    const SubtitleStyle style;
    // Declared after pickers and style, so it is built once both exist and destroyed before
    // either: its choosers stay scripted for its whole life.
    SubtitleConfigDlg dialog {&style};
};

TEST_F(SubtitleChoosers, ColourChoosersReplaceOnlyWhatWasChosen)
{
    pickers.nextColour = QColor(0, 0, 255, 120);
    ClickButton(dialog, "subtitleBackClr");
    // The background chooser is titled and offers alpha, which is why the 120 reaches the rgba
    // part of the sheet.
    EXPECT_EQ(pickers.colourTitle, QStringLiteral("选择字幕背景色"));
    EXPECT_TRUE(pickers.colourOptions.testFlag(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(DemoSheet(dialog), QStringLiteral("color:rgb(255, 255, 255);background-color:rgba(0, 0, 255, 120)"));
    dialog.grab().save(ReviewPath("subtitle-dialog-blue.png"));

    // A cancelled chooser changes nothing.
    const QString before = DemoSheet(dialog);
    pickers.nextColour = QColor();
    for (const char* button : {"subtitleForeClr", "subtitleBorderClr", "subtitleBackClr"})
        ClickButton(dialog, button);
    EXPECT_EQ(DemoSheet(dialog), before);
    EXPECT_EQ(dialog.m_SubtitleStyle.subtitleBorderClr, QColor(Qt::black));

    // The outline is handed back though the sample does not show it.
    pickers.nextColour = QColor(255, 0, 0);
    ClickButton(dialog, "subtitleBorderClr");
    // The border chooser starts from the current black, has no title and no alpha option; picking
    // red leaves the sample sheet as it was.
    EXPECT_EQ(pickers.colourStart, QColor(Qt::black));
    EXPECT_TRUE(pickers.colourTitle.isEmpty());
    EXPECT_FALSE(pickers.colourOptions.testFlag(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(DemoSheet(dialog), before);
    ClickButton(dialog, "OKBtn");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_SubtitleStyle.subtitleBorderClr, QColor(255, 0, 0));
    EXPECT_EQ(dialog.m_SubtitleStyle.subtitleBackClr, QColor(0, 0, 255, 120));
}

TEST_F(SubtitleChoosers, ChosenFontShowsInTheSampleAndItsText)
{
    // With nextFont empty this click is a cancel: the chooser was offered the style's font and the
    // dialog's font stays as it was.
    ClickButton(dialog, "subtitleFont");
    EXPECT_EQ(pickers.fontStart, style.subtitleFont);
    EXPECT_EQ(dialog.m_SubtitleStyle.subtitleFont, style.subtitleFont);

    QFont chosen(QStringLiteral("微软雅黑"), 36, QFont::Bold, true);
    pickers.nextFont = chosen;
    ClickButton(dialog, "subtitleFont");
    const QFont shown = dialog.findChild<QLabel*>("strSutitleDemo")->font();
    EXPECT_EQ(shown.pointSize(), 36);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_EQ(dialog.findChild<QLabel*>("strFontInfo")->text(), QStringLiteral("微软雅黑,36,-1,5,75,1,0,0,0,0"));
    dialog.grab().save(ReviewPath("subtitle-dialog-36pt.png"));
}

TEST(SubtitleConfigDlg, RestoreDefaultsThenExitHandsNothingBack)
{
    SubtitleStyle style;
    style.subtitleForeClr = QColor(10, 20, 30);
    style.bReserved1 = true;
    style.bReserved2 = false;
    // The dialog works on its own copy, m_SubtitleStyle: restore resets the copy's colour and
    // flags to their defaults while the caller's style keeps (10, 20, 30) after cancel.
    SubtitleConfigDlg dialog(&style);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           ClickButton(dialog, "RestoreToDefaultBtn");
                           EXPECT_EQ(dialog.m_SubtitleStyle.subtitleForeClr, QColor(Qt::white));
                           EXPECT_FALSE(dialog.m_SubtitleStyle.bReserved1);
                           EXPECT_TRUE(dialog.m_SubtitleStyle.bReserved2);
                           ClickButton(dialog, "CANCELBtn");
                       }),
              QDialog::Rejected);
    EXPECT_EQ(style.subtitleForeClr, QColor(10, 20, 30));
}

TEST(SubtitleConfigDlg, FlagsTravelThroughUntouched)
{
    SubtitleStyle style;
    // Both flags are set opposite to the defaults the restore test shows, so an OK that reset them
    // would fail here.
    style.bReserved1 = true;
    style.bReserved2 = false;
    SubtitleConfigDlg dialog(&style);
    EXPECT_EQ(RunModal(dialog, [&] { ClickButton(dialog, "OKBtn"); }), QDialog::Accepted);
    EXPECT_TRUE(dialog.m_SubtitleStyle.bReserved1);
    EXPECT_FALSE(dialog.m_SubtitleStyle.bReserved2);
}

} // namespace
