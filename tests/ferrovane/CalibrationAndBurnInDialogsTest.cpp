/*
 * Tests the cable calibration dialog and the burn-in dialog, each against a fresh document whose
 * settings folder is a temporary directory. Each test builds the dialog, types into its line edits
 * by object name, clicks its buttons, and checks the values the dialog hands back, the document's
 * control record or the frame the document builds. ModalAnswerer answers and records the texts of
 * the message boxes that appear, so each refusal can be checked by its exact text. In the
 * calibration tests, the winch counter only changes when the test sets it, so every count is one
 * the test chose. Two tests save screenshots for review.
 */
#include "DialogAnswer.h"
#include "ModalAnswerer.h"
#include "ReviewImages.h"
#include "ScopedEnvironmentVariable.h"
#include "config/DistanceCorrectionConfig.h"
#include "config/TestConfigDlg.h"
#include "model/CModelDoc.h"
#include "widgets/QSwitchButton.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Looks a child up by object name; callers use the result at once, so each name passed must belong
// to a line edit in that dialog.
QLineEdit* Edit(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(name);
}

// A document of its own program folder whose links are stopped at once, so
// that the winch counter is whatever the test sets.
class DocumentTest : public ::testing::Test
{
protected:
    DocumentTest() { Reopen(); }
    // The document goes first, while the temporary folder and the environment variable pointing at
    // it still exist.
    ~DocumentTest() override { doc.reset(); }

    // One document at a time, as in the program; the new one starts from
    // its defaults.
    CModelDoc& Reopen()
    {
        doc.reset();
        doc = std::make_unique<CModelDoc>(DeviceEndpoints());
        doc->StopAPP();
        return *doc;
    }

    // These counts are raw winch counts. In the calibration tests below, 25000 counts make one
    // metre at a factor of 1.
    void SetCounter(float counts) { doc->m_WinchCtrl.SetWinchCableCounter(counts); }

    // Declared in this order so that the folder exists before KVT_HOME is set to it, and so that
    // the variable is restored before the folder is removed.
    QTemporaryDir home;
    ScopedEnvironmentVariable homeScope {"KVT_HOME", home.path()};
    std::unique_ptr<CModelDoc> doc;
};

using DistanceCorrectionConfigTest = DocumentTest;

// With nothing changed, OK hands back the factor the dialog opened with. Its field shows four
// decimals, and the zero distance stays 0 until it is cleared.
TEST_F(DistanceCorrectionConfigTest, OpensOnTheFactorAndHandsItBack)
{
    DistanceCorrectionConfig dialog(1.0f);
    EXPECT_EQ(Edit(dialog, "fDistanceCorrectionFactor")->text(), QStringLiteral("1.0000"));
    EXPECT_EQ(dialog.m_fZeroDistance, 0.0f);
    EXPECT_EQ(RunModal(dialog, [&] { ClickButton(dialog, "OKBtn"); }), QDialog::Accepted);
    EXPECT_EQ(dialog.m_fCorrectionFactor, 1.0f);
}

TEST_F(DistanceCorrectionConfigTest, CalibratesAgainstTheMeasuredLength)
{
    DistanceCorrectionConfig dialog(1.0f);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Clearing at 50000 counts makes the zero 50000 / 25000 = 2.0 m.
    SetCounter(50000);
    ClickButton(dialog, "DistanceClearBtn");
    EXPECT_FLOAT_EQ(dialog.m_fZeroDistance, 2.0f);

    // The run is (300000 − 50000) / 25000 = 10 m of counted cable, so a measured 9.8 m gives 9.8 /
    // 10 = 0.98. The spaces around " 9.8 " are accepted.
    SetCounter(300000);
    Edit(dialog, "fRealWinchDistance")->setText(QStringLiteral(" 9.8 "));
    ModalAnswerer ok(true);
    ClickButton(dialog, "DistanceCorrectionBtn");
    EXPECT_EQ(ok.boxes, QStringList {QStringLiteral("校准完成")});
    EXPECT_EQ(Edit(dialog, "fDistanceCorrectionFactor")->text(), QStringLiteral("0.9800"));
    dialog.grab().save(ReviewPath("cable-calibration-dialog.png"));

    ClickButton(dialog, "OKBtn");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_fCorrectionFactor, 0.98f);
}

