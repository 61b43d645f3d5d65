/*
 * Tests how CFileHQV grades a pipe section: structural and functional scores, densities, the
 * repair and maintenance indexes, the four grades and their texts. Evaluated turns a plain Section
 * description into a CFileHQV and runs EvaluatePipeSection, and the tests read the result fields
 * afterwards. Every suite runs under both program profiles through ScopedProgramProfile. The
 * numbers must match in both profiles, while the texts are English under Report and Chinese under
 * Acquisition. The rule boundaries are table rows that pair a lambda with an expected value. The
 * last suite loads fixture files through OpenFile and TraversalFile before grading them.
 */
#include "inspection/CFileHQV.h"

#include "InspectionFixtures.h"
#include "ProgramProfile.h"
#include "inspection/SectionAssessment.h"
#include "records/DefectParam.h"
#include "records/PipelineParam.h"

#include <gtest/gtest.h>

#include <QVector>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

// Float fields are compared with decimal expectations such as 2.2 or 8.95, which float cannot hold
// exactly.
const double kTolerance = 1e-4;

// Kinds and grade indexes the cases use.
enum Kind { PL = 0, CK = 3, TJ = 5, TL = 6, CJ = 10, JG = 11, ZW = 12, CQ = 13, FZ = 15 };
// Unset checks a defect that is counted but lies on neither side.
enum Side { Structural = 0, Functional = 1, Unset = -1 };

// nGradeIndex is zero-based, so index 1 is grade 2.
struct Defect
{
    int nKind;
    int nSide;
    int nGradeIndex;
    float fDistance;
    float fLength;
};

// The defaults describe a sound section with no defects: 50 m, 800 mm, area class 1 and soil class
// 2.
struct Section
{
    QVector<Defect> defects;
    float fLength = 50;
    int nDiameter = 800;
    int nAreaClass = 1;
    int nSoilClass = 2;
};

// The defects go into m_listDefects in the order given, so any sorting seen afterwards comes from
// EvaluatePipeSection.
std::unique_ptr<CFileHQV> Evaluated(const Section& section)
{
    auto file = std::make_unique<CFileHQV>();
    PipelineParam& pipe = file->m_PipelineParam;
    pipe.fPipeSectionLen = section.fLength;
    pipe.fPipeBranchDepth = 0;
    pipe.nPipeSectionDiameter = section.nDiameter;
    pipe.nAreaProperty = section.nAreaClass;
    pipe.nSoilProperty = section.nSoilClass;
    for (const Defect& d : section.defects) {
        CDefectItem item;
        item.m_DefectParam.DefectName = d.nKind;
        item.m_DefectParam.DefectProperty = d.nSide;
        item.m_DefectParam.DefectLevel = d.nGradeIndex;
        item.m_DefectParam.fDistance = d.fDistance;
        item.m_DefectParam.fLength = d.fLength;
        file->m_listDefects.append(item);
    }
    file->EvaluatePipeSection();
    return file;
}

// The two worked examples share one section: 50 m, 800 mm, area class 1,
// soil class 2, the defects out of order of distance.
Section WorkedExample()
{
    // The {-1, Unset} row is a no-defect entry at 30 m. It leaves TJ, PL and CK on the structural
    // side and CJ twice plus JG on the functional side.
    Section section;
    section.defects = {
        {TJ, Structural, 3, 12.0f, 2.0f}, {CJ, Functional, 2, 25.0f, 0},    {PL, Structural, 2, 10.0f, 0.5f},
        {-1, Unset, 0, 30.0f, 0},         {JG, Functional, 1, 26.2f, 4.0f}, {CK, Structural, 1, 10.6f, 0.3f},
        {CJ, Functional, 1, 3.0f, 1.0f},
    };
    return section;
}

struct ProfileTexts
{
    ProgramProfile::Program program;
    const char* szLocalDefect;
    const char* szPartialDefect;
};

