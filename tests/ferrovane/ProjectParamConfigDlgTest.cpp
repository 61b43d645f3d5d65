/*
 * Tests the project-and-pipeline dialog by building it on the fixture's two records, working its
 * widgets found by object name, and reading back its m_PipelineParam and m_ProjectParam copies.
 * RunWithOk runs the dialog modally, applies an optional edit inside that run and then clicks
 * OKBtn, so the copies are read only after OK has taken the widgets in. The tests cover which
 * fields OK takes in and which pass through, how the load-status list follows the evaluation
 * standard, and how material names are matched against the record's own list. They also cover
 * cancel and close, placement on the parent, and the English translation.
 */
#include "DialogAnswer.h"
#include "EnglishTranslation.h"
#include "ReviewImages.h"
#include "config/ProjectParamConfigDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// findChild returns null when no widget has the name, so a renamed widget makes the test crash on
// the dereference rather than fail an expectation.
QLineEdit* Edit(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(name);
}

QComboBox* Combo(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(name);
}

// Collects every entry text in index order, so a whole list can be compared with one EXPECT_EQ.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// What the caller takes back: the dialog's copies after an accepted run.
struct Outcome
{
    // Stays -1 until RunModal returns; the tests compare it with QDialog::Accepted.
    int result = -1;
    PipelineParam pipeline;
    ProjectParam project;
};

// The constructor fills both records the same way for every test. Tests change fields before they
// build a dialog, because the dialog takes its copies when it is built.
class ProjectParamConfigDlgTest : public ::testing::Test
{
protected:
    ProjectParamConfigDlgTest()
    {
        project.strProjectName = QStringLiteral("雨水管网普查");
        project.strTester = QStringLiteral("张三");
        project.strTestDate = QStringLiteral("2026-12-01");
        project.strTestTime = QStringLiteral("09:30:00");
        pipeline.strStartWellID = QStringLiteral("Y01");
        pipeline.strEndWellID = QStringLiteral("Y02");
        // No test edits the well type; OkBringsEveryShownFieldOverAndPassesTheOthersThrough
        // expects this 3 back unchanged.
        pipeline.nWellType = 3;
        pipeline.nTestDirction = 0;
    }

    // Opens the dialog on the fixture's records, lets `edit` act on it and
    // presses OK.
    Outcome RunWithOk(const std::function<void(ProjectParamConfigDlg&)>& edit = {})
    {
        // A fresh dialog on each call, so calls in a loop each start from the fixture's records
        // and never from an earlier outcome.
        ProjectParamConfigDlg dialog(pipeline, project);
        Outcome outcome;
        // The edit runs inside the modal run, once the dialog is up. OK is clicked last, so the
        // edit's values are the ones OK copies.
        outcome.result = RunModal(dialog, [&] {
            if (edit)
                edit(dialog);
            ClickButton(dialog, "OKBtn");
        });
        // Read after RunModal returns, while the dialog still exists; these are the values OK
        // wrote.
        outcome.pipeline = dialog.m_PipelineParam;
        outcome.project = dialog.m_ProjectParam;
        return outcome;
    }

    PipelineParam pipeline;
    ProjectParam project;
};

// The four entries a local standard offers, in index order, compared as a whole list below.
const QStringList kLoadStatusTexts = {QStringLiteral("雨污合流管渠保证降雨重现期>=5年(F=0.0)"),
                                      QStringLiteral("重现期>=3且<5年(F=0.3)"),
                                      QStringLiteral("重现期>=2且<3年(F=0.6)"), QStringLiteral("重现期<2年(F=1.0)")};

// Standard 0 offers no load status. The list is empty even though the record holds 2, and OK
// stores -1 in place of that 2.
TEST_F(ProjectParamConfigDlgTest, NationalStandardOpensWithoutLoadStatusAndStoresNone)
{
    pipeline.nEvaluationCriteria = 0;
    pipeline.nLoadStatus = 2;
    ProjectParamConfigDlg dialog(pipeline, project);
    EXPECT_EQ(Combo(dialog, "LoadStatus")->count(), 0);

    const Outcome outcome = RunWithOk();
    EXPECT_EQ(outcome.result, QDialog::Accepted);
    EXPECT_EQ(outcome.pipeline.nLoadStatus, -1);
    EXPECT_EQ(outcome.pipeline.nEvaluationCriteria, 0);
}

