/*
 * Checks the texts and numbers that the record types give under each program profile, one table
 * row per test. It first covers the values a freshly built record holds, then the display texts
 * that getters derive from fields the row sets. Each row wraps its record work in a std::function
 * that runs only inside the test body, after ScopedProgramProfile has selected the row's program,
 * so both building and reading see that profile. The helpers field and text produce these deferred
 * readers, and num turns numbers into strings so every row compares QStrings.
 */
#include "ProgramProfile.h"
#include "records/CDefectItem.h"
#include "records/CWellParam.h"
#include "records/DefectParam.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Program = ProgramProfile::Program;
// Short names keep each table row on few lines; these two are the only programs the rows use.
constexpr Program Acq = ProgramProfile::Acquisition;
constexpr Program Rep = ProgramProfile::Report;

// One value of a record, made and read while the program's profile is
// selected.
struct TextCase
{
    // Shown only in test output, through PrintTo; several rows share a name and differ only by
    // program.
    const char* name;
    // Selected for the whole call of actual, both while the record is built and while it is read.
    Program program;
    // Deferred so that no record is made while the static tables are initialised, when no profile
    // is selected yet.
    std::function<QString()> actual;
    // Compared as exact text, so spacing, case and punctuation inside it are all part of what is
    // checked.
    QString expected;
};

// Lets googletest print a failing row as its name and program instead of the raw bytes of the
// struct; googletest finds it by argument-dependent lookup next to TextCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name << (c.program == Acq ? " (acquisition)" : " (report)");
}

// Builds a reader for a default-constructed Record, so the row checks what the constructor sets
// under the selected profile.
template <class Record> std::function<QString()> field(std::function<QString(const Record&)> read)
{
    // Record() is made inside the lambda on each call, not when the row is built.
    return [read] { return read(Record()); };
}

// Like field, but lets the row set some members before the getter runs, so a display text can be
// traced from chosen inputs.
template <class Record>
std::function<QString()> text(std::function<void(Record&)> fill, std::function<QString(const Record&)> read)
{
    return [fill, read] {
        // A fresh record on each call keeps rows independent of each other and of their order.
        Record record;
        fill(record);
        return read(record);
    };
}

QString num(double value)
{
    return QString::number(value);
}

class RecordTexts : public ::testing::TestWithParam<TextCase>
{
};

// Runs once per row; googletest names each instance by its index in the table, after the prefix
// given at instantiation.
TEST_P(RecordTexts, MatchTheProgram)
{
    const TextCase& c = GetParam();
    // Selects the row's program until the end of the body; the scope leaves no profile selected
    // afterwards, so no row can carry a profile into the next.
    ScopedProgramProfile profile(c.program);
    // actual() runs only here, after the selection, so the record's constructor and its getter
    // both see the row's profile.
    EXPECT_EQ(c.actual(), c.expected);
}