// gtest finds this overload by argument lookup and prints the profile name instead of the raw
// bytes of the struct.
void PrintTo(const ProfileTexts& p, std::ostream* os)
{
    *os << (p.program == ProgramProfile::Report ? "Report" : "Acquisition");
}

// Each entry gives the density text one program is expected to show for the local and the
// partial-or-whole bands.
const ProfileTexts kProfiles[] = {
    {ProgramProfile::Report, "Local defect", "Partial or whole defect"},
    {ProgramProfile::Acquisition, "局部缺陷", "部分或整体缺陷"},
};

// The result becomes part of the gtest test name, which allows only letters, digits and
// underscores.
std::string ProfileName(ProgramProfile::Program program)
{
    return program == ProgramProfile::Report ? "Report" : "Acquisition";
}

void ExpectWorkedExample(const CFileHQV& file, const ProfileTexts& texts)
{
    // RI 8.95 is 0.7×10 + 0.1×6 + 0.05×3 + 0.15×8, with the weights shown by the RepairIndex rows.
    // Since F is at least 4, K and E count. Soil class 2 gives T 8, as the TL row below shows,
    // which leaves K at 6 for area class 1.
    EXPECT_NEAR(file.m_fSmax, 10, kTolerance);
    EXPECT_NEAR(file.m_fS, 9, kTolerance);
    EXPECT_NEAR(file.m_fSM, 29.0 / (9 * 50), kTolerance);
    EXPECT_NEAR(file.m_fF, 10, kTolerance);
    EXPECT_NEAR(file.m_fRI, 8.95, kTolerance);
    QString strText;
    EXPECT_EQ(file.GetStructGrade(strText), 4);
    EXPECT_EQ(file.GetRepairGrade(strText), 4);
    EXPECT_EQ(file.GetStructDensityText(), QString(texts.szLocalDefect));

    // MI 5.05 is 0.8×5 + 0.15×6 + 0.05×3. G is 5, so K and E count here too.
    EXPECT_NEAR(file.m_fYmax, 5, kTolerance);
    EXPECT_NEAR(file.m_fY, 9.7 / 3, kTolerance);
    EXPECT_NEAR(file.m_fYM, 16.3 / (9.7 / 3 * 50), kTolerance);
    EXPECT_NEAR(file.m_fG, 5, kTolerance);
    EXPECT_NEAR(file.m_fMI, 5.05, kTolerance);
    EXPECT_EQ(file.GetFunctionGrade(strText), 3);
    EXPECT_EQ(file.GetMaintainGrade(strText), 3);
    EXPECT_EQ(file.GetFunctionDensityText(), QString(texts.szPartialDefect));

    // Each side counts 3 defects, so the no-defect row is in neither count. m_nDefectCount is
    // indexed by kind, then grade index.
    EXPECT_EQ(file.m_nStructDefectNum, 3);
    EXPECT_EQ(file.m_nFuncDefectNum, 3);
    EXPECT_EQ(file.m_nDefectCount[PL][2], 1);
    EXPECT_EQ(file.m_nDefectCount[CK][1], 1);
    EXPECT_EQ(file.m_nDefectCount[TJ][3], 1);
    EXPECT_EQ(file.m_nDefectCount[CJ][1], 1);
    EXPECT_EQ(file.m_nDefectCount[CJ][2], 1);
    EXPECT_EQ(file.m_nDefectCount[JG][1], 1);
}

// Both programs grade with the same rules; each runs every case.
class AssessmentInProgramTest : public testing::TestWithParam<ProfileTexts>
{
protected:
    // The profile is set when the fixture is constructed, before Evaluated or any text getter runs
    // in the test body.
    ScopedProgramProfile m_profile {GetParam().program};
};

TEST_P(AssessmentInProgramTest, GradesTheWorkedExamples)
{
    const auto file = Evaluated(WorkedExample());
    ExpectWorkedExample(*file, GetParam());
    // The defects were given out of order, so this passing shows that evaluation sorts
    // m_listDefects by distance in place.
    for (int i = 1; i < file->m_listDefects.size(); ++i)
        EXPECT_LE(file->m_listDefects[i - 1].m_DefectParam.fDistance, file->m_listDefects[i].m_DefectParam.fDistance);
}

