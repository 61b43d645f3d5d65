/*
 * Drives the detection-parameter editor through its item models and buttons as an operator would,
 * against a CSonarModelDoc that each fixture builds first. Cells are written through the models
 * and Save clicks the save button. The tests then compare the editor's own records, the document's
 * records, the parameter INI file or a sonar file. Warnings shown as TipView are caught by
 * TipRecorder, and modal choosers and file dialogs are answered by WhenShown callbacks once they
 * appear. Parameterised suites cover text-to-value conversion, the blank-field checks and the play
 * states under which saving rewrites the sonar file.
 */
#include "ReviewImages.h"
#include "EnglishTranslation.h"
#include "WhenShown.h"
#include "sonar/dialogs/DetectionParamConfigDlg.h"
#include "sonar/dialogs/QCustomTableView.h"
#include "sonar/dialogs/WellDefectOptionsDlg.h"
#include "sonar/model/CFileZLQ.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/AppPaths.h"
#include "widgets/TipView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Row = DetectionParamConfigDlg::PipelineRow;

// Notes the text of every tip that shows while it lives and closes the tip
// at once.
class TipRecorder
{
public:
    // Polls every 5 ms. The tests read the tips right after a call returns, so a tip is caught
    // while that call waits in an event loop of its own, where the timer still fires. Accepting
    // the tip ends that wait.
    TipRecorder()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* tip = qobject_cast<TipView*>(widget); tip && tip->isVisible()) {
                    tips << tip->m_strText;
                    tip->accept();
                }
            }
        });
        m_timer.start(5);
    }

    // Texts in the order the tips appeared; each tip is closed as soon as it is noted.
    QStringList tips;

private:
    QTimer m_timer;
};

class DetectionEditor : public ::testing::Test
{
protected:
    // The value column of the section table. Its labels live in a separate view named
    // PipelineParamTableView_Key, with the same rows.
    QAbstractItemModel* Values() const { return View(QStringLiteral("PipelineParamTableView"))->model(); }
    // Column 0 of the project table holds labels and column 1 the values, which is why
    // SetProjectCell writes column 1.
    QAbstractItemModel* Project() const { return View(QStringLiteral("ProjectParamTableView"))->model(); }
    QCustomTableView* View(const QString& name) const { return editor.findChild<QCustomTableView*>(name); }

    QString Cell(int row) const { return Values()->index(row, 0).data().toString(); }
    // This writes only the model cell. As these tests show, the editor's records change only when
    // something reads the tables back, such as Save.
    void SetCell(int row, const QString& text) { Values()->setData(Values()->index(row, 0), text); }
    void SetProjectCell(int row, const QString& text) { Project()->setData(Project()->index(row, 1), text); }
    void Save() { editor.findChild<QPushButton*>(QStringLiteral("SaveChangesBtn"))->click(); }

    // Presses a row of a pipe-section view as the operator would. A chooser
    // opens on the press, and the release then falls to that modal chooser,
    // not to the view: the view sees the press alone.
    void PressRow(const QString& view, int row)
    {
        QCustomTableView* table = View(view);
        QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 0)).center());
    }

    // Declared before editor, so the document is built first and outlives the editor, which writes
    // into it on save.
    CSonarModelDoc doc {SonarEndpoints()};
    DetectionParamConfigDlg editor;
};