// Default values. The same member often differs between the two programs: the material list holds
// 13 names under acquisition and none under report, and a section's length is 100 under report but
// 0 under acquisition.
const TextCase kDefaults[] = {
    {"project tester", Rep, field<ProjectParam>([](auto& p) { return p.strTester; }), "Tester"},
    {"project unit", Rep, field<ProjectParam>([](auto& p) { return p.strTestUnit; }), "Kestrova"},
    {"project device", Rep, field<ProjectParam>([](auto& p) { return p.strTestDevice; }), "CCTV Pipeline robot"},
    {"project site", Rep, field<ProjectParam>([](auto& p) { return p.strTestSite; }), "Default"},
    {"project tester", Acq, field<ProjectParam>([](auto& p) { return p.strTester; }), ""},
    {"project device", Acq, field<ProjectParam>([](auto& p) { return p.strTestDevice; }), ""},
    {"section start well", Rep, field<PipelineParam>([](auto& p) { return p.strStartWellID; }), "Well_1"},
    {"section start well", Acq, field<PipelineParam>([](auto& p) { return p.strStartWellID; }), "Well_1"},
    {"section material", Rep, field<PipelineParam>([](auto& p) { return p.strPipeSectionMaterial; }),
     "ReinforcedConcretePipe"},
    {"section material", Acq, field<PipelineParam>([](auto& p) { return p.strPipeSectionMaterial; }), "GH钢筋混凝土管"},
    {"section material index", Acq,
     field<PipelineParam>([](auto& p) { return p.m_listPipeMaterial.value(p.nPipeSectionMaterial); }),
     "GH钢筋混凝土管"},
    {"section materials", Acq, field<PipelineParam>([](auto& p) { return num(p.m_listPipeMaterial.size()); }), "13"},
    {"section materials", Rep, field<PipelineParam>([](auto& p) { return num(p.m_listPipeMaterial.size()); }), "0"},
    {"section length", Rep, field<PipelineParam>([](auto& p) { return num(p.fPipeSectionLen); }), "100"},
    {"section length", Acq, field<PipelineParam>([](auto& p) { return num(p.fPipeSectionLen); }), "0"},
    {"section branch depth", Rep, field<PipelineParam>([](auto& p) { return num(p.fPipeBranchDepth); }), "100"},
    {"section branch depth", Acq, field<PipelineParam>([](auto& p) { return num(p.fPipeBranchDepth); }), "0"},
    {"section build date", Rep, field<PipelineParam>([](auto& p) { return p.strBuildDate; }), ""},
    {"section build date", Acq, field<PipelineParam>([](auto& p) { return p.strBuildDate; }), "2018-04-27"},
    {"section latitude", Acq, field<PipelineParam>([](auto& p) { return num(p.fWellLatitude); }), "0"},
    {"section latitude", Rep, field<PipelineParam>([](auto& p) { return num(p.fWellLatitude); }),
     num(PipelineParam::DefaultLatitude)},
    {"section diameter", Rep, field<PipelineParam>([](auto& p) { return num(p.nPipeSectionDiameter); }), "600"},
    {"section well depths", Rep,
     field<PipelineParam>([](auto& p) { return num(p.fstartBuriedDepth) + "/" + num(p.fendBuriedDepth); }), "2.5/3"},
    {"section wells", Rep, field<PipelineParam>([](auto& p) {
         // The five pieces are joined with no separator, so the single expected text checks both
         // wells' numbers and types and the end well's defect type at once.
         return p.m_StartWell.strWellNum + num(p.m_StartWell.nWellType) + p.m_EndWell.strWellNum +
                num(p.m_EndWell.nWellType) + num(p.m_EndWell.WellDefectType);
     }),
     "1#02#1111"},
    {"defect kind and property", Rep,
     field<DefectParam>([](auto& p) { return num(p.DefectName) + "/" + num(p.DefectProperty); }), "-1/-1"},
    {"defect kind and property", Acq,
     field<DefectParam>([](auto& p) { return num(p.DefectName) + "/" + num(p.DefectProperty); }), "0/0"},
    {"defect remark", Rep, field<DefectParam>([](auto& p) { return p.strRemark; }), ""},
    {"defect remark", Acq, field<DefectParam>([](auto& p) { return p.strRemark; }),
     DefectParam::GetDefectDefinition(0)},
    {"defect pixel ratio", Rep, field<DefectParam>([](auto& p) { return num(p.fRadioPixelLengthMM); }), "1"},
    {"defect item remark", Acq, field<CDefectItem>([](auto& d) { return d.m_DefectParam.strRemark; }),
     DefectParam::GetDefectDefinition(0)},
    {"defect item time", Rep, field<CDefectItem>([](auto& d) { return d.GetCurTime(); }), ""},
    {"marking pixel length", Rep, field<VectorGraphItem>([](auto& v) { return num(v.fPixelToLen); }), "0"},
    {"marking pixel length", Acq, field<VectorGraphItem>([](auto& v) { return num(v.fPixelToLen); }), "1"},
};
// Each element of kDefaults becomes one test named Defaults/RecordTexts.MatchTheProgram/<index>.
INSTANTIATE_TEST_SUITE_P(Defaults, RecordTexts, ::testing::ValuesIn(kDefaults));

