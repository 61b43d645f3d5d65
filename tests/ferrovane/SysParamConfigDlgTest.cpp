/*
 * Drives the system settings dialog through its widgets, which it finds by object name, and checks
 * what the dialog writes into its own copy of the settings record. Most tests go through
 * RunSettings. It builds the dialog on a caller's record, runs it modally while a callback edits
 * widgets and presses a button, then returns the dialog result together with the copy. Sub-dialogs
 * are answered by DialogAnswer objects set up before the button that opens them is clicked, and
 * folder choices come from a ScriptedFolderPicker. Other tests build the dialog directly to check
 * which widgets are shown, enabled, sized, placed and translated.
 */
#include "DialogAnswer.h"
#include "EnglishTranslation.h"
#include "LogCapture.h"
#include "ReviewImages.h"
#include "ScriptedFolderPicker.h"
#include "config/DistanceCorrectionConfig.h"
#include "config/SaveFileNameConfig.h"
#include "config/SubtitleConfigDlg.h"
#include "config/SysParamConfigDlg.h"
#include "config/TitlesConfigDlg.h"
#include "config/VideoParamConfigDlg.h"
#include "widgets/QSwitchButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives null if the dialog has no child with that name, and every caller dereferences the result
// straight away.
QLineEdit* Edit(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(name);
}

// Opens the dialog on `param`, lets `act` work while it runs and returns
// the dialog's copy together with the result.
struct Outcome
{
    // Starts at -1, which is neither QDialog::Accepted nor QDialog::Rejected, and is then
    // overwritten by RunModal's result.
    int result = -1;
    // Filled from the dialog's m_SysConfigParam after the run, so it shows what the dialog holds
    // and not the caller's record.
    SysConfigParam param;
};

Outcome RunSettings(const SysConfigParam& param, bool enable, const std::function<void(SysParamConfigDlg&)>& act)
{
    SysParamConfigDlg dialog(&param, enable);
    Outcome outcome;
    outcome.result = RunModal(dialog, [&] { act(dialog); });
    // Read after RunModal returns but before the dialog is destroyed at the end of the function,
    // so edits from sub-dialogs and segment presses are included whichever button closed it.
    outcome.param = dialog.m_SysConfigParam;
    return outcome;
}

// Matches the callback signature of RunSettings, so it can be passed directly when a test only
// needs the record read back without edits.
void PressOk(SysParamConfigDlg& dialog)
{
    ClickButton(dialog, "OKBtn");
}

// Builds the dialog twice on the same record: once to read the widgets as first shown, and once
// through RunSettings to see what OK writes back. A wheel size of 5 is shown as the first combo
// item and comes back as 10. An alarm distance of 0.123 comes back as 0.12, and both pressure
// limits come back as 1.2, although the lower one was never set. The other fields pass through
// unchanged.
TEST(SysParamConfigDlg, OkWithoutEditsKeepsTheRecordInItsShownForm)
{
    SysConfigParam param;
    param.nWheelSize = 5;
    param.fAlarmDistance = 0.123f;
    param.fAlarmMaxBaro = 1.23f;
    param.CameraMoveSpeed[0] = 30;
    param.CameraMoveSpeed[1] = 40;
    param.CameraMoveSpeed[2] = 60;
    param.CameraMoveSpeed[3] = 70;
    param.bShowSubMainLed = true;
    param.nSubMainLed = 120;
    param.bDEBUG = true;
    param.nFps = 25;
    param.nAzimuthType = 1;
    param.strSaveFileNameType = QStringLiteral("WellID,DateTime,TestSite");
    param.bShowLED = true;
    param.bShowState = false;

    SysParamConfigDlg shown(&param, true);
    EXPECT_EQ(shown.findChild<QSlider*>("nSubMainLed")->value(), 120);
    EXPECT_EQ(shown.findChild<QComboBox*>("nWheelSize")->currentText(), QStringLiteral("加大(10寸)"));

    const Outcome outcome = RunSettings(param, true, PressOk);
    ASSERT_EQ(outcome.result, QDialog::Accepted);
    const SysConfigParam& p = outcome.param;
    EXPECT_EQ(p.nWheelSize, 10);
    EXPECT_FLOAT_EQ(p.fAlarmDistance, 0.12f);
    EXPECT_FLOAT_EQ(p.fAlarmMaxBaro, 1.2f);
    EXPECT_FLOAT_EQ(p.fAlarmMinBaro, 1.2f);
    // Compares all four camera speeds at once as raw bytes.
    EXPECT_EQ(QByteArray(p.CameraMoveSpeed, 4), QByteArray("\x1e\x1e\x46\x46", 4));
    EXPECT_EQ(p.nSubMainLed, 120);
    EXPECT_TRUE(p.bDEBUG);
    EXPECT_EQ(p.nFps, 25);
    EXPECT_EQ(p.nAzimuthType, 1);
    EXPECT_EQ(p.strSaveFileNameType, param.strSaveFileNameType);
    EXPECT_TRUE(p.bShowLED);
    EXPECT_FALSE(p.bShowState);
    EXPECT_EQ(p.strVideoPath, param.strVideoPath);
}

