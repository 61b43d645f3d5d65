/*
 * Checks the sonar defect record: the definition text for each kind, falling back to the normal
 * state outside 0 to 15, and the numbered grade texts for each kind. It also checks that
 * SetDefault replaces the lists, writes the XML layout against a fixture file and reads it back,
 * and handles missing elements. An English translator fixture checks that the names and the normal
 * state are translated when a record is built after it is installed.
 */
#include "LogCapture.h"
#include "records/DefectCatalogue.h"
#include "sonar/model/SonarDefectParam.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Returned for any kind outside 0 to 15 and used as a new record's remark.
const QString kNormalState = QStringLiteral("正常：未发现缺陷，管道状态良好。");

TEST(SonarDefectParam, NormalStateOutsideTheKinds)
{
    for (int kind : {-1, 16, 1000})
        EXPECT_EQ(SonarDefectParam::GetDefectDefinition(kind), kNormalState) << kind;
    EXPECT_EQ(SonarDefectParam().strRemark, kNormalState);
}

// Kinds 1 to 15 must match the catalogue exactly. Kind 0 has its own shorter text, and kind 7 is
// also pinned word for word.
TEST(SonarDefectParam, DefinitionsAreTheCataloguesButRuptureIsShorter)
{
    EXPECT_EQ(SonarDefectParam::GetDefectDefinition(0),
              QStringLiteral("破裂：管道的外部压力超过自身的承受力致使管子发生破裂。"));
    for (int kind = 1; kind < 16; ++kind)
        EXPECT_EQ(SonarDefectParam::GetDefectDefinition(kind), DefectCatalogue::GetDefectDefinition(kind)) << kind;
    EXPECT_EQ(SonarDefectParam::GetDefectDefinition(7), QStringLiteral("支管暗接：支管未通过检查井直接侧向接入主管。"));
}

// Each text starts with its grade number. Kind 2 has three grades, kind 6 two and kind 5 four.
// Kind 1's first text ends in a space that must be kept, and out-of-range kinds give an empty
// list.
TEST(SonarDefectParam, GradeTextsAreNumbered)
{
    EXPECT_EQ(SonarDefectParam::GetDefectLevelTexts(2),
              QStringList({QStringLiteral("1级:轻度腐蚀—表面轻微剥落，管壁出现凹凸面"),
                           QStringLiteral("2级:中度腐蚀—表面剥落显露粗骨料或钢筋"),
                           QStringLiteral("3级:重度腐蚀—粗骨料或钢筋完全显露")}));
    EXPECT_EQ(SonarDefectParam::GetDefectLevelTexts(1)[0], QStringLiteral("1级:变形不大于管道直径的5％ "));
    EXPECT_EQ(SonarDefectParam::GetDefectLevelTexts(6).size(), 2);
    EXPECT_EQ(SonarDefectParam::GetDefectLevelTexts(5).size(), 4);
    for (int kind : {16, -1})
        EXPECT_TRUE(SonarDefectParam::GetDefectLevelTexts(kind).isEmpty()) << kind;
}

// After two calls there are still exactly 16 names and no added item, so each call replaces the
// lists rather than appending. The detectable kinds keep this order.
TEST(SonarDefectParam, DefaultsReplaceTheListsEveryTime)
{
    SonarDefectParam param;
    param.DefectName = 3;
    param.strListDefectName << QStringLiteral("extra");
    param.SetDefault();
    param.SetDefault();
    EXPECT_EQ(param.DefectName, -1);
    ASSERT_EQ(param.strListDefectName.size(), 16);
    EXPECT_EQ(param.strListDefectName[10], QStringLiteral("（CJ）沉积"));
    // Deposition, scaling, corrosion, hidden branch connection, deformation,
    // rupture.
    EXPECT_EQ(param.listDetectableDefect, QList<int>({10, 11, 2, 7, 1, 0}));
}

