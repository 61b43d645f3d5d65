/*
 * Checks how the three sonar settings records are read from and written to the XML settings
 * document. In LoadFromXml each record looks for its own element under the KVT_CONFIG root; if the
 * element is absent, it keeps its current values, logs a "no tag" line and returns false.
 * SaveToXml appends the record's element under the root it is given. Control settings clamp the
 * stored radius index into the radius table, system settings replace empty list elements with
 * built-in lists, and video settings do not take the play state from the file.
 */
#include "LogCapture.h"
#include "sonar/model/SonarControlParam.h"
#include "sonar/model/SonarSysConfigParam.h"
#include "sonar/model/SonarVideoParam.h"
#include "system/AppPaths.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

// Wraps body in a KVT_CONFIG root and parses it, failing the calling test with the body printed if
// the text is not well-formed. An empty body gives a root with no record element in it.
QDomDocument document(const QString& body)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QStringLiteral("<KVT_CONFIG>%1</KVT_CONFIG>").arg(body))) << qPrintable(body);
    return doc;
}

// Each stored index is clamped into the twelve-entry radius table: -3 and the empty text both give
// index 0 and radius 220, while 12 and 99 give index 11 and radius 12000. An empty pulse width
// leaves the value 4 in place, and a gain of 99 is taken as written.
TEST(SonarControlParam, ReadsTheRadiusIndexInsideTheTable)
{
    const struct
    {
        const char* stored;
        int index, radius;
    } cases[] = {
        {"-3", 0, 220},    {"0", 0, 220},     {"7", 7, 3064}, {"11", 11, 12000},
        {"12", 11, 12000}, {"99", 11, 12000}, {"", 0, 220},
    };
    for (const auto& c : cases) {
        SonarControlParam param;
        const QDomDocument doc = document(QStringLiteral("<SonarControlParam><nScanRadiusIndex>%1</nScanRadiusIndex>"
                                                         "<nPulseWidth></nPulseWidth><nSignalGain>99</nSignalGain>"
                                                         "</SonarControlParam>")
                                              .arg(QLatin1String(c.stored)));
        ASSERT_TRUE(param.LoadFromXml(doc.documentElement())) << c.stored;
        EXPECT_EQ(param.nScanRadiusIndex, c.index) << c.stored;
        EXPECT_EQ(param.nScanRadius, c.radius) << c.stored;
        EXPECT_EQ(param.nPulseWidth, 4) << c.stored;
        EXPECT_EQ(param.nSignalGain, 99) << c.stored;
    }
}

