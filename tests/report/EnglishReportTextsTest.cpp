/*
 * Writes the English report of the report program from fixture files and compares chosen Word
 * table cells with exact strings, including their doubled blanks and stops. Each case first edits
 * one defect or assessment on the loaded CFileHQV through writeOneSection, then writes the report
 * and reads cells of m_report by table, row and column. The last test switches the language to
 * English, collects the program's defect names and checks that every table cell and chart category
 * that names a kind uses that same text.
 */
#include "ReportStepsBase.h"
#include "records/DefectParam.h"
#include "report/CModelReport.h"
#include "report/CReportItem.h"
#include "settings/CKVT_QX420Setting.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Table numbers in the written document, counted from one; the first section table follows
// directly after the assessment table.
constexpr int kPipeDefectTable = 5;
constexpr int kAssessmentTable = 19;
constexpr int kFirstSectionTable = 20;

// The English report of the report program, written with its English
// catalogue, as the user gets it.
class EnglishReportTextsTest : public ReportStepsBase
{
protected:
    EnglishReportTextsTest()
        : ReportStepsBase(ProgramProfile::Report)
    {
        // Removing the settings file makes each report start from default settings, so leftovers
        // from an earlier run cannot change the texts.
        QFile::remove(CKVT_QX420Setting::getInstance()->getSettingsPath());
    }

    // A report over one.hqv whose only defect or assessment is first set by
    // change.
    template <class Change> void writeOneSection(Change change)
    {
        // The model loads one.hqv, and change edits item 0's CFileHQV before the report is
        // written. The report therefore shows the edited values, not those stored in the file.
        CModelReport model;
        insert(model, {"one.hqv"});
        change(model.GetReportItem(0)->m_FileHQV);
        writeIn(false, model);
    }
};

struct DefectTextCase
{
    const char* szName;
    int nKind;
    int nProperty;
    int nLevel;
    float fDistance;
    float fLength;
    int nRingStart;
    int nRingEnd;
    // The sentence of the pipe defect table and the description of the
    // section table, blanks and stops as the English report has them.
    const char* szSentence;
    const char* szDescription;
};

// The expected strings show how fields turn into text. DefectLevel is printed plus one, so 1 gives
// "Level-2" and 3 gives "Level-4". Rings 3 and 9 become "0309", two digits each. A zero fLength
// drops the longitudinal length part of the description.
const DefectTextCase kDefectTextCases[] = {
    {"StructuralWithLength", 0, 0, 1, 5.5f, 0.5f, 3, 9,
     "There is Level-2  Rupture deformation in the position of longitudinal 5.50m and circumferential 0309",
     "Structural defects, the position of circumferential 0309  , longitudinal length of 0.50m ."},
    {"NameWithTwoBlanksWithoutLength", 5, 0, 0, 12.5f, 0.0f, 11, 1,
     "There is Level-1   Disjointed deformation in the position of longitudinal 12.50m and circumferential 1101",
     "Structural defects, the position of circumferential 1101  . "},
    {"FunctionalAtTheStart", 10, 1, 3, 0.0f, 1.25f, 0, 12,
     "There is Level-4  Deposition deformation in the position of longitudinal 0.00m and circumferential 0012",
     "Functional defects, the position of circumferential 0012  , longitudinal length of 1.25m ."},
};

TEST_F(EnglishReportTextsTest, DefectSentencesAndDescriptionsReadAsTheReportHasThem)
{
    for (const DefectTextCase& c : kDefectTextCases) {
        SCOPED_TRACE(c.szName);
        writeOneSection([&c](CFileHQV& file) {
            DefectParam& defect = file.m_listDefects[0].m_DefectParam;
            defect.DefectName = c.nKind;
            defect.DefectProperty = c.nProperty;
            defect.DefectLevel = c.nLevel;
            defect.fDistance = c.fDistance;
            defect.fLength = c.fLength;
            defect.nRingStart = c.nRingStart;
            defect.nRingEnd = c.nRingEnd;
        });
        // Property 0 puts the sentence in column 7 and property 1 in column 8. 15 minus that
        // column picks the other one, which must stay empty; for example, property 1 uses column 8
        // and leaves column 7 blank.
        const int nSentenceColumn = c.nProperty == 0 ? 7 : 8;
        EXPECT_EQ(m_report.cellText(kPipeDefectTable, 2, nSentenceColumn), c.szSentence);
        EXPECT_EQ(m_report.cellText(kPipeDefectTable, 2, 15 - nSentenceColumn), "");
        // The description sits in row 8, column 5 of the section table for one.hqv.
        EXPECT_EQ(m_report.cellText(kFirstSectionTable, 8, 5), c.szDescription);
    }
}