// With standard 3 and load status 3, both combos open on those entries.
TEST_F(ProjectParamConfigDlgTest, LocalStandardOpensOnTheRecordsChoices)
{
    pipeline.nEvaluationCriteria = 3;
    pipeline.nLoadStatus = 3;
    ProjectParamConfigDlg dialog(pipeline, project);
    EXPECT_EQ(Combo(dialog, "EvaluationCriteria")->currentText(), QStringLiteral("北京排水集团企业标准"));
    EXPECT_EQ(Combo(dialog, "LoadStatus")->currentText(), QStringLiteral("重现期<2年(F=1.0)"));
    // Filling the lists left the copies as they came.
    EXPECT_EQ(dialog.m_PipelineParam.nEvaluationCriteria, 3);
    EXPECT_EQ(dialog.m_PipelineParam.nLoadStatus, 3);
}

TEST_F(ProjectParamConfigDlgTest, StandardChoiceRebuildsTheLoadStatusList)
{
    pipeline.nEvaluationCriteria = 2;
    pipeline.nLoadStatus = 1;
    ProjectParamConfigDlg dialog(pipeline, project);
    QComboBox* criteria = Combo(dialog, "EvaluationCriteria");
    QComboBox* load = Combo(dialog, "LoadStatus");
    EXPECT_EQ(Items(load), kLoadStatusTexts);
    // This pick of 3 is never taken in, because only OK reads the load status.
    load->setCurrentIndex(3);

    // The standard, unlike the load status, reaches the copy at once, and index 0 empties the load
    // list.
    criteria->setCurrentIndex(0);
    EXPECT_EQ(load->count(), 0);
    EXPECT_EQ(dialog.m_PipelineParam.nEvaluationCriteria, 0);

    // Only OK takes the load status in: the one the dialog opened with comes back.
    criteria->setCurrentIndex(1);
    EXPECT_EQ(Items(load), kLoadStatusTexts);
    EXPECT_EQ(load->currentIndex(), 1);
}

// An elevation of 12.3456 shows as 12.35, and OK parses the shown text, so 12.35 is stored. "abc"
// in the diameter parses to 0. A latitude typed as 30.5 is stored as typed and reopens with six
// decimals as 30.500000.
TEST_F(ProjectParamConfigDlgTest, NumbersAreTakenAsTypedAndShownWithTheirDecimals)
{
    pipeline.fWellElevation = 12.3456f;
    ProjectParamConfigDlg shown(pipeline, project);
    EXPECT_EQ(Edit(shown, "WellElevation")->text(), QStringLiteral("12.35"));

    const Outcome outcome = RunWithOk([](ProjectParamConfigDlg& dialog) {
        Edit(dialog, "PipeSectionDiameter")->setText(QStringLiteral("abc"));
        Edit(dialog, "WellLatitude")->setText(QStringLiteral("30.5"));
    });
    EXPECT_EQ(outcome.pipeline.nPipeSectionDiameter, 0);
    EXPECT_DOUBLE_EQ(outcome.pipeline.fWellLatitude, 30.5);
    EXPECT_FLOAT_EQ(outcome.pipeline.fWellElevation, 12.35f);

    ProjectParamConfigDlg reopened(outcome.pipeline, outcome.project);
    EXPECT_EQ(Edit(reopened, "WellLatitude")->text(), QStringLiteral("30.500000"));
}

// Each case picks or types a material and expects the stored name and its index in the record's
// list.
TEST_F(ProjectParamConfigDlgTest, MaterialIsMatchedAgainstTheRecordsOwnList)
{
    const struct
    {
        const char* label;
        std::function<void(QComboBox*)> choose;
        QString name;
        int index;
    } cases[] = {
        {"picked", [](QComboBox* c) { c->setCurrentIndex(2); }, QStringLiteral("GH钢筋混凝土管"), 2},
        {"typed with a trailing blank", [](QComboBox* c) { c->setEditText(QStringLiteral("HN混凝土管 ")); },
         QStringLiteral("HN混凝土管"), 4},
        {"unknown", [](QComboBox* c) { c->setEditText(QStringLiteral("铝合金管")); }, QStringLiteral("铝合金管"), -1},
        {"blanks only", [](QComboBox* c) { c->setEditText(QStringLiteral("   ")); }, QStringLiteral("ZT铸铁管"), 10},
        {"untranslated last entry", [](QComboBox* c) { c->setCurrentIndex(12); }, QStringLiteral("砂管"), 12},
    };
    // The record opens on entry 10. Each case builds a new dialog through RunWithOk, so each
    // starts from this entry.
    pipeline.strPipeSectionMaterial = QStringLiteral("ZT铸铁管");
    pipeline.nPipeSectionMaterial = 10;
    // Typed text is trimmed before matching, so the trailing blank still finds index 4. An
    // unmatched name is kept with index -1. Blanks alone leave the record's name and index 10.
    // Entry 12 matches although it has no translation.
    for (const auto& c : cases) {
        const Outcome outcome =
            RunWithOk([&](ProjectParamConfigDlg& dialog) { c.choose(Combo(dialog, "PipeSectionMaterial")); });
        EXPECT_EQ(outcome.pipeline.strPipeSectionMaterial, c.name) << c.label;
        EXPECT_EQ(outcome.pipeline.nPipeSectionMaterial, c.index) << c.label;
    }
}

