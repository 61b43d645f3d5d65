/*
 * Checks the static defect catalogue on DefectParam. It has sixteen kind names carrying bracketed
 * codes in a fixed order, a grade-text list per kind whose length depends on the kind, and
 * definitions that begin with the kind's bare name. Kinds outside 0 to 15 give empty results. A
 * fixture loads an English translation from resources and installs it on QCoreApplication, and the
 * same static getters then return English text, so the catalogue text is looked up when the
 * getters are called.
 */
#include "records/DefectParam.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(DefectCatalogue, NamesCarryTheirCodesInKindOrder)
{
    const QStringList names = DefectParam::GetDefectNames();
    // ASSERT stops the test before the index reads below could go out of range.
    ASSERT_EQ(names.size(), 16);
    EXPECT_EQ(names[0], QStringLiteral("（PL）破裂"));
    EXPECT_EQ(names[5], QStringLiteral("（TJ）脱节"));
    EXPECT_EQ(names[9], QStringLiteral("（SL）渗漏"));
    EXPECT_EQ(names[10], QStringLiteral("（CJ）沉积"));
    EXPECT_EQ(names[13], QStringLiteral("（CQ）残墙、坝根"));
    EXPECT_EQ(names[15], QStringLiteral("（FZ）浮渣"));
}

TEST(DefectCatalogue, GradeCountsFollowTheKind)
{
    // Expected grade count for each kind index from 0 to 15. For example, kind 6 has two grade
    // texts and kinds 2, 7, 8 and 15 have three.
    const int counts[16] = {4, 4, 3, 4, 4, 4, 2, 3, 3, 4, 4, 4, 4, 4, 4, 3};
    for (unsigned int kind = 0; kind < 16; ++kind) {
        const QStringList texts = DefectParam::GetDefectLevelTexts(kind);
        EXPECT_EQ(texts.size(), counts[kind]) << kind;
        for (const QString& text : texts)
            EXPECT_FALSE(text.trimmed().isEmpty()) << kind;
    }
}

TEST(DefectCatalogue, UnknownKindsHaveNoTexts)
{
    // 16 is one past the last kind; -1 and 1000 cover values on either side of the valid range.
    for (int kind : {16, -1, 1000}) {
        EXPECT_TRUE(DefectParam::GetDefectLevelTexts(kind).isEmpty()) << kind;
        EXPECT_TRUE(DefectParam::GetDefectDefinition(kind).isEmpty()) << kind;
    }
}

TEST(DefectCatalogue, DefinitionsBeginWithTheKindsName)
{
    const QStringList names = DefectParam::GetDefectNames();
    for (unsigned int kind = 0; kind < 16; ++kind) {
        // Splitting on the full-width closing bracket and taking everything from section 1 on
        // drops the code prefix, leaving the bare name.
        const QString bareName = names[kind].section(QStringLiteral("）"), 1);
        // The definition must continue with a full-width colon right after that bare name.
        EXPECT_TRUE(DefectParam::GetDefectDefinition(kind).startsWith(bareName + QStringLiteral("："))) << kind;
    }
    EXPECT_EQ(DefectParam::GetDefectDefinition(9), QStringLiteral("渗漏：管外的水流入管道。"));
}

TEST(DefectCatalogue, GradeTextsKeepTheirTrailingBlanksAndFullWidthSigns)
{
    // Exact comparisons pin the trailing blanks and the full-width and special signs, so any
    // normalising of these texts would fail here.
    EXPECT_EQ(DefectParam::GetDefectLevelTexts(1)[0], QStringLiteral("变形不大于管道直径的5％ "));
    EXPECT_EQ(DefectParam::GetDefectLevelTexts(10)[3], QStringLiteral("沉积物厚度大于管径的50% "));
    EXPECT_EQ(DefectParam::GetDefectLevelTexts(0)[2],
              QStringLiteral("管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º"));
}

class EnglishCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp aborts the test if the resource cannot be loaded, before any lookups
        // run.
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    // Removing the translator keeps later tests in the same process on the untranslated texts.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
};

TEST_F(EnglishCatalogue, NamesLoseTheirCodes)
{
    EXPECT_EQ(DefectParam::GetDefectNames(),
              QStringList({"Rupture", "Deformation", "Corrosion", "Misplaced", "Undulation", "Disjointed",
                           "Interface material shedding", "Branch pipe secretly connect", "Foreign matter penetration",
                           "Leakage", "Deposition", "Scaling", "Obstacle", "Residual wall, dam root", "Root", "Scum"}));
}

TEST_F(EnglishCatalogue, EveryDefinitionAndGradeTextIsTranslated)
{
    for (unsigned int kind = 0; kind < 16; ++kind) {
        QStringList texts = DefectParam::GetDefectLevelTexts(kind);
        texts << DefectParam::GetDefectDefinition(kind);
        for (const QString& text : texts) {
            // Any Han character means a grade text or definition was left untranslated.
            for (const QChar c : text)
                EXPECT_NE(c.script(), QChar::Script_Han) << kind << ": " << qPrintable(text);
        }
    }
    EXPECT_EQ(DefectParam::GetDefectDefinition(10),
              QStringLiteral("Deposition: Impurities deposit on the bottom of the pipeline."));
    EXPECT_EQ(DefectParam::GetDefectLevelTexts(13)[1], QStringLiteral("The cross section loss is between 15%~25%"));
}

} // namespace
