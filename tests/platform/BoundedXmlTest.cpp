#include "system/BoundedXml.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

BoundedXml::Bounds SmallBounds()
{
    BoundedXml::Bounds bounds;
    bounds.maxDepth = 3;
    bounds.maxElements = 5;
    bounds.maxSize = 200;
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

INSTANTIATE_TEST_SUITE_P(
    Texts, BoundedXmlTest,
    testing::Values(TextCase {"within", "<a><b><c/></b><b/></a>", "", false},
                    TextCase {"document_type_named", "<!DOCTYPE mydocument><a/>", "", false},
                    TextCase {"too_deep", "<a><b><c><d/></c></b></a>", "line 1: elements nest deeper than 3 levels",
                              true},
                    TextCase {"too_many", "<a><b/><b/><b/><b/><b/></a>", "line 1: it holds more than 5 elements", true},
                    TextCase {"too_large",
                              "<a>01234567890123456789012345678901234567890123456789012345678901234567890"
                              "12345678901234567890123456789012345678901234567890123456789012345678901234"
                              "5678901234567890123456789012345678901234567890123456789</a>",
                              "it is larger than 200 bytes", true},
                    TextCase {"entities", "<!DOCTYPE a [<!ENTITY x \"xx\">]><a>&x;</a>",
                              "document type declarations are not accepted", true},
                    TextCase {"malformed", "<a><b></a>", "line 1:", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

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