TEST_P(AssessmentInProgramTest, ASoundSectionGetsZeroAndGradeOneEverywhere)
{
    // With no defects, every score, density and index must come out exactly 0, not just near it.
    const auto file = Evaluated(Section {});
    for (float fValue : {file->m_fS, file->m_fSmax, file->m_fF, file->m_fSM, file->m_fRI, file->m_fY, file->m_fYmax,
                         file->m_fG, file->m_fYM, file->m_fMI})
        EXPECT_EQ(fValue, 0);
    QString strStruct, strRepair, strFunction, strMaintain;
    EXPECT_EQ(file->GetStructGrade(strStruct), 1);
    EXPECT_EQ(file->GetRepairGrade(strRepair), 1);
    EXPECT_EQ(file->GetFunctionGrade(strFunction), 1);
    EXPECT_EQ(file->GetMaintainGrade(strMaintain), 1);
    // Even grade 1 comes with a non-empty text.
    EXPECT_FALSE(strMaintain.isEmpty());
    EXPECT_EQ(file->GetStructDensityText(), QString(GetParam().szLocalDefect));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, AssessmentInProgramTest, testing::ValuesIn(kProfiles),
                         [](const testing::TestParamInfo<ProfileTexts>& info) {
                             return ProfileName(info.param.program);
                         });

// --- Boundaries of the rules ---

struct BoundaryCase
{
    const char* szName;
    // Each row builds whatever object it needs inside the lambda. A double expected value covers
    // int, float and double results alike.
    std::function<double()> actual;
    double expected;
};

void PrintTo(const BoundaryCase& c, std::ostream* os)
{
    *os << c.szName;
}

// Each of these helpers sets only the field its grade getter reads on a fresh CFileHQV, so no
// evaluation runs.
int StructGradeOf(float fValue)
{
    CFileHQV file;
    file.m_fF = fValue;
    QString strText;
    return file.GetStructGrade(strText);
}

int RepairGradeOf(float fValue)
{
    CFileHQV file;
    file.m_fRI = fValue;
    QString strText;
    return file.GetRepairGrade(strText);
}

int FunctionGradeOf(float fValue)
{
    CFileHQV file;
    file.m_fG = fValue;
    QString strText;
    return file.GetFunctionGrade(strText);
}

int MaintainGradeOf(float fValue)
{
    CFileHQV file;
    file.m_fMI = fValue;
    QString strText;
    return file.GetMaintainGrade(strText);
}

float ScoreOf(int nKind, int nGradeIndex)
{
    DefectParam defect;
    defect.DefectName = nKind;
    defect.DefectLevel = nGradeIndex;
    return defect.GetDefectScore();
}

int AreaImportanceOf(int nClass)
{
    PipelineParam pipe;
    pipe.nAreaProperty = nClass;
    return pipe.GetAreaImportance();
}

int SoilFactorOf(int nClass)
{
    PipelineParam pipe;
    pipe.nSoilProperty = nClass;
    return pipe.GetSoilFactor();
}

// Two structural PL grade-2 defects (score 2 each) the given gap apart.
Section TwoDefectsApart(float fGap)
{
    Section section;
    section.defects = {{PL, Structural, 1, 10.0f, 0}, {PL, Structural, 1, 10.0f + fGap, 0}};
    return section;
}

Section WithDefects(const QVector<Defect>& defects)
{
    Section section;
    section.defects = defects;
    return section;
}

