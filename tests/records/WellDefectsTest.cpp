/*
 * Checks how CWellParam sorts well defect names into its outer and inner lists and counts them
 * into eight counters. It also checks how PipelineParam turns its type and material indexes into
 * texts. countOf runs CountDefects on a well holding a semicolon-separated defect string and
 * returns the counters. Names are matched exactly, case included.
 */
#include "ProgramProfile.h"
#include "records/CWellParam.h"
#include "records/PipelineParam.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Counters = std::array<int, 8>;

Counters countOf(const QString& strDefects)
{
    CWellParam well;
    well.strWellDefect = strDefects;
    // The counters start at zero, so each expectation is the full result of one call.
    Counters counters {};
    well.CountDefects(counters.data());
    return counters;
}

TEST(WellDefects, ClassifiesByTheInletListsFirst)
{
    // The result shows which list matched: 1 for the outer list, 100 for the inner one and 0 for
    // none. "Scum" misses because the match is case sensitive.
    EXPECT_EQ(CWellParam::ClassifyDefect("cover frame gap"), 1);
    EXPECT_EQ(CWellParam::ClassifyDefect("scum"), 100);
    EXPECT_EQ(CWellParam::ClassifyDefect("manhole covers lost"), 1);
    EXPECT_EQ(CWellParam::ClassifyDefect("Scum"), 0);
    EXPECT_EQ(CWellParam::ClassifyDefect(""), 0);
}

TEST(WellDefects, FindsPositionsFromOneOrAHundred)
{
    // The first argument selects a sub-list; a name not in that sub-list gives -1, and inner
    // sub-list 5 is empty.
    EXPECT_EQ(CWellParam::FindOuterDefect(0, "rain grate lost"), 1);
    EXPECT_EQ(CWellParam::FindOuterDefect(1, "heavy manhole covers (on road)"), 11);
    EXPECT_EQ(CWellParam::FindInnerDefect(1, "chain or lock"), 100);
    EXPECT_EQ(CWellParam::FindInnerDefect(0, "scum"), -1);
    EXPECT_EQ(CWellParam::FindOuterDefect(2, "cover frame gap"), -1);
    EXPECT_TRUE(CWellParam::GetInnerDefectList(5).isEmpty());
}

TEST(WellDefects, SplitsIntoOuterAndInnerAndDropsUnknownNames)
{
    // Both outputs start non-empty to show that SplitDefects overwrites them rather than
    // appending.
    QString strOuter = "stale";
    QString strInner = "stale";
    // Order is kept within each output; the empty piece and the unknown name are dropped.
    CWellParam::SplitDefects("scum;cover frame gap;;mystery;Wall Cracks;smelly", strOuter, strInner);
    EXPECT_EQ(strOuter, "cover frame gap;smelly");
    EXPECT_EQ(strInner, "scum;Wall Cracks");
}

TEST(WellDefects, CountsEachDefectInOneCategory)
{
    struct Case
    {
        const char* szDefects;
        Counters expected;
    };
    // Each row lists the eight counters expected from one defect string.
    const Case cases[] = {
        {"manhole covers lost;heavy manhole covers (on road)", {1, 1, 0, 0, 0, 0, 1, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 1}},
        {"Wall Cracks;scum", {2, 0, 1, 1, 0, 0, 0, 0}},
        {"rain frame protruding;road settlement or stagnant water", {2, 0, 0, 0, 1, 1, 0, 0}},
        // An empty piece between two separators is a defect of no category.
        {"scum;;scum", {3, 0, 2, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countOf(c.szDefects), c.expected) << c.szDefects;
}

TEST(WellDefects, CountingWithoutCountersDoesNothing)
{
    CWellParam well;
    well.strWellDefect = "scum";
    // Passes as long as a null counter array is accepted without a write through it.
    well.CountDefects(nullptr);
}

TEST(PipeSectionTexts, TypeAndMaterialTextsAreUnknownOutsideTheirTables)
{
    // Indexes outside the tables, on either side, give the text "Unknow" exactly as spelled.
    EXPECT_EQ(PipelineParam::PipeTypeText(-1), "Unknow");
    EXPECT_EQ(PipelineParam::PipeTypeText(1), "Sewerage pipe");
    EXPECT_EQ(PipelineParam::PipeTypeText(3), "Unknow");
    EXPECT_EQ(PipelineParam::MaterialText(-1), "Unknow");
    EXPECT_EQ(PipelineParam::MaterialText(3), "HDPE Double-wall corrugated pipe");
    EXPECT_EQ(PipelineParam::MaterialText(10), "ZT Cast-iron pipe");
    EXPECT_EQ(PipelineParam::MaterialText(11), "Unknow");
}

TEST(PipeSectionTexts, RecordTextsFollowItsOwnIndexesAndWells)
{
    // The getters below read the Report profile's texts.
    ScopedProgramProfile profile(ProgramProfile::Report);
    PipelineParam section;
    section.nPipeSectionType = 2;
    section.nPipeSectionMaterial = 4;
    section.m_StartWell.strWellNum = "Well_1";
    section.m_EndWell.strWellNum = "Well_2";
    EXPECT_EQ(section.GetPipeTypeText(), "Combined Sewer");
    EXPECT_EQ(section.GetMaterialText(), "HN Concrete pipe");
    // The well section text joins the start and end well numbers with a tilde.
    EXPECT_EQ(section.GetWellSectionText(), "Well_1~Well_2");
}

} // namespace
