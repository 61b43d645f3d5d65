/*
 * Checks how GradeChoiceBox breaks grade texts into lines and how Fill loads grades into a combo
 * box. BreakIntoLines runs over a table of texts with a limit of thirty characters. Each case is
 * named so that a failing row shows in the test name. Its result is split at newlines and compared
 * with the expected lines. The Fill test checks that a long grade spreads over several lines, that
 * the closed box grows to fit them, and that a second fill replaces the earlier items.
 */
#include "widgets/GradeChoiceBox.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

struct LineCase
{
    const char* name;
    QString text;
    QStringList lines;
};

class GradeLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(GradeLines, BreakWithinThirtyCharacters)
{
    // Splitting an empty result gives a list holding one empty string, which is what the Empty
    // case expects.
    EXPECT_EQ(GradeChoiceBox::BreakIntoLines(GetParam().text, 30).split(QLatin1Char('\n')), GetParam().lines);
}

const QString a30(30, QLatin1Char('a'));
const QString b30(30, QLatin1Char('b'));

// The cases cover cuts at exactly thirty characters in text without spaces, breaks at the last
// space in English text, and spaces falling just at or after the limit. One case gives a word
// longer than a line, and one has a trailing space that must not add an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradeLines,
    testing::Values(
        LineCase {"Empty", QString(), {QString()}}, LineCase {"ThirtyStayWhole", a30, {a30}},
        LineCase {
            "ChineseIsCutEveryThirty",
            QStringLiteral("喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3"),
            {QStringLiteral("喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的"), QStringLiteral("1/3")}},
        LineCase {
            "ChineseKeepsItsSpaces",
            QStringLiteral("管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º以及更多的文字"),
            {QStringLiteral("管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º以及"), QStringLiteral("更多的文字")}},
        LineCase {"EnglishBreaksAtTheLastSpace",
                  QStringLiteral("A small amount of sediment emerges from the crack in the pipe wall"),
                  {QStringLiteral("A small amount of sediment"), QStringLiteral("emerges from the crack in the"),
                   QStringLiteral("pipe wall")}},
        LineCase {"ASpaceRightAfterThirtyEndsAFullLine", a30 + QStringLiteral(" end"), {a30, QStringLiteral("end")}},
        LineCase {"ASpaceAtThirtyEndsTheLineBeforeIt",
                  a30.left(29) + QStringLiteral(" wall"),
                  {a30.left(29), QStringLiteral("wall")}},
        LineCase {"AWordLongerThanALineIsCut", a30 + b30 + QStringLiteral(" c"), {a30, b30, QStringLiteral("c")}},
        LineCase {"ATrailingSpaceAddsNoLine", a30 + QStringLiteral(" "), {a30}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(GradeChoiceBoxFill, TheClosedBoxIsTallEnoughForTheLongestGrade)
{
    QComboBox box;
    GradeChoiceBox::Fill(&box, {QStringLiteral("Short"), QString(70, QLatin1Char('x'))});
    ASSERT_EQ(box.count(), 2);
    // Seventy characters with no space are cut at thirty and thirty, leaving ten, so the item
    // holds three lines and two newlines.
    EXPECT_EQ(box.itemText(1).count(QLatin1Char('\n')), 2);
    // The closed box shows the whole item, so its minimum height must cover three line spacings of
    // its font.
    EXPECT_GE(box.minimumHeight(), 3 * box.fontMetrics().lineSpacing());

    GradeChoiceBox::Fill(&box, {QStringLiteral("One")});
    EXPECT_EQ(box.count(), 1) << "a new fill replaces the grades";
}

} // namespace