// OK accepts the trimmed text only as a number from 0.05 to 1.5, both ends included. Anything else
// keeps the dialog open and shows exactly one box.
TEST_F(DistanceCorrectionConfigTest, OkAcceptsOnlyFactorsWithinTheBounds)
{
    const struct
    {
        QString typed;
        bool accepted;
    } cases[] = {
        {"0.05", true}, {"1.5", true}, {" 0.7 ", true}, {"0.049", false}, {"1.51", false}, {"abc", false}, {"", false},
    };
    for (const auto& c : cases) {
        DistanceCorrectionConfig dialog(1.0f);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Edit(dialog, "fDistanceCorrectionFactor")->setText(c.typed);
        ModalAnswerer ok(true);
        ClickButton(dialog, "OKBtn");
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << qPrintable(c.typed);
        EXPECT_EQ(ok.boxes, c.accepted ? QStringList() : QStringList {QStringLiteral("请检查校准系数是否合理")})
            << qPrintable(c.typed);
        if (c.accepted) {
            EXPECT_EQ(dialog.m_fCorrectionFactor, c.typed.trimmed().toFloat());
        }
    }
}

// Two refusals with different texts. One is a measured length under 1 m or not a number; the other
// is a counted run under one metre, such as 124999 − 100000 = 24999 counts, or a negative run from
// cable reeled in. Both leave the factor 1.25 in the member and in the field.
TEST_F(DistanceCorrectionConfigTest, ShortRunsAreRefused)
{
    const QString shortInput = QStringLiteral("输入的实际线缆拉出长度小于1m,请核对输入是否正确");
    const QString shortRun = QStringLiteral("线缆拉出长度小于1m,请重新校准");
    const struct
    {
        const char* label;
        float zeroCounts;
        float counts;
        QString measured;
        QString message;
    } cases[] = {
        {"measured below a metre", 0, 500000, "0.5", shortInput},
        {"letters measured", 0, 500000, "abc", shortInput},
        {"under 25000 counts since the zero", 100000, 124999, "5", shortRun},
        {"cable reeled in", 100000, 50000, "5", shortRun},
    };
    for (const auto& c : cases) {
        DistanceCorrectionConfig dialog(1.25f);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        SetCounter(c.zeroCounts);
        ClickButton(dialog, "DistanceClearBtn");
        SetCounter(c.counts);
        Edit(dialog, "fRealWinchDistance")->setText(c.measured);
        ModalAnswerer ok(true);
        ClickButton(dialog, "DistanceCorrectionBtn");
        EXPECT_EQ(ok.boxes, QStringList {c.message}) << c.label;
        EXPECT_EQ(dialog.m_fCorrectionFactor, 1.25f) << c.label;
        EXPECT_EQ(Edit(dialog, "fDistanceCorrectionFactor")->text(), QStringLiteral("1.2500")) << c.label;
    }
}

// With no zero set, the run is counted from 0: 250000 / 25000 = 10 m. The calibration writes
// measured / 10 without checking bounds, so 20 gives 2.0000, and only OK refuses it. For 9.5, OK
// shows no box, so the last box is the calibration's own.
TEST_F(DistanceCorrectionConfigTest, WithoutZeroTheRunStartsAtTheCountersOriginAndOkChecksTheResult)
{
    // 250000 counts are 10 m of cable since the counter's origin.
    const struct
    {
        QString measured;
        QString factor;
        bool acceptedAtOk;
    } cases[] = {{"9.5", "0.9500", true}, {"20", "2.0000", false}};
    for (const auto& c : cases) {
        DistanceCorrectionConfig dialog(1.0f);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        SetCounter(250000);
        Edit(dialog, "fRealWinchDistance")->setText(c.measured);
        ModalAnswerer ok(true);
        ClickButton(dialog, "DistanceCorrectionBtn");
        EXPECT_EQ(Edit(dialog, "fDistanceCorrectionFactor")->text(), c.factor);
        ClickButton(dialog, "OKBtn");
        EXPECT_EQ(dialog.isVisible(), !c.acceptedAtOk) << qPrintable(c.measured);
        EXPECT_EQ(ok.boxes.last(),
                  c.acceptedAtOk ? QStringLiteral("校准完成") : QStringLiteral("请检查校准系数是否合理"));
    }
}

