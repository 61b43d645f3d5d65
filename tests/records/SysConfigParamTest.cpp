/*
 * Checks how SysConfigParam is written to and read from its XML element. The tests compare the
 * exact saved text against a golden file and check the limits and conditions applied while
 * reading. They also check that fields absent from a file keep their defaults, and that the font,
 * colours, speeds and title switches round-trip. savedText and loaded wrap the record in a
 * KVT_CONFIG root, so every test drives SaveToXml and LoadFromXml through the same document shape.
 */
#include "LogCapture.h"
#include "records/SysConfigParam.h"

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Serialises with one-space indentation, so the golden file must match this indentation character
// for character.
QString savedText(const SysConfigParam& param)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    // SaveToXml adds the record's own element under this root; LoadFromXml later looks for a
    // SysConfigParam child under the same root, as loaded shows.
    param.SaveToXml(doc, root);
    return doc.toString(1);
}

// Builds a document holding only the given child elements and reads it into a default record, so
// fields the children omit keep their constructor values.
SysConfigParam loaded(const QString& children)
{
    QDomDocument doc;
    // EXPECT rather than ASSERT, because ASSERT returns from the enclosing function and only
    // compiles in functions returning void.
    EXPECT_TRUE(
        doc.setContent(QStringLiteral("<KVT_CONFIG><SysConfigParam>%1</SysConfigParam></KVT_CONFIG>").arg(children)));
    SysConfigParam param;
    EXPECT_TRUE(param.LoadFromXml(doc.documentElement()));
    return param;
}