// The grade limits are inclusive upper bounds: F up to 1 is grade 1, up to 3 grade 2, up to 6
// grade 3, and above that grade 4. RI uses 1, 4 and 7.
const BoundaryCase kBoundaries[] = {
    {"F1IsGrade1", [] { return StructGradeOf(1); }, 1},
    {"F3IsGrade2", [] { return StructGradeOf(3); }, 2},
    {"F6IsGrade3", [] { return StructGradeOf(6); }, 3},
    {"FAbove6IsGrade4", [] { return StructGradeOf(6.01f); }, 4},
    {"RI1IsGrade1", [] { return RepairGradeOf(1); }, 1},
    {"RI4IsGrade2", [] { return RepairGradeOf(4); }, 2},
    {"RI7IsGrade3", [] { return RepairGradeOf(7); }, 3},
    {"RIAbove7IsGrade4", [] { return RepairGradeOf(7.01f); }, 4},
    {"G3IsGrade2", [] { return FunctionGradeOf(3); }, 2},
    {"G6IsGrade3", [] { return FunctionGradeOf(6); }, 3},
    {"MI4IsGrade2", [] { return MaintainGradeOf(4); }, 2},
    {"MI7IsGrade3", [] { return MaintainGradeOf(7); }, 3},

    {"GapOfExactly1Merges", [] { return Evaluated(TwoDefectsApart(1.0f))->m_fSmax; }, 4},
    {"GapJustAbove1StaysApart", [] { return Evaluated(TwoDefectsApart(1.1f))->m_fSmax; }, 2},
    {"GapOf1Point5GivesFactor1Point1", [] { return Evaluated(TwoDefectsApart(1.5f))->m_fS; }, 2.2},
    {"GapOf1Point6GivesFactor1", [] { return Evaluated(TwoDefectsApart(1.6f))->m_fS; }, 2},
    {"DistanceFactorAt1Point5", [] { return CFileHQV::GetDistanceFactor(1.5f); }, 1.1},
    {"DistanceFactorAt1", [] { return CFileHQV::GetDistanceFactor(1.0f); }, 1},
    {"DistanceFactorAt1Point6", [] { return CFileHQV::GetDistanceFactor(1.6f); }, 1},
    // The third defect lies within 1 m of the second but 1.6 m from the head.
    {"GroupReachIsMeasuredFromTheHead",
     [] {
         // 10.0 and 10.8 group to 4, and 11.6 stands alone at 2 because it is 1.6 m from the head,
         // so the mean is (4 + 2) / 2 = 3.
         return Evaluated(
                    WithDefects(
                        {{PL, Structural, 1, 10.0f, 0}, {PL, Structural, 1, 10.8f, 0}, {PL, Structural, 1, 11.6f, 0}}))
             ->m_fS;
     },
     3},
    {"ThreeScore5DefectsWithin1mCapAt10",
     [] {
         // Three score-5 defects would sum to 15, but a group's score is held at 10.
         return Evaluated(
                    WithDefects(
                        {{PL, Structural, 2, 10.0f, 0}, {PL, Structural, 2, 10.4f, 0}, {PL, Structural, 2, 10.9f, 0}}))
             ->m_fSmax;
     },
     10},
    // A single defect and defects closer than 1 m are graded too.
    {"SingleDefectHasItsScoreAsMean",
     [] {
         // PL at grade index 2 scores 5.
         return Evaluated(WithDefects({{PL, Structural, 2, 10.0f, 0}}))->m_fS;
     },
     5},
    {"SingleDefectDensity",
     [] {
         // The expected 2/50 is the defect's 2 m length over the 50 m section.
         return Evaluated(WithDefects({{PL, Structural, 2, 10.0f, 2.0f}}))->m_fSM;
     },
     2.0 / 50},
    {"CloseDefectsHaveTheirGroupScoreAsMean", [] { return Evaluated(TwoDefectsApart(0.5f))->m_fS; }, 4},
    {"ZeroSectionLengthKeepsThePlainDensitySum",
     [] {
         // With a section length of 0 nothing is divided. The result is the 5 score times the 2 m
         // length.
         Section section = WithDefects({{PL, Structural, 2, 0, 2.0f}});
         section.fLength = 0;
         return Evaluated(section)->m_fSM;
     },
     10},
    {"SectionIsGradedUpToItsFurthestDefect",
     [] {
         // The section says 10 m but the defect lies at 20 m, and the expected value divides by
         // 20.
         Section section = WithDefects({{PL, Structural, 2, 20.0f, 0}});
         section.fLength = 10;
         return Evaluated(section)->m_fSM;
     },
     1.0 / 20},

    {"FZScores0AtGrade1", [] { return ScoreOf(FZ, 0); }, 0},
    {"FZScores0AtGrade4", [] { return ScoreOf(FZ, 3); }, 0},
    {"TLScores0AtGrade3", [] { return ScoreOf(TL, 2); }, 0},
    {"TLScores0AtGrade4", [] { return ScoreOf(TL, 3); }, 0},
    {"ZWGrade1Scores0Point1", [] { return ScoreOf(ZW, 0); }, 0.1},
    {"GradeOutsideTheTableScores0", [] { return ScoreOf(TJ, 4); }, 0},
    {"NoDefectScores0", [] { return ScoreOf(-1, 0); }, 0},
    {"KindOutsideTheTableHasNoRow", [] { return DefectParam::GetScoreList(16).size(); }, 0},
    {"RowHoldsGradeOneFirst", [] { return DefectParam::GetScoreList(CQ).value(0); }, 1},

    {"KAndEDoNotCountForF3Point9", [] { return SectionAssessment::RepairIndex(3.9f, 6, 3, 8); }, 0.7 * 3.9 + 1.2},
    {"KAndECountForF4", [] { return SectionAssessment::RepairIndex(4, 6, 3, 8); }, 2.8 + 0.6 + 0.15 + 1.2},
    {"KAndEDoNotCountForG3Point9", [] { return SectionAssessment::MaintainIndex(3.9f, 6, 3); }, 0.8 * 3.9},
    {"ZeroScoresGiveRIOfTheSoilAlone",
     [] {
         // TL at grade index 2 scores 0, so F is 0 and only 0.15 × 8 from soil class 2 remains.
         return Evaluated(WithDefects({{TL, Structural, 2, 10.0f, 0}}))->m_fRI;
     },
     0.15 * 8},
    {"NoStructuralDefectsGiveRI0",
     [] {
         // Without any structural defect RI is 0, and the soil term is not added either.
         return Evaluated(WithDefects({{CJ, Functional, 1, 10.0f, 0}}))->m_fRI;
     },
     0},
    {"NoFunctionalDefectsGiveMI0",
     [] {
         // Area class 0 and 2000 mm would give the largest K and E, yet MI stays 0 because no
         // defect is functional.
         Section section = WithDefects({{TJ, Structural, 3, 10.0f, 0}});
         section.nAreaClass = 0;
         section.nDiameter = 2000;
         return Evaluated(section)->m_fMI;
     },
     0},
    {"PropertyDecidesTheSide",
     [] {
         // CJ marked Structural is scored on the structural side, giving F 2, so the property and
         // not the kind picks the side.
         return Evaluated(WithDefects({{CJ, Structural, 1, 10.0f, 0}}))->m_fF;
     },
     2},
    {"UnsetPropertyIsCounted",
     [] {
         return Evaluated(WithDefects({{CJ, Unset, 1, 10.0f, 0}}))->m_nDefectCount[CJ][1];
     },
     1},
    {"UnsetPropertyIsOnNeitherSide",
     [] {
         const auto file = Evaluated(WithDefects({{CJ, Unset, 1, 10.0f, 0}}));
         return file->m_nStructDefectNum + file->m_nFuncDefectNum + file->m_fF + file->m_fG;
     },
     0},
    {"GradeOutsideTheTableIsNotCounted",
     [] {
         // Grade index 4 lies outside the score table, so the defect is left out of the side
         // count.
         return Evaluated(WithDefects({{CJ, Functional, 4, 10.0f, 0}}))->m_nFuncDefectNum;
     },
     0},

    {"SoilClass3Gives10", [] { return SoilFactorOf(3); }, 10},
    {"SoilClass4Gives0", [] { return SoilFactorOf(4); }, 0},
    {"SoilClassMinus1Gives0", [] { return SoilFactorOf(-1); }, 0},
    {"AreaClass0Gives10", [] { return AreaImportanceOf(0); }, 10},
    {"AreaClass4Gives0", [] { return AreaImportanceOf(4); }, 0},
    {"AreaClassMinus1Gives0", [] { return AreaImportanceOf(-1); }, 0},
    {"Diameter600Gives0", [] { return SectionAssessment::PipeImportance(600); }, 0},
    {"Diameter601Gives3", [] { return SectionAssessment::PipeImportance(601); }, 3},
    {"Diameter1000Gives3", [] { return SectionAssessment::PipeImportance(1000); }, 3},
    {"Diameter1001Gives6", [] { return SectionAssessment::PipeImportance(1001); }, 6},
    {"Diameter1500Gives6", [] { return SectionAssessment::PipeImportance(1500); }, 6},
    {"Diameter1501Gives10", [] { return SectionAssessment::PipeImportance(1501); }, 10},
};

