/*
 * Tests WellDefectOptionsDlg, which shows the defect names from the settings as check boxes in
 * four groups. There are outer and inner groups for the well and for the inlet, and a segment
 * control chooses which pair shows. The dialog ticks the caller's names on opening and picks the
 * segment from them. OK returns the ticks of the shown segment only, outer group first, while
 * Cancel returns the caller's list unchanged.
 */
#include "mainwindow/QSegment.h"
#include "sonar/dialogs/WellDefectOptionsDlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kOuterWellGroup = QStringLiteral("widget_OuterWell");
const QString kInnerWellGroup = QStringLiteral("widget_InnerWell");
const QString kOuterInletGroup = QStringLiteral("widget_OutterInlet");
const QString kInnerInletGroup = QStringLiteral("widget_InnerInlet");

// The box of `group` whose text is exactly `text`, or nullptr when there is none.
QCheckBox* Box(WellDefectOptionsDlg& dlg, const QString& group, const QString& text)
{
    for (QCheckBox* box : dlg.findChild<QWidget*>(group)->findChildren<QCheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// The texts of the ticked boxes, in the order findChildren gives them.
QStringList Ticked(WellDefectOptionsDlg& dlg, const QString& group)
{
    QStringList ticked;
    for (QCheckBox* box : dlg.findChild<QWidget*>(group)->findChildren<QCheckBox*>()) {
        if (box->isChecked())
            ticked << box->text();
    }
    return ticked;
}

struct ChooserCase
{
    const char* name;
    QStringList chosen;
    int openingSegment;
    // Ticked boxes per group at opening: outer well, inner well, outer inlet, inner inlet.
    QList<QStringList> tickedAtOpening;
    // What the operator does before OK.
    std::function<void(WellDefectOptionsDlg&)> operate;
    QStringList returned;
};

// For cases where the operator only presses OK.
const auto kNothing = [](WellDefectOptionsDlg&) {};

// A name in both outer groups ticks both, opens on the well and comes back once. Names found only
// in the inner inlet group open on the inlet. Ticks come back in box order, not in the caller's
// order. A name must match a box text whole, so a shorter part of another name is dropped.
const ChooserCase kCases[] = {
    {"NothingChosenOpensOnTheInletAndReturnsNothing", {}, WellDefectOptionsDlg::kInlet, {{}, {}, {}, {}}, kNothing, {}},
    {"AGapInBothOuterGroupsOpensOnTheWellAndReturnsOnce",
     {QStringLiteral("盖框间隙")},
     WellDefectOptionsDlg::kWell,
     {{QStringLiteral("盖框间隙")}, {}, {QStringLiteral("盖框间隙")}, {}},
     kNothing,
     {QStringLiteral("盖框间隙")}},
    {"InnerInletNamesOnlyOpenOnTheInlet",
     {QStringLiteral("防坠网"), QStringLiteral("铰或链条损坏")},
     WellDefectOptionsDlg::kInlet,
     {{}, {}, {}, {QStringLiteral("铰或链条损坏"), QStringLiteral("防坠网")}},
     kNothing,
     {QStringLiteral("铰或链条损坏"), QStringLiteral("防坠网")}},
    {"TicksOnTheHiddenSegmentAreLeftOut",
     {QStringLiteral("井盖丢失")},
     WellDefectOptionsDlg::kWell,
     {{QStringLiteral("井盖丢失")}, {}, {}, {}},
     [](WellDefectOptionsDlg& dlg) {
         // Switching to the inlet leaves the well's tick set, but that tick is not returned.
         dlg.findChild<QSegment*>(QStringLiteral("segWellType"))->setCurrentIndex(WellDefectOptionsDlg::kInlet, true);
         Box(dlg, kOuterInletGroup, QStringLiteral("异臭"))->setChecked(true);
     },
     {QStringLiteral("异臭")}},
    {"OuterGroupComesBeforeInner",
     {QStringLiteral("井壁裂缝"), QStringLiteral("井盖丢失")},
     WellDefectOptionsDlg::kWell,
     {{QStringLiteral("井盖丢失")}, {QStringLiteral("井壁裂缝")}, {}, {}},
     kNothing,
     {QStringLiteral("井盖丢失"), QStringLiteral("井壁裂缝")}},
    {"NamesMatchingNoBoxAreDropped",
     {QStringLiteral("链条或锁具"), QStringLiteral("链条")},
     WellDefectOptionsDlg::kWell,
     {{}, {QStringLiteral("链条或锁具")}, {}, {}},
     kNothing,
     {QStringLiteral("链条或锁具")}},
};

class WellDefectChooser : public ::testing::TestWithParam<ChooserCase>
{
};

TEST_P(WellDefectChooser, ReturnsTheTicksOfTheSegmentOnShow)
{
    const ChooserCase& test = GetParam();
    // Default settings supply the box texts; `test.chosen` is the caller's list.
    WellDefectOptionsDlg dlg(SonarSysConfigParam(), test.chosen);

    EXPECT_EQ(dlg.CurrentSegment(), test.openingSegment);
    EXPECT_EQ(dlg.findChild<QSegment*>(QStringLiteral("segWellType"))->currentIndex(), test.openingSegment);
    const QString groups[] = {kOuterWellGroup, kInnerWellGroup, kOuterInletGroup, kInnerInletGroup};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Ticked(dlg, groups[i]), test.tickedAtOpening[i]) << groups[i].toStdString();
        // The first two groups belong to the well; a pair is visible only while its segment is
        // current.
        const bool wellGroup = i < 2;
        // isVisibleTo answers without the dialog being shown.
        EXPECT_EQ(dlg.findChild<QWidget*>(groups[i])->isVisibleTo(&dlg),
                  wellGroup == (test.openingSegment == WellDefectOptionsDlg::kWell));
    }

    test.operate(dlg);
    // After the click the dialog has accepted and ChosenDefects reflects the shown segment's
    // ticks.
    dlg.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.ChosenDefects(), test.returned);
}