// Display texts: each row sets the inputs a getter reads and compares the text it derives. Kind -1
// and kinds 0 to 15 have names, while kind 16 lies one past the 16 entries of GetDefectNames and
// gives a fallback text.
const TextCase kDisplayTexts[] = {
    {"kind -1", Rep,
     text<DefectParam>([](auto& p) { p.DefectName = -1; }, [](auto& p) { return p.GetDefectNameText(); }),
     "(ZC)Normal"},
    {"kind 0", Rep, text<DefectParam>([](auto& p) { p.DefectName = 0; }, [](auto& p) { return p.GetDefectNameText(); }),
     "(PL) Rupture"},
    {"kind 5", Rep, text<DefectParam>([](auto& p) { p.DefectName = 5; }, [](auto& p) { return p.GetDefectNameText(); }),
     "(TJ)  Disjointed"},
    {"kind 15", Rep,
     text<DefectParam>([](auto& p) { p.DefectName = 15; }, [](auto& p) { return p.GetDefectNameText(); }), "(FZ) Scum"},
    {"kind 16", Rep,
     text<DefectParam>([](auto& p) { p.DefectName = 16; }, [](auto& p) { return p.GetDefectNameText(); }),
     "Don't interpretatin"},
    {"kind names", Acq, [] { return DefectParam::GetDefectNames().value(13); }, "（CQ）残墙、坝根"},
    {"kind names", Rep, [] { return DefectParam::GetDefectNames().value(7); }, "(AJ) Secret connection of branch pipe"},
    {"kind count", Rep, [] { return num(DefectParam::GetDefectNames().size()); }, "16"},
    {"property 0", Rep,
     text<DefectParam>([](auto& p) { p.DefectProperty = 0; }, [](auto& p) { return p.GetDefectPropertyText(); }),
     "Structural defects"},
    {"property 1", Rep,
     text<DefectParam>([](auto& p) { p.DefectProperty = 1; }, [](auto& p) { return p.GetDefectPropertyText(); }),
     "Functional defects"},
    {"property -1", Rep,
     text<DefectParam>([](auto& p) { p.DefectProperty = -1; }, [](auto& p) { return p.GetDefectPropertyText(); }), ""},
    {"level of kind 3", Rep,
     text<DefectParam>(
         [](auto& p) {
             p.DefectName = 3;
             // The level text shows the stored level plus one, so level 2 of kind 3 reads "level
             // 3".
             p.DefectLevel = 2;
         },
         [](auto& p) { return p.GetDefectLevelText(); }),
     "level 3"},
    {"level of kind -1", Rep,
     text<DefectParam>(
         [](auto& p) {
             // With kind -1 the level text is empty even though a level is set.
             p.DefectName = -1;
             p.DefectLevel = 2;
         },
         [](auto& p) { return p.GetDefectLevelText(); }),
     ""},
    {"position", Rep,
     text<DefectParam>(
         [](auto& p) {
             // The distance prints with three decimals and each ring with two digits, the rings
             // joined: 12.5, 3 and 9 give "12.500" and "0309".
             p.fDistance = 12.5f;
             p.nRingStart = 3;
             p.nRingEnd = 9;
         },
         [](auto& p) { return p.GetDefectPositionText(); }),
     "Vertical 12.500 meters, ring to 0309"},
    {"position two digits", Rep,
     text<DefectParam>(
         [](auto& p) {
             // Two-digit rings need no padding, so 11 and 12 give "1112"; a zero distance still
             // keeps three decimals.
             p.fDistance = 0.0f;
             p.nRingStart = 11;
             p.nRingEnd = 12;
         },
         [](auto& p) { return p.GetDefectPositionText(); }),
     "Vertical 0.000 meters, ring to 1112"},
    {"well type -1", Rep,
     text<CWellParam>([](auto& w) { w.nWellType = -1; }, [](auto& w) { return w.GetWellTypeText(); }),
     "Storm water inlet"},
    {"well type 12", Rep,
     text<CWellParam>([](auto& w) { w.nWellType = 12; }, [](auto& w) { return w.GetWellTypeText(); }),
     "Storm water inlet"},
    {"well type 10", Rep,
     text<CWellParam>([](auto& w) { w.nWellType = 10; }, [](auto& w) { return w.GetWellTypeText(); }),
     "Inverted siphon"},
    {"well types", Rep, [] { return num(CWellParam::GetWellTypeList().size()); }, "12"},
    {"direction 0", Rep,
     text<PipelineParam>([](auto& p) { p.nTestDirction = 0; }, [](auto& p) { return p.GetTestDirectionText(); }),
     "Downcurrent"},
    {"direction 2", Rep,
     text<PipelineParam>([](auto& p) { p.nTestDirction = 2; }, [](auto& p) { return p.GetTestDirectionText(); }),
     "Countercurrent"},
    {"section id", Acq,
     text<PipelineParam>(
         [](auto& p) {
             // The section ID joins the start and end well IDs with a hyphen.
             p.strStartWellID = "Y1";
             p.strEndWellID = "Y2";
         },
         [](auto& p) { return p.GetSectionID(); }),
     "Y1-Y2"},
    {"pipe type 1", Acq,
     text<PipelineParam>([](auto& p) { p.nPipeSectionType = 1; }, [](auto& p) { return p.GetPipeTypeName(); }),
     "WS污水管道"},
    {"pipe type 3", Acq,
     text<PipelineParam>([](auto& p) { p.nPipeSectionType = 3; }, [](auto& p) { return p.GetPipeTypeName(); }), ""},
    {"marked picture", Acq,
     text<CDefectItem>([](auto& d) { d.SetOrgImgPath("C:/pic/a.jpg"); }, [](auto& d) { return d.m_strDefectImgPath; }),
     "C:/pic/a-Defect.png"},
    {"marked picture of a short path", Acq,
     text<CDefectItem>([](auto& d) { d.SetOrgImgPath("ab"); }, [](auto& d) { return d.m_strDefectImgPath; }),
     "ab-Defect.png"},
};
// This shares the test with the defaults table; the Display prefix keeps the two sets of instance
// names apart.
INSTANTIATE_TEST_SUITE_P(Display, RecordTexts, ::testing::ValuesIn(kDisplayTexts));

} // namespace