// The parameter pairs a profile with a row, so Combine runs every boundary row under both
// programs.
class AssessmentBoundaryTest : public testing::TestWithParam<std::tuple<ProgramProfile::Program, BoundaryCase>>
{
};

TEST_P(AssessmentBoundaryTest, HoldsInBothPrograms)
{
    const ScopedProgramProfile profile(std::get<0>(GetParam()));
    const BoundaryCase& c = std::get<1>(GetParam());
    EXPECT_NEAR(c.actual(), c.expected, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Rules, AssessmentBoundaryTest,
                         testing::Combine(testing::Values(ProgramProfile::Report, ProgramProfile::Acquisition),
                                          testing::ValuesIn(kBoundaries)),
                         [](const testing::TestParamInfo<std::tuple<ProgramProfile::Program, BoundaryCase>>& info) {
                             // Row names must be unique, because together with the profile they
                             // form each test's name.
                             return ProfileName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).szName;
                         });

// --- Texts ---

struct GradeTextCase
{
    const char* szName;
    // Member pointers let one row choose which field to set and which grade getter to call.
    float CFileHQV::*pValue;
    int (CFileHQV::*pGrade)(QString&) const;
    float fValue;
    int nGrade;
    const char* szEnglish;
    const char* szChinese;
};

void PrintTo(const GradeTextCase& c, std::ostream* os)
{
    *os << c.szName;
}

