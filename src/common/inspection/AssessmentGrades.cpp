/*
 * Maps the four assessment values to grades 1 to 4 through a fixed table of limits, and returns
 * what each grade and each density range means as translated text. Both tables are indexed by the
 * Scale enum in its declaration order, so a row's place must follow that enum. QT_TRANSLATE_NOOP
 * only marks the texts for extraction; they are translated at call time by InProgramLanguage,
 * which picks the English or the Chinese source text by the current program profile.
 */
#include "inspection/AssessmentGrades.h"

#include "ProgramProfile.h"

#include <QCoreApplication>

namespace {

// One row per Scale value in both tables; Grade and GradeText index them with the enum directly,
// without a range check on the scale.
constexpr int kScaleCount = 4;
// Grades run from 1 to kGradeCount; the limits table has one column fewer, for the top grade has
// no upper limit.
constexpr int kGradeCount = 4;

// Upper limits of grades 1, 2 and 3; a value above the last is grade 4.
const float kGradeLimits[kScaleCount][kGradeCount - 1] = {
    {1, 3, 6}, // F
    {1, 4, 7}, // RI
    {1, 3, 6}, // G
    {1, 4, 7}, // MI
};

// Each program translates the text in the language of its own sources.
struct LocalisedText
{
    // The source text a program with English sources looks its translation up by.
    const char* szEnglish;
    // The source text a program with Chinese sources looks its translation up by.
    const char* szChinese;
};

// Indexed [scale][grade - 1]; GradeText subtracts the one only after checking that the grade lies
// in 1..4.
const LocalisedText kGradeTexts[kScaleCount][kGradeCount] = {
    {
        {QT_TRANSLATE_NOOP("QObject", "No or slight defects, structural condition is basically unaffected, but there "
                                      "is the possibility of potential deterioration"),
         QT_TRANSLATE_NOOP("QObject", "无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能")},
        {QT_TRANSLATE_NOOP("QObject",
                           "Pipeline defects are significantly more than level 1, and there is a tendency of "
                           "deterioration"),
         QT_TRANSLATE_NOOP("QObject", "管段缺陷明显超过一级，具有变坏的趋势")},
        {QT_TRANSLATE_NOOP("QObject", "Pipeline defects are serious, and structural condition is affected."),
         QT_TRANSLATE_NOOP("QObject", "管段缺陷严重，结构状况受到影响")},
        {QT_TRANSLATE_NOOP("QObject", "There are major pipeline defects, serious damage or impending damage."),
         QT_TRANSLATE_NOOP("QObject", "管段存在重大缺陷，损坏严重或即将导致破坏")},
    },
    {
        {QT_TRANSLATE_NOOP("QObject", "The structural conditions are basically intact, no need to repair"),
         QT_TRANSLATE_NOOP("QObject", "结构条件基本完好，不修复")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The structure will not be damaged in a short period of time, but there should be a "
                           "plan to repair"),
         QT_TRANSLATE_NOOP("QObject", "结构在短期内不会发生破坏现象，但应做修复计划")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The structure may be damaged in a short period of time, and it should be repaired as "
                           "soon as possible"),
         QT_TRANSLATE_NOOP("QObject", "结构在短期内可能会发生破坏，应尽快修复")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The structure has been damaged or is about to be damaged,  and it should be repaired "
                           "immediately"),
         QT_TRANSLATE_NOOP("QObject", "结构已经发生或即将发生破坏，应立即修复")},
    },
    {
        {QT_TRANSLATE_NOOP("QObject", "No or slight impact, the pipeline operation is basically unaffected"),
         QT_TRANSLATE_NOOP("QObject", "无或有轻微影响，管道运行基本不受影响")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The flow in pipeline is to a certain extent blocked, but the operation is not affected "
                           "much"),
         QT_TRANSLATE_NOOP("QObject", "管道过流有一定的受阻，运行受影响不大")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The flow in pipeline is seriously blocked, the operation is significantly affected"),
         QT_TRANSLATE_NOOP("QObject", "管道过流受阻比较严重，运行受到明显影响")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The flow in pipeline is very seriously blocked, soon or it has already caused the "
                           "paralysis of operation"),
         QT_TRANSLATE_NOOP("QObject", "管道过流受阻很严重，即将或已经导致运行瘫痪")},
    },
    {
        {QT_TRANSLATE_NOOP("QObject", "No obvious defects to be processed"),
         QT_TRANSLATE_NOOP("QObject", "没有明显需要处理的缺陷")},
        {QT_TRANSLATE_NOOP("QObject", "No need for immediate processing, but should arrange a treatment plan"),
         QT_TRANSLATE_NOOP("QObject", "没有立即进行处理的必要，但宜安排处理计划")},
        {QT_TRANSLATE_NOOP("QObject",
                           "It should be handled as soon as possible after comprehensive consideration, which is "
                           "based on the underlying data"),
         QT_TRANSLATE_NOOP("QObject", "根据基础数据进行全面的考虑，应尽快处理")},
        {QT_TRANSLATE_NOOP("QObject",
                           "The water delivery function is seriously affected and should be processed immediately"),
         QT_TRANSLATE_NOOP("QObject", "输水功能受到严重影响，应立即进行处理")},
    },
};