// A name outside the list with index -1 is shown as the combo's edit text rather than dropped.
TEST_F(ProjectParamConfigDlgTest, MaterialOutsideTheListOpensAsItsName)
{
    pipeline.strPipeSectionMaterial = QStringLiteral("铝合金管");
    pipeline.nPipeSectionMaterial = -1;
    ProjectParamConfigDlg dialog(pipeline, project);
    EXPECT_EQ(Combo(dialog, "PipeSectionMaterial")->currentText(), QStringLiteral("铝合金管"));
}

// A stored direction of 5 lies outside the segments, so none is selected (-1). OK without a press
// keeps the 5, and a press on segment 1 replaces it.
TEST_F(ProjectParamConfigDlgTest, DirectionOutsideTheSegmentsIsKeptUntilPressed)
{
    pipeline.nTestDirction = 5;
    ProjectParamConfigDlg dialog(pipeline, project);
    EXPECT_EQ(dialog.findChild<QSegment*>("TestDirection")->currentIndex(), -1);
    EXPECT_EQ(RunWithOk().pipeline.nTestDirction, 5);

    const Outcome pressed = RunWithOk([](ProjectParamConfigDlg& d) { PressSegment(d, "TestDirection", 1); });
    EXPECT_EQ(pressed.pipeline.nTestDirction, 1);
}

// The dialog is shown and exposed first because the selector lays out its hit rectangles when it
// paints; before that, a press hits nothing. The press writes the copy without OK.
TEST_F(ProjectParamConfigDlgTest, SegmentPressReachesTheCopyAtOnce)
{
    ProjectParamConfigDlg dialog(pipeline, project);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PressSegment(dialog, "TestDirection", 1);
    EXPECT_EQ(dialog.m_PipelineParam.nTestDirction, 1);
}

// OK copies the tester's text without trimming, so the blanks around the name stay. The build date
// is stored as yyyy-MM-dd. The well type, test date and test time have no edit here and come back
// as the fixture set them.
TEST_F(ProjectParamConfigDlgTest, OkBringsEveryShownFieldOverAndPassesTheOthersThrough)
{
    const Outcome outcome = RunWithOk([](ProjectParamConfigDlg& dialog) {
        Edit(dialog, "Tester")->setText(QStringLiteral(" 李四 "));
        Edit(dialog, "ProjectName")->setText(QStringLiteral("污水普查"));
        Edit(dialog, "EndWellID")->setText(QStringLiteral("Y09"));
        Edit(dialog, "PipeSectionLen")->setText(QStringLiteral("41.2"));
        Combo(dialog, "PipeSectionType")->setCurrentIndex(2);
        Combo(dialog, "SoilProperty")->setCurrentIndex(3);
        Combo(dialog, "AreaProperty")->setCurrentIndex(1);
        dialog.findChild<QDateEdit*>("BuildDate")->setDate(QDate(2019, 7, 3));
    });
    EXPECT_EQ(outcome.project.strTester, QStringLiteral(" 李四 "));
    EXPECT_EQ(outcome.project.strProjectName, QStringLiteral("污水普查"));
    EXPECT_EQ(outcome.pipeline.strEndWellID, QStringLiteral("Y09"));
    EXPECT_FLOAT_EQ(outcome.pipeline.fPipeSectionLen, 41.2f);
    EXPECT_EQ(outcome.pipeline.nPipeSectionType, 2);
    EXPECT_EQ(outcome.pipeline.nSoilProperty, 3);
    EXPECT_EQ(outcome.pipeline.nAreaProperty, 1);
    EXPECT_EQ(outcome.pipeline.strBuildDate, QStringLiteral("2019-07-03"));
    EXPECT_EQ(outcome.pipeline.nWellType, 3);
    EXPECT_EQ(outcome.project.strTestDate, QStringLiteral("2026-12-01"));
    EXPECT_EQ(outcome.project.strTestTime, QStringLiteral("09:30:00"));
}