// Cancel rejects the dialog even after a calibration has filled in a new factor.
TEST_F(DistanceCorrectionConfigTest, ExitAfterACalibrationIsRejected)
{
    DistanceCorrectionConfig dialog(1.1f);
    const int result = RunModal(dialog, [&] {
        SetCounter(250000);
        Edit(dialog, "fRealWinchDistance")->setText(QStringLiteral("9"));
        ModalAnswerer ok(true);
        ClickButton(dialog, "DistanceCorrectionBtn");
        ClickButton(dialog, "CANCELBtn");
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

// The burn-in dialog works on the document's own control record.
class TestConfigDlgTest : public DocumentTest
{
protected:
    // The pipe robot's lift command byte in the frame the document builds.
    char LiftCommand() const { return doc->m_RobotCtrl.Frames().PipeRobot().at(24); }

    // The four limit fields, in the order lift max, lift min, camera max, camera min.
    void SetLimits(const QWidget& dialog, const QString& panMax, const QString& panMin, const QString& camMax,
                   const QString& camMin)
    {
        Edit(dialog, "nAutoPanMax")->setText(panMax);
        Edit(dialog, "nAutoPanMin")->setText(panMin);
        Edit(dialog, "nAutoCameraVMax")->setText(camMax);
        Edit(dialog, "nAutoCameraVMin")->setText(camMin);
    }
};

// A fresh home folder means nothing was saved, so the fields show the record's defaults and all
// three switches are off.
TEST_F(TestConfigDlgTest, FreshStartShowsTheDefaults)
{
    TestConfigDlg dialog(&doc->m_ControlParam);
    EXPECT_EQ(Edit(dialog, "nAutoPanMax")->text(), QStringLiteral("440"));
    EXPECT_EQ(Edit(dialog, "nAutoPanMin")->text(), QStringLiteral("170"));
    EXPECT_EQ(Edit(dialog, "nAutoCameraVMax")->text(), QStringLiteral("80"));
    EXPECT_EQ(Edit(dialog, "nAutoCameraVMin")->text(), QStringLiteral("-80"));
    for (const char* name : {"bAutoPanUpDown", "bAutoCameraTiltRotate", "bAutoCameraTiltUpDown"})
        EXPECT_FALSE(dialog.findChild<QSwitchButton*>(name)->isChecked()) << name;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("burn-in-dialog.png"));
}

// The tilt-rotate switch sets bAutoCameraH. bAutoCameraV stays false because its own switch was
// left off.
TEST_F(TestConfigDlgTest, OkPutsTheAutomaticLiftIntoTheNextFrame)
{
    ControlParam& control = doc->m_ControlParam;
    TestConfigDlg dialog(&control);
    const int result = RunModal(dialog, [&] {
        dialog.findChild<QSwitchButton*>("bAutoPanUpDown")->setChecked(true);
        dialog.findChild<QSwitchButton*>("bAutoCameraTiltRotate")->setChecked(true);
        ClickButton(dialog, "OKBtn");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(control.bAutoPanUpDown);
    EXPECT_TRUE(control.bAutoCameraH);
    EXPECT_FALSE(control.bAutoCameraV);

    // The main window has the document rebuild the frame after the dialog.
    doc->RobotIOCtrlChanged();
    // The rebuilt frame carries the automatic lift state at byte 24, and the test relies on it
    // differing from the manual state.
    EXPECT_EQ(LiftCommand(), char(control.nAutoPanUpDownState));
    EXPECT_NE(LiftCommand(), char(control.nPanUpDownState));
}

// Cancel copies nothing back: the switches and limits typed into the fields never reach the
// record, and the frame keeps the manual lift state.
TEST_F(TestConfigDlgTest, ExitLeavesTheRecordAndTheFrame)
{
    ControlParam& control = doc->m_ControlParam;
    TestConfigDlg dialog(&control);
    const int result = RunModal(dialog, [&] {
        dialog.findChild<QSwitchButton*>("bAutoPanUpDown")->setChecked(true);
        dialog.findChild<QSwitchButton*>("bAutoCameraTiltUpDown")->setChecked(true);
        SetLimits(dialog, "300", "200", "40", "-40");
        ClickButton(dialog, "CANCELBtn");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(control.bAutoPanUpDown);
    EXPECT_FALSE(control.bAutoCameraV);
    EXPECT_EQ(control.nAutoPanMax, 440);
    doc->RobotIOCtrlChanged();
    EXPECT_EQ(LiftCommand(), char(control.nPanUpDownState));
}

// The limits are written to the settings file, but the switches come back off after a reopen.
TEST_F(TestConfigDlgTest, LimitsOutlastARestartAndTheSwitchesDoNot)
{
    {
        TestConfigDlg dialog(&doc->m_ControlParam);
        RunModal(dialog, [&] {
            dialog.findChild<QSwitchButton*>("bAutoPanUpDown")->setChecked(true);
            dialog.findChild<QSwitchButton*>("bAutoCameraTiltUpDown")->setChecked(true);
            SetLimits(dialog, "479", "0", "90", "-90");
            ClickButton(dialog, "OKBtn");
        });
    }
    // The reopened document reads this file, since the fixture's home folder lasts for the whole
    // test.
    ASSERT_TRUE(doc->SaveINIFile());

    CModelDoc& restarted = Reopen();
    ASSERT_TRUE(restarted.OpenINIFile());
    const ControlParam& control = restarted.m_ControlParam;
    EXPECT_EQ(control.nAutoPanMax, 479);
    EXPECT_EQ(control.nAutoPanMin, 0);
    EXPECT_EQ(control.nAutoCameraVMax, 90);
    EXPECT_EQ(control.nAutoCameraVMin, -90);
    EXPECT_FALSE(control.bAutoPanUpDown);
    EXPECT_FALSE(control.bAutoCameraV);
    EXPECT_FALSE(control.bAutoCameraH);
}

// The checks run in turn: all four fields must be integers, then the lift must lie within 0 to
// 479, then the camera within −90 to 90. Each range needs its maximum strictly above its minimum,
// so 300/300 and 0/0 are refused. Each case shows one box, keeps the dialog open and leaves the
// whole record unchanged, even the switch that was turned on.
TEST_F(TestConfigDlgTest, LimitsTheRobotCannotRunBetweenAreRefused)
{
    const QString notIntegers = QStringLiteral("升降范围和垂直范围须填整数");
    const QString lift = QStringLiteral("云台升降范围须在0到479之间，且上限大于下限");
    const QString camera = QStringLiteral("镜头垂直范围须在-90到90之间，且上限大于下限");
    const struct
    {
        QStringList limits;
        QString message;
    } cases[] = {
        {{"", "170", "80", "-80"}, notIntegers},    {{"440", "-", "80", "-80"}, notIntegers},
        {{"440", "170", "8x", "-80"}, notIntegers}, {{"170", "440", "80", "-80"}, lift},
        {{"300", "300", "80", "-80"}, lift},        {{"480", "170", "80", "-80"}, lift},
        {{"440", "-1", "80", "-80"}, lift},         {{"440", "170", "-80", "80"}, camera},
        {{"440", "170", "0", "0"}, camera},         {{"440", "170", "91", "-80"}, camera},
        {{"440", "170", "80", "-91"}, camera},
    };
    ControlParam& control = doc->m_ControlParam;
    for (const auto& c : cases) {
        TestConfigDlg dialog(&control);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QSwitchButton*>("bAutoPanUpDown")->setChecked(true);
        SetLimits(dialog, c.limits.at(0), c.limits.at(1), c.limits.at(2), c.limits.at(3));
        ModalAnswerer ok(true);
        ClickButton(dialog, "OKBtn");
        const QString label = c.limits.join(' ');
        EXPECT_EQ(ok.boxes, QStringList {c.message}) << qPrintable(label);
        EXPECT_TRUE(dialog.isVisible()) << qPrintable(label);
        EXPECT_FALSE(control.bAutoPanUpDown) << qPrintable(label);
        EXPECT_EQ(control.nAutoPanMax, 440) << qPrintable(label);
        EXPECT_EQ(control.nAutoPanMin, 170) << qPrintable(label);
        EXPECT_EQ(control.nAutoCameraVMax, 80) << qPrintable(label);
        EXPECT_EQ(control.nAutoCameraVMin, -80) << qPrintable(label);
    }
}

// Keystrokes that don't fit an integer are dropped as they are typed: the letter and the decimal
// point are refused, leaving "-75".
TEST_F(TestConfigDlgTest, LimitFieldsTakeIntegersOnly)
{
    TestConfigDlg dialog(&doc->m_ControlParam);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = Edit(dialog, "nAutoCameraVMin");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("-7a.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("-75"));
}

} // namespace