// Item index i maps to sizes[i]: index 0 stores 10 and index 3 stores 4, so the combo lists sizes
// from largest to smallest.
TEST(SysParamConfigDlg, WheelItemsStandForTheirSizes)
{
    const int sizes[] = {10, 8, 6, 4};
    for (int item = 0; item < 4; ++item) {
        const Outcome outcome = RunSettings(SysConfigParam(), true, [&](SysParamConfigDlg& d) {
            d.findChild<QComboBox*>("nWheelSize")->setCurrentIndex(item);
            PressOk(d);
        });
        EXPECT_EQ(outcome.param.nWheelSize, sizes[item]);
    }
}

// Each row types two reset angles and expects them limited: 400 horizontal becomes 360 and 200
// vertical becomes 180, a negative or non-numeric entry becomes 0, and in-range values pass
// through. In every row a non-numeric dip angle stores 0, while a negative slope correction is
// kept as typed.
TEST(SysParamConfigDlg, TypedNumbersAreReadAndResetAnglesLimited)
{
    const struct
    {
        QString h;
        QString v;
        int storedH;
        int storedV;
    } cases[] = {{"400", "200", 360, 180}, {"-5", "abc", 0, 0}, {"90", "45", 90, 45}};
    for (const auto& c : cases) {
        const Outcome outcome = RunSettings(SysConfigParam(), true, [&](SysParamConfigDlg& d) {
            Edit(d, "nResetAngleH")->setText(c.h);
            Edit(d, "nResetAngleV")->setText(c.v);
            Edit(d, "fAlarmDipAngle")->setText(QStringLiteral("x"));
            Edit(d, "fSlopCrrection")->setText(QStringLiteral("-1.5"));
            PressOk(d);
        });
        EXPECT_EQ(outcome.param.nResetAngleH, c.storedH) << qPrintable(c.h);
        EXPECT_EQ(outcome.param.nResetAngleV, c.storedV) << qPrintable(c.v);
        EXPECT_EQ(outcome.param.fAlarmDipAngle, 0.0f);
        EXPECT_EQ(outcome.param.fSlopCrrection, -1.5f);
    }
}

// Runs once with enable true and once with false. False disables the video path edit, its change
// button and the sonar switch, and hides the main video config button even though the record asks
// for it. The picture path and its button stay usable in both runs. With robot type 1 the sonar
// switch is visible, and the titles, azimuth and sub-main LED widgets stay hidden for this record.
TEST(SysParamConfigDlg, RecordingLocksTheRecordFolderAndTheSonarMount)
{
    SysConfigParam param;
    param.nRobotType = 1;
    param.bShowMainVideoConfigBtn = true;
    for (const bool enable : {true, false}) {
        SysParamConfigDlg dialog(&param, enable);
        EXPECT_EQ(Edit(dialog, "strVideoPath")->isEnabled(), enable);
        EXPECT_EQ(dialog.findChild<QPushButton*>("VideoPathChangeBtn")->isEnabled(), enable);
        EXPECT_EQ(dialog.findChild<QSwitchButton*>("bMountSonar")->isEnabled(), enable);
        EXPECT_EQ(dialog.findChild<QPushButton*>("MainVideoConfigBtn")->isHidden(), !enable);
        EXPECT_TRUE(Edit(dialog, "strCatchPicPath")->isEnabled());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("CatchPicPathChangeBtn")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QSwitchButton*>("bMountSonar")->isHidden());
        EXPECT_TRUE(dialog.findChild<QSwitchButton*>("bShowTitles")->isHidden());
        EXPECT_TRUE(dialog.findChild<QWidget*>("nAzimuthType")->isHidden());
        EXPECT_TRUE(dialog.findChild<QSlider*>("nSubMainLed")->isHidden());
    }
}