// Every stored field is set away from its default, so a field dropped by the writer or the reader
// shows up in the round trip.
SonarDefectParam sample()
{
    SonarDefectParam param;
    param.DefectName = 10;
    param.DefectProperty = 1;
    param.DefectLevel = 2;
    param.fDistance = 12.35f;
    param.fLength = 0.5f;
    param.nRingStart = 3;
    param.nRingEnd = 9;
    param.strRemark = SonarDefectParam::GetDefectDefinition(10);
    param.m_strOrgImgPath = QStringLiteral("/data/a.jpg");
    param.m_strDefectImgPath = QStringLiteral("/data/b.jpg");
    return param;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning void.
SonarDefectParam reread(const SonarDefectParam& written)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(written.toXMLString()));
    SonarDefectParam read;
    EXPECT_TRUE(read.LoadFromXml(doc.documentElement()));
    return read;
}

TEST(SonarDefectParam, WritesTheStoredLayout)
{
    // KVT_FIXTURES_DIR is joined to the literal at compile time, and the whole text must match the
    // file.
    QFile golden(QStringLiteral(KVT_FIXTURES_DIR "/sonar/SonarDefectParam.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(sample().toXMLString(), QString::fromUtf8(golden.readAll()));
}

TEST(SonarDefectParam, RoundTripsTheTenStoredFields)
{
    const SonarDefectParam written = sample();
    const SonarDefectParam read = reread(written);
    EXPECT_EQ(read.DefectName, 10);
    EXPECT_EQ(read.DefectProperty, 1);
    EXPECT_EQ(read.DefectLevel, 2);
    // Compared within float tolerance, because 12.35 passes through text in the XML.
    EXPECT_FLOAT_EQ(read.fDistance, 12.35f);
    EXPECT_FLOAT_EQ(read.fLength, 0.5f);
    EXPECT_EQ(read.nRingStart, 3);
    EXPECT_EQ(read.nRingEnd, 9);
    EXPECT_EQ(read.strRemark, written.strRemark);
    EXPECT_EQ(read.m_strOrgImgPath, written.m_strOrgImgPath);
    EXPECT_EQ(read.m_strDefectImgPath, written.m_strDefectImgPath);

    SonarDefectParam emptyRemark = sample();
    emptyRemark.strRemark.clear();
    // An empty remark must come back empty, not replaced by the normal-state text.
    EXPECT_TRUE(reread(emptyRemark).strRemark.isEmpty());
}

// The root holds only an Other child, so loading fails. The log names the record type, and the
// fields keep the sample's values, such as kind 10.
TEST(SonarDefectParam, MissingRecordIsLoggedByTheRecordsName)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<DefectParam2><Other/></DefectParam2>")));
    SonarDefectParam param = sample();
    LogCapture log;
    EXPECT_FALSE(param.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag SonarDefectParam")));
    EXPECT_EQ(param.DefectName, 10);
}

// The empty DefectLevel element leaves 2 unchanged, nRingEnd takes 4, and the absent remark keeps
// the sample's text.
TEST(SonarDefectParam, MissingChildrenKeepTheirFields)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<DefectParam><DefectParam><DefectLevel></DefectLevel><nRingEnd>4</nRingEnd></DefectParam></DefectParam>")));
    SonarDefectParam param = sample();
    ASSERT_TRUE(param.LoadFromXml(doc.documentElement()));
    EXPECT_EQ(param.DefectLevel, 2);
    EXPECT_EQ(param.nRingEnd, 4);
    EXPECT_EQ(param.strRemark, sample().strRemark);
}

class EnglishSonarDefects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The translator is installed before each test and removed after it, so other tests keep
        // the untranslated texts.
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
};

TEST_F(EnglishSonarDefects, NamesAndTheNormalStateAreEnglish)
{
    // Built after the translator is installed, so the names and the remark are taken translated.
    const SonarDefectParam param;
    ASSERT_EQ(param.strListDefectName.size(), 16);
    EXPECT_EQ(param.strListDefectName[0], QStringLiteral("Rupture"));
    EXPECT_EQ(param.strListDefectName[10], QStringLiteral("Deposition"));
    EXPECT_EQ(param.strListDefectName[15], QStringLiteral("Scum"));
    EXPECT_EQ(param.strRemark, QStringLiteral("Normal: no defect found, the pipe is in good condition."));
}

} // namespace
