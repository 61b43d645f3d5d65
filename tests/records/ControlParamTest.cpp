/*
 * Checks how ControlParam loads and saves its ControlParam element under a KVT_CONFIG root. A
 * stored demister time below ten loads as 120. A missing element leaves every field as it was and
 * logs the gap. Saving writes only the stored settings, in a fixed order, so the speed level, main
 * LED and demist fields come back at their defaults after a reload.
 */
#include "records/ControlParam.h"
#include "LogCapture.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

// Wraps the given child markup in ControlParam under KVT_CONFIG. It uses EXPECT rather than ASSERT
// because ASSERT cannot be used in a function that returns a value, so a parse failure is reported
// but an empty document is still returned.
QDomDocument settingsWith(const QString& controlChildren)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(
        QStringLiteral("<KVT_CONFIG><ControlParam>%1</ControlParam></KVT_CONFIG>").arg(controlChildren)));
    return doc;
}

TEST(ControlParam, DemisterTimeBelowTenLoadsAsTheDefault)
{
    // Each case pairs a stored value with the value expected after loading. 9 and -5 fall below
    // ten and load as 120, while 10 and 300 pass through, so 10 is the lowest value kept.
    const struct
    {
        int stored;
        int loaded;
    } cases[] = {{9, 120}, {10, 10}, {-5, 120}, {300, 300}};
    for (const auto& c : cases) {
        const QDomDocument doc = settingsWith(QStringLiteral("<nDemistUseTime>%1</nDemistUseTime>").arg(c.stored));
        ControlParam param;
        EXPECT_TRUE(param.LoadFromXml(doc.documentElement()));
        // Streaming the stored value names the failing case in the output.
        EXPECT_EQ(param.nDemistUseTime, c.loaded) << c.stored;
    }
}

TEST(ControlParam, MissingElementKeepsDefaultsAndSaysSo)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<KVT_CONFIG><SysConfigParam/></KVT_CONFIG>")));
    ControlParam param;
    // A non-default value, so the last check shows that a failed load does not reset fields.
    param.nSpeedMax = 123;
    LogCapture log;
    EXPECT_FALSE(param.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag ControlParam"))) << qPrintable(log.messages().join('|'));
    EXPECT_EQ(param.nSpeedMax, 123);
}

TEST(ControlParam, SavesOnlyTheStoredSettingsInFileOrder)
{
    ControlParam param;
    param.nSpeedMax = 800;
    param.fDistanceCorrectionFactor = 1.05f;
    param.nSpeedLevel = 5;
    param.nMainLed = 9;
    param.bDemist = true;

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    param.SaveToXml(doc, root);

    QStringList names;
    // Walks the children of the first element under root, which is the ControlParam element that
    // SaveToXml appended.
    for (QDomElement e = root.firstChildElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    // nSpeedLevel, nMainLed and bDemist were set above but must not appear here; bShowDemist is a
    // separate stored flag.
    EXPECT_EQ(names, QStringList({"bCalcRunSpeedFromDistance", "nSpeedMax", "nWinchSpeedMax", "nLaserLengthmm",
                                  "bShowDemist", "nDemistUseTime", "bShowOrgQiYa", "nSubMainLed", "nAutoPanMax",
                                  "nAutoPanMin", "nAutoCameraVMax", "nAutoCameraVMin", "fDistanceCorrectionFactor"}));

    ControlParam next;
    // Loading from the same root the save wrote into shows that loading and saving agree on every
    // tag name.
    ASSERT_TRUE(next.LoadFromXml(root));
    EXPECT_EQ(next.nSpeedMax, 800);
    EXPECT_FLOAT_EQ(next.fDistanceCorrectionFactor, 1.05f);
    // Live state starts at its default on every start.
    EXPECT_EQ(next.nSpeedLevel, 0);
    EXPECT_EQ(next.nMainLed, 0);
    EXPECT_FALSE(next.bDemist);
}

} // namespace