TEST_F(DetectionEditor, ShowsTheRecordDefaultsUntilTheWindowPushesItsOwn)
{
    // The tables start from the records' defaults. Project row 4 is the required name, marked by
    // an asterisk, red text and a tinted background.
    EXPECT_EQ(Project()->index(0, 1).data().toString(), QStringLiteral("2020-04-15 15:04:06"));
    EXPECT_EQ(Project()->index(4, 0).data().toString(), QStringLiteral("工程名称*"));
    EXPECT_EQ(Project()->index(4, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(225, 0, 0));
    EXPECT_EQ(Project()->index(4, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(241, 231, 230));
    const QAbstractItemModel* keys = View(QStringLiteral("PipelineParamTableView_Key"))->model();
    // Key and value tables must have the same 24 rows, so one Row index addresses both.
    ASSERT_EQ(keys->rowCount(), 24);
    ASSERT_EQ(Values()->rowCount(), 24);
    EXPECT_EQ(keys->index(Row::kEndWellID, 0).data().toString(), QStringLiteral("结束井编号*"));
    EXPECT_EQ(keys->index(Row::kOwnUnit, 0).data().toString(), QStringLiteral("权属单位"));
    EXPECT_EQ(Values()->index(Row::kEndWellID, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(225, 0, 0));
    EXPECT_EQ(Cell(Row::kStartWellID), QStringLiteral("Well_1"));
    EXPECT_EQ(Cell(Row::kAreaShape), QStringLiteral("圆形"));
    EXPECT_EQ(Cell(Row::kEndBuriedDepth), QStringLiteral("10.00"));
    EXPECT_EQ(Cell(Row::kStartLongitude), QStringLiteral("0.0000"));
    EXPECT_EQ(Cell(Row::kTestDirection), QStringLiteral("顺流"));
    EXPECT_EQ(Cell(Row::kBuildDate), QStringLiteral("2018-04-27"));
    // The template button stays hidden unless shown explicitly, as
    // TemplateGoesToExactlyTheChosenPath does.
    EXPECT_FALSE(editor.findChild<QPushButton*>(QStringLiteral("SaveAsTemplateBtn"))->isVisibleTo(&editor));
}

TEST(DetectionEditorInEnglish, ShowsEveryTextInEnglish)
{
    CSonarModelDoc doc {SonarEndpoints()};
    // Installed before the editor is built, so its labels and combo texts are created in English.
    EnglishTranslation english;
    DetectionParamConfigDlg editor;
    const QAbstractItemModel* values =
        editor.findChild<QCustomTableView*>(QStringLiteral("PipelineParamTableView"))->model();
    const QAbstractItemModel* keys =
        editor.findChild<QCustomTableView*>(QStringLiteral("PipelineParamTableView_Key"))->model();
    ASSERT_EQ(keys->rowCount(), 24);
    EXPECT_EQ(keys->index(Row::kAreaShape, 0).data().toString(), QStringLiteral("Section shape"));
    EXPECT_EQ(values->index(Row::kAreaShape, 0).data().toString(), QStringLiteral("Circle"));
    // The expected direction goes through the same translation context, so the check holds whether
    // or not that text has a translation.
    EXPECT_EQ(values->index(Row::kTestDirection, 0).data().toString(), QCoreApplication::translate("QObject", "顺流"));
    EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("SaveChangesBtn"))->text(), QStringLiteral("Save changes"));

    // The translated texts read back into the same values.
    editor.GetPipelineParamTableView();
    // Circle reads back as shape 0, and the translated direction as direction 0.
    EXPECT_EQ(editor.m_PipelineParam.nAreaShape, 0);
    EXPECT_EQ(editor.m_PipelineParam.nTestDirction, 0);
}

TEST_F(DetectionEditor, ScrollsBothSectionTablesTogetherInsideItsTab)
{
    // The editor as the sonar module window holds it: on a tab page below
    // which the tabs sit.
    QTabWidget window;
    window.setTabPosition(QTabWidget::South);
    // The font is set on the window so the editor inherits it, as it does inside the module
    // window.
    window.setFont(QFont(QStringLiteral("微软雅黑"), 12));
    window.addTab(&editor, QStringLiteral("检测信息"));
    // The fixture owns the editor: it leaves the window before the window goes.
    const auto giveBack = qScopeGuard([this] { editor.setParent(nullptr); });
    window.resize(430, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* scrollArea = editor.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    auto* tables = editor.findChild<QWidget*>(QStringLiteral("PipelineTV_Widget"));
    // The scroll area's content keeps the area's width and a fixed height of 800. The tables sit
    // in it 2 pixels narrower, with a key column 200 wide.
    EXPECT_EQ(scrollArea->widget()->size(), QSize(scrollArea->width(), 800));
    EXPECT_EQ(tables->geometry(), QRect(0, 0, scrollArea->width() - 2, 800));
    EXPECT_EQ(View(QStringLiteral("PipelineParamTableView_Key"))->width(), 200);
    // Every row of the section fits the tables, which scroll only together.
    QCustomTableView* values = View(QStringLiteral("PipelineParamTableView"));
    EXPECT_LE(values->visualRect(Values()->index(Row::kOwnUnit, 0)).bottom(), values->viewport()->height());
    // Screenshots are saved for people to look at; nothing here compares them.
    window.grab().save(ReviewPath(QStringLiteral("detection-parameter-editor.png")));

    // Built with default settings and two defects already chosen, only for its screenshot.
    WellDefectOptionsDlg chooser(SonarSysConfigParam(), {QStringLiteral("井盖丢失"), QStringLiteral("井壁裂缝")});
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    chooser.grab().save(ReviewPath(QStringLiteral("well-defect-chooser.png")));
}

// One conversion case: the text typed into a value row, a check on the record saved from it, and
// the text the row shows once the record is displayed again.
struct ReadBack
{
    const char* name;
    int row;
    QString typed;
    std::function<void(const SonarPipelineParam&)> check;
    QString shownAgain;
};

// Rules for reading cells back. A diameter is truncated, and becomes 0 for text that is no number
// or does not fit an int. Coordinates keep full precision in the record but show four decimals,
// and depths show two. A shape or direction outside its list is stored as -1 yet shows a list text
// again. Defect cells split on commas and keep the empty parts, so an emptied cell becomes one
// empty item.
const ReadBack kReadBacks[] = {
    {"DiameterIsCutToAWholeNumber", Row::kPipeDiameter, QStringLiteral("600.9"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.nPipeDiameter, 600); }, QStringLiteral("600")},
    {"DiameterThatIsNoNumberIsZero", Row::kPipeDiameter, QStringLiteral("六百"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.nPipeDiameter, 0); }, QStringLiteral("0")},
    {"DiameterBeyondAnIntIsZero", Row::kPipeDiameter, QStringLiteral("1e12"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.nPipeDiameter, 0); }, QStringLiteral("0")},
    {"LongitudeThatIsNoNumberIsZero", Row::kStartLongitude, QStringLiteral("E121"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.StartWell.fLongitude, 0.0); }, QStringLiteral("0.0000")},
    {"LatitudeKeepsItsDecimals", Row::kStartLatitude, QStringLiteral("31.123456"),
     [](const SonarPipelineParam& p) { EXPECT_DOUBLE_EQ(p.StartWell.fLatitude, 31.123456); },
     QStringLiteral("31.1235")},
    {"DepthThatIsNoNumberIsZero", Row::kEndBuriedDepth, QStringLiteral("深"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.fEndBuriedDepth, 0.0f); }, QStringLiteral("0.00")},
    {"ShapeOutsideItsListIsMinusOne", Row::kAreaShape, QStringLiteral("椭圆"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.nAreaShape, -1); }, QStringLiteral("矩形")},
    {"DirectionOutsideItsListIsMinusOne", Row::kTestDirection, QStringLiteral("横向"),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.nTestDirction, -1); }, QStringLiteral("逆流")},
    {"EmptiedDefectCellIsOneEmptyItem", Row::kStartWellDefects, QString(),
     [](const SonarPipelineParam& p) { EXPECT_EQ(p.StartWell.strListDefect, QStringList({QString()})); }, QString()},
    {"DefectCellKeepsEmptyParts", Row::kEndWellDefects, QStringLiteral("井盖丢失,,异臭"),
     [](const SonarPipelineParam& p) {
         EXPECT_EQ(p.EndWell.strListDefect,
                   QStringList({QStringLiteral("井盖丢失"), QString(), QStringLiteral("异臭")}));
     },
     QStringLiteral("井盖丢失,,异臭")},
};

