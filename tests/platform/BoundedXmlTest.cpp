/*
 * Tests BoundedXml, which fills a QDomDocument only when a text keeps to bounds on depth, node
 * count, size, attributes per element and start-tag length, and when its characters, references
 * and bytes are ones XML and the declared encoding allow. The table-driven test runs each text
 * both as a QString and as bytes, checks the reason's wording and line, and checks that a refused
 * parse leaves the document untouched; withinBounds is held apart to tell a broken bound from a
 * plain parse failure. The other tests sweep every character of the plane as a reference name,
 * read UTF-16, GBK and GB18030 bytes, read references beyond U+FFFF, leave forbidden characters
 * out and read files.
 */
#include "system/BoundedXml.h"
#include "system/XmlCharacters.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

BoundedXml::Bounds SmallBounds()
{
    // Small enough for a one-line text to break each bound: 3 levels, 8 nodes, 200 bytes, 3
    // attributes to an element, 40 characters to a start tag.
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
    // The test's name; the text is taken as UTF-8.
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
    // Each text is parsed once as a QString and once as its UTF-8 bytes, and both must agree with
    // the table.
    for (const bool asBytes : {false, true}) {
        QDomDocument document;
        // A document already holding kept shows whether a refused parse touches it.
        document.setContent(QStringLiteral("<kept/>"));
        QString error;
        const bool read = asBytes ? BoundedXml::parse(QByteArray(c.text), &document, &error, SmallBounds())
                                  : BoundedXml::parse(QString::fromUtf8(c.text), &document, &error, SmallBounds());
        // The text reads exactly when the table gives no reason.
        EXPECT_EQ(read, QByteArray(c.reason).isEmpty()) << asBytes;
        // An empty reason is contained in any error, so for texts that read only the answer above
        // is checked; for the others this checks the wording and the line.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        if (!read) {
            // A refused text leaves the document as it was.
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
        TextCase {"malformed", "<a><b></a>", "line 1:", false},
        // The element, its attribute and text, and four references.
        TextCase {"references_up_to_the_bound", "<a x='&lt;'>&amp;&#x41;&#66;</a>", "", false},
        TextCase {"references_past_the_bound", "<a>&amp;&gt;&lt;&apos;&quot;&#65;\n&#x42;</a>",
                  "line 2: it holds more than 8 nodes", true},
        TextCase {"references_in_values_past_the_bound", "<a x='&#65;&#65;&#65;'\n y='&#65;&#65;&#65;'/>",
                  "line 2: it holds more than 8 nodes", true},
        TextCase {"undeclared_entity", "<a>\n<b>&x;</b></a>", "line 2: it refers to an entity it does not declare",
                  true},
        TextCase {"undeclared_entity_in_a_value", "<a>\n\n<b v=\"&nbsp;\"/></a>",
                  "line 3: it refers to an entity it does not declare", true},
        TextCase {"undeclared_entity_after_a_named_document_type", "<!DOCTYPE a SYSTEM \"a.dtd\"><a>&x;</a>",
                  "line 1: it refers to an entity it does not declare", true},
        TextCase {"reference_to_nul", "<a>\n&#0;</a>", "line 2: it holds a character XML does not allow, U+0000", true},
        TextCase {"reference_to_a_control_character", "<a>&#1;</a>",
                  "line 1: it holds a character XML does not allow, U+0001", true},
        TextCase {"hexadecimal_reference_to_a_control_character", "<a>&#x1f;</a>",
                  "line 1: it holds a character XML does not allow, U+001F", true},
        TextCase {"reference_to_a_control_character_in_a_value", "<a x=\"&#x1;\"/>",
                  "line 1: it holds a character XML does not allow, U+0001", true},
        TextCase {"reference_to_a_non_character", "<a>&#xFFFE;</a>",
                  "line 1: it holds a character XML does not allow, U+FFFE", true},
        TextCase {"reference_to_the_other_non_character", "<a>&#65535;</a>",
                  "line 1: it holds a character XML does not allow, U+FFFF", true},
        TextCase {"reference_to_a_high_surrogate", "<a>&#xD800;</a>",
                  "line 1: it holds a character XML does not allow, U+D800", true},
        TextCase {"reference_to_a_low_surrogate", "<a>&#xdfff;</a>",
                  "line 1: it holds a character XML does not allow, U+DFFF", true},
        TextCase {"reference_past_unicode", "<a>&#x110000;</a>",
                  "line 1: it holds a character XML does not allow, beyond U+10FFFF", true},
        TextCase {"reference_far_past_unicode", "<a>&#99999999999999999999;</a>",
                  "line 1: it holds a character XML does not allow, beyond U+10FFFF", true},
        TextCase {"reference_without_digits", "<a>&#;</a>", "line 1: it holds a reference that is not well formed",
                  true},
        TextCase {"reference_without_hexadecimal_digits", "<a>&#x;</a>",
                  "line 1: it holds a reference that is not well formed", true},
        TextCase {"reference_with_other_digits", "<a>&#xZZ;</a>",
                  "line 1: it holds a reference that is not well formed", true},
        TextCase {"reference_with_a_capital_x", "<a>\n&#X41;</a>",
                  "line 2: it holds a reference that is not well formed", true},
        TextCase {"character_reference_not_closed", "<a>&#65 </a>",
                  "line 1: it holds a reference that is not well formed", true},
        TextCase {"entity_reference_not_closed", "<a>&amp </a>", "line 1: it holds a reference that is not well formed",
                  true},
        TextCase {"reference_without_a_name", "<a>&;</a>", "line 1: it holds a reference that is not well formed",
                  true},
        TextCase {"ampersand_alone", "<a>a & b</a>", "line 1: it holds a reference that is not well formed", true},
        TextCase {"ampersand_alone_in_a_value", "<a v='a & b'/>",
                  "line 1: it holds a reference that is not well formed", true},
        // A combining accent is part of a name to the parser.
        TextCase {"entity_named_with_a_combining_accent", "<a>x&a\xcc\x81;y</a>",
                  "line 1: it refers to an entity it does not declare", true},
        TextCase {"declared_entity_with_a_combining_accent", "<a v='&lt\xcc\x81;'/>",
                  "line 1: it refers to an entity it does not declare", true},
        TextCase {"name_beyond_the_plane", "<a>&a\xf0\x90\x80\x80;</a>",
                  "line 1: it holds a reference that is not well formed", true},
        TextCase {"ampersands_in_comments_character_data_and_instructions",
                  "<a><!--&x;&#1;--><![CDATA[&x;&#1;]]><?p &x;&#1;?></a>", "", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Whether the parser, given the text alone, keeps an entity reference in it.
bool ParserKeepsAnEntityReference(const QString& text)
{
    // Lets the parser alone say what counts as a reference to an entity, with BoundedXml out of
    // the way.
    QDomDocument document;
    // A text the parser cannot read keeps no reference.
    if (!document.setContent(text))
        return false;
    // Only the root's own children are looked at, which is where the test's reference stands.
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isEntityReference())
            return true;
    return false;
}

// Every character of the plane, to begin a name and within one: whatever the
// parser would take as a reference to an entity is refused as one, and the
// rest as no reference at all; nothing that begins with '&' reads.
TEST(BoundedXmlReferenceTest, NamesAreReadAsTheParserReadsThem)
{
    // Counts the texts whose reference the parser kept as an entity.
    int entities = 0;
    // Runs from U+0020 up to U+FFFD.
    for (char32_t code = 0x20; code < 0xFFFE; ++code) {
        // A lone surrogate is no character of its own, so it is not tried.
        if (QChar::isSurrogate(code))
            continue;
        // The character alone tries it as the first of a name, after 'a' as a later one: code 0x41
        // gives <a>x&A;y</a> and <a>x&aA;y</a>.
        for (const QString& name : {QString(QChar(code)), QStringLiteral("a") + QChar(code)}) {
            const QString text = QStringLiteral("<a>x&") + name + QStringLiteral(";y</a>");
            QDomDocument document;
            QString error;
            // Nothing is declared, so every text must be refused whatever the name; the code is
            // printed in hex on failure.
            ASSERT_FALSE(BoundedXml::parse(text, &document, &error, BoundedXml::Bounds()))
                << QString::number(code, 16).toStdString();
            const bool entity = ParserKeepsAnEntityReference(text);
            entities += entity;
            // The reason must name an undeclared entity exactly where the parser kept one, and a
            // malformed reference everywhere else.
            EXPECT_EQ(error, entity ? QStringLiteral("line 1: it refers to an entity it does not declare")
                                    : QStringLiteral("line 1: it holds a reference that is not well formed"))
                << QString::number(code, 16).toStdString();
        }
    }
    // Letters begin names and continue them, marks and digits continue them.
    EXPECT_GT(entities, 50000);
}

// Bytes are scanned as the characters the parser reads from them, whatever
// the encoding, so a text in two bytes a character cannot hide its markup
// from the bounds.
TEST(BoundedXmlEncodingTest, BytesAreScannedAsTheCharactersTheParserReads)
{
    // Raised to 1000 so that the attribute bound, not the size, decides these cases.
    BoundedXml::Bounds bounds = SmallBounds();
    bounds.maxSize = 1000;
    // Four attributes, one past the bound of 3.
    const QString many = QStringLiteral("<a w='1' x='2' y='3' z='4'/>");
    // Without a GBK codec in Qt the test stops here.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    // Declared as GB2312 but encoded with GBK; its one character must read back as written.
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><a>\u4e95</a>");
    // Both UTF-16 texts must be refused, since their four attributes count once the bytes are
    // scanned as the parser reads them.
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
        // The case's name and the error are printed when the answer differs.
        EXPECT_EQ(BoundedXml::parse(c.data, &document, &error, bounds), c.read) << c.name << error.toStdString();
        if (c.read) {
            EXPECT_EQ(document.documentElement().text(), QStringLiteral("\u4e95")) << c.name;
        }
    }
}

// A reference stands for the character it names, in texts and values alike;
// one beyond U+FFFF too, which the parser alone would take for another.
TEST(BoundedXmlReferenceTest, ReferencesReadAsTheCharactersTheyName)
{
    QDomDocument document;
    QString error;
    // &#x10000; and &#65536; name the same character, 65536 being 0x10000, so it appears twice;
    // &#0066; reads as B despite its leading zeros; the attribute gets U+1F600, '<' and a tab.
    ASSERT_TRUE(
        BoundedXml::parse(QStringLiteral("<a v=\"&#x1F600;&lt;&#9;\">&#x10000;&#65536;&#x10FFFF;&#xD7FF;&#xE000;"
                                         "&#xFFFD;&#x41;&#0066;&amp;&quot;&apos;&gt;</a>"),
                          &document, &error, BoundedXml::Bounds()))
        << error.toStdString();
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("v")), QString::fromUtf8("\xf0\x9f\x98\x80<\t"));
    EXPECT_EQ(document.documentElement().text(), QString::fromUcs4(U"\U00010000\U00010000\U0010FFFF\uD7FF\uE000"
                                                                   U"\uFFFDAB&\"'>"));
}

