/*
 * Drives the data export dialog through simulated clicks on its switches and checks the switch
 * states, the naming-rule texts it shows, and what it stores on export or leaves alone on cancel.
 * Each test edits the shared export options held by the settings singleton before it builds the
 * dialog, because the dialog takes its starting state from them when it is constructed. Switch 9
 * governs switch 10: with 9 off, 10 is unchecked and disabled and the rules end in a random file
 * name. The export test saves the settings to XML, releases the singleton and loads it again, so
 * it compares what was persisted rather than what is in memory.
 */
#include "../pages/PageFixture.h"
#include "export/QDlgDataExport.h"
#include "settings/CKVT_QX420Setting.h"
#include "widgets/QSwitchButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DataExportDialog : public PageFixture
{
protected:
    // Returns a reference into the singleton, so assignments change the options that the next
    // dialog starts from; they must come before the dialog is constructed to have any effect.
    CDataExportParam& Options() { return CKVT_QX420Setting::getInstance()->getDataExportParam(); }
    // The user's click on a switch.
    static void Click(QSwitchButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// The date starts on and enabled; switching 9 off forces it off and disabled, and switching 9 back
// on re-enables it without checking it again.
TEST_F(DataExportDialog, SwitchNineDecidesOnTheDateAndTheName)
{
    Options().bHasDate = true;
    QDlgDataExport dialog;
    QSwitchButton* date = dialog.GetSwitch(10);
    ASSERT_TRUE(date->isEnabled());
    ASSERT_TRUE(date->isChecked());

    Click(dialog.GetSwitch(9));
    EXPECT_FALSE(date->isChecked());
    EXPECT_FALSE(date->isEnabled());
    // The rule text is streamed on failure so the actual ending can be seen.
    EXPECT_TRUE(dialog.GetVideoRule().endsWith("random file name.avi")) << dialog.GetVideoRule().toStdString();
    EXPECT_TRUE(dialog.GetPictureRule().endsWith("random file name_progressive number.png"))
        << dialog.GetPictureRule().toStdString();

    // The second click on 9 restores the pipeline number in the name, but the date stays off until
    // it is chosen again.
    Click(dialog.GetSwitch(9));
    EXPECT_TRUE(date->isEnabled());
    EXPECT_FALSE(date->isChecked());
    EXPECT_TRUE(dialog.GetVideoRule().endsWith("Pipeline No.avi")) << dialog.GetVideoRule().toStdString();
}

// With the pipe type off from the start, each click adds or drops one part: 10 appends "Date" to
// the name, 8 inserts the pipe type level into the picture path, and 7 then drops the road level
// from the video path.
TEST_F(DataExportDialog, RulesFollowTheFolderAndNameSwitches)
{
    Options().bHasPipeType = false;
    QDlgDataExport dialog;
    EXPECT_EQ(dialog.GetVideoRule(), "Directory of video saved : project name\\Road name\\Video\\Pipeline No.avi");
    Click(dialog.GetSwitch(10));
    EXPECT_EQ(dialog.GetVideoRule(), "Directory of video saved : project name\\Road name\\Video\\Pipeline NoDate.avi");
    Click(dialog.GetSwitch(8));
    EXPECT_EQ(dialog.GetPictureRule(), "Directory of image saved : project name\\Road name\\Pipeline tpye\\Image\\"
                                       "Pipeline NoDate_progressive number.png");
    Click(dialog.GetSwitch(7));
    EXPECT_EQ(dialog.GetVideoRule(),
              "Directory of video saved : project name\\Pipeline tpye\\Video\\Pipeline NoDate.avi");
}

// A stored date is overridden at construction when the number is off, so the rule starts with the
// random name rather than the pipeline number.
TEST_F(DataExportDialog, StartsWithTheDateOffWhenTheNumberIsOff)
{
    Options().bHasPipeNum = false;
    Options().bHasDate = true;
    QDlgDataExport dialog;
    EXPECT_FALSE(dialog.GetSwitch(10)->isEnabled());
    EXPECT_FALSE(dialog.GetSwitch(10)->isChecked());
    EXPECT_TRUE(dialog.GetVideoRule().endsWith("\\Video\\random file name.avi"));
}

TEST_F(DataExportDialog, ExportStoresTheElevenSwitchesAsShown)
{
    // Values the dialog cannot change must come back as they were shown.
    Options().bProReport = false;
    Options().bSection = true;
    Options().bSegmentImage = true;
    Options().bHasPro = false;
    QDlgDataExport dialog;
    // Switches 0, 1, 2, 5 and 6 are expected to ignore clicks and keep their state; the index is
    // streamed so a failure names the switch.
    for (const int i : {0, 1, 2, 5, 6}) {
        const bool before = dialog.GetSwitch(i)->isChecked();
        Click(dialog.GetSwitch(i));
        EXPECT_EQ(dialog.GetSwitch(i)->isChecked(), before) << i;
    }
    // Only these three switches are toggled before the export.
    Click(dialog.GetSwitch(3));
    Click(dialog.GetSwitch(7));
    Click(dialog.GetSwitch(10));

    // onExport accepts the dialog; the save, release and reload that follow prove the values
    // survive a round trip through the XML file.
    dialog.onExport();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(CKVT_QX420Setting::getInstance()->saveXml());
    CKVT_QX420Setting::releaseInstance();
    ASSERT_TRUE(CKVT_QX420Setting::getInstance()->loadXml());

    // The whole array is compared at once, so one failure shows every stored value.
    const CDataExportParam::Array stored = Options().ToArray();
    const CDataExportParam::Array expected = {false, true,  true, false, true, true,
                                              false, false, true, true,  true, false};
    EXPECT_EQ(stored, expected);
}

TEST_F(DataExportDialog, CancelKeepsTheOptions)
{
    QDlgDataExport dialog;
    // The toggle on switch 3 must not reach the options once the dialog is cancelled.
    Click(dialog.GetSwitch(3));
    dialog.onCancel();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(Options().bVideo);
}

// A picture beside the test program, for review.
TEST_F(DataExportDialog, Picture)
{
    QDlgDataExport dialog;
    // The dialog is shown before it is grabbed so it is laid out at its real size; the result of
    // saving the image is not checked.
    dialog.show();
    const QImage picture = dialog.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("data-export-dialog.png"));
}

} // namespace