// Each value sits inside one grade band rather than on a limit, so only the text is under test.
const GradeTextCase kGradeTexts[] = {
    {"F1", &CFileHQV::m_fF, &CFileHQV::GetStructGrade, 0.5f, 1,
     "No or slight defects, structural condition is basically unaffected, but there is the possibility of potential "
     "deterioration",
     "无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能"},
    {"F2", &CFileHQV::m_fF, &CFileHQV::GetStructGrade, 2, 2,
     "Pipeline defects are significantly more than level 1, and there is a tendency of deterioration",
     "管段缺陷明显超过一级，具有变坏的趋势"},
    {"F3", &CFileHQV::m_fF, &CFileHQV::GetStructGrade, 5, 3,
     "Pipeline defects are serious, and structural condition is affected.", "管段缺陷严重，结构状况受到影响"},
    {"F4", &CFileHQV::m_fF, &CFileHQV::GetStructGrade, 10, 4,
     "There are major pipeline defects, serious damage or impending damage.",
     "管段存在重大缺陷，损坏严重或即将导致破坏"},
    {"RI1", &CFileHQV::m_fRI, &CFileHQV::GetRepairGrade, 0.5f, 1,
     "The structural conditions are basically intact, no need to repair", "结构条件基本完好，不修复"},
    {"RI2", &CFileHQV::m_fRI, &CFileHQV::GetRepairGrade, 3, 2,
     "The structure will not be damaged in a short period of time, but there should be a plan to repair",
     "结构在短期内不会发生破坏现象，但应做修复计划"},
    {"RI3", &CFileHQV::m_fRI, &CFileHQV::GetRepairGrade, 5, 3,
     "The structure may be damaged in a short period of time, and it should be repaired as soon as possible",
     "结构在短期内可能会发生破坏，应尽快修复"},
    {"RI4", &CFileHQV::m_fRI, &CFileHQV::GetRepairGrade, 9, 4,
     "The structure has been damaged or is about to be damaged,  and it should be repaired immediately",
     "结构已经发生或即将发生破坏，应立即修复"},
    {"G1", &CFileHQV::m_fG, &CFileHQV::GetFunctionGrade, 0.5f, 1,
     "No or slight impact, the pipeline operation is basically unaffected", "无或有轻微影响，管道运行基本不受影响"},
    {"G2", &CFileHQV::m_fG, &CFileHQV::GetFunctionGrade, 2, 2,
     "The flow in pipeline is to a certain extent blocked, but the operation is not affected much",
     "管道过流有一定的受阻，运行受影响不大"},
    {"G3", &CFileHQV::m_fG, &CFileHQV::GetFunctionGrade, 5, 3,
     "The flow in pipeline is seriously blocked, the operation is significantly affected",
     "管道过流受阻比较严重，运行受到明显影响"},
    {"G4", &CFileHQV::m_fG, &CFileHQV::GetFunctionGrade, 10, 4,
     "The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation",
     "管道过流受阻很严重，即将或已经导致运行瘫痪"},
    {"MI1", &CFileHQV::m_fMI, &CFileHQV::GetMaintainGrade, 0.5f, 1, "No obvious defects to be processed",
     "没有明显需要处理的缺陷"},
    {"MI2", &CFileHQV::m_fMI, &CFileHQV::GetMaintainGrade, 3, 2,
     "No need for immediate processing, but should arrange a treatment plan",
     "没有立即进行处理的必要，但宜安排处理计划"},
    {"MI3", &CFileHQV::m_fMI, &CFileHQV::GetMaintainGrade, 5, 3,
     "It should be handled as soon as possible after comprehensive consideration, which is based on the underlying "
     "data",
     "根据基础数据进行全面的考虑，应尽快处理"},
    {"MI4", &CFileHQV::m_fMI, &CFileHQV::GetMaintainGrade, 9, 4,
     "The water delivery function is seriously affected and should be processed immediately",
     "输水功能受到严重影响，应立即进行处理"},
};