// Robot type 0 hides the sonar switch and its label and shows a spacer label instead; the hidden
// switch still carries the stored true value through OK.
TEST(SysParamConfigDlg, PipeRobotEditionHidesTheSonarMountAndKeepsItsValue)
{
    SysConfigParam param;
    param.nRobotType = 0;
    param.bMountSonar = true;
    SysParamConfigDlg dialog(&param, true);
    EXPECT_TRUE(dialog.findChild<QSwitchButton*>("bMountSonar")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel*>("label_bMountSonar")->isHidden());
    EXPECT_FALSE(dialog.findChild<QLabel*>("SpaceLabel_1")->isHidden());
    EXPECT_TRUE(RunSettings(param, true, PressOk).param.bMountSonar);
}

// A null record pointer is accepted. The fields are read from the copy with no OK press, so each
// segment writes its field as soon as it changes, and the untouched azimuth field stays 0.
TEST(SysParamConfigDlg, SegmentPressReachesTheCopyAtOnce)
{
    SysParamConfigDlg dialog(nullptr, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PressSegment(dialog, "segLanguage", 1);
    PressSegment(dialog, "segRunSpeedUnit", 1);
    EXPECT_EQ(dialog.m_SysConfigParam.nLanguage, 1);
    EXPECT_EQ(dialog.m_SysConfigParam.nRunningSpeedUnit, 1);
    EXPECT_EQ(dialog.m_SysConfigParam.nAzimuthType, 0);
}

// A naming value with only two items is treated as too short. The naming dialog opens with the
// default item list, and although it is cancelled, OK on the outer dialog stores the three-item
// string.
TEST(SysParamConfigDlg, TooShortANamingValueBecomesTheDefaultEvenWhenCancelled)
{
    SysConfigParam param;
    param.strSaveFileNameType = QStringLiteral("DateTime,WellID");
    QStringList shownItems;
    DialogAnswer<SaveFileNameConfig> naming([&](SaveFileNameConfig& d) {
        shownItems = d.m_listNameItems;
        ClickButton(d, "CANCELBtn");
    });
    const Outcome outcome = RunSettings(param, true, [](SysParamConfigDlg& d) {
        ClickButton(d, "SaveFileNameConfig");
        PressOk(d);
    });
    EXPECT_TRUE(naming.answered());
    EXPECT_EQ(shownItems, SaveFileNameConfig::DefaultNameItems());
    EXPECT_EQ(outcome.param.strSaveFileNameType, QStringLiteral("DateTime,TestSite,WellID"));
}

// Starting from a default record, choosing index 2 for the first item and index 0 for the third
// and pressing OK in the naming dialog gives the joined string shown. The copy already holds it
// before the outer OK.
TEST(SysParamConfigDlg, AcceptedNamingIsJoinedIntoTheCopy)
{
    DialogAnswer<SaveFileNameConfig> naming([](SaveFileNameConfig& d) {
        d.findChild<QComboBox*>("nFileNameItem1")->setCurrentIndex(2);
        d.findChild<QComboBox*>("nFileNameItem3")->setCurrentIndex(0);
        ClickButton(d, "OKBtn");
    });
    const Outcome outcome = RunSettings(SysConfigParam(), true, [](SysParamConfigDlg& d) {
        ClickButton(d, "SaveFileNameConfig");
        PressOk(d);
    });
    EXPECT_EQ(outcome.param.strSaveFileNameType, QStringLiteral("WellID,TestSite,DateTime"));
}

// Opens each sub-dialog inside one modal run and checks the copy after each. OK on the subtitle
// dialog returns the style unchanged, and restoring defaults turns the colour white and swaps the
// two reserved flags. The titles dialog stores show mode 0 with well ID off and tester on.
// Distance correction keeps 0.9 from its OK and ignores 0.5 from its cancel. Cancelling the outer
// dialog leaves the caller's record with its original colour.
TEST(SysParamConfigDlg, SubDialogResultsReachOnlyTheCopy)
{
    SysConfigParam caller;
    caller.subtitleForeClr = QColor(200, 10, 10);
    caller.subtitleReserved1 = true;
    caller.subtitleReserved2 = false;
    caller.title_nShowMode = 1;
    caller.fDistanceCorrectionFactor = 1.0f;

    LogCapture log;
    SysParamConfigDlg dialog(&caller, true);
    const int result = RunModal(dialog, [&] {
        {
            DialogAnswer<SubtitleConfigDlg> subtitle([](SubtitleConfigDlg& d) { ClickButton(d, "OKBtn"); });
            ClickButton(dialog, "SubtitleConfigBtn");
        }
        // The style went out and came back whole, flags included.
        EXPECT_EQ(dialog.m_SysConfigParam.subtitleForeClr, QColor(200, 10, 10));
        EXPECT_TRUE(dialog.m_SysConfigParam.subtitleReserved1);
        EXPECT_FALSE(dialog.m_SysConfigParam.subtitleReserved2);
        {
            DialogAnswer<SubtitleConfigDlg> subtitle([](SubtitleConfigDlg& d) {
                ClickButton(d, "RestoreToDefaultBtn");
                ClickButton(d, "OKBtn");
            });
            ClickButton(dialog, "SubtitleConfigBtn");
        }
        EXPECT_EQ(dialog.m_SysConfigParam.subtitleForeClr, QColor(Qt::white));
        EXPECT_FALSE(dialog.m_SysConfigParam.subtitleReserved1);
        EXPECT_TRUE(dialog.m_SysConfigParam.subtitleReserved2);
        {
            DialogAnswer<TitlesConfigDlg> titles([](TitlesConfigDlg& d) {
                ClickRadio(d, "swHideBtn");
                d.findChild<QSwitchButton*>("bShowWellID")->setChecked(false);
                ClickButton(d, "OKBtn");
            });
            ClickButton(dialog, "TitlesConfig");
        }
        EXPECT_EQ(dialog.m_SysConfigParam.title_nShowMode, 0);
        EXPECT_FALSE(dialog.m_SysConfigParam.title_bShowWellID);
        EXPECT_TRUE(dialog.m_SysConfigParam.title_bShowTester);
        {
            DialogAnswer<DistanceCorrectionConfig> calibration([](DistanceCorrectionConfig& d) {
                d.findChild<QLineEdit*>("fDistanceCorrectionFactor")->setText(QStringLiteral("0.9"));
                ClickButton(d, "OKBtn");
            });
            ClickButton(dialog, "DistanceCorrectionConfig");
        }
        EXPECT_EQ(dialog.m_SysConfigParam.fDistanceCorrectionFactor, 0.9f);
        {
            DialogAnswer<DistanceCorrectionConfig> calibration([](DistanceCorrectionConfig& d) {
                d.findChild<QLineEdit*>("fDistanceCorrectionFactor")->setText(QStringLiteral("0.5"));
                ClickButton(d, "CANCELBtn");
            });
            ClickButton(dialog, "DistanceCorrectionConfig");
        }
        EXPECT_EQ(dialog.m_SysConfigParam.fDistanceCorrectionFactor, 0.9f);
        ClickButton(dialog, "CANCELBtn");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(log.contains(QStringLiteral("font: \"微软雅黑,20,-1,5,75,0,0,0,0,0\"")));
    EXPECT_EQ(caller.subtitleForeClr, QColor(200, 10, 10));
}

// The camera dialog is answered with OK after a segment press; only that the answer ran is
// checked, since nothing from it is read back.
TEST(SysParamConfigDlg, CameraDialogHandsNothingBack)
{
    SysConfigParam param;
    param.bShowMainVideoConfigBtn = true;
    DialogAnswer<VideoParamConfigDlg> camera([](VideoParamConfigDlg& d) {
        PressSegment(d, "segVideoMode", 0);
        ClickButton(d, "OKBtn");
    });
    SysParamConfigDlg dialog(&param, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ClickButton(dialog, "MainVideoConfigBtn");
    EXPECT_TRUE(camera.answered());
}

// The picker opens in the path stored in the copy, not in the text typed into the edit. A chosen
// folder replaces both the copy's path and the edit text and is logged. An empty answer leaves the
// picture path as it was.
TEST(SysParamConfigDlg, FolderPickerStartsFromTheCopy)
{
    SysConfigParam param;
    param.strVideoPath = QStringLiteral("/data/videos");
    param.strCatchPicPath = QStringLiteral("/data/pictures");
    ScriptedFolderPicker picker;
    LogCapture log;
    SysParamConfigDlg dialog(&param, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    Edit(dialog, "strVideoPath")->setText(QStringLiteral("/typed"));
    picker.answer = QStringLiteral("/chosen/videos");
    ClickButton(dialog, "VideoPathChangeBtn");
    EXPECT_EQ(picker.asked, QStringList {QStringLiteral("视频保存路径")});
    EXPECT_EQ(picker.startedIn, QStringList {QStringLiteral("/data/videos")});
    EXPECT_EQ(picker.lastOptions, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    EXPECT_EQ(dialog.m_SysConfigParam.strVideoPath, QStringLiteral("/chosen/videos"));
    EXPECT_EQ(Edit(dialog, "strVideoPath")->text(), QStringLiteral("/chosen/videos"));
    EXPECT_TRUE(log.contains(QStringLiteral("dir: \"/chosen/videos\"")));

    picker.answer.clear();
    ClickButton(dialog, "CatchPicPathChangeBtn");
    EXPECT_EQ(picker.startedIn.last(), QStringLiteral("/data/pictures"));
    EXPECT_EQ(dialog.m_SysConfigParam.strCatchPicPath, QStringLiteral("/data/pictures"));
    EXPECT_EQ(Edit(dialog, "strCatchPicPath")->text(), QStringLiteral("/data/pictures"));
}

// A 1920 by 1080 parent has its centre at (960, 540). Taking away half the 1080 by 751 dialog, 540
// and 375 by integer division, places it at (420, 165).
TEST(SysParamConfigDlg, OpensCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(0, 0, 1920, 1080);
    SysParamConfigDlg dialog(nullptr, true, &parent);
    EXPECT_EQ(dialog.size(), QSize(1080, 751));
    EXPECT_EQ(dialog.pos(), QPoint(960 - 540, 540 - 375));
}

// Robot type 1 with the sub-main LED and the main video button shown puts the most widgets on the
// form; the saved picture is for review.
TEST(SysParamConfigDlg, FormPicture)
{
    SysConfigParam param;
    param.nRobotType = 1;
    param.bShowSubMainLed = true;
    param.bShowMainVideoConfigBtn = true;
    SysParamConfigDlg dialog(&param, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Every widget shown fits the form's own size.
    EXPECT_EQ(dialog.size(), QSize(1080, 751));
    dialog.grab().save(ReviewPath("system-settings-dialog.png"));
}

// The dialog is built while the EnglishTranslation object is alive, so its window title, labels,
// buttons and combo items are expected in English; the picture is saved for review.
TEST(SysParamConfigDlg, EnglishBuildShowsTheEnglishTexts)
{
    const EnglishTranslation english;
    SysParamConfigDlg dialog(nullptr, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System setting"));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_bShowProInfo")->text(), QStringLiteral("Project info:"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("VideoPathChangeBtn")->text(), QStringLiteral("Modify"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("nWheelSize")->itemText(3), QStringLiteral("S(4 inches)"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("nLengthWidthRatio")->itemText(0), QStringLiteral("Fit"));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("system-settings-dialog-en.png"));
}

} // namespace
