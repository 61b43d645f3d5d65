/*
 * Drives the defect dialog in judging mode and browsing mode through its child widgets, found by
 * object name. Each test checks the defect the dialog fills in, the document's kept defects and
 * the pictures it writes. Tests fill Kept before building a browsing dialog, because the dialog
 * shows the first kept defect as soon as it is built. ModalAnswerer answers the confirmation boxes
 * and records their texts in boxes and tips. WhenShown handles a single warning box. Some tests
 * save screenshots for a reviewer.
 */
#include "EnglishTranslation.h"
#include "JudgingFixture.h"
#include "ModalAnswerer.h"
#include "ReviewImages.h"
#include "WhenShown.h"

#include "defects/DefectDlgSettings.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsTextItem.h"
#include "defects/ToolBar.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QDir>

namespace {

// Adds shortcuts for pressing a push button by name, reading the remark box and collecting the
// text items on the dialog's scene.
class JudgingDialog : public JudgingTest
{
protected:
    static void Click(const DefectsFoundDlg& dialog, const char* button)
    {
        Child<QPushButton>(dialog, button)->click();
    }
    static QString Remark(const DefectsFoundDlg& dialog)
    {
        return Child<QPlainTextEdit>(dialog, "strRemark")->toPlainText();
    }
    static QList<GraphicsTextItem*> Texts(const DefectsFoundDlg& dialog)
    {
        QList<GraphicsTextItem*> texts;
        // Every scene item is tried with dynamic_cast, so only text items are returned, in the
        // order items() gives them.
        for (QGraphicsItem* item : SceneOf(dialog)->items())
            if (auto* text = dynamic_cast<GraphicsTextItem*>(item))
                texts << text;
        return texts;
    }
};

TEST_F(JudgingDialog, AFunctionalKindSetsItsPropertyDefinitionAndMildestGrade)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    auto* kind = Child<QComboBox>(dialog, "DefectName");
    auto* level = Child<QComboBox>(dialog, "DefectLevel");
    EXPECT_EQ(kind->count(), 16);
    // The grade is moved off its first entry before the kind changes, so the reset to 0 checked
    // below can only come from the kind change.
    level->setCurrentIndex(2);
    // Kind 12 lies above 9, where KeptDefect also gives property 1. The dialog must set the same
    // property and fill the remark with the kind's definition.
    kind->setCurrentIndex(12);

    const DefectParam& defect = dialog.m_DefectItem.m_DefectParam;
    EXPECT_EQ(defect.DefectName, 12);
    EXPECT_EQ(defect.DefectProperty, 1);
    EXPECT_EQ(Child<QComboBox>(dialog, "DefectProperty")->currentText(), QStringLiteral("功能性缺陷"));
    EXPECT_EQ(defect.strRemark, DefectParam::GetDefectDefinition(12));
    EXPECT_EQ(Remark(dialog), DefectParam::GetDefectDefinition(12));
    EXPECT_EQ(defect.DefectLevel, 0);
    EXPECT_EQ(level->currentIndex(), 0);
    // The grade list is rebuilt for the chosen kind, so its length matches that kind's texts.
    EXPECT_EQ(level->count(), DefectParam::GetDefectLevelTexts(12).size());
}

// In English the remark is the English definition, and the grades are shown
// whole, in lines broken between words.
TEST_F(JudgingDialog, InEnglishTheRemarkAndGradesReadWhole)
{
    // Kept alive for the whole test, so the dialog is built with English texts.
    const EnglishTranslation english;
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    Child<QComboBox>(dialog, "DefectName")->setCurrentIndex(9);
    EXPECT_EQ(Remark(dialog), QStringLiteral("Leakage: Water outside the pipe flows into the pipe."));
    auto* level = Child<QComboBox>(dialog, "DefectLevel");
    const QStringList grades = DefectParam::GetDefectLevelTexts(9);
    ASSERT_EQ(level->count(), grades.size());
    // Starts at 1, so a grade that fits on one line counts as one line.
    int nMostLines = 1;
    for (int i = 0; i < level->count(); ++i) {
        // A grade may be wrapped over several lines. Joining the lines with spaces must give back
        // the grade text exactly, so wrapping only turns spaces into line breaks.
        const QStringList lines = level->itemText(i).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.join(QLatin1Char(' ')), grades.at(i));
        // No wrapped line may be longer than 30 characters.
        for (const QString& line : lines)
            EXPECT_LE(line.size(), 30) << line.toStdString();
        nMostLines = std::max(nMostLines, int(lines.size()));
    }
    // At least one grade of kind 9 must really wrap, or the height check below would prove
    // nothing.
    EXPECT_GT(nMostLines, 1);
    // The combo box must be tall enough for its most wrapped grade: for example, a grade on three
    // lines needs three line spacings of the box's font.
    EXPECT_GE(level->minimumHeight(), nMostLines * level->fontMetrics().lineSpacing());
    dialog.show();
    level->setCurrentIndex(level->count() - 1);
    dialog.grab().save(ReviewPath("judging-dialog-en.png"));
}