class GradeTextTest : public testing::TestWithParam<GradeTextCase>
{
};

TEST_P(GradeTextTest, IsInTheLanguageOfEachProgram)
{
    const GradeTextCase& c = GetParam();
    // Both languages are checked within one test. Each loop pass sets its own scoped profile and
    // uses a new CFileHQV.
    const std::pair<ProgramProfile::Program, const char*> languages[] = {{ProgramProfile::Report, c.szEnglish},
                                                                         {ProgramProfile::Acquisition, c.szChinese}};
    for (const auto& language : languages) {
        const ScopedProgramProfile profile(language.first);
        CFileHQV file;
        file.*c.pValue = c.fValue;
        QString strText;
        EXPECT_EQ((file.*c.pGrade)(strText), c.nGrade);
        EXPECT_EQ(strText, QString(language.second));
    }
}

INSTANTIATE_TEST_SUITE_P(AllGrades, GradeTextTest, testing::ValuesIn(kGradeTexts),
                         [](const testing::TestParamInfo<GradeTextCase>& info) { return info.param.szName; });

struct DensityTextCase
{
    const char* szName;
    float fDensity;
    const char* szEnglish;
    const char* szChinese;
};

void PrintTo(const DensityTextCase& c, std::ostream* os)
{
    *os << c.szName;
}

