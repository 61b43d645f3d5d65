/*
 * Drives the defect entry dialog through its widgets, found by object name. The kind selector
 * lists the normal state and then the detectable kinds by their definitions. Choosing an entry
 * updates m_DefectParam at once, setting kind, property, first grade and remark. SetDefectParam
 * loads a record into the widgets, OK copies the entered values back, and Cancel rejects. An
 * English run checks that long grade texts are wrapped onto lines.
 */
#include "ReviewImages.h"
#include "sonar/dialogs/SonarDefectsFoundDlg.h"

#include "EnglishTranslation.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kNormalState = QStringLiteral("正常：未发现缺陷，管道状态良好。");

class DefectEntry : public ::testing::Test
{
protected:
    // findChild returns null when no child has that object name; the helpers below dereference the
    // result directly.
    template <class T = QWidget> T* Child(const char* name) const
    {
        return m_dialog.findChild<T*>(QLatin1String(name));
    }
    QComboBox* Kinds() const { return Child<QComboBox>("DefectName"); }
    QComboBox* Grades() const { return Child<QComboBox>("DefectLevel"); }
    QString Remark() const { return Child<QPlainTextEdit>("strRemark")->toPlainText(); }
    QStringList GradeTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Grades()->count(); ++i)
            texts << Grades()->itemText(i);
        return texts;
    }

    SonarDefectsFoundDlg m_dialog;
};

// Entry 0 is the normal state, and entries 1 to 6 give the definitions of kinds 10, 11, 2, 7, 1, 0
// in the detectable-kind order. 99 is QSpinBox's default maximum.
TEST_F(DefectEntry, OffersNormalThenTheDetectableKindsByTheirDefinitions)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("缺陷判读"));
    QStringList offered;
    for (int i = 0; i < Kinds()->count(); ++i)
        offered << Kinds()->itemText(i);
    QStringList expected {kNormalState};
    for (int kind : {10, 11, 2, 7, 1, 0})
        expected << SonarDefectParam::GetDefectDefinition(kind);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(offered[1], QStringLiteral("沉积：杂质在管道底部沉淀淤积。"));
    // The spin boxes keep the toolkit's range.
    EXPECT_EQ(Child<QSpinBox>("RingStart")->maximum(), 99);
    EXPECT_EQ(Child<QSpinBox>("RingEnd")->maximum(), 99);
}

// A record with no kind opens on the normal state with no grades. OK then copies the ring spin
// boxes and the remark, keeps grade 2 because there was no grade to pick, and passes distance and
// image path through.
TEST_F(DefectEntry, ANewRecordOpensNormalAndOkReturnsWhatWasEntered)
{
    SonarDefectParam record;
    record.DefectLevel = 2;
    record.fDistance = 4.5f;
    record.m_strOrgImgPath = QStringLiteral("/pictures/frame.png");
    m_dialog.SetDefectParam(record);
    EXPECT_EQ(Kinds()->currentIndex(), 0);
    EXPECT_EQ(Grades()->count(), 0);
    EXPECT_EQ(Remark(), kNormalState);

    Child<QSpinBox>("RingStart")->setValue(3);
    Child<QSpinBox>("RingEnd")->setValue(9);
    Child<QPlainTextEdit>("strRemark")->setPlainText(QStringLiteral("管壁完好"));
    Child<QPushButton>("OKBTN")->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    const SonarDefectParam& entered = m_dialog.m_DefectParam;
    EXPECT_EQ(entered.DefectName, -1);
    EXPECT_EQ(entered.DefectProperty, 0);
    // With no grades to choose from, the stored grade stays.
    EXPECT_EQ(entered.DefectLevel, 2);
    EXPECT_EQ(entered.nRingStart, 3);
    EXPECT_EQ(entered.nRingEnd, 9);
    EXPECT_EQ(entered.strRemark, QStringLiteral("管壁完好"));
    EXPECT_FLOAT_EQ(entered.fDistance, 4.5f);
    EXPECT_EQ(entered.m_strOrgImgPath, QStringLiteral("/pictures/frame.png"));
}

// A kind chosen on a record that carries a typed remark.
struct KindCase
{
    // Row of the kind selector to choose.
    int entry;
    // DefectName that row must set.
    int kind;
    int property;
    int grades;
};

// Takes the widget helpers from DefectEntry and the case from WithParamInterface.
class DefectEntryKinds : public DefectEntry, public ::testing::WithParamInterface<KindCase>
{
};

// Choosing a kind replaces the remark the operator typed with the kind's definition. The grade
// becomes 0 when the kind has grades and -1 when it has none.
TEST_P(DefectEntryKinds, SetTheKindThePropertyTheFirstGradeAndTheDefinition)
{
    const KindCase& step = GetParam();
    SonarDefectParam record;
    record.strRemark = QStringLiteral("操作员的备注");
    m_dialog.SetDefectParam(record);
    Child<QPlainTextEdit>("strRemark")->setPlainText(QStringLiteral("又改了备注"));

    Kinds()->setCurrentIndex(step.entry);
    const SonarDefectParam& entered = m_dialog.m_DefectParam;
    EXPECT_EQ(entered.DefectName, step.kind);
    EXPECT_EQ(entered.DefectProperty, step.property);
    EXPECT_EQ(entered.DefectLevel, step.grades ? 0 : -1);
    EXPECT_EQ(Grades()->count(), step.grades);
    EXPECT_EQ(entered.strRemark, SonarDefectParam::GetDefectDefinition(step.kind));
    EXPECT_EQ(Remark(), entered.strRemark);
}

