/*
 * Checks the per-type XML value readers and writers. A table feeds the same document to every
 * reader, showing how text, bool, int, char, float, double and colour each treat missing, empty,
 * malformed and numeric content. Further tests cover how numbers and colours are written, that
 * written values read back unchanged, and where the XML declaration is placed.
 */
#include "records/XmlHelper.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

// Returns the root of the parsed text; a parse failure is reported, but the test goes on with a
// null element.
QDomElement parseRoot(QDomDocument& doc, const QString& xml)
{
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

// One field named X, read into a value of every type. Start values are
// distinct from anything the cases store so that "unchanged" is visible.
struct ReadCase
{
    // Used as the test name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* xml;
    // The value each reader should leave behind; a kept constant means the reader left the
    // variable alone.
    QString text;
    bool flag;
    int integer;
    int byte;
    float single;
    double twice;
    // Compared with QColor::rgba(), which packs alpha, red, green and blue into one 32-bit value.
    quint32 rgba;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Start values chosen to differ from every value the cases read.
const QString kKeptText = QStringLiteral("kept");
constexpr bool kKeptFlag = true;
constexpr int kKeptInt = 7;
constexpr float kKeptFloat = 7.5f;
constexpr quint32 kKeptRgba = 0x11223344u;

class XmlReadTable : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(XmlReadTable, ReadsEveryTypeAsTheConventionSays)
{
    const ReadCase& c = GetParam();
    QDomDocument doc;
    const QDomElement record = parseRoot(doc, QString::fromUtf8(c.xml));

    QString text = kKeptText;
    bool flag = kKeptFlag;
    int integer = kKeptInt;
    char byte = kKeptInt;
    float single = kKeptFloat;
    double twice = kKeptFloat;
    QColor colour = QColor::fromRgba(kKeptRgba);
    const QString tag = QStringLiteral("X");
    // Every reader looks up the same tag X, so one document exercises all types.
    ReadXmlValue(record, tag, text);
    ReadXmlValue(record, tag, flag);
    ReadXmlValue(record, tag, integer);
    ReadXmlValue(record, tag, byte);
    ReadXmlValue(record, tag, single);
    ReadXmlValue(record, tag, twice);
    ReadXmlValue(record, tag, colour);

    EXPECT_EQ(text, c.text);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(integer, c.integer);
    EXPECT_EQ(int(byte), c.byte);
    EXPECT_FLOAT_EQ(single, c.single);
    EXPECT_DOUBLE_EQ(twice, c.twice);
    EXPECT_EQ(colour.rgba(), c.rgba);
}

// Missing leaves every variable as it was, and Empty clears only the text. Malformed text turns
// numbers and colour to 0 and the flag to false, and only lowercase true sets the flag. "-2.25"
// reads as 0 for int and char but as -2.25 for float and double, and 42 read as a colour gives
// rgba 42, which has zero alpha.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlReadTable,
    ::testing::Values(ReadCase {"Missing", "<R><Y>1</Y></R>", kKeptText, kKeptFlag, kKeptInt, kKeptInt, kKeptFloat,
                                kKeptFloat, kKeptRgba},
                      ReadCase {"Empty", "<R><X/></R>", QString(), kKeptFlag, kKeptInt, kKeptInt, kKeptFloat,
                                kKeptFloat, kKeptRgba},
                      ReadCase {"NotANumber", "<R><X>abc</X></R>", "abc", false, 0, 0, 0, 0, 0},
                      ReadCase {"CapitalTrue", "<R><X>True</X></R>", "True", false, 0, 0, 0, 0, 0},
                      ReadCase {"LowerTrue", "<R><X>true</X></R>", "true", true, 0, 0, 0, 0, 0},
                      ReadCase {"Number", "<R><X>42</X></R>", "42", false, 42, 42, 42, 42, 42},
                      ReadCase {"NegativeFraction", "<R><X>-2.25</X></R>", "-2.25", false, 0, 0, -2.25f, -2.25, 0},
                      // The first match in document order wins, even when it is nested.
                      ReadCase {"NestedFirst", "<R><Inner><X>1</X></Inner><X>2</X></R>", "1", false, 1, 1, 1, 1, 1}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(XmlWrite, NumbersKeepSixSignificantDigits)
{
    // Floats are written with six significant digits, so 123.4567 rounds to 123.457, and as the
    // cases show, values of a million and more come out in exponent form.
    const struct
    {
        float value;
        const char* text;
    } cases[] = {
        {2000000.0f, "2e+06"}, {1500000.0f, "1.5e+06"}, {123.4567f, "123.457"},
        {0.5f, "0.5"},         {-2.25f, "-2.25"},       {0.0f, "0"},
    };
    for (const auto& c : cases) {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("R"));
        doc.appendChild(root);
        WriteXmlValue(doc, root, QStringLiteral("f"), c.value);
        EXPECT_EQ(root.firstChildElement(QStringLiteral("f")).text(), QLatin1String(c.text)) << c.value;
    }
}

TEST(XmlWrite, ValuesRoundTripThroughTheirReaders)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("R"));
    doc.appendChild(root);
    // White is opaque, so its rgba value 0xFFFFFFFF is written in decimal as 4294967295.
    WriteXmlValue(doc, root, QStringLiteral("white"), QColor(Qt::white));
    WriteXmlValue(doc, root, QStringLiteral("glass"), QColor(10, 20, 30, 40));
    WriteXmlValue(doc, root, QStringLiteral("on"), true);
    WriteXmlValue(doc, root, QStringLiteral("n"), -12);
    WriteXmlValue(doc, root, QStringLiteral("d"), 0.125);
    // The quote, angle brackets and ampersand must be escaped on write and restored on read.
    WriteXmlValue(doc, root, QStringLiteral("s"), QStringLiteral("O'Brien <&>"));

    EXPECT_EQ(root.firstChildElement(QStringLiteral("white")).text(), QStringLiteral("4294967295"));
    QDomDocument reread;
    // Parsing the indented text checks the written document as read back from text, not only the
    // in-memory tree.
    ASSERT_TRUE(reread.setContent(doc.toString(1)));
    const QDomElement record = reread.documentElement();
    QColor white, glass;
    bool on = false;
    int n = 0;
    double d = 0;
    QString s;
    ReadXmlValue(record, QStringLiteral("white"), white);
    ReadXmlValue(record, QStringLiteral("glass"), glass);
    ReadXmlValue(record, QStringLiteral("on"), on);
    ReadXmlValue(record, QStringLiteral("n"), n);
    ReadXmlValue(record, QStringLiteral("d"), d);
    ReadXmlValue(record, QStringLiteral("s"), s);
    EXPECT_EQ(white, QColor(Qt::white));
    EXPECT_EQ(glass.rgba(), QColor(10, 20, 30, 40).rgba());
    EXPECT_EQ(glass.alpha(), 40);
    EXPECT_TRUE(on);
    EXPECT_EQ(n, -12);
    EXPECT_DOUBLE_EQ(d, 0.125);
    EXPECT_EQ(s, QStringLiteral("O'Brien <&>"));
}

TEST(XmlDeclaration, IsTheFirstLineOfTheDocument)
{
    QDomDocument doc;
    AppendXmlDeclaration(doc);
    doc.appendChild(doc.createElement(QStringLiteral("R")));
    // toString(1) puts the root on the line right after the declaration, and this declaration
    // names GB2312, unlike the UTF-8 one from CreateXmlDocument.
    EXPECT_TRUE(doc.toString(1).startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<R/>")))
        << qPrintable(doc.toString(1));
}

} // namespace