struct AssessmentTextCase
{
    const char* szName;
    // F or G, RI or MI, and the density.
    float fCondition;
    float fUrgency;
    float fDensity;
    bool bStructural;
    const char* szText;
};

// The density picks the prefix in these cases: 0.05 gives "(Local defect)", 0.3 gives "(Partial or
// whole defect)" and 0.9 gives "(Whole defect)". The grade and advice follow as the strings show,
// including their double stop.
const AssessmentTextCase kAssessmentTextCases[] = {
    {"StructuralGradeThreeLocal", 5, 2, 0.05f, true,
     "(Local defect)Pipeline defects are serious, and structural condition is affected..The structure will not be "
     "damaged in a short period of time, but there should be a plan to repair"},
    {"StructuralGradeFourPartial", 8, 8, 0.3f, true,
     "(Partial or whole defect)There are major pipeline defects, serious damage or impending damage..The structure "
     "has been damaged or is about to be damaged,  and it should be repaired immediately"},
    {"FunctionalGradeOneWhole", 0.5f, 0.5f, 0.9f, false,
     "(Whole defect)No or slight impact, the pipeline operation is basically unaffected.No obvious defects to be "
     "processed"},
};

TEST_F(EnglishReportTextsTest, AssessmentTextsJoinDensityGradeAndAdviceAsWritten)
{
    for (const AssessmentTextCase& c : kAssessmentTextCases) {
        SCOPED_TRACE(c.szName);
        writeOneSection([&c](CFileHQV& file) {
            if (c.bStructural) {
                file.m_nStructDefectNum = 1;
                file.m_fF = c.fCondition;
                file.m_fRI = c.fUrgency;
                file.m_fSM = c.fDensity;
            } else {
                file.m_nFuncDefectNum = 1;
                file.m_fG = c.fCondition;
                file.m_fMI = c.fUrgency;
                file.m_fYM = c.fDensity;
            }
        });
        // Row 3 of the assessment table holds the structural text in column 12 and the functional
        // text in column 18.
        EXPECT_EQ(m_report.cellText(kAssessmentTable, 3, c.bStructural ? 12 : 18), c.szText);
    }
}

// Every table of the English report names a defect kind as the program does:
// the template's fixed tables and the cells the report fills alike.
TEST_F(EnglishReportTextsTest, EveryKindHasOneNameThroughoutTheReport)
{
    CModelReport model;
    insert(model, {"five.hqv", "three.hqv"});
    CLanguageSettings* language = CLanguageSettings::getInstance();
    // The language is saved and restored afterwards, so later tests keep the one they started
    // with. The names are read while English is applied, so they match what the report writes.
    const bool bWasChinese = language->IsChinese();
    language->SetLanguage(false);
    language->ApplyLanguage();
    const QStringList programNames = DefectParam::GetDefectNames();
    write(model);
    language->SetLanguage(bWasChinese);
    language->RemoveTranslators();

    QMap<QString, QString> namesByCode;
    for (const QString& strName : programNames)
        namesByCode.insert(strName.mid(1, 2), strName);
    ASSERT_EQ(namesByCode.size(), 16);
    const QRegularExpression kindName(QStringLiteral("^\\(([A-Z]{2})\\)"));
    QMap<QString, int> seen;
    // Scans every cell of tables 1 through 21, one table past the first section table, and checks
    // each cell that opens with a bracketed two-letter code.
    for (int nTable = 1; nTable <= kFirstSectionTable + 1; ++nTable) {
        for (int nRow = 1; nRow <= m_report.rowCount(nTable); ++nRow) {
            for (int nColumn = 1; nColumn <= m_report.cellCount(nTable, nRow); ++nColumn) {
                const QString strText = m_report.cellText(nTable, nRow, nColumn);
                const QRegularExpressionMatch match = kindName.match(strText);
                // Cells with the code ZC are left out of both the comparison and the count.
                if (!match.hasMatch() || match.captured(1) == "ZC")
                    continue;
                EXPECT_EQ(strText, namesByCode.value(match.captured(1)))
                    << "table " << nTable << ", row " << nRow << ", column " << nColumn;
                ++seen[match.captured(1)];
            }
        }
    }
    // The defect count table and the two score tables name every kind.
    EXPECT_EQ(seen.size(), 16);
    // Chart categories are keyed the same way, by the two letters after the opening bracket.
    for (const QString& strCategory : m_report.chartCategories())
        EXPECT_EQ(strCategory, namesByCode.value(strCategory.mid(1, 2)));
}

} // namespace