INSTANTIATE_TEST_SUITE_P(Choices, WellDefectChooser, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WellDefectOptionsDlg, BuildsOneBoxPerSettingsEntryInListOrder)
{
    SonarSysConfigParam settings;
    // With its list empty, the inner inlet group gets no boxes at all.
    settings.strListInnerInletDefect.clear();
    WellDefectOptionsDlg dlg(settings, {});
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("检查井缺陷"));
    const QList<QCheckBox*> outer =
        dlg.findChild<QWidget*>(QStringLiteral("OuterWellWidget"))->findChildren<QCheckBox*>();
    // One box per entry of the outer well list, the first with the list's first text.
    ASSERT_EQ(outer.size(), settings.strListOuterWellDefect.size());
    EXPECT_EQ(outer.first()->text(), QStringLiteral("井盖埋没"));
    EXPECT_EQ(dlg.findChild<QWidget*>(QStringLiteral("InnerWellWidget"))->findChildren<QCheckBox*>().first()->text(),
              QStringLiteral("链条或锁具"));
    EXPECT_TRUE(dlg.findChild<QWidget*>(QStringLiteral("InnerInletWidget"))->findChildren<QCheckBox*>().isEmpty());
}

TEST(WellDefectOptionsDlg, CancelKeepsTheCallersList)
{
    WellDefectOptionsDlg dlg(SonarSysConfigParam(), {QStringLiteral("井盖丢失")});
    // A tick made before Cancel must not reach ChosenDefects.
    Box(dlg, kOuterWellGroup, QStringLiteral("井盖埋没"))->setChecked(true);
    dlg.findChild<QPushButton*>(QStringLiteral("CANCELBtn"))->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.ChosenDefects(), QStringList({QStringLiteral("井盖丢失")}));
}

} // namespace
