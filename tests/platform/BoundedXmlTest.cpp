#include "system/BoundedXml.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

BoundedXml::Bounds SmallBounds()
{
    BoundedXml::Bounds bounds;
    bounds.maxDepth = 3;
    bounds.maxNodes = 8;
    bounds.maxSize = 200;
    bounds.maxAttributes = 3;
    bounds.maxStartTagSize = 40;
    return bounds;
}

struct TextCase
{
    const char* name;
    const char* text;
    // What the reason says; empty for a text that is read.
    const char* reason;
    // Whether the text breaks a bound, as against only failing to parse.
    bool refused;
};

class BoundedXmlTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(BoundedXmlTest, ReadsWhatKeepsToTheBoundsAndSaysWhyNot)
{
    const TextCase& c = GetParam();
    for (const bool asBytes : {false, true}) {
        QDomDocument document;
        document.setContent(QStringLiteral("<kept/>"));
        QString error;
        const bool read = asBytes ? BoundedXml::parse(QByteArray(c.text), &document, &error, SmallBounds())
                                  : BoundedXml::parse(QString::fromUtf8(c.text), &document, &error, SmallBounds());
        EXPECT_EQ(read, QByteArray(c.reason).isEmpty()) << asBytes;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        if (!read) {
            EXPECT_EQ(document.documentElement().tagName(), "kept");
        }
    }
    QString reason;
    EXPECT_EQ(BoundedXml::withinBounds(QString::fromUtf8(c.text), SmallBounds(), &reason), !c.refused);
}

// Every kind of node counts towards the bound: elements, attributes, texts
// (blanks between elements make none), comments, character data and
// processing instructions, the declaration among them.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoundedXmlTest,
    testing::Values(
        TextCase {"within", "<a>\n <b><c/></b>\n <b/>\n</a>", "", false},
        TextCase {"nodes_of_every_kind_up_to_the_bound",
                  "<?xml version=\"1.0\"?><a x='1'>t<!--c--><![CDATA[d]]><?p?><b/></a>", "", false},
        TextCase {"document_type_named", "<!DOCTYPE mydocument><a/>", "", false},
        TextCase {"attributes_up_to_the_bound", "<a x=\"1\" y='>' z=\"3\"/>", "", false},
        TextCase {"too_deep", "<a><b><c><d/></c></b></a>", "line 1: elements nest deeper than 3 levels", true},
        TextCase {"too_many_elements", "<a><b/><b/><b/><b/><b/><b/><b/><b/></a>", "line 1: it holds more than 8 nodes",
                  true},
        TextCase {"too_many_attributes_across_elements", "<a><b x='1' y='2'/><b x='1' y='2'/>\n<b x='1' y='2'/></a>",
                  "line 2: it holds more than 8 nodes", true},
        TextCase {"too_many_texts", "<a><b>1</b><b>2</b><b>3</b><b>4</b></a>", "line 1: it holds more than 8 nodes",
                  true},
        TextCase {"too_many_comments", "<a><!--1--><!--2-->\n<!--3--><!--4--><!--5--><!--6--><!--7--><!--8--></a>",
                  "line 2: it holds more than 8 nodes", true},
        TextCase {"too_many_attributes", "<a>\n<b w=\"1\" x=\"2\" y=\"3\" z=\"4\"/></a>",
                  "line 2: an element has more than 3 attributes", true},
        TextCase {"start_tag_too_long", "<a>\n<b x=\"0123456789012345678901234567890123456789\"/></a>",
                  "line 2: a start tag is longer than 40 characters", true},
        TextCase {"start_tag_never_closed", "<a x=\"01234567890123456789012345678901234567890123456789",
                  "line 1: a start tag is longer than 40 characters", true},
        TextCase {"too_large",
                  "<a>01234567890123456789012345678901234567890123456789012345678901234567890"
                  "12345678901234567890123456789012345678901234567890123456789012345678901234"
                  "5678901234567890123456789012345678901234567890123456789</a>",
                  "it is larger than 200 bytes", true},
        TextCase {"entities", "<!DOCTYPE a [<!ENTITY x \"xx\">]><a>&x;</a>",
                  "document type declarations are not accepted", true},
        TextCase {"declarations_without_entities", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>",
                  "document type declarations are not accepted", true},
        TextCase {"markup_inside_comments_and_character_data",
                  "<a><!--<b w='1' x='2' y='3' z='4'>--><![CDATA[<b w='1' x='2' y='3' z='4'>]]></a>", "", false},
        TextCase {"control_character_in_a_text", "<a>\n<b>W\x01 20</b></a>",
                  "line 2: it holds a character XML does not allow, U+0001", true},
        TextCase {"control_character_in_a_value", "<a x=\"\x1f\"/>",
                  "line 1: it holds a character XML does not allow, U+001F", true},
        TextCase {"non_character", "<a>\xef\xbf\xbf</a>", "line 1: it holds a character XML does not allow, U+FFFF",
                  true},
        TextCase {"tab_line_break_and_a_pair_beyond_the_plane", "<a>\t\r\n\xf0\x9f\x98\x80</a>", "", false},
        TextCase {"malformed", "<a><b></a>", "line 1:", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Bytes are scanned as the characters the parser reads from them, whatever
// the encoding, so a text in two bytes a character cannot hide its markup
// from the bounds.
TEST(BoundedXmlEncodingTest, BytesAreScannedAsTheCharactersTheParserReads)
{
    BoundedXml::Bounds bounds = SmallBounds();
    bounds.maxSize = 1000;
    const QString many = QStringLiteral("<a w='1' x='2' y='3' z='4'/>");
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><a>\u4e95</a>");
    const struct
    {
        const char* name;
        QByteArray data;
        bool read;
    } cases[] = {
        {"utf16_with_byte_order_mark", QTextCodec::codecForName("UTF-16")->fromUnicode(many), false},
        {"utf16_little_endian", QTextCodec::codecForName("UTF-16LE")->fromUnicode(many), false},
        {"gbk_as_declared", gbk->fromUnicode(declared), true},
    };
    for (const auto& c : cases) {
        QDomDocument document;
        QString error;
        EXPECT_EQ(BoundedXml::parse(c.data, &document, &error, bounds), c.read) << c.name << error.toStdString();
        if (c.read) {
            EXPECT_EQ(document.documentElement().text(), QStringLiteral("\u4e95")) << c.name;
        }
    }
}

TEST(BoundedXmlFileTest, ReadsNoFurtherThanTheSizeBound)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a>" + QByteArray(300, 'x') + "</a>");
    file.close();
    QDomDocument document;
    QString error;
    EXPECT_FALSE(BoundedXml::parseFile(path, &document, &error, SmallBounds()));
    EXPECT_EQ(error, "it is larger than 200 bytes");
    EXPECT_FALSE(BoundedXml::parseFile(folder.filePath("missing.xml"), &document, &error, SmallBounds()));
    EXPECT_TRUE(error.startsWith("it cannot be opened"));
    BoundedXml::Bounds larger = SmallBounds();
    larger.maxSize = 400;
    EXPECT_TRUE(BoundedXml::parseFile(path, &document, &error, larger));
    EXPECT_EQ(document.documentElement().text(), QString(300, 'x'));
}

} // namespace
