/*
 * Tests the file-naming, main-camera, title block and overlay-style dialogs by opening them,
 * acting on their widgets and checking what they show and return. SaveFileNameConfig takes a list
 * of item keys and shows them in three combo boxes. After OK it leaves the chosen keys in
 * m_listNameItems. The tests either run it through RunModal with steps that end it, or show it and
 * answer its warning boxes with a ModalAnswerer. The last test builds each dialog under the
 * English translation and checks its texts.
 */
#include "DialogAnswer.h"
#include "EnglishTranslation.h"
#include "ModalAnswerer.h"
#include "ReviewImages.h"
#include "config/SaveFileNameConfig.h"
#include "config/SubtitleConfigDlg.h"
#include "config/TitlesConfigDlg.h"
#include "config/VideoParamConfigDlg.h"

#include <QComboBox>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The displayed texts of DateTime, TestSite and WellID, as the defaults case pairs them.
const QString kDate = QStringLiteral("检测日期");
const QString kSite = QStringLiteral("检测地点");
const QString kWell = QStringLiteral("井号");

QStringList Shown(const SaveFileNameConfig& dialog)
{
    QStringList texts;
    // Reads the three combo boxes in slot order, giving what the dialog shows for each slot.
    for (const char* name : {"nFileNameItem1", "nFileNameItem2", "nFileNameItem3"})
        texts << dialog.findChild<QComboBox*>(name)->currentText();
    return texts;
}

TEST(SaveFileNameConfig, ShowsTheItemsAndReturnsTheChosenKeys)
{
    // Each case hands the dialog a key list, checks the slots shown, may change them, and then
    // presses OK. A fourth key is dropped, and a list holding an unknown key comes back in the
    // default order.
    const struct
    {
        const char* label;
        QStringList handed;
        QStringList shown;
        std::function<void(SaveFileNameConfig&)> change;
        QStringList returned;
    } cases[] = {
        {"defaults", {"DateTime", "TestSite", "WellID"}, {kDate, kSite, kWell}, {}, {"DateTime", "TestSite", "WellID"}},
        {"a fourth key",
         {"WellID", "DateTime", "TestSite", "Extra"},
         {kWell, kDate, kSite},
         {},
         {"WellID", "DateTime", "TestSite"}},
        {"an unknown key",
         {"Operator", "TestSite", "WellID"},
         {kDate, kSite, kWell},
         {},
         {"DateTime", "TestSite", "WellID"}},
        {"reordered",
         {"DateTime", "TestSite", "WellID"},
         {kDate, kSite, kWell},
         [](SaveFileNameConfig& d) {
             // Combo index 0 is DateTime, 1 TestSite and 2 WellID, so slot 1 becomes WellID and
             // slot 3 DateTime, giving the reversed keys.
             d.findChild<QComboBox*>("nFileNameItem1")->setCurrentIndex(2);
             d.findChild<QComboBox*>("nFileNameItem3")->setCurrentIndex(0);
         },
         {"WellID", "TestSite", "DateTime"}},
    };
    for (const auto& c : cases) {
        SaveFileNameConfig dialog(c.handed);
        EXPECT_EQ(Shown(dialog), c.shown) << c.label;
        const int result = RunModal(dialog, [&] {
            if (c.change)
                c.change(dialog);
            ClickButton(dialog, "OKBtn");
        });
        EXPECT_EQ(result, QDialog::Accepted) << c.label;
        EXPECT_EQ(dialog.m_listNameItems, c.returned) << c.label;
    }
}

TEST(SaveFileNameConfig, TooShortAListOpensOnTheDefaultOrder)
{
    // An empty list and a two-key list are both too short for three slots.
    for (const QStringList& handed : {QStringList(), QStringList {"DateTime", "WellID"}}) {
        SaveFileNameConfig dialog(handed);
        EXPECT_EQ(Shown(dialog), (QStringList {kDate, kSite, kWell}));
        EXPECT_EQ(RunModal(dialog, [&] { ClickButton(dialog, "CANCELBtn"); }), QDialog::Rejected);
        // Cancel leaves the default keys in m_listNameItems, not the short list that was handed
        // in.
        EXPECT_EQ(dialog.m_listNameItems, SaveFileNameConfig::DefaultNameItems());
    }
}