// A text whose characters XML does not allow are left out reads without
// them, whether they stand as they are or as references, in texts and
// values; the rest of it reads as written.
TEST(BoundedXmlReferenceTest, CharactersLeftOutAreReadAsAbsent)
{
    // LeaveOut makes the parse drop the characters XML does not allow instead of refusing the
    // text.
    BoundedXml::Bounds leavingOut;
    leavingOut.forbiddenCharacters = BoundedXml::Bounds::ForbiddenCharacters::LeaveOut;
    // In the none case &#x32; and &#50; both name '2', so value and text read W20 with nothing
    // left out; in declared_reference_joined, dropping U+0001 from &l, U+0001, t; leaves &lt;,
    // which reads as '<'.
    const struct
    {
        const char* name;
        QString text;
        const char* value;
        const char* content;
        bool leftOut;
    } cases[] = {
        {"none", QStringLiteral("<a v=\"W&#x32;0\">W&#50;0</a>"), "W20", "W20", false},
        {"raw",
         QStringLiteral("<a v=\"W\u0001\u00012\u001F0\">W\u00002\uFFFF0") + QChar(0xD800) + QStringLiteral("</a>"),
         "W20", "W20", true},
        {"references", QStringLiteral("<a v=\"W&#1;2&#x1F;0\">&#0;W&#xFFFE;2&#xD800;&#xDC00;0&#x110000;</a>"), "W20",
         "W20", true},
        {"mixed_with_declared_references", QStringLiteral("<a v=\"&lt;&#1;&gt;\">&amp;\u0001&#8;&amp;</a>"), "<>", "&&",
         true},
        {"a_pair_kept", QStringLiteral("<a v=\"\U0001F600\u0001\">\u0001\U0001F600&#x1F600;</a>"), "\xf0\x9f\x98\x80",
         "\xf0\x9f\x98\x80\xf0\x9f\x98\x80", true},
        // What stands joined once they are left out reads as it is then.
        {"declared_reference_joined", QStringLiteral("<a v=\"&l\u0001t;\">&a&#1;mp;</a>"), "<", "&", true},
        {"reference_beyond_the_plane_joined", QStringLiteral("<a v=\"&#x1F60&#1;0;\">&#x1F\u00016\u000200;</a>"),
         "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", true},
    };
    for (const auto& c : cases) {
        QDomDocument document;
        QString error;
        // Each text must read under LeaveOut, with the value and the text given.
        ASSERT_TRUE(BoundedXml::parse(c.text, &document, &error, leavingOut)) << c.name << error.toStdString();
        EXPECT_EQ(document.documentElement().attribute(QStringLiteral("v")), QString::fromUtf8(c.value)) << c.name;
        EXPECT_EQ(document.documentElement().text(), QString::fromUtf8(c.content)) << c.name;
        // Starts as the opposite of the expected flag, so the check shows that withinBounds wrote
        // it.
        bool leftOut = !c.leftOut;
        EXPECT_TRUE(BoundedXml::withinBounds(c.text, leavingOut, &error, &leftOut)) << c.name;
        EXPECT_EQ(leftOut, c.leftOut) << c.name;
        // Under the default bounds a text that needed characters left out must not read; one that
        // needed none is not held to this.
        EXPECT_FALSE(BoundedXml::parse(c.text, &document, &error, BoundedXml::Bounds()) && c.leftOut) << c.name;
    }
}

