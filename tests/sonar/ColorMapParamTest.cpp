/*
 * Checks how ColorMapParam turns its floor, ceiling, band scale and palette settings into a colour
 * table indexed 0 to 255, and how it loads from XML. Each table case sets the four fields, calls
 * UpdateColorTable, then reads back the ceiling, which may have been raised, and chosen entries.
 * The load() helper wraps XML children in the element that LoadFromXml looks for under the root.
 * Loading clamps hand-edited values and leaves the table as it was until the next explicit
 * rebuild.
 */
#include "LogCapture.h"
#include "sonar/model/ColorMapParam.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

// One expected table entry: an index into m_ColorTable and the colour it must hold there.
struct Entry
{
    int index;
    QRgb colour;
};

TEST(ColorMapParam, BuildsTheTable)
{
    const QRgb rainbowLow = qRgb(0, 0, 72);
    const QRgb rainbowHigh = qRgb(255, 0, 0);
    // floor and ceiling are written to nImageNoiseReduction and nImageGain, and ceilingAfter is
    // nImageGain after the rebuild. In these cases it differs from ceiling only when the floor is
    // not below it: floor 200 with ceiling 150 gives 201.
    const struct
    {
        const char* name;
        int floor, ceiling, scale, palette;
        int ceilingAfter;
        std::vector<Entry> entries;
    } cases[] = {
        {"rainbow defaults",
         0,
         255,
         1,
         0,
         255,
         {{0, rainbowLow},
          {1, qRgb(0, 2, 72)},
          {64, qRgb(0, 128, 254)},
          {100, qRgb(0, 200, 110)},
          {127, qRgb(0, 252, 72)},
          {128, qRgb(2, 252, 72)},
          {190, qRgb(126, 130, 250)},
          {220, qRgb(186, 70, 140)},
          {254, qRgb(254, 2, 72)},
          {255, rainbowHigh}}},
        {"no gradient between 254 and 255",
         254,
         255,
         1,
         1,
         255,
         {{0, qRgb(0, 0, 0)}, {254, qRgb(0, 0, 0)}, {255, qRgb(255, 255, 255)}}},
        {"floor above the ceiling",
         200,
         150,
         1,
         2,
         201,
         {{200, qRgb(0, 0, 0)}, {201, qRgb(255, 0, 0)}, {255, qRgb(255, 0, 0)}}},
        {"bands of 16 in grey",
         0,
         255,
         16,
         1,
         255,
         {{1, qRgb(0, 0, 0)},
          {15, qRgb(0, 0, 0)},
          {16, qRgb(16, 16, 16)},
          {31, qRgb(16, 16, 16)},
          {32, qRgb(32, 32, 32)}}},
        {"bands of 16 in the rainbow", 0, 255, 16, 0, 255, {{15, rainbowLow}}},
        {"greyscale negative",
         0,
         255,
         1,
         5,
         255,
         {{0, qRgb(255, 255, 255)}, {100, qRgb(155, 155, 155)}, {255, qRgb(0, 0, 0)}}},
        {"green and blue", 0, 255, 1, 3, 255, {{77, qRgb(0, 77, 0)}}},
        {"blue", 0, 255, 1, 4, 255, {{77, qRgb(0, 0, 77)}}},
        // Extended precision: 39 of a width of 195 is level 50, 83 of 249
        // level 84, where double precision says 51 and 85.
        {"195 wide", 60, 255, 1, 1, 255, {{99, qRgb(50, 50, 50)}}},
        {"249 wide", 6, 255, 1, 1, 255, {{89, qRgb(84, 84, 84)}}},
    };
    for (const auto& c : cases) {
        // A fresh map for each case, so no case starts from the previous case's table.
        ColorMapParam map;
        map.nImageNoiseReduction = c.floor;
        map.nImageGain = c.ceiling;
        map.nImageColorScale = c.scale;
        map.nImagePalette = c.palette;
        map.UpdateColorTable();
        EXPECT_EQ(map.nImageGain, c.ceilingAfter) << c.name;
        for (const Entry& e : c.entries)
            EXPECT_EQ(map.m_ColorTable[e.index], e.colour) << c.name << ", entry " << e.index;
    }
}

TEST(ColorMapParam, SamplesOutsideTheTableTakeItsEnds)
{
    // A default-constructed map already holds a built table to compare against.
    const ColorMapParam map;
    // ColorOf clamps the sample to the table's range before looking it up, so 300 reads entry 255
    // and -5 reads entry 0.
    EXPECT_EQ(map.ColorOf(300), map.m_ColorTable[255]);
    EXPECT_EQ(map.ColorOf(-5), map.m_ColorTable[0]);
    EXPECT_EQ(map.ColorOf(64), map.m_ColorTable[64]);
    // The names follow palette indices 0 to 5, the range that loading clamps nImagePalette to.
    EXPECT_EQ(map.strListPaletteName, QStringList({"彩虹", "灰色", "红色", "绿色", "蓝色", "灰度负片"}));
}

// Returns what LoadFromXml returns. A malformed snippet is reported by EXPECT_TRUE, but the load
// is still attempted.
bool load(ColorMapParam& map, const char* children)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(
        QStringLiteral("<KVT_CONFIG><ColorMapParam>%1</ColorMapParam></KVT_CONFIG>").arg(QLatin1String(children))));
    // LoadFromXml gets the KVT_CONFIG root, not the ColorMapParam element, so it must find that
    // child itself.
    return map.LoadFromXml(doc.documentElement());
}

TEST(ColorMapParam, LoadingKeepsTheTableAndClampsHandEditedValues)
{
    ColorMapParam map;
    // A copy of the default table, used to show that loading does not rebuild it.
    const auto table = map.m_ColorTable;
    // An empty gain falls back to 255, scale 0 is raised to 1, and palette 9 is cut to 5, the last
    // palette.
    ASSERT_TRUE(load(map, "<nImageNoiseReduction>20</nImageNoiseReduction><nImageGain></nImageGain>"
                          "<nImageColorScale>0</nImageColorScale><nImagePalette>9</nImagePalette>"));
    EXPECT_EQ(map.nImageNoiseReduction, 20);
    EXPECT_EQ(map.nImageGain, 255);
    EXPECT_EQ(map.nImageColorScale, 1);
    EXPECT_EQ(map.nImagePalette, 5);
    EXPECT_EQ(map.m_ColorTable, table);
    // Only this explicit rebuild applies palette 5, the negative greyscale, whose entry 0 is
    // white.
    map.UpdateColorTable();
    EXPECT_EQ(map.m_ColorTable[0], qRgb(255, 255, 255));

    // 40 is cut to the scale's top of 16, and -2 is raised to palette 0.
    ASSERT_TRUE(load(map, "<nImageColorScale>40</nImageColorScale><nImagePalette>-2</nImagePalette>"));
    EXPECT_EQ(map.nImageColorScale, 16);
    EXPECT_EQ(map.nImagePalette, 0);

    // A scale set in code is built at its edge rather than divided by.
    map.nImageColorScale = 0;
    map.UpdateColorTable();
    EXPECT_EQ(map.nImageColorScale, 0);
}

TEST(ColorMapParam, MissingElementKeepsTheSettings)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<KVT_CONFIG/>")));
    ColorMapParam map;
    map.nImageGain = 180;
    LogCapture log;
    // With no ColorMapParam child under the root, the load fails, logs why, and leaves the gain
    // set just before it.
    EXPECT_FALSE(map.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag ColorMapParam")));
    EXPECT_EQ(map.nImageGain, 180);
}

} // namespace
