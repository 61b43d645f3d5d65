/*
 * Checks the numeric and text-list helpers: decimal formatting, stripping a parenthesised code
 * prefix, splitting on semicolons, whole-entry lookup and merging of semicolon-separated defect
 * texts. Each test feeds fixed inputs and compares the exact text or list that comes back.
 */
#include "helpers/NumericTextHelpers.h"
#include "helpers/TextListHelpers.h"

#include <gtest/gtest.h>

namespace {

struct DecimalCase
{
    double dValue;
    int nDecimals;
    const char* szText;
};

TEST(FormatDecimal, RoundsHalfUpAtTheDecimalAndKeepsEveryDecimal)
{
    // FormatDecimal always writes exactly nDecimals digits, so 12 gives "12.00". A value within a
    // small tolerance of a half rounds up. For example, 0.0049999999 at 2 decimals is 0.49999999
    // hundredths and gives "0.01". By contrast, 0.004995 is 0.4995 hundredths, too far from the
    // half, and gives "0.00".
    const DecimalCase cases[] = {
        {3.14159, 2, "3.14"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.9999999, 3, "2.000"},
        {-1.26, 1, "-1.2"},
        // 2.345 is stored a little below itself: the tolerance makes it a half.
        {2.345, 2, "2.35"},
        // Within the tolerance of one half, and just outside it.
        {0.0049999999, 2, "0.01"},
        {0.004995, 2, "0.00"},
        {12, 2, "12.00"},
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(FormatDecimal(c.dValue, c.nDecimals), QString::fromLatin1(c.szText))
            << c.dValue << " " << c.nDecimals;
}

TEST(StripCodePrefix, KeepsWhatFollowsTheFirstClosingParenthesis)
{
    // Everything up to and including the first ')' is dropped, and text with no ')' is returned
    // whole.
    EXPECT_EQ(StripCodePrefix("(ZC)Normal"), "Normal");
    EXPECT_EQ(StripCodePrefix("Normal"), "Normal");
    EXPECT_EQ(StripCodePrefix("(A)(B)x"), "(B)x");
    EXPECT_EQ(StripCodePrefix(""), "");
}

TEST(SplitBySemicolon, KeepsEmptyPartsButGivesNothingForAnEmptyText)
{
    // Empty or null text gives an empty list rather than one empty entry. A trailing semicolon,
    // however, gives an empty last part.
    EXPECT_TRUE(SplitBySemicolon(QString()).isEmpty());
    EXPECT_TRUE(SplitBySemicolon("").isEmpty());
    EXPECT_EQ(SplitBySemicolon("a;;b;"), QStringList({"a", "", "b", ""}));
    EXPECT_EQ(SplitBySemicolon("a"), QStringList({"a"}));
}

TEST(StringListContains, ComparesWholeEntriesWithCase)
{
    // Only an exact, case-sensitive match of a whole entry counts; a prefix such as "sc" is no
    // match.
    EXPECT_TRUE(StringListContains("scum", {"Wall dirt", "scum"}));
    EXPECT_FALSE(StringListContains("Scum", {"scum"}));
    EXPECT_FALSE(StringListContains("sc", {"scum"}));
}

TEST(MergeDefectText, AppendsWhatTheOldTargetLacks)
{
    struct Case
    {
        const char* szTarget;
        const char* szAdd;
        const char* szMerged;
    };
    // Only the old target is checked for each added entry, so a repeat within the added text is
    // kept twice ("c;c"). An empty target takes the added text with no leading separator, and an
    // empty addition leaves the target as it was.
    const Case cases[] = {
        {"a;b", "b;c;c", "a;b;c;c"},
        {"", "b;c", "b;c"},
        {"a", "", "a"},
        {"a;b", "b;a", "a;b"},
    };
    for (const Case& c : cases) {
        // The target is copied into a QString because MergeDefectText changes it in place.
        QString strTarget = c.szTarget;
        MergeDefectText(strTarget, c.szAdd);
        EXPECT_EQ(strTarget, QString(c.szMerged)) << c.szTarget << " + " << c.szAdd;
    }
}

} // namespace