// Leaving characters out can join what stood apart into a reference or
// markup. The text is judged as it is once they are left out: a reference
// to a forbidden character refused, a comment ended where the parser ends
// it, a document type declaring entities seen as one.
TEST(BoundedXmlReferenceTest, WhatLeavingOutJoinsIsJudged)
{
    // The small bounds let the joined comment case break the depth bound.
    BoundedXml::Bounds leavingOut = SmallBounds();
    leavingOut.forbiddenCharacters = BoundedXml::Bounds::ForbiddenCharacters::LeaveOut;
    // &#&#1;1; loses &#1; and becomes &#1;, a reference to U+0001, which is refused; &#&#&#1;1;1;
    // becomes &#&#1;1; and is judged as that, a malformed reference, with nothing left out a
    // second time.
    const struct
    {
        const char* name;
        QString text;
        const char* reason;
    } cases[] = {
        {"reference_to_a_control_character", QStringLiteral("<a>\n&#&#1;1;</a>"),
         "line 2: it holds a character XML does not allow, U+0001"},
        {"reference_to_a_control_character_in_a_value", QStringLiteral("<a v='&#x&#2;1\u0003;'/>"),
         "line 1: it holds a character XML does not allow, U+0001"},
        // Left out once, what is left is judged, not left out again.
        {"reference_to_a_control_character_of_references", QStringLiteral("<a>&#&#&#1;1;1;</a>"),
         "line 1: it holds a reference that is not well formed"},
        {"undeclared_entity", QStringLiteral("<a>&\u0001x;</a>"), "line 1: it refers to an entity it does not declare"},
        {"comment_ended_early", QStringLiteral("<a><!-- -\u0001-> <b><c><d/></c></b> --></a>"),
         "line 1: elements nest deeper than 3 levels"},
        {"document_type", QStringLiteral("<!DOC&#1;TYPE a [<!ENTITY x \"xx\">]><a/>"),
         "line 1: document type declarations are not accepted"},
    };
    // In the comment case, dropping U+0001 turns the comment's "- -" plus "->" into its end, so b,
    // c and d then sit in a and nest four levels, past 3.
    for (const auto& c : cases) {
        QDomDocument document;
        // Seeded so the check below can show that a refused parse leaves the document alone.
        document.setContent(QStringLiteral("<kept/>"));
        QString error;
        EXPECT_FALSE(BoundedXml::parse(c.text, &document, &error, leavingOut)) << c.name;
        // The whole error is compared, line and wording.
        EXPECT_EQ(error, QLatin1String(c.reason)) << c.name;
        EXPECT_EQ(document.documentElement().tagName(), "kept") << c.name;
        // withinBounds must refuse the same texts.
        EXPECT_FALSE(BoundedXml::withinBounds(c.text, leavingOut, &error)) << c.name;
    }
}