// Row 1 is kind 10 and row 2 kind 11, both with property 1. Row 6 is kind 0, with property 0. Each
// of the three offers four grades.
INSTANTIATE_TEST_SUITE_P(Entries, DefectEntryKinds,
                         ::testing::Values(KindCase {2, 11, 1, 4}, // scaling
                                           KindCase {6, 0, 0, 4}, // rupture
                                           KindCase {1, 10, 1, 4}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // Kinds differ between cases, so the names stay unique.
                             return "Kind" + std::to_string(info.param.kind);
                         }); // deposition

// Returning to row 0 after row 3 resets kind to -1, property to 0 and grade to -1, and empties the
// grades.
TEST_F(DefectEntry, BackToNormalClearsTheGrades)
{
    Kinds()->setCurrentIndex(3);
    Kinds()->setCurrentIndex(0);
    EXPECT_EQ(m_dialog.m_DefectParam.DefectName, -1);
    EXPECT_EQ(m_dialog.m_DefectParam.DefectProperty, 0);
    EXPECT_EQ(m_dialog.m_DefectParam.DefectLevel, -1);
    EXPECT_EQ(Grades()->count(), 0);
    EXPECT_EQ(Remark(), kNormalState);
}

// Kind 10 opens on row 1 with grade 2 selected. The stored remark is shown as stored, not replaced
// by the definition as a choice in the selector would. The shown dialog is saved as an image under
// ReviewPath.
TEST_F(DefectEntry, AStoredDefectOpensOnItsKindGradeAndRemark)
{
    SonarDefectParam record;
    record.DefectName = 10;
    record.DefectProperty = 1;
    record.DefectLevel = 2;
    record.nRingStart = 4;
    record.nRingEnd = 8;
    record.strRemark = QStringLiteral("底部积泥");
    m_dialog.SetDefectParam(record);

    EXPECT_EQ(Kinds()->currentIndex(), 1);
    EXPECT_EQ(Grades()->currentIndex(), 2);
    EXPECT_EQ(Remark(), QStringLiteral("底部积泥"));
    EXPECT_EQ(Child<QSpinBox>("RingStart")->value(), 4);
    EXPECT_EQ(Child<QSpinBox>("RingEnd")->value(), 8);
    // Kept for review.
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    EXPECT_TRUE(m_dialog.grab().save(ReviewPath(QStringLiteral("sonar-defect-entry.png"))));

    Child<QPushButton>("OKBTN")->click();
    const SonarDefectParam& entered = m_dialog.m_DefectParam;
    EXPECT_EQ(entered.DefectName, 10);
    EXPECT_EQ(entered.DefectLevel, 2);
    EXPECT_EQ(entered.strRemark, QStringLiteral("底部积泥"));
}

// Kind 3 is not a detectable kind, so the selector shows row 0. OK still leaves kind 3 and grade 1
// untouched.
TEST_F(DefectEntry, AKindTheSonarDoesNotOfferIsKeptUntilAnotherIsChosen)
{
    SonarDefectParam record;
    record.DefectName = 3;
    record.DefectLevel = 1;
    m_dialog.SetDefectParam(record);
    EXPECT_EQ(Kinds()->currentIndex(), 0);
    EXPECT_EQ(Grades()->count(), 0);
    Child<QPushButton>("OKBTN")->click();
    EXPECT_EQ(m_dialog.m_DefectParam.DefectName, 3);
    EXPECT_EQ(m_dialog.m_DefectParam.DefectLevel, 1);
}

// Kind 11 has four grades, so grade 7 selects none and sets the grade to -1.
TEST_F(DefectEntry, AStoredGradeBeyondTheKindsGradesLeavesNoGrade)
{
    SonarDefectParam record;
    record.DefectName = 11;
    record.DefectLevel = 7;
    m_dialog.SetDefectParam(record);
    EXPECT_EQ(Grades()->currentIndex(), -1);
    EXPECT_EQ(m_dialog.m_DefectParam.DefectLevel, -1);
}

TEST_F(DefectEntry, CancelRejects)
{
    Kinds()->setCurrentIndex(2);
    Child<QPushButton>("CANCELBTN")->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

// The English grade texts are long: the selector shows them in lines that
// break between words.
TEST(DefectEntryInEnglish, ShowsLongGradesInLinesOfThirty)
{
    EnglishTranslation english;
    SonarDefectsFoundDlg dialog;
    // Row 1 is kind 10, whose grade texts are compared below.
    dialog.findChild<QComboBox*>(QStringLiteral("DefectName"))->setCurrentIndex(1);
    auto* grades = dialog.findChild<QComboBox*>(QStringLiteral("DefectLevel"));
    const QStringList texts = SonarDefectParam::GetDefectLevelTexts(10);
    ASSERT_EQ(grades->count(), texts.size());
    bool broken = false;
    for (int i = 0; i < texts.size(); ++i) {
        // Lines of at most thirty characters, broken between words.
        const QStringList lines = grades->itemText(i).split(QLatin1Char('\n'));
        // Joining the lines with spaces gives the original text, so line breaks only replace
        // spaces.
        EXPECT_EQ(lines.join(QLatin1Char(' ')), texts[i]);
        for (const QString& line : lines)
            EXPECT_LE(line.size(), 30) << line.toStdString();
        broken = broken || lines.size() > 1;
    }
    // At least one text must have needed a break, so the length checks are not met trivially.
    EXPECT_TRUE(broken);
}

} // namespace