TEST(SonarControlParam, DefaultsAndWhatIsWritten)
{
    SonarControlParam param;
    param.fRawDistance = 3;
    param.nSonicVelocity = 1400;
    // SetDefault is called twice to show that it rebuilds the radius table rather than appending
    // to it. It also resets the sonic velocity and leaves the raw distance alone.
    param.SetDefault();
    param.SetDefault();
    EXPECT_EQ(param.vecScanRadius, QVector<int>({220, 440, 660, 880, 1100, 1500, 2200, 3064, 4600, 6100, 9000, 12000}));
    EXPECT_EQ(param.nSonicVelocity, 1500);
    EXPECT_FLOAT_EQ(param.fRawDistance, 3);

    param.SetScanRadiusIndex(4);
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    // Only the radius index, pulse width and gain are written. The radius itself is not written,
    // so on reading it comes back from the index through the table.
    param.SaveToXml(doc, root);
    EXPECT_EQ(doc.toString(-1), QStringLiteral("<KVT_CONFIG><SonarControlParam><nScanRadiusIndex>4</nScanRadiusIndex>"
                                               "<nPulseWidth>4</nPulseWidth><nSignalGain>210</nSignalGain>"
                                               "</SonarControlParam></KVT_CONFIG>"));

    SonarControlParam missing;
    // Setting index 2 also sets the radius to the third table entry, 660, which the failed load
    // must leave untouched.
    missing.SetScanRadiusIndex(2);
    LogCapture log;
    EXPECT_FALSE(missing.LoadFromXml(document(QString()).documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag SonarControlParam")));
    EXPECT_EQ(missing.nScanRadius, 660);
}

// Loads a system record from the given child elements and fails the test if the record element is
// not found.
SonarSysConfigParam loadedSystem(const QString& children)
{
    SonarSysConfigParam param;
    EXPECT_TRUE(param.LoadFromXml(
        document(QStringLiteral("<SonarSysConfigParam>%1</SonarSysConfigParam>").arg(children)).documentElement()));
    return param;
}

TEST(SonarSysConfigParam, RecordStepAndLists)
{
    const SonarSysConfigParam defaults;
    // A step below 10 is replaced by 100 on reading, while 10 itself is kept. An empty field
    // between commas stays as an empty entry, but a wholly empty element brings back the built-in
    // list.
    EXPECT_EQ(loadedSystem("<nStepDistanceToRecord>9</nStepDistanceToRecord>").nStepDistanceToRecord, 100);
    EXPECT_EQ(loadedSystem("<nStepDistanceToRecord>10</nStepDistanceToRecord>").nStepDistanceToRecord, 10);
    EXPECT_EQ(loadedSystem("<strListPipeType>a,,b</strListPipeType>").strListPipeType, QStringList({"a", "", "b"}));
    EXPECT_EQ(loadedSystem("<strListPipeType></strListPipeType>").strListPipeType, defaults.strListPipeType);
    EXPECT_EQ(defaults.strListPipeType, QStringList({"雨水管道", "污水管道", "雨污合流管道"}));
    EXPECT_EQ(defaults.strListWellType.size(), 12);
    EXPECT_EQ(defaults.strListPipeMaterial.last(), QStringLiteral("PVCU加筋管"));
    EXPECT_EQ(defaults.strListOuterWellDefect.last(), QStringLiteral("重型井盖(道路上)"));
    EXPECT_EQ(defaults.strVideoPath, AppPaths::recordRootDir());
}

TEST(SonarSysConfigParam, EditedListsComeBackAndEmptiedOnesReturnToTheBuiltIn)
{
    SonarSysConfigParam edited;
    edited.strListWellMaterial = QStringList({"砖砌", "", "新材料"});
    edited.strListInnerInletDefect.clear();
    edited.nAlarmAngle = 30;
    edited.fSetStartDistance = 1.5f;
    edited.strVideoPath = QStringLiteral("/data/sonar");
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    // Saving writes the edited values and lists, including one empty entry and one cleared list,
    // to be read back by a fresh record.
    edited.SaveToXml(doc, root);

    SonarSysConfigParam read;
    ASSERT_TRUE(read.LoadFromXml(doc.documentElement()));
    EXPECT_EQ(read.strListWellMaterial, edited.strListWellMaterial);
    // The list that was cleared before saving reads back as the built-in default, so an emptied
    // list does not survive the file.
    EXPECT_EQ(read.strListInnerInletDefect, SonarSysConfigParam().strListInnerInletDefect);
    EXPECT_EQ(read.nAlarmAngle, 30);
    EXPECT_FLOAT_EQ(read.fSetStartDistance, 1.5f);
    EXPECT_EQ(read.strVideoPath, QStringLiteral("/data/sonar"));

    // The 21 values first, then the nine lists.
    const QDomElement record = root.firstChildElement();
    EXPECT_EQ(record.firstChildElement().tagName(), QStringLiteral("bDEBUG"));
    // Children 0 to 20 are the values and 21 to 29 are the lists, 30 in all. The record step is
    // therefore the last value and the well types are the first list.
    EXPECT_EQ(record.childNodes().item(20).toElement().tagName(), QStringLiteral("nStepDistanceToRecord"));
    EXPECT_EQ(record.childNodes().item(21).toElement().tagName(), QStringLiteral("strListWellType"));
    EXPECT_EQ(record.lastChildElement().tagName(), QStringLiteral("strListInnerInletDefect"));
    EXPECT_EQ(record.childNodes().size(), 30);
}

TEST(SonarVideoParam, StoredFieldsAndAMissingElement)
{
    SonarVideoParam param;
    EXPECT_EQ(param.strVideoPath, AppPaths::documentDir());
    param.nAdjustScanLen = 20;
    param.fCorrectPerAngle = 1.5f;
    param.bCorrectImageFromCorner = false;
    param.nPlayState = 3;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    param.SaveToXml(doc, root);
    // The video record writes seven child elements.
    EXPECT_EQ(root.firstChildElement().childNodes().size(), 7);

    SonarVideoParam read;
    ASSERT_TRUE(read.LoadFromXml(doc.documentElement()));
    EXPECT_EQ(read.nAdjustScanLen, 20);
    EXPECT_FLOAT_EQ(read.fCorrectPerAngle, 1.5f);
    EXPECT_FALSE(read.bCorrectImageFromCorner);
    // The play state was 3 when saved but reads back as 0, so it is not taken from the file.
    EXPECT_EQ(read.nPlayState, 0);

    ASSERT_TRUE(
        read.LoadFromXml(document(QStringLiteral("<SonarVideoParam><strVideoPath></strVideoPath></SonarVideoParam>"))
                             .documentElement()));
    // Unlike an empty list, an empty path element is taken as written rather than replaced by a
    // default.
    EXPECT_TRUE(read.strVideoPath.isEmpty());

    SonarVideoParam missing;
    LogCapture log;
    // The root holds only a control record, so loading fails, logs the missing tag and keeps every
    // default, among them 12 for the scan length.
    EXPECT_FALSE(missing.LoadFromXml(document(QStringLiteral("<SonarControlParam/>")).documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag SonarVideoParam")));
    EXPECT_EQ(missing.strVideoPath, AppPaths::documentDir());
    EXPECT_EQ(missing.nAdjustScanLen, 12);
}

} // namespace