// Bytes that are not of the encoding they are read in are refused with
// their line; the parser would read each such sequence as U+FFFD.
TEST(BoundedXmlEncodingTest, BytesNotOfTheirEncodingAreRefusedWithTheirLine)
{
    // Each case puts the bad bytes on a known line, which the reason must name with the encoding
    // declared, or UTF-8 when none is.
    const struct
    {
        const char* name;
        QByteArray data;
        const char* reason;
    } cases[] = {
        {"stray_byte", "<a>\n<b>\xff</b></a>", "line 2: it holds bytes that are not UTF-8"},
        {"declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n\n\xc3(</a>",
         "line 4: it holds bytes that are not UTF-8"},
        {"after_a_byte_order_mark", "\xef\xbb\xbf<a>\xe4\xb8</a>", "line 1: it holds bytes that are not UTF-8"},
        {"overlong", "<a>\n\xc0\xaf</a>", "line 2: it holds bytes that are not UTF-8"},
        {"encoded_surrogate", "<a>\xed\xa0\x80</a>", "line 1: it holds bytes that are not UTF-8"},
        {"cut_short_at_the_end", "<a/>\n\xe4\xb8", "line 2: it holds bytes that are not UTF-8"},
        {"after_a_replacement_character_written_as_such", "<a>\xef\xbf\xbd\n\xff</a>",
         "line 2: it holds bytes that are not UTF-8"},
        // Qt reads these in GBK and GB18030 as U+FFFD or not at all, and
        // says nothing.
        {"gbk_lead_byte_alone", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<a>\xd5\xc5\x81 </a>",
         "line 2: it holds bytes that are not GBK"},
        {"gb2312_lead_byte_before_markup", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<a>\n\x81</a>",
         "line 3: it holds bytes that are not GBK"},
        {"gbk_cut_short_at_the_end", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<a/>\n\xd5",
         "line 3: it holds bytes that are not GBK"},
        {"gb18030_stray_byte", "<?xml version=\"1.0\" encoding=\"GB18030\"?>\n<a>\xff</a>",
         "line 2: it holds bytes that are not GB18030"},
        {"gb18030_four_bytes_cut_short", "<?xml version=\"1.0\" encoding=\"GB18030\"?><a>\x81\x30\x81</a>",
         "line 1: it holds bytes that are not GB18030"},
        {"gb18030_after_a_replacement_character_written_as_such",
         "<?xml version=\"1.0\" encoding=\"GB18030\"?>\n<a>\x84\x31\xa4\x37\n\x80</a>",
         "line 3: it holds bytes that are not GB18030"},
    };
    for (const auto& c : cases) {
        QDomDocument document;
        QString error;
        // Default bounds, so only the bytes can refuse these texts.
        EXPECT_FALSE(BoundedXml::parse(c.data, &document, &error, BoundedXml::Bounds())) << c.name;
        EXPECT_EQ(error, QLatin1String(c.reason)) << c.name;
    }
    // The replacement character written as such reads: only bytes the encoding does not hold are
    // refused.
    QDomDocument document;
    QString error;
    ASSERT_TRUE(BoundedXml::parse(QByteArray("<a>\xef\xbf\xbd</a>"), &document, &error, BoundedXml::Bounds()));
    EXPECT_EQ(document.documentElement().text(), QString(QChar::ReplacementCharacter));
}