TEST_F(JudgingDialog, BrowsingShowsEachDefectsOwnGradeAndModifyKeepsIt)
{
    // Kind 3 needs at least three grades for the level 2 used below.
    ASSERT_GE(DefectParam::GetDefectLevelTexts(3).size(), 3);
    Kept() << KeptDefect(3, 2, QStringLiteral("first")) << KeptDefect(5, 1, QStringLiteral("second"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("缺陷查看"));
    // Browsing opens on the first kept defect and shows its own level 2, not the mildest grade.
    EXPECT_EQ(Child<QComboBox>(dialog, "DefectLevel")->currentIndex(), 2);

    Click(dialog, "NextItemBtn");
    EXPECT_EQ(Child<QComboBox>(dialog, "DefectName")->currentIndex(), 5);
    EXPECT_EQ(Child<QComboBox>(dialog, "DefectLevel")->currentIndex(), 1);
    EXPECT_EQ(Remark(dialog), QStringLiteral("second"));
    {
        // Answers yes and records both the question and the tip that follows. Its scope ends
        // before the kept list is checked.
        ModalAnswerer yes(true);
        Click(dialog, "ModifyBtn");
        EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要修改当前项吗?")});
        EXPECT_EQ(yes.tips, QStringList {QStringLiteral("已经保存修改操作")});
    }
    // The second defect keeps kind 5 and level 1, and the first defect, which was not shown when
    // Modify was pressed, keeps its level 2.
    EXPECT_EQ(Kept().at(1).m_DefectParam.DefectName, 5);
    EXPECT_EQ(Kept().at(1).m_DefectParam.DefectLevel, 1);
    EXPECT_EQ(Kept().at(0).m_DefectParam.DefectLevel, 2);
}

TEST_F(JudgingDialog, PreviousAndNextStopAtTheEndsWithATip)
{
    Kept() << KeptDefect(1, 0, QStringLiteral("first")) << KeptDefect(2, 0, QStringLiteral("second"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    ModalAnswerer answerer(true);
    // Previous on the first defect stays there and gives one tip. From there, the first Next
    // reaches the second defect and the next one gives the other tip, so exactly two tips are
    // recorded.
    Click(dialog, "PreItemBtn");
    EXPECT_EQ(Remark(dialog), QStringLiteral("first"));
    Click(dialog, "NextItemBtn");
    Click(dialog, "NextItemBtn");
    EXPECT_EQ(Remark(dialog), QStringLiteral("second"));
    EXPECT_EQ(answerer.tips, (QStringList {QStringLiteral("没有上一项了"), QStringLiteral("没有下一项了")}));
}

TEST_F(JudgingDialog, DeletingTheLastOfThreeShowsTheNewLastOne)
{
    Kept() << KeptDefect(1, 0, QStringLiteral("first")) << KeptDefect(2, 0, QStringLiteral("second"))
           << KeptDefect(4, 0, QStringLiteral("third"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    // Two Nexts reach the third defect, which is the last.
    Click(dialog, "NextItemBtn");
    Click(dialog, "NextItemBtn");
    ModalAnswerer yes(true);
    Click(dialog, "DeleteBtn");
    EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要删除当前项吗?")});
    ASSERT_EQ(Kept().size(), 2);
    // After the last defect is deleted, the dialog shows the one before it, both in the remark box
    // and in its own defect.
    EXPECT_EQ(Remark(dialog), QStringLiteral("second"));
    EXPECT_EQ(dialog.m_DefectItem.m_DefectParam.DefectName, 2);
}

TEST_F(JudgingDialog, DeletingTheOnlyDefectEmptiesTheListAndRejects)
{
    Kept() << KeptDefect(1, 0, QStringLiteral("only"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    {
        // Answering no leaves both the list and the dialog as they were.
        ModalAnswerer no(false);
        Click(dialog, "DeleteBtn");
    }
    EXPECT_EQ(Kept().size(), 1);
    EXPECT_EQ(rejected.count(), 0);
    ModalAnswerer yes(true);
    Click(dialog, "DeleteBtn");
    // With only one defect left, the question is different, and agreeing empties the list and
    // rejects the dialog once.
    EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("只判缺了一项，删除后就自动退出了，确定吗?")});
    EXPECT_TRUE(Kept().isEmpty());
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(JudgingDialog, TheKindNameTextFollowsTheChosenKind)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("缺陷判读"));
    // Loading a picture in judging mode adds one text item holding the kind's name, placed at
    // (400, 20).
    ASSERT_TRUE(dialog.LoadPic(WritePicture(QStringLiteral("a.png"))));
    ASSERT_EQ(Texts(dialog).size(), 1);
    GraphicsTextItem* name = Texts(dialog).first();
    EXPECT_EQ(name->pos(), QPointF(400, 20));
    EXPECT_EQ(name->text(), DefectParam::GetDefectNames().at(0));

    // With a marking on the scene, changing the kind rewrites the text of the same name item.
    SceneOf(dialog)->addItem(new GraphicsRectItem(QRectF(10, 10, 50, 50)));
    Child<QComboBox>(dialog, "DefectName")->setCurrentIndex(7);
    EXPECT_EQ(name->text(), DefectParam::GetDefectNames().at(7));
}

TEST_F(JudgingDialog, AKindChangeOverThePictureAloneChangesNoItem)
{
    Kept() << KeptDefect(1, 0, QStringLiteral("bare"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    // A kept defect with no markings is shown as its picture alone.
    ASSERT_EQ(SceneOf(dialog)->items().size(), 1);
    // A kind change then adds no name item, because nothing but the picture is on the scene.
    Child<QComboBox>(dialog, "DefectName")->setCurrentIndex(6);
    EXPECT_EQ(SceneOf(dialog)->items().size(), 1);
    EXPECT_TRUE(Texts(dialog).isEmpty());
}

TEST_F(JudgingDialog, TheMarkedPictureReplacesTheLastFourCharactersOfTheName)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    const QString jpeg = WritePicture(QStringLiteral("b.jpeg"), "JPEG");
    ASSERT_TRUE(dialog.LoadPic(jpeg));
    EXPECT_EQ(dialog.m_DefectItem.m_strOrgImgPath, jpeg);
    // The marked picture's name drops the last four characters of the original and adds
    // -Defect.png: b.jpeg loses jpeg and becomes b.-Defect.png.
    EXPECT_EQ(dialog.m_DefectItem.m_strDefectImgPath, pictures.filePath(QStringLiteral("b.-Defect.png")));
}

TEST_F(JudgingDialog, APictureThatDoesNotLoadChangesNothing)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    QFile broken(pictures.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Bytes that no image reader accepts.
    broken.write("not a picture");
    broken.close();
    // A failed load leaves the scene empty and the original picture's path unset.
    EXPECT_FALSE(dialog.LoadPic(broken.fileName()));
    EXPECT_TRUE(SceneOf(dialog)->items().isEmpty());
    EXPECT_TRUE(dialog.m_DefectItem.m_strOrgImgPath.isEmpty());
}

TEST_F(JudgingDialog, TheDeleteToolNeedsASelectedMarking)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    ASSERT_TRUE(dialog.LoadPic(WritePicture(QStringLiteral("a.png"))));
    // The scene now holds the picture, the kind name text and this rectangle, which makes three
    // items.
    auto* rect = new GraphicsRectItem(QRectF(10, 10, 50, 50));
    SceneOf(dialog)->addItem(rect);
    auto* toolBar = Child<ToolBar>(dialog, "ToolBarView");
    auto* hint = Child<QLabel>(dialog, "toolTip");

    // With nothing selected, a hint is shown and no item is removed.
    emit toolBar->signalDeleteItem();
    EXPECT_EQ(hint->text(), QStringLiteral("请选择要删除的项"));
    EXPECT_EQ(SceneOf(dialog)->items().size(), 3);

    // Once the rectangle is selected, it is removed and the hint is cleared, which leaves two
    // items.
    rect->setSelected(true);
    emit toolBar->signalDeleteItem();
    EXPECT_TRUE(hint->text().isEmpty());
    EXPECT_EQ(SceneOf(dialog)->items().size(), 2);
}

TEST_F(JudgingDialog, TheHintShowsTheChosenTool)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    QToolButton* measure = nullptr;
    // The measure button is found by its text, because the search does not use object names.
    for (QToolButton* button : Child<ToolBar>(dialog, "ToolBarView")->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Measure length"))
            measure = button;
    ASSERT_NE(measure, nullptr);
    auto* hint = Child<QLabel>(dialog, "toolTip");
    EXPECT_TRUE(hint->text().isEmpty());
    // A second click turns the tool off again, and the hint becomes empty.
    measure->click();
    EXPECT_EQ(hint->text(), QStringLiteral("标定尺寸:连接图中两个激光点"));
    measure->click();
    EXPECT_TRUE(hint->text().isEmpty());
}

TEST_F(JudgingDialog, OpeningAPictureChecksItsSuffixAndRemembersThePath)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    // The suffix is in capitals. The dialog rejects it with a warning but still remembers the
    // path.
    const QString capitals = WritePicture(QStringLiteral("c.JPG"), "JPEG");
    QString warning;
    {
        // Reads the warning and presses OK, so the call does not wait for an operator.
        WhenShown<QMessageBox> operatorReads([&](QMessageBox* box) {
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialog.OpenPicture(capitals);
        EXPECT_TRUE(operatorReads.shown());
    }
    EXPECT_EQ(warning, QStringLiteral("Format error!"));
    EXPECT_TRUE(SceneOf(dialog)->items().isEmpty());
    // The rejected path is still stored as the last opened picture.
    EXPECT_EQ(DefectDlgSettings::Instance().openPicDir(), capitals);

    const QString small = WritePicture(QStringLiteral("d.png"), "PNG", QSize(320, 200));
    // Stands in for the file dialog: it checks that it starts at the last remembered path and
    // returns the small picture.
    DefectsFoundDlg::SetPictureChooser([&](QWidget*, const QString& start) {
        EXPECT_EQ(start, capitals);
        return small;
    });
    dialog.on_OpenPicBtn_clicked();
    // Clears the chooser set above before any other dialog is built.
    DefectsFoundDlg::SetPictureChooser({});
    EXPECT_EQ(SceneOf(dialog)->items().size(), 1);
    // The scene takes the picture's own size, 320 by 200.
    EXPECT_EQ(SceneOf(dialog)->sceneRect(), QRectF(0, 0, 320, 200));
    EXPECT_EQ(DefectDlgSettings::Instance().openPicDir(), small);
}

TEST_F(JudgingDialog, OkInJudgingModeStoresTheFormAndTheMarkedPicture)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    ASSERT_TRUE(dialog.LoadPic(WritePicture(QStringLiteral("a.png"))));
    SceneOf(dialog)->addItem(new GraphicsRectItem(QRectF(10, 10, 50, 50)));
    // Values typed into the form are read into the defect when OK is pressed.
    Child<QDoubleSpinBox>(dialog, "Length")->setValue(1.25);
    Child<QPlainTextEdit>(dialog, "strRemark")->setPlainText(QStringLiteral("typed"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    Click(dialog, "OKBTN");
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FLOAT_EQ(dialog.m_DefectItem.m_DefectParam.fLength, 1.25f);
    EXPECT_EQ(dialog.m_DefectItem.m_DefectParam.strRemark, QStringLiteral("typed"));
    // Three entries, as many as the scene holds: the picture, the kind name and the rectangle.
    EXPECT_EQ(dialog.m_DefectItem.m_VectorGrapth.size(), 3);
    // The marked picture is saved at 800 by 500, not at the 640 by 400 of its source.
    EXPECT_EQ(QImage(pictures.filePath(QStringLiteral("a-Defect.png"))).size(), QSize(800, 500));
}

// OK while browsing saves only what the operator agrees to modify, so the
// marked picture and the kept defect always agree.
TEST_F(JudgingDialog, OkWhileBrowsingAsksBeforeItSavesChanges)
{
    // Each case gives whether a marking is added, the answer given, whether a question is
    // expected, and whether the picture and markings end up saved.
    const struct
    {
        bool change;
        bool agree;
        bool asked;
        bool saved;
    } cases[] = {
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << c.agree);
        // The kept list lives in the fixture's document across all cases, so it is emptied first.
        Kept().clear();
        Kept() << KeptDefect(2, 0, QStringLiteral("browsed"));
        const QString marked = Kept().first().m_strDefectImgPath;
        // Removes any marked picture an earlier case left, so a file found afterwards shows that
        // this case saved it.
        QFile::remove(marked);
        DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
        if (c.change)
            SceneOf(dialog)->addItem(new GraphicsRectItem(QRectF(10, 10, 50, 50)));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        {
            ModalAnswerer answerer(c.agree);
            Click(dialog, "OKBTN");
            EXPECT_EQ(answerer.boxes.size(), c.asked ? 1 : 0);
        }
        // OK accepts the dialog in every case, whether or not anything was saved.
        EXPECT_EQ(accepted.count(), 1);
        EXPECT_EQ(QFile::exists(marked), c.saved);
        // When saved, the markings are the picture and the added rectangle.
        EXPECT_EQ(Kept().first().m_VectorGrapth.size(), c.saved ? 2 : 0);
    }
}

TEST_F(JudgingDialog, ScreenshotWithMarkings)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    ASSERT_TRUE(dialog.LoadPic(WritePicture(QStringLiteral("a.png"))));
    QGraphicsScene* scene = SceneOf(dialog);
    scene->addItem(new GraphicsRectItem(QRectF(120, 140, 220, 120)));
    scene->addItem(new GraphicsTextItem(QPointF(380, 300), QStringLiteral("Crack"), false));
    dialog.show();
    // Waits until the window is exposed, so grab paints the dialog as it is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(QDir(artefactDir()).filePath(QStringLiteral("judging-dialog.png"))));
}

} // namespace
