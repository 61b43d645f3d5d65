/*
 * Checks WallContourParam against its XML form: toXMLString must match a stored fixture exactly,
 * LoadFromXml must read back every stored field, and the contour is written as comma-separated
 * text. An absent element leaves its field alone, except the centre, which resets to the head. A
 * document without the record is refused, with a log line, and changes nothing. fixture reads a
 * file from the fixtures directory fixed at build time, and load parses text and hands its root
 * element to LoadFromXml.
 */
#include "LogCapture.h"
#include "sonar/model/WallContourParam.h"

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    QFile file(QStringLiteral(KVT_FIXTURES_DIR "/sonar/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

bool load(WallContourParam& param, const QString& text)
{
    QDomDocument doc;
    // A parse failure is reported, but LoadFromXml still runs on the empty root element.
    EXPECT_TRUE(doc.setContent(text)) << qPrintable(text);
    return param.LoadFromXml(doc.documentElement());
}

// Every field gets a distinct value, and the contour includes a 0, so a swapped or dropped field
// shows up.
WallContourParam sample()
{
    WallContourParam param;
    param.vecWallContour = {120, 121, 0, 7};
    param.nMudIndex = 12;
    param.nMudWidth = 345;
    param.nMudDepth = 67;
    param.nWallRadiusIndex = 3;
    param.ptCenter_x = 5;
    param.ptCenter_y = 9;
    param.nContourMaxValue = 250;
    param.nContourMinValue = 4;
    return param;
}

TEST(WallContourParam, WritesTheStoredLayout)
{
    EXPECT_EQ(sample().toXMLString(), fixture("WallContourParam.xml"));
}

TEST(WallContourParam, RoundTripsTheStoredFields)
{
    WallContourParam read;
    ASSERT_TRUE(load(read, sample().toXMLString()));
    const WallContourParam written = sample();
    EXPECT_EQ(read.vecWallContour, written.vecWallContour);
    EXPECT_EQ(read.nMudIndex, 12);
    EXPECT_EQ(read.nMudWidth, 345);
    EXPECT_EQ(read.nMudDepth, 67);
    // sample never sets nClearWallContourD, so this is the default value carried through the write
    // and the read.
    EXPECT_EQ(read.nClearWallContourD, 80);
    EXPECT_EQ(read.nWallRadiusIndex, 3);
    EXPECT_EQ(read.ptCenter_x, 5);
    EXPECT_EQ(read.ptCenter_y, 9);
    // The echo range is the frame's to compute, not stored.
    EXPECT_EQ(read.nContourMaxValue, 0);
    EXPECT_EQ(read.nContourMinValue, 0);
}

TEST(WallContourParam, ReadsTheContourText)
{
    const struct
    {
        const char* children;
        QVector<int> contour;
    } cases[] = {
        {"<strVecWallContour></strVecWallContour>", {}},
        {"", {}},
        {"<strVecWallContour>12,,7</strVecWallContour>", {12, 0, 7}},
        {"<strVecWallContour>5</strVecWallContour>", {5}},
        {"<strVecWallContour>5,x,-2</strVecWallContour>", {5, 0, -2}},
    };
    for (const auto& c : cases) {
        WallContourParam param;
        // Prefilled so that each case shows the text replaces the contour, and that an empty or
        // absent element clears it; an empty item or a non-number reads as 0, and negative values
        // are kept.
        param.vecWallContour = {1, 2, 3};
        ASSERT_TRUE(load(param, QStringLiteral("<KVT_WallContourParam><WallContourParam>%1</WallContourParam>"
                                               "</KVT_WallContourParam>")
                                    .arg(QLatin1String(c.children))));
        EXPECT_EQ(param.vecWallContour, c.contour) << c.children;
    }

    // A default param's XML read over sample's fields empties the contour.
    WallContourParam empty;
    WallContourParam read = sample();
    ASSERT_TRUE(load(read, empty.toXMLString()));
    EXPECT_TRUE(read.vecWallContour.isEmpty());
}

TEST(WallContourParam, MissingCentreIsTheHeadWhileOtherValuesStay)
{
    WallContourParam param = sample();
    ASSERT_TRUE(load(param, QStringLiteral("<KVT_WallContourParam><WallContourParam><ptCenter_y>4</ptCenter_y>"
                                           "<nMudDepth></nMudDepth></WallContourParam></KVT_WallContourParam>")));
    // ptCenter_x is absent and resets to 0, while the absent nMudIndex and the empty nMudDepth
    // keep their values.
    EXPECT_EQ(param.ptCenter_x, 0);
    EXPECT_EQ(param.ptCenter_y, 4);
    EXPECT_EQ(param.nMudIndex, 12);
    EXPECT_EQ(param.nMudDepth, 67);
}

TEST(WallContourParam, DocumentWithoutTheRecordChangesNothing)
{
    WallContourParam param = sample();
    LogCapture log;
    // Without a WallContourParam element the load returns false and logs it, and every field keeps
    // its earlier value.
    EXPECT_FALSE(load(param, QStringLiteral("<KVT_WallContourParam><Other/></KVT_WallContourParam>")));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag WallContourParam")));
    EXPECT_EQ(param.vecWallContour, sample().vecWallContour);
    EXPECT_EQ(param.ptCenter_x, 5);
    EXPECT_EQ(param.nMudIndex, 12);
}

} // namespace