// Below 0.1 is local, 0.1 to 0.5 inclusive is partial or whole, and above 0.5 is whole.
const DensityTextCase kDensityTexts[] = {
    {"Below0Point1", 0.099f, "Local defect", "局部缺陷"},
    {"At0Point1", 0.1f, "Partial or whole defect", "部分或整体缺陷"},
    {"At0Point5", 0.5f, "Partial or whole defect", "部分或整体缺陷"},
    {"Above0Point5", 0.51f, "Whole defect", "整体缺陷"},
};

class DensityTextTest : public testing::TestWithParam<DensityTextCase>
{
};

TEST_P(DensityTextTest, IsTheSameForBothSidesInEachProgram)
{
    const DensityTextCase& c = GetParam();
    const std::pair<ProgramProfile::Program, const char*> languages[] = {{ProgramProfile::Report, c.szEnglish},
                                                                         {ProgramProfile::Acquisition, c.szChinese}};
    for (const auto& language : languages) {
        const ScopedProgramProfile profile(language.first);
        CFileHQV file;
        // Both densities get the same value, because the structural and functional texts use the
        // same limits.
        file.m_fSM = c.fDensity;
        file.m_fYM = c.fDensity;
        EXPECT_EQ(file.GetStructDensityText(), QString(language.second));
        EXPECT_EQ(file.GetFunctionDensityText(), QString(language.second));
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, DensityTextTest, testing::ValuesIn(kDensityTexts),
                         [](const testing::TestParamInfo<DensityTextCase>& info) { return info.param.szName; });

// --- Inspection files read whole, then graded ---

class AssessmentOfFileTest : public testing::TestWithParam<ProfileTexts>
{
protected:
    // An ASSERT in SetUp stops each test here when the fixture script or the copy failed.
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    ScopedProgramProfile m_profile {GetParam().program};
    InspectionFixtures m_fixtures;
};

TEST_P(AssessmentOfFileTest, GradesTheWorkedExampleFile)
{
    CFileHQV file;
    // OpenFile and TraversalFile load the 7 rows of the same worked example, unsorted, before
    // grading.
    ASSERT_TRUE(file.OpenFile(m_fixtures.Path("assessment.hqv")));
    ASSERT_TRUE(file.TraversalFile());
    ASSERT_EQ(file.m_listDefects.size(), 7);
    file.EvaluatePipeSection();
    ExpectWorkedExample(file, GetParam());
    // After evaluation the 3 m CJ comes first and the no-defect row at 30 m comes last.
    EXPECT_EQ(file.m_listDefects.first().m_DefectParam.fDistance, 3.0f);
    EXPECT_EQ(file.m_listDefects.last().m_DefectParam.DefectName, -1);
}

// The file's section says 100 m, its furthest defect lies at 130.5 m, and it
// has no functional defects. Its two defects (PL grade 2 and CJ grade 3, both
// judged structural) lie far apart.
TEST_P(AssessmentOfFileTest, GradesAFileWhoseDefectLiesBeyondTheSectionEnd)
{
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(m_fixtures.Path("layout1.hqv")));
    ASSERT_TRUE(file.TraversalFile());
    file.EvaluatePipeSection();
    // S 3.5 is the mean of scores 2 and 5. SM divides their sum 7 by 3.5 × 130.5, using the
    // furthest defect instead of the stated 100 m.
    EXPECT_NEAR(file.m_fSmax, 5, kTolerance);
    EXPECT_NEAR(file.m_fS, 3.5, kTolerance);
    EXPECT_NEAR(file.m_fSM, 7 / (3.5 * 130.5), kTolerance);
    // K = 10 (area class 0) and E = 3 (800 mm) count for F = 5; T = 0.
    EXPECT_NEAR(file.m_fRI, 0.7 * 5 + 1.0 + 0.15, kTolerance);
    EXPECT_EQ(file.m_fG, 0);
    EXPECT_EQ(file.m_fMI, 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, AssessmentOfFileTest, testing::ValuesIn(kProfiles),
                         [](const testing::TestParamInfo<ProfileTexts>& info) {
                             return ProfileName(info.param.program);
                         });

} // namespace