// Both the Cancel button and closing the window end the run as Rejected, even after an edit to the
// tester field.
TEST_F(ProjectParamConfigDlgTest, CancelAndCloseEndTheRunRejected)
{
    for (const bool byClose : {false, true}) {
        ProjectParamConfigDlg dialog(pipeline, project);
        const int result = RunModal(dialog, [&] {
            Edit(dialog, "Tester")->setText(QStringLiteral("王五"));
            if (byClose)
                dialog.close();
            else
                ClickButton(dialog, "CANCELBtn");
        });
        EXPECT_EQ(result, QDialog::Rejected) << byClose;
    }
}

// The dialog's size is fixed at 743x696, and it is centred by halves with integer division. A
// parent of 1001x801 at (100, 50) gives x = 100+500-371 = 229 and y = 50+400-348 = 102.
TEST_F(ProjectParamConfigDlgTest, OpensCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 50, 1001, 801);
    ProjectParamConfigDlg dialog(pipeline, project, &parent);
    EXPECT_EQ(dialog.size(), QSize(743, 696));
    EXPECT_EQ(dialog.pos(), QPoint(100 + 500 - 371, 50 + 400 - 348));
}

// Saves a picture of the dialog on standard 1 and load status 0 for review; its pixels are not
// checked.
TEST_F(ProjectParamConfigDlgTest, FormPicture)
{
    pipeline.nEvaluationCriteria = 1;
    pipeline.nLoadStatus = 0;
    ProjectParamConfigDlg dialog(pipeline, project);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("project-param-dialog.png"));
}

// The English build: the dialog's own texts translate, the record's material
// list holds the names as written, so an English pick is stored as a name of
// its own.
class ProjectParamConfigDlgEnglish : public ProjectParamConfigDlgTest
{
protected:
    // Built with the fixture, before the test body builds any dialog, so the dialog's texts are
    // read in English.
    EnglishTranslation english;
};

// Checks the translated title, labels, button and list entries by index; material entry 12 is
// translated too. A grab is saved for review.
TEST_F(ProjectParamConfigDlgEnglish, ShowsTheEnglishTexts)
{
    ProjectParamConfigDlg dialog(pipeline, project);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Project property settings"));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_Tester")->text(), QStringLiteral("Inspector:"));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_PipeSectionDiameter")->text(), QStringLiteral("Pipe Dia.(mm):"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CANCELBtn")->text(), QStringLiteral("CANCEL"));
    const QStringList materials = Items(Combo(dialog, "PipeSectionMaterial"));
    EXPECT_EQ(materials.at(1), QStringLiteral("GG Steel pipe"));
    EXPECT_EQ(materials.at(11), QStringLiteral("Steel-plastic composite pipe"));
    EXPECT_EQ(materials.at(12), QStringLiteral("Sand pipe"));
    EXPECT_EQ(Items(Combo(dialog, "EvaluationCriteria")).at(0),
              QStringLiteral("National Ministry of Construction Standard"));
    EXPECT_EQ(Items(Combo(dialog, "AreaProperty")).at(3), QStringLiteral("All other areas or F<4 (K=0)"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(ReviewPath("project-param-dialog-en.png"));
}

// The record's own list still holds the untranslated name at 1. An English pick therefore finds no
// match and is stored as its English name with index -1.
TEST_F(ProjectParamConfigDlgEnglish, EnglishMaterialIsStoredWithoutIndex)
{
    EXPECT_EQ(PipelineParam().m_listPipeMaterial.at(1), QStringLiteral("GG钢管"));
    const struct
    {
        int entry;
        QString name;
        int index;
    } cases[] = {{1, QStringLiteral("GG Steel pipe"), -1}, {12, QStringLiteral("Sand pipe"), -1}};
    for (const auto& c : cases) {
        const Outcome outcome = RunWithOk(
            [&](ProjectParamConfigDlg& dialog) { Combo(dialog, "PipeSectionMaterial")->setCurrentIndex(c.entry); });
        EXPECT_EQ(outcome.pipeline.strPipeSectionMaterial, c.name);
        EXPECT_EQ(outcome.pipeline.nPipeSectionMaterial, c.index);
    }
}

} // namespace