TEST(SysConfigParam, WritesEveryFieldInFileOrder)
{
    QFile golden(QStringLiteral(KVT_FIXTURES_DIR "/records/SysConfigParam.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    SysConfigParam param;
    // The default folders depend on the machine; the golden text names a fixed one.
    param.strVideoPath = QStringLiteral("D:/");
    param.strCatchPicPath = QStringLiteral("D:/");
    EXPECT_EQ(savedText(param), QString::fromUtf8(golden.readAll()));
}

TEST(SysConfigParam, AppliesItsLimitsWhenRead)
{
    // Each row gives values below, above or at the limits. Frames per second stay within 15 to 60,
    // bit rate within 100000 to 20000000 and GOP size within 0 to 200, so 14 becomes 15 and 201
    // becomes 200; a non-numeric fps and a negative bit rate end at the lower limit.
    const struct
    {
        const char* children;
        int fps;
        int bitRate;
        int gop;
    } cases[] = {
        {"<nFps>14</nFps><nBitRate>99999</nBitRate><nGopSize>-1</nGopSize>", 15, 100000, 0},
        {"<nFps>61</nFps><nBitRate>20000001</nBitRate><nGopSize>201</nGopSize>", 60, 20000000, 200},
        {"<nFps>15</nFps><nBitRate>100000</nBitRate><nGopSize>0</nGopSize>", 15, 100000, 0},
        {"<nFps>60</nFps><nBitRate>20000000</nBitRate><nGopSize>200</nGopSize>", 60, 20000000, 200},
        {"<nFps>abc</nFps><nBitRate>-3</nBitRate><nGopSize>30</nGopSize>", 15, 100000, 30},
    };
    for (const auto& c : cases) {
        const SysConfigParam param = loaded(QString::fromLatin1(c.children));
        // The raw children are streamed into the failure message to show which row failed.
        EXPECT_EQ(param.nFps, c.fps) << c.children;
        EXPECT_EQ(param.nBitRate, c.bitRate) << c.children;
        EXPECT_EQ(param.nGopSize, c.gop) << c.children;
    }
}

// Sonar is kept only when the robot type read is 1; types 0 and 2 clear it even when the file says
// true.
TEST(SysConfigParam, SonarOnlyOnTheAllTerrainEdition)
{
    EXPECT_FALSE(loaded("<nRobotType>0</nRobotType><bMountSonar>true</bMountSonar>").bMountSonar);
    EXPECT_FALSE(loaded("<nRobotType>2</nRobotType><bMountSonar>true</bMountSonar>").bMountSonar);
    EXPECT_TRUE(loaded("<nRobotType>1</nRobotType><bMountSonar>true</bMountSonar>").bMountSonar);
}

TEST(SysConfigParam, OlderFilesKeepTheDefaultsOfNewerFields)
{
    const SysConfigParam defaults;
    // An older file lacks most elements, and an empty subtitleFont element also leaves the default
    // font in place.
    const SysConfigParam param = loaded("<bDEBUG>true</bDEBUG><subtitleFont></subtitleFont><nLanguage>1</nLanguage>");
    EXPECT_TRUE(param.bDEBUG);
    EXPECT_EQ(param.nLanguage, 1);
    EXPECT_EQ(param.subtitleFont, defaults.subtitleFont);
    EXPECT_EQ(param.subtitleBackClr.rgba(), defaults.subtitleBackClr.rgba());
    // Title show mode, file name order and distance factor come from the constructor, since the
    // file does not name them.
    EXPECT_EQ(param.title_nShowMode, 2);
    EXPECT_EQ(param.strSaveFileNameType, QStringLiteral("DateTime,TestSite,WellID"));
    EXPECT_FLOAT_EQ(param.fDistanceCorrectionFactor, 1.0f);
}

// Writes and rereads through text, so the values must survive both serialisation and parsing.
TEST(SysConfigParam, RoundTripsStyleAndSpeeds)
{
    SysConfigParam param;
    param.subtitleFont = QFont(QStringLiteral("黑体"), 14);
    // An alpha of 128 checks that the colour is stored with its alpha channel and not as plain
    // RGB.
    param.subtitleBackClr = QColor(1, 2, 3, 128);
    param.CameraMoveSpeed[2] = 90;
    param.fAlarmMinBaro = 0.8f;

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(savedText(param)));
    SysConfigParam reread;
    ASSERT_TRUE(reread.LoadFromXml(doc.documentElement()));
    EXPECT_EQ(reread.subtitleFont.family(), QStringLiteral("黑体"));
    EXPECT_EQ(reread.subtitleFont.pointSize(), 14);
    EXPECT_EQ(reread.subtitleBackClr.alpha(), 128);
    EXPECT_EQ(int(reread.CameraMoveSpeed[2]), 90);
    EXPECT_FLOAT_EQ(reread.fAlarmMinBaro, 0.8f);
}

TEST(SysConfigParam, StyleAndTitleBlockTravelAsValues)
{
    SubtitleStyle style;
    style.subtitleFont = QFont(QStringLiteral("黑体"), 16);
    style.subtitleForeClr = QColor(250, 200, 0);
    style.subtitleBorderClr = QColor(0, 0, 255);
    style.subtitleBackClr = QColor(1, 2, 3, 64);
    style.bReserved1 = true;
    style.bReserved2 = false;
    TitlesParam titles;
    titles.nShowMode = 1;
    titles.bShowTester = false;
    titles.bShowTestDirction = false;

    // The blocks are saved under the record's flat element names, such as subtitleFont and
    // title_nShowMode, which the checks below read directly.
    SysConfigParam param;
    param.SetSubtitleStyle(style);
    param.SetTitles(titles);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(savedText(param)));
    const QDomElement record = doc.documentElement().firstChildElement(QStringLiteral("SysConfigParam"));
    const auto stored = [&](const char* tag) { return record.firstChildElement(QLatin1String(tag)).text(); };
    // The font is stored as QFont::toString and the colour as its decimal rgba value, alpha
    // included.
    EXPECT_EQ(stored("subtitleFont"), style.subtitleFont.toString());
    EXPECT_EQ(stored("subtitleBackClr"), QString::number(QColor(1, 2, 3, 64).rgba()));
    EXPECT_EQ(stored("title_nShowMode"), QStringLiteral("1"));
    EXPECT_EQ(stored("title_bShowTester"), QStringLiteral("false"));
    EXPECT_EQ(stored("title_bShowTestDirction"), QStringLiteral("false"));
    // title_bShowTestUnit was not changed in the block, so it keeps its default of true.
    EXPECT_EQ(stored("title_bShowTestUnit"), QStringLiteral("true"));

    SysConfigParam reread;
    ASSERT_TRUE(reread.LoadFromXml(doc.documentElement()));
    const SubtitleStyle readStyle = reread.GetSubtitleStyle();
    EXPECT_EQ(readStyle.subtitleFont.family(), QStringLiteral("黑体"));
    EXPECT_EQ(readStyle.subtitleForeClr, style.subtitleForeClr);
    EXPECT_EQ(readStyle.subtitleBorderClr, style.subtitleBorderClr);
    EXPECT_EQ(readStyle.subtitleBackClr.rgba(), style.subtitleBackClr.rgba());
    const TitlesParam readTitles = reread.GetTitles();
    EXPECT_EQ(readTitles.nShowMode, 1);
    EXPECT_FALSE(readTitles.bShowTester);
    EXPECT_FALSE(readTitles.bShowTestDirction);
    EXPECT_TRUE(readTitles.bShowProjectName);

    // The style's two switches are not stored but travel with the record.
    const SubtitleStyle copied = SysConfigParam(param).GetSubtitleStyle();
    EXPECT_TRUE(copied.bReserved1);
    EXPECT_FALSE(copied.bReserved2);
    // The reread record never received the two switches, so it shows a fresh record's values,
    // false and true.
    EXPECT_FALSE(readStyle.bReserved1);
    EXPECT_TRUE(readStyle.bReserved2);
}

TEST(SysConfigParam, MissingElementSaysSo)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<KVT_CONFIG/>")));
    SysConfigParam param;
    // Collects log messages emitted while it exists, so the message from LoadFromXml can be
    // checked afterwards.
    LogCapture log;
    EXPECT_FALSE(param.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag SysConfigParam")));
}

} // namespace