// Index 0 local, 1 partial or whole, 2 whole, chosen by DensityText against the two limits below.
const LocalisedText kDensityTexts[] = {
    {QT_TRANSLATE_NOOP("QObject", "Local defect"), QT_TRANSLATE_NOOP("QObject", "局部缺陷")},
    {QT_TRANSLATE_NOOP("QObject", "Partial or whole defect"), QT_TRANSLATE_NOOP("QObject", "部分或整体缺陷")},
    {QT_TRANSLATE_NOOP("QObject", "Whole defect"), QT_TRANSLATE_NOOP("QObject", "整体缺陷")},
};

// Below this density the defects are local; up to the second they are partial.
const float kLocalDensity = 0.1f;
// The lower limit is exclusive and the upper inclusive: a density of exactly 0.1 and one of
// exactly 0.5 are both partial.
const float kPartialDensity = 0.5f;

// Translates on each call, so the text follows whichever translator is installed at that moment;
// the context "QObject" must match the one the texts were marked with.
QString InProgramLanguage(const LocalisedText& text)
{
    const bool bChinese = ProgramProfile::current().sourceLanguage() == ProgramProfile::SourceLanguage::Chinese;
    return QCoreApplication::translate("QObject", bChinese ? text.szChinese : text.szEnglish);
}

} // namespace

// Walks the limits from grade 1 upward and returns the first grade whose limit the value does not
// exceed. For RepairUrgency, RI = 5 passes 1 and 4 and meets 7, giving grade 3; RI = 7.5 passes
// all three limits and gets grade 4. Negative values land in grade 1.
int AssessmentGrades::Grade(Scale scale, float fValue)
{
    const float* limits = kGradeLimits[scale];
    for (int nGrade = 1; nGrade < kGradeCount; ++nGrade) {
        if (fValue <= limits[nGrade - 1])
            return nGrade;
    }
    return kGradeCount;
}

QString AssessmentGrades::GradeText(Scale scale, int nGrade)
{
    // Out-of-range grades return before the table is read, so it is never read past its bounds.
    if (nGrade < 1 || nGrade > kGradeCount)
        return QString();
    return InProgramLanguage(kGradeTexts[scale][nGrade - 1]);
}

QString AssessmentGrades::DensityText(float fDensity)
{
    if (fDensity < kLocalDensity)
        return InProgramLanguage(kDensityTexts[0]);
    if (fDensity <= kPartialDensity)
        return InProgramLanguage(kDensityTexts[1]);
    return InProgramLanguage(kDensityTexts[2]);
}