class DetectionEditorReadBack : public DetectionEditor, public ::testing::WithParamInterface<ReadBack>
{
};

TEST_P(DetectionEditorReadBack, SavesTheConvertedValueAndShowsItAgain)
{
    const ReadBack& test = GetParam();
    SetCell(test.row, test.typed);
    Save();
    // Both copies are checked: Save converts into the editor's record, and the document receives
    // the same values.
    test.check(editor.m_PipelineParam);
    test.check(doc.m_PipelineParam);
    // Redisplaying from the record shows what the converted value turns back into as text.
    editor.SetPipelineParamTableView();
    EXPECT_EQ(Cell(test.row), test.shownAgain);
}

// The name lambda makes each case's name its gtest test name, so names must stay unique and made
// only of letters and digits.
INSTANTIATE_TEST_SUITE_P(Conversions, DetectionEditorReadBack, ::testing::ValuesIn(kReadBacks),
                         [](const auto& info) { return std::string(info.param.name); });

// A blank-field case: texts for the project name, the site and the two well IDs, and the tips
// expected, which are empty when the save goes through.
struct CheckCase
{
    const char* name;
    QString projectName;
    QString site;
    QString startWell;
    QString endWell;
    QStringList tips;
};

const QString kProjectTip = QStringLiteral("工程名称、检测地点不能为空!");
const QString kWellTip = QStringLiteral("井号不能为空!");

