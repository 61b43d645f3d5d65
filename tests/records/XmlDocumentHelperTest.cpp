/*
 * Checks the document helpers: finding an element by tag anywhere below a node, creating a UTF-8
 * document with its root, and writing doubles in the format of the selected program.
 */
#include "ProgramProfile.h"
#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlDocumentHelper, ReadXmlElementFindsTheFirstAtAnyDepthOrLeavesTheOutput)
{
    QDomDocument doc;
    ASSERT_TRUE(
        doc.setContent(QStringLiteral("<Settings><A><UserSettings n=\"1\"/></A><UserSettings n=\"2\"/></Settings>")));
    // Starts at the root, so a search that found something can be told from one that left the
    // output as it was.
    QDomElement found = doc.documentElement();
    // The nested element with n=1 comes before the direct child with n=2 in document order, and it
    // is the one found.
    ASSERT_TRUE(ReadXmlElement(doc.documentElement(), QStringLiteral("UserSettings"), found));
    EXPECT_EQ(found.attribute(QStringLiteral("n")), "1");
    QDomElement kept = doc.documentElement();
    EXPECT_FALSE(ReadXmlElement(doc.documentElement(), QStringLiteral("Missing"), kept));
    EXPECT_EQ(kept, doc.documentElement());
}

TEST(XmlDocumentHelper, CreateXmlDocumentDeclaresUtf8AndAppendsTheRoot)
{
    QDomDocument doc;
    QDomElement root;
    CreateXmlDocument(doc, root, QStringLiteral("SystemInfoSettings"));
    EXPECT_EQ(doc.documentElement(), root);
    EXPECT_EQ(root.tagName(), "SystemInfoSettings");
    EXPECT_TRUE(doc.toString().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")));
}

TEST(XmlDocumentHelper, DoublesTakeTheProgramsFormat)
{
    // Report writes fixed notation with ten decimals, while acquisition keeps six significant
    // digits, so two million becomes 2e+06.
    const struct
    {
        ProgramProfile::Program program;
        double value;
        const char* text;
    } cases[] = {
        {ProgramProfile::Report, 2.5, "2.5000000000"},
        {ProgramProfile::Report, 2000000.0, "2000000.0000000000"},
        {ProgramProfile::Acquisition, 2.5, "2.5"},
        {ProgramProfile::Acquisition, 2000000.0, "2e+06"},
    };
    for (const auto& c : cases) {
        // Scoped per iteration, so each case writes under its own program.
        ScopedProgramProfile profile(c.program);
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("R"));
        WriteXmlValue(doc, root, QStringLiteral("v"), c.value);
        EXPECT_EQ(root.firstChildElement().text(), c.text);
    }
}

} // namespace
