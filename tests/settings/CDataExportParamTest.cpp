/*
 * Tests CDataExportParam, a set of export switches. The switches can be read as a fixed-size bool
 * array, set from a range of such an array, saved as a DataExportParam element with one child tag
 * per switch, and loaded back from that element. The array order follows the order of the saved
 * tags. Loading leaves a switch alone when its element is missing or empty; otherwise the switch
 * becomes true only for the exact text true.
 */
#include "settings/CDataExportParam.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

// A fresh object's array serves as the reference for the defaults in the tests below.
CDataExportParam::Array DefaultArray()
{
    return CDataExportParam().ToArray();
}

// Wraps the given children in a DataExportParam element under a UserSettings root and loads from
// that element, so each test lists only the tags it needs.
CDataExportParam Loaded(const QString& children)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent("<UserSettings><DataExportParam>" + children + "</DataExportParam></UserSettings>"));
    CDataExportParam param;
    param.LoadFromXml(doc.documentElement().firstChildElement());
    return param;
}

TEST(CDataExportParam, DefaultsInFieldOrderWithASpareFalse)
{
    // The array has one entry more than the eleven saved switches; that last spare entry reads
    // false.
    const CDataExportParam::Array expected {true, true, false, true, true, false, true, true, true, true, false, false};
    EXPECT_EQ(DefaultArray(), expected);
}

TEST(CDataExportParam, XmlRoundTripKeepsEverySwitchInOrder)
{
    CDataExportParam param;
    CDataExportParam::Array flipped = DefaultArray();
    // Flipping every switch makes each field differ from its default, so a switch that is lost or
    // saved out of order shows up in the comparison below.
    for (int i = 0; i < CDataExportParam::FieldCount; ++i)
        flipped[i] = !flipped[i];
    param.SetFromArray(flipped.data(), 0, CDataExportParam::FieldCount);

    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("UserSettings"));
    // A sibling is placed first so the test shows that SaveToXml appends its element after the
    // existing children, where lastChildElement finds it.
    parent.appendChild(doc.createElement(QStringLiteral("Before")));
    doc.appendChild(parent);
    param.SaveToXml(doc, parent);

    const QDomElement element = parent.lastChildElement();
    EXPECT_EQ(element.tagName(), "DataExportParam");
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName() + "=" + child.text();
    // Each text is the flipped default in array order; for example, bProReport defaults to true,
    // so it is saved as false.
    EXPECT_EQ(names, QStringList({"bProReport=false", "bInterpretation=false", "bSection=true", "bVideo=false",
                                  "bImage=false", "bSegmentImage=true", "bHasPro=false", "bHasRoad=false",
                                  "bHasPipeType=false", "bHasPipeNum=false", "bHasDate=true"}));

    CDataExportParam reread;
    reread.LoadFromXml(element);
    EXPECT_EQ(reread.ToArray(), param.ToArray());
}

TEST(CDataExportParam, OnlyExactTrueSetsAndEmptyKeeps)
{
    const CDataExportParam param =
        Loaded("<bProReport>True</bProReport><bSection>true</bSection><bVideo></bVideo><bHasDate>yes</bHasDate>");
    EXPECT_FALSE(param.bProReport);
    EXPECT_TRUE(param.bSection);
    EXPECT_TRUE(param.bVideo) << "an empty text keeps the default";
    EXPECT_FALSE(param.bHasDate);
    EXPECT_TRUE(param.bImage) << "a missing element keeps the default";
}

TEST(CDataExportParam, SetFromArrayChangesOnlyTheFieldsInRange)
{
    CDataExportParam::Array values {};
    values.fill(true);
    CDataExportParam param;
    // The source is true throughout, so the fields from index 5 through the last switch turn true,
    // while the spare array entry stays false as in the defaults.
    param.SetFromArray(values.data(), 5, 10);
    CDataExportParam::Array expected = DefaultArray();
    for (int i = 5; i < CDataExportParam::FieldCount; ++i)
        expected[i] = true;
    EXPECT_EQ(param.ToArray(), expected);

    CDataExportParam untouched;
    // A null source array and an empty range both leave every field at its default.
    untouched.SetFromArray(nullptr, 0, 11);
    untouched.SetFromArray(values.data(), 0, 0);
    EXPECT_EQ(untouched.ToArray(), DefaultArray());
}

TEST(CDataExportParam, SetDefaultRestoresTheDefaults)
{
    CDataExportParam param;
    param.bProReport = false;
    param.bHasDate = true;
    // SetDefault undoes changes to both ends of the field order.
    param.SetDefault();
    EXPECT_EQ(param.ToArray(), DefaultArray());
}

} // namespace