// Whitespace alone counts as blank, and the project fields are checked before the wells. So a
// blank name with a blank well gives only the project tip.
const CheckCase kChecks[] = {
    {"BlankNameWithBlankWellTellsOfTheProjectOnly",
     QStringLiteral("  "),
     QStringLiteral("S"),
     QStringLiteral(" "),
     QStringLiteral("Y2"),
     {kProjectTip}},
    {"BlankSiteTellsOfTheProject",
     QStringLiteral("P"),
     QString(),
     QStringLiteral("Y1"),
     QStringLiteral("Y2"),
     {kProjectTip}},
    {"BlankStartWell",
     QStringLiteral("P"),
     QStringLiteral("S"),
     QStringLiteral("\t"),
     QStringLiteral("Y2"),
     {kWellTip}},
    {"BlankEndWell", QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("Y1"), QString(), {kWellTip}},
    {"AllFilledSaves", QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("Y1"), QStringLiteral("Y2"), {}},
};

class DetectionEditorCheck : public DetectionEditor, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(DetectionEditorCheck, TellsOfTheFirstGapAndSavesOnlyWithoutOne)
{
    const CheckCase& test = GetParam();
    // A marker name that the document keeps unless the check passes.
    doc.m_ProjectParam.strProjectName = QStringLiteral("Document");
    // Project rows 4 and 3 hold the name and the site.
    SetProjectCell(4, test.projectName);
    SetProjectCell(3, test.site);
    SetCell(Row::kStartWellID, test.startWell);
    SetCell(Row::kEndWellID, test.endWell);
    // Removed first, so the file's existence afterwards shows whether this save wrote it.
    QFile::remove(AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI"));

    TipRecorder recorder;
    // Called directly, not through the button; the tips it raises are closed by the recorder.
    editor.SaveParam();

    EXPECT_EQ(recorder.tips, test.tips);
    // The editor's records hold the tables whatever the check said.
    EXPECT_EQ(editor.m_ProjectParam.strProjectName, test.projectName);
    EXPECT_EQ(editor.m_PipelineParam.EndWell.strID, test.endWell);
    // Only a check without tips copies the records into the document and writes the parameter
    // file.
    const bool saved = test.tips.isEmpty();
    EXPECT_EQ(doc.m_ProjectParam.strProjectName, saved ? test.projectName : QStringLiteral("Document"));
    EXPECT_EQ(QFile::exists(AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI")), saved);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DetectionEditorCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetectionEditor, TestLengthRewritesOnlyItsRowAndOnlyBeyondTheTolerance)
{
    // The length passed to SetTestLen, whether the record and the row change, and the row's text
    // if they do.
    struct Step
    {
        float length;
        bool rewritten;
        QString shown;
    };
    // The first step differs from the stored length too little to count, and the second enough.
    // The third rewrites with two decimals, 12.3456 showing 12.35. Repeating it changes nothing
    // because it equals the stored length.
    const Step steps[] = {
        {0.00001f, false, QString()},
        {0.00002f, true, QStringLiteral("0.00")},
        {12.3456f, true, QStringLiteral("12.35")},
        {12.3456f, false, QString()},
    };
    for (const Step& step : steps) {
        const float before = editor.m_PipelineParam.fTestLen;
        // Marker texts show which rows SetTestLen rewrote: only the test-length row may change,
        // and the pipe-length row must keep its unsaved text.
        SetCell(Row::kTestLen, QStringLiteral("typed"));
        SetCell(Row::kPipeLen, QStringLiteral("unsaved"));
        editor.SetTestLen(step.length);
        EXPECT_EQ(editor.m_PipelineParam.fTestLen, step.rewritten ? step.length : before) << step.length;
        EXPECT_EQ(Cell(Row::kTestLen), step.rewritten ? step.shown : QStringLiteral("typed")) << step.length;
        EXPECT_EQ(Cell(Row::kPipeLen), QStringLiteral("unsaved"));
    }
}

TEST_F(DetectionEditor, SettingsGiveTheCombosNewListsAndShowTheRecordsAgain)
{
    SonarSysConfigParam settings;
    // Only the pipe-type list is set; every other list keeps SonarSysConfigParam's defaults.
    settings.strListPipeType = QStringList({QStringLiteral("管甲"), QStringLiteral("管乙")});
    SetCell(Row::kOwnUnit, QStringLiteral("unsaved"));
    // Applying settings redisplays the records, which drops the unsaved cell text.
    editor.SetSysConfigParam(settings);
    EXPECT_EQ(Cell(Row::kOwnUnit), editor.m_PipelineParam.strOwnUnit);

    QCustomTableView* values = View(QStringLiteral("PipelineParamTableView"));
    QWidget parent;
    // combo is declared after parent, so it is deleted first. That removes it from parent's
    // children before parent deletes them.
    std::unique_ptr<QWidget> combo(
        values->itemDelegateForRow(Row::kPipeType)->createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    auto* box = static_cast<QComboBox*>(combo.get());
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("管乙"));
}

TEST_F(DetectionEditor, PressingAKeyRowSelectsTheValueRowWithoutTheChooser)
{
    // Shown and sized so the rows have on-screen rectangles for the mouse press.
    editor.resize(420, 900);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Rejects the chooser if it ever appears, so a wrong opening does not block the test.
    WhenShown<WellDefectOptionsDlg> chooser([](WellDefectOptionsDlg* dlg) { dlg->reject(); });

    PressRow(QStringLiteral("PipelineParamTableView_Key"), Row::kEndWellDefects);

    EXPECT_FALSE(chooser.shown());
    // The value table's selection follows the pressed key row.
    EXPECT_EQ(View(QStringLiteral("PipelineParamTableView"))->selectionModel()->selectedRows(),
              QModelIndexList({Values()->index(Row::kEndWellDefects, 0)}));
}

TEST_F(DetectionEditor, AnAcceptedChoiceKeepsUnsavedEditsOfOtherRows)
{
    editor.resize(420, 900);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Unsaved edits in other rows, which the accepted choice must not overwrite.
    SetCell(Row::kStartWellID, QStringLiteral("W9"));
    SetCell(Row::kPipeDiameter, QStringLiteral("800"));
    // With no defect yet the chooser opens on the rain inlet.
    WhenShown<WellDefectOptionsDlg> chooser([](WellDefectOptionsDlg* dlg) {
        for (QCheckBox* box : dlg->findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("异臭"))
                box->setChecked(true);
        }
        dlg->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });

    // The press opens the modal chooser, and the callback ticks one defect and presses OK. The
    // press returns only after the chooser closes.
    PressRow(QStringLiteral("PipelineParamTableView"), Row::kStartWellDefects);

    EXPECT_TRUE(chooser.shown());
    // The choice goes both into the cell and straight into the record, without a save.
    EXPECT_EQ(Cell(Row::kStartWellDefects), QStringLiteral("异臭"));
    EXPECT_EQ(editor.m_PipelineParam.StartWell.strListDefect, QStringList({QStringLiteral("异臭")}));
    EXPECT_EQ(Cell(Row::kStartWellID), QStringLiteral("W9"));
    EXPECT_EQ(Cell(Row::kPipeDiameter), QStringLiteral("800"));
    // The key table's selection moves to its row 4.
    EXPECT_EQ(View(QStringLiteral("PipelineParamTableView_Key"))->selectionModel()->selectedRows(),
              QModelIndexList({View(QStringLiteral("PipelineParamTableView_Key"))->model()->index(4, 0)}));
}

TEST_F(DetectionEditor, ARejectedChoiceChangesNothing)
{
    editor.resize(420, 900);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Typed text that the cancelled chooser must leave in the cell and must not read into the
    // record.
    SetCell(Row::kEndWellDefects, QStringLiteral("typed"));
    WhenShown<WellDefectOptionsDlg> chooser(
        [](WellDefectOptionsDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("CANCELBtn"))->click(); });

    PressRow(QStringLiteral("PipelineParamTableView"), Row::kEndWellDefects);

    EXPECT_TRUE(chooser.shown());
    EXPECT_EQ(Cell(Row::kEndWellDefects), QStringLiteral("typed"));
    EXPECT_TRUE(editor.m_PipelineParam.EndWell.strListDefect.isEmpty());
}

// A sonar file on the player, with the project name it was written with.
class DetectionEditorOnPlayer : public DetectionEditor, public ::testing::WithParamInterface<int>
{
protected:
    // Writes a sonar file whose stored project name differs from the document's. It then points
    // the document at that file, with the play state under test.
    void SetUp() override
    {
        CFileZLQ store;
        ASSERT_TRUE(store.OpenFile(SonarFile()));
        ASSERT_TRUE(store.CreateTable());
        store.m_ProjectParam.strProjectName = QStringLiteral("Stored");
        ASSERT_TRUE(store.UpdateProjectParam());
        ASSERT_TRUE(store.UpdatePipelineParam());
        store.CloseFile();
        doc.m_VideoParam.strFilePath = SonarFile();
        doc.m_VideoParam.nPlayState = GetParam();
        doc.m_ProjectParam.strProjectName = QStringLiteral("Document");
    }

    // Inside the temporary folder, which is removed with the fixture.
    QString SonarFile() const { return folder.filePath(QStringLiteral("review.zlq")); }

    // Reopens the file and reads the project name. Failures to open or load are not checked, so
    // they show up only as a wrong name.
    QString StoredProjectName() const
    {
        CFileZLQ store;
        store.OpenFile(SonarFile());
        store.LoadProjectParam();
        store.CloseFile();
        return store.m_ProjectParam.strProjectName;
    }

    QTemporaryDir folder;
};

TEST_P(DetectionEditorOnPlayer, RewritesTheSonarFileOnlyWhilePlayingOrPaused)
{
    // States 1 and 2 rewrite the file; 0 and 3 leave it as SetUp wrote it.
    const bool onPlayer = GetParam() == 1 || GetParam() == 2;
    {
        // A failed check leaves the document as it was; the file takes that.
        TipRecorder recorder;
        SetProjectCell(4, QString());
        Save();
        ASSERT_EQ(recorder.tips.size(), 1);
    }
    EXPECT_EQ(StoredProjectName(), onPlayer ? QStringLiteral("Document") : QStringLiteral("Stored"));

    SetProjectCell(4, QStringLiteral("Edited"));
    Save();
    EXPECT_EQ(StoredProjectName(), onPlayer ? QStringLiteral("Edited") : QStringLiteral("Stored"));
}

INSTANTIATE_TEST_SUITE_P(PlayStates, DetectionEditorOnPlayer, ::testing::Values(0, 1, 2, 3));

// Fixture files are UTF-8 and live under the KVT_FIXTURES_DIR macro. A missing file gives an empty
// string, which fails the comparison instead of stopping the test.
QString ReadFixture(const QString& name)
{
    QFile file(QStringLiteral(KVT_FIXTURES_DIR) + QStringLiteral("/sonar/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The parameter file is read as GBK, so its text can be compared with the UTF-8 fixture.
QString ReadGbk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QTextCodec::codecForName("GBK")->toUnicode(file.readAll());
}

TEST_F(DetectionEditor, SaveWritesTheDetectionParameterFile)
{
    // Fills most project and section rows so the written file covers more keys; the other rows
    // keep their defaults.
    SetProjectCell(1, QStringLiteral("张三"));
    SetProjectCell(2, QStringLiteral("检测公司"));
    SetProjectCell(3, QStringLiteral("人民路"));
    SetProjectCell(4, QStringLiteral("雨水管网检测"));
    SetCell(Row::kStartWellID, QStringLiteral("Y1"));
    SetCell(Row::kStartWellDefects, QStringLiteral("井盖丢失,异臭"));
    SetCell(Row::kStartLongitude, QStringLiteral("121.4737"));
    SetCell(Row::kEndWellID, QStringLiteral("Y2"));
    SetCell(Row::kAreaShape, QStringLiteral("矩形"));
    SetCell(Row::kPipeDiameter, QStringLiteral("800"));
    SetCell(Row::kPipeLen, QStringLiteral("35.5"));
    SetCell(Row::kTestDirection, QStringLiteral("逆流"));
    SetCell(Row::kOwnUnit, QStringLiteral("市政公司"));

    Save();

    const QString written = ReadGbk(AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI"));
    EXPECT_EQ(written, ReadFixture(QStringLiteral("Echosill_DectionParam.INI")));
    // Saving also passes the diameter on to the document's video parameters.
    EXPECT_EQ(doc.m_VideoParam.nPipeDiameter, 800);
}

TEST_F(DetectionEditor, TemplateGoesToExactlyTheChosenPath)
{
    // The chosen path has no extension, which shows that none is added.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("section-template"));
    const QString parameterFile = AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI");
    // Removed so that its absence afterwards shows the template save did not write it.
    QFile::remove(parameterFile);
    auto* templateButton = editor.findChild<QPushButton*>(QStringLiteral("SaveAsTemplateBtn"));
    templateButton->show();
    SetProjectCell(4, QStringLiteral("模板工程"));
    // A marker showing that the template save does not pass the section's diameter to the video
    // parameters.
    doc.m_VideoParam.nPipeDiameter = 400;
    {
        WhenShown<QFileDialog> cancel([](QFileDialog* dialog) { dialog->reject(); });
        templateButton->click();
        EXPECT_TRUE(cancel.shown());
    }
    // A cancelled dialog leaves the document's project name at its default.
    EXPECT_EQ(doc.m_ProjectParam.strProjectName, QStringLiteral("Project-1"));

    WhenShown<QFileDialog> choose([&path](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("模块文件"));
        // The dialog opens in the documents directory.
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(AppPaths::documentDir()).absolutePath());
        // Typed into the name field, as an operator would: selectFile() leaves
        // the field alone once it has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    templateButton->click();
    EXPECT_TRUE(choose.shown());
    EXPECT_EQ(doc.m_ProjectParam.strProjectName, QStringLiteral("模板工程"));
    // The template is read back from exactly the typed path, as GBK text containing the XML
    // element.
    EXPECT_TRUE(ReadGbk(path).contains(QStringLiteral("<strProjectName>模板工程</strProjectName>")));
    EXPECT_FALSE(QFile::exists(parameterFile));
    EXPECT_EQ(doc.m_VideoParam.nPipeDiameter, 400);
}

} // namespace
