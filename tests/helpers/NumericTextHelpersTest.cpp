/*
 * Tests the numeric and text helpers: conversion between integers and Roman numerals both ways,
 * comparison of doubles within an absolute tolerance, file suffix extraction, and random string
 * generation with its shared counter. The round trip over 1 to 3999 feeds IntToRoman's output into
 * RomanToInt, so a fault in either shows there, while the fixed tables pin each function alone.
 */
#include "helpers/NumericTextHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QSet>

#include <cmath>
#include <limits>

namespace {

struct RomanCase
{
    int nValue;
    const char* szRoman;
};

// gtest calls this to print a parameter in test output, so only the number is shown instead of the
// raw struct bytes.
void PrintTo(const RomanCase& c, std::ostream* os)
{
    *os << c.nValue;
}

class IntToRomanTest : public testing::TestWithParam<RomanCase>
{
};

TEST_P(IntToRomanTest, GivesTheNumeral)
{
    EXPECT_EQ(IntToRoman(GetParam().nValue), QString(GetParam().szRoman));
}

// 4000 is written as four Ms rather than rejected, while zero and negative input give an empty
// string.
INSTANTIATE_TEST_SUITE_P(Numbers, IntToRomanTest,
                         testing::Values(RomanCase {1, "I"}, RomanCase {4, "IV"}, RomanCase {14, "XIV"},
                                         RomanCase {444, "CDXLIV"}, RomanCase {1987, "MCMLXXXVII"},
                                         RomanCase {3888, "MMMDCCCLXXXVIII"}, RomanCase {4000, "MMMM"},
                                         RomanCase {0, ""}, RomanCase {-3, ""}),
                         [](const testing::TestParamInfo<RomanCase>& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // -3 becomes "Minus3" and 14 becomes "Of14".
                             const int n = info.param.nValue;
                             return (n < 0 ? "Minus" : "Of") + std::to_string(n < 0 ? -n : n);
                         });

TEST(RomanToInt, UndoesIntToRomanInEitherCase)
{
    for (int n = 1; n <= 3999; ++n) {
        ASSERT_EQ(RomanToInt(IntToRoman(n)), n);
        ASSERT_EQ(RomanToInt(IntToRoman(n).toLower()), n);
    }
}

// Text that is not a numeral as IntToRoman would write it returns 0, as with the repeat IIII, the
// pairs VX and IC, a stray letter or a leading space; MMMM is still read as 4000, matching
// IntToRoman.
TEST(RomanToInt, ReadsNumeralsAndNothingElse)
{
    const std::pair<const char*, int> cases[] = {
        {"xiv", 14},       {"MDCCCLXXXVIII", 1888},
        {"MCMXLIV", 1944}, {"", 0},
        {"IIII", 0},       {"VX", 0},
        {"IC", 0},         {"XIVA", 0},
        {"A", 0},          {"MMMM", 4000},
        {" X", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(RomanToInt(QString::fromLatin1(text)), value) << text;
}

struct CompareCase
{
    const char* szName;
    double a;
    double b;
    bool bEqual;
    bool bGreater;
    bool bGreaterEqual;
    bool bLess;
    bool bLessEqual;
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << c.szName;
}

class ToleranceTest : public testing::TestWithParam<CompareCase>
{
};

TEST_P(ToleranceTest, ComparesWithTheAbsoluteTolerance)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(IsDoubleEqual(c.a, c.b), c.bEqual);
    EXPECT_EQ(IsDoubleGreater(c.a, c.b), c.bGreater);
    EXPECT_EQ(IsDoubleGreaterEqual(c.a, c.b), c.bGreaterEqual);
    EXPECT_EQ(IsDoubleLess(c.a, c.b), c.bLess);
    EXPECT_EQ(IsDoubleLessEqual(c.a, c.b), c.bLessEqual);
}

// Neither NaN nor a pair of equal infinities satisfies any of the five comparisons, so every
// expectation for them is false.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// JustInside differs by 0.000009 and counts as equal; at the edge the pair is unequal, and the
// strict and non-strict forms then follow the sign of the difference.
INSTANTIATE_TEST_SUITE_P(Edges, ToleranceTest,
                         testing::Values(
                             // The stored difference of 1.0 and 1.00001 lies just above the tolerance.
                             CompareCase {"JustInside", 1.000009, 1.0, true, false, true, false, true},
                             CompareCase {"AtTheEdge", 1.00001, 1.0, false, true, true, false, false},
                             CompareCase {"AtTheEdgeBelow", 1.0, 1.00001, false, false, false, true, true},
                             CompareCase {"ClearlyLess", 0.0, 0.5, false, false, false, true, true},
                             CompareCase {"ClearlyGreater", 0.5, 0.0, false, true, true, false, false},
                             CompareCase {"NaNLeft", kNaN, 1.0, false, false, false, false, false},
                             CompareCase {"NaNBoth", kNaN, kNaN, false, false, false, false, false},
                             CompareCase {"SameInfinities", kInf, kInf, false, false, false, false, false}),
                         [](const testing::TestParamInfo<CompareCase>& info) {
                             return std::string(info.param.szName);
                         });

// The suffix runs from the last dot to the end, dot included, even when that dot lies in a folder
// name; text with no dot gives an empty string.
TEST(GetFileSuffixTest, TakesTheTextFromTheLastDot)
{
    EXPECT_EQ(GetFileSuffix("video"), QString());
    EXPECT_EQ(GetFileSuffix("C:/data.dir/video"), QString(".dir/video"));
    EXPECT_EQ(GetFileSuffix("name."), QString("."));
    EXPECT_EQ(GetFileSuffix("a.mp4"), QString(".mp4"));
}

TEST(GenerateRandomStringTest, GivesCapitalsAndDigitsOfTheLength)
{
    const QString strRandom = GenerateRandomString(10);
    ASSERT_EQ(strRandom.size(), 10);
    for (const QChar c : strRandom)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << qPrintable(strRandom);
}

// The counter rises by exactly one per call even when the length is zero or negative and the
// result is empty.
TEST(GenerateRandomStringTest, EmptyLengthsStillAdvanceTheCounter)
{
    for (int nLength : {0, -1}) {
        const int nBefore = g_nRandomCounter.loadAcquire();
        EXPECT_TRUE(GenerateRandomString(nLength).isEmpty());
        EXPECT_EQ(g_nRandomCounter.loadAcquire(), nBefore + 1);
    }
}

TEST(GenerateRandomStringTest, BackToBackCallsDiffer)
{
    // Calls in the same millisecond differ only through the counter.
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(GenerateRandomString(10));
    // Only more than one distinct value out of twenty is required, not twenty distinct ones.
    EXPECT_GT(seen.size(), 1);
}

} // namespace