TEST(SaveFileNameConfig, RepeatedItemIsRefusedUntilChanged)
{
    // Two slots hold WellID; the dialog shows them as handed, without correcting them.
    SaveFileNameConfig dialog({"WellID", "WellID", "DateTime"});
    EXPECT_EQ(Shown(dialog), (QStringList {kWell, kWell, kDate}));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("file-naming-dialog.png"));
    {
        // Answers the warning box with OK during the click. Its scope ends before the later click,
        // which must raise no box.
        ModalAnswerer ok(true);
        ClickButton(dialog, "OKBtn");
        EXPECT_EQ(ok.boxes, QStringList {QStringLiteral("命名项有重复，请重新选择")});
    }
    EXPECT_TRUE(dialog.isVisible());
    // The refused OK keeps the keys the dialog held before.
    EXPECT_EQ(dialog.m_listNameItems, (QStringList {"WellID", "WellID", "DateTime"}));

    // Index 1 is TestSite, which makes the three keys distinct.
    dialog.findChild<QComboBox*>("nFileNameItem2")->setCurrentIndex(1);
    ClickButton(dialog, "OKBtn");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_listNameItems, (QStringList {"WellID", "TestSite", "DateTime"}));
}

TEST(SaveFileNameConfig, AllThreeAlikeKeepTheDialogOpen)
{
    SaveFileNameConfig dialog({"WellID", "TestSite", "DateTime"});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"nFileNameItem1", "nFileNameItem2", "nFileNameItem3"})
        dialog.findChild<QComboBox*>(name)->setCurrentIndex(2);
    ModalAnswerer ok(true);
    ClickButton(dialog, "OKBtn");
    EXPECT_EQ(ok.boxes.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // The suffix label still reads .HQV after the refusal.
    EXPECT_EQ(dialog.findChild<QLabel*>("label_3")->text(), QStringLiteral(".HQV"));
}

QSegment* Segment(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QSegment*>(name);
}

TEST(VideoParamConfigDlg, EveryOpeningShowsTheSecondEntries)
{
    for (int opening = 0; opening < 2; ++opening) {
        VideoParamConfigDlg dialog;
        // Each new dialog opens on the second entry of both segments, even after the previous
        // opening was accepted on the first.
        EXPECT_EQ(Segment(dialog, "segVideoMode")->currentIndex(), 1);
        EXPECT_EQ(Segment(dialog, "segVideoSize")->currentIndex(), 1);
        const int result = RunModal(dialog, [&] {
            PressSegment(dialog, "segVideoMode", 0);
            PressSegment(dialog, "segVideoSize", 0);
            EXPECT_EQ(Segment(dialog, "segVideoMode")->currentIndex(), 0);
            dialog.grab().save(ReviewPath("main-camera-dialog.png"));
            ClickButton(dialog, "OKBtn");
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
}

// The English build translates the camera, naming, title block and overlay
// style dialogs.
TEST(EnglishDialogs, EveryDialogTurnsEnglish)
{
    // Lives for the whole test, so every dialog below is built with its English texts.
    const EnglishTranslation english;
    VideoParamConfigDlg camera;
    EXPECT_EQ(camera.windowTitle(), QStringLiteral("Main Video Param Config"));
    EXPECT_EQ(camera.findChild<QLabel*>("nSpeedValue_3")->text(), QStringLiteral("Video Mode:"));
    EXPECT_EQ(camera.findChild<QLabel*>("nSpeedValue_4")->text(), QStringLiteral("Video Resolution:"));
    EXPECT_EQ(camera.findChild<QPushButton*>("OKBtn")->text(), QStringLiteral("OK"));
    camera.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&camera));
    camera.grab().save(ReviewPath("main-camera-dialog-en.png"));

    SaveFileNameConfig naming({});
    EXPECT_EQ(naming.windowTitle(), QStringLiteral("File naming"));
    // An empty key list opens on the default order, here shown in English.
    EXPECT_EQ(Shown(naming), (QStringList {"Test date", "Location", "Well No."}));
    EXPECT_EQ(naming.findChild<QPushButton*>("CANCELBtn")->text(), QStringLiteral("Exit"));

    TitlesConfigDlg titles(TitlesParam {});
    EXPECT_EQ(titles.windowTitle(), QStringLiteral("Title block"));
    EXPECT_EQ(titles.findChild<QPushButton*>("OKBtn")->text(), QStringLiteral("OK"));
    // Declared before the subtitle dialog, which is handed its address, so the style outlives that
    // dialog.
    const SubtitleStyle style;
    SubtitleConfigDlg subtitle(&style);
    EXPECT_EQ(subtitle.windowTitle(), QStringLiteral("Video overlay subtitle settings"));
    EXPECT_EQ(subtitle.findChild<QPushButton*>("OKBtn")->text(), QStringLiteral("OK"));
}

} // namespace
