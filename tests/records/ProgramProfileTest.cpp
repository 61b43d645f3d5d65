#include "ProgramProfile.h"

#include <gtest/gtest.h>

// This program runs without the shared test main, so that no profile is
// selected before the tests start.

namespace {

const char kMissingSelection[] = "call ProgramProfile::select\\(\\) first thing in main";

TEST(ProgramProfileDeathTest, AskingBeforeASelectionIsFatal)
{
    EXPECT_DEATH(ProgramProfile::current(), kMissingSelection);
}

TEST(ProgramProfileDeathTest, AScopedSelectionLeavesNoneBehind)
{
    {
        ScopedProgramProfile profile(ProgramProfile::Report);
        EXPECT_EQ(ProgramProfile::current().sourceLanguage(), ProgramProfile::SourceLanguage::English);
    }
    EXPECT_DEATH(ProgramProfile::current(), kMissingSelection);
}

} // namespace