// Every character GBK or GB18030 holds reads as it was written, U+FFFD
// among those of GB18030.
TEST(BoundedXmlEncodingTest, EveryCharacterOfTheChineseEncodingsReads)
{
    // Every character from U+0020 to U+2FFFF that XML allows and the codec can encode goes into
    // one text, which must read back unchanged.
    for (const char* encoding : {"GBK", "GB18030"}) {
        QTextCodec* codec = QTextCodec::codecForName(encoding);
        ASSERT_NE(codec, nullptr) << encoding;
        QString characters;
        for (char32_t code = 0x20; code < 0x30000; ++code) {
            // fromUcs4 makes a surrogate pair for each code above U+FFFF.
            const QString character = QString::fromUcs4(&code, 1);
            // '<' and '&' are left out, as they would start markup or a reference.
            if (code != '<' && code != '&' && XmlCharacters::isAllowed(code) && codec->canEncode(character))
                characters += character;
        }
        // The declaration names the encoding, so the parser reads the bytes in it.
        const QByteArray data = codec->fromUnicode(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<a>").arg(QLatin1String(encoding)) + characters +
            QStringLiteral("</a>"));
        QDomDocument document;
        QString error;
        ASSERT_TRUE(BoundedXml::parse(data, &document, &error, BoundedXml::Bounds()))
            << encoding << error.toStdString();
        EXPECT_EQ(document.documentElement().text(), characters) << encoding;
        // U+FFFD must be among GB18030's characters and not among GBK's.
        EXPECT_EQ(characters.contains(QChar::ReplacementCharacter), QByteArray(encoding) == "GB18030");
    }
}

TEST(BoundedXmlFileTest, ReadsNoFurtherThanTheSizeBound)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 3 + 300 + 4 bytes make 307, past the bound of 200.
    file.write("<a>" + QByteArray(300, 'x') + "</a>");
    file.close();
    QDomDocument document;
    QString error;
    EXPECT_FALSE(BoundedXml::parseFile(path, &document, &error, SmallBounds()));
    // Refused with the size alone as the reason.
    EXPECT_EQ(error, "it is larger than 200 bytes");
    EXPECT_FALSE(BoundedXml::parseFile(folder.filePath("missing.xml"), &document, &error, SmallBounds()));
    // A missing file is refused as one that cannot be opened.
    EXPECT_TRUE(error.startsWith("it cannot be opened"));
    BoundedXml::Bounds larger = SmallBounds();
    // 400 bytes let the 307 read.
    larger.maxSize = 400;
    EXPECT_TRUE(BoundedXml::parseFile(path, &document, &error, larger));
    EXPECT_EQ(document.documentElement().text(), QString(300, 'x'));
}

} // namespace
