/*
 * Tests the pipeline and project inspection records as they are saved into and loaded back from an
 * XML DOM. Each record writes its own element under a root it is given, and loads by finding that
 * element under the root. The round trips show several things: loading keeps the reader's defect
 * lists and version instead of the file's, empty number elements leave the old value while an
 * empty text clears it, and a root without the record's element makes loading return false, log
 * the tag and change nothing. SetDefault is checked to reset every field shown except the
 * inspected length.
 */
#include "LogCapture.h"
#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

QDomElement savedPipeline(QDomDocument& doc, const SonarPipelineParam& param)
{
    // The loaders look for their record element under this root, so the returned root, not the
    // PipelineParam child, is what LoadFromXml is given.
    QDomElement root = doc.createElement(QStringLiteral("KVT_DectionParam"));
    doc.appendChild(root);
    param.SaveToXml(doc, root);
    return root;
}

SonarPipelineParam edited()
{
    // Every value set here differs from what SetDefault gives where that is checked (800 against
    // 600 for the diameter, a named well, a non-empty defect list). A field that is read, reset or
    // left alone can then be told apart.
    SonarPipelineParam param;
    param.StartWell.strID = QStringLiteral("Y-12");
    param.StartWell.strType = QStringLiteral("雨水井");
    param.StartWell.strListDefect = QStringList({"井盖丢失", "井壁渗漏"});
    param.StartWell.fElevation = 12.5f;
    // Seven decimals, compared exactly after the round trip and written out as "121.4737012", so
    // the coordinates must travel as doubles and not pass through float.
    param.StartWell.fLatitude = 30.5728123;
    param.StartWell.fLongitude = 121.4737012;
    param.EndWell.strID = QStringLiteral("Y-13");
    param.EndWell.strLidMaterial = QStringLiteral("塑料");
    param.strPipeType = QStringLiteral("污水管道");
    param.nAreaShape = 1;
    param.nPipeDiameter = 800;
    param.fPipeLen = 42.5f;
    param.fTestLen = 40.25f;
    param.fStartBuriedDepth = 2.5f;
    param.fEndBuriedDepth = 3.5f;
    param.nTestDirction = 1;
    param.strOwnUnit = QStringLiteral("Owner");
    param.strBuildDate = QStringLiteral("2001-02-03");
    param.strRemark = QStringLiteral("note");
    return param;
}

TEST(SonarPipelineParam, RoundTripKeepsTheReadersListsAndVersion)
{
    SonarPipelineParam written = edited();
    // This version is written to the file, but after loading, strVersion holds the value a new
    // record starts with, not this one.
    written.strVersion = QStringLiteral("9.9");
    QDomDocument doc;
    const QDomElement root = savedPipeline(doc, written);

    SonarPipelineParam read;
    // Set before loading to show that the defect lists are not taken from the file: the start list
    // stays empty although two entries were written, and this end list survives.
    read.EndWell.strListDefect = QStringList({"浮渣"});
    ASSERT_TRUE(read.LoadFromXml(root));
    EXPECT_EQ(read.StartWell.strID, QStringLiteral("Y-12"));
    EXPECT_EQ(read.StartWell.strType, QStringLiteral("雨水井"));
    EXPECT_FLOAT_EQ(read.StartWell.fElevation, 12.5f);
    EXPECT_EQ(read.StartWell.fLatitude, 30.5728123);
    EXPECT_EQ(read.StartWell.fLongitude, 121.4737012);
    EXPECT_EQ(read.EndWell.strID, QStringLiteral("Y-13"));
    EXPECT_EQ(read.EndWell.strLidMaterial, QStringLiteral("塑料"));
    EXPECT_EQ(read.strPipeType, QStringLiteral("污水管道"));
    EXPECT_EQ(read.nAreaShape, 1);
    EXPECT_EQ(read.nPipeDiameter, 800);
    EXPECT_FLOAT_EQ(read.fPipeLen, 42.5f);
    EXPECT_FLOAT_EQ(read.fTestLen, 40.25f);
    EXPECT_FLOAT_EQ(read.fStartBuriedDepth, 2.5f);
    EXPECT_FLOAT_EQ(read.fEndBuriedDepth, 3.5f);
    EXPECT_EQ(read.nTestDirction, 1);
    EXPECT_EQ(read.strOwnUnit, QStringLiteral("Owner"));
    EXPECT_EQ(read.strBuildDate, QStringLiteral("2001-02-03"));
    EXPECT_EQ(read.strRemark, QStringLiteral("note"));
    EXPECT_TRUE(read.StartWell.strListDefect.isEmpty());
    EXPECT_EQ(read.EndWell.strListDefect, QStringList({"浮渣"}));
    EXPECT_EQ(read.strVersion, QStringLiteral("1.0.00708"));
}

TEST(SonarPipelineParam, WritesTheTwentySixChildren)
{
    QDomDocument doc;
    // SaveToXml puts a single PipelineParam element under the root; its children are checked in
    // order and by text.
    const QDomElement record = savedPipeline(doc, edited()).firstChildElement(QStringLiteral("PipelineParam"));
    const char* const order[] = {"start_strID",
                                 "start_strType",
                                 "start_strWellMaterial",
                                 "start_strLidMaterial",
                                 "start_strListDefect",
                                 "start_fElevation",
                                 "start_fLatitude",
                                 "start_fLongitude",
                                 "end_strID",
                                 "end_strType",
                                 "end_strWellMaterial",
                                 "end_strLidMaterial",
                                 "end_strListDefect",
                                 "strPipeType",
                                 "strPipeMaterial",
                                 "nAreaShape",
                                 "nPipeDiameter",
                                 "fPipeLen",
                                 "fTestLen",
                                 "fStartBuriedDepth",
                                 "fEndBuriedDepth",
                                 "nTestDirction",
                                 "strOwnUnit",
                                 "strBuildDate",
                                 "strRemark",
                                 "strVersion"};
    // childNodes counts every node kind, so the exact 26 also shows that no text or comment nodes
    // sit between the elements.
    ASSERT_EQ(record.childNodes().size(), 26);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(record.childNodes().item(i).toElement().tagName(), QLatin1String(order[i])) << i;
    const auto text = [&](const char* tag) { return record.firstChildElement(QLatin1String(tag)).text(); };
    // A defect list is written as its entries joined by commas, and an empty list as empty text.
    EXPECT_EQ(text("start_strListDefect"), QStringLiteral("井盖丢失,井壁渗漏"));
    EXPECT_EQ(text("end_strListDefect"), QString());
    EXPECT_EQ(text("start_fLongitude"), QStringLiteral("121.4737012"));
    EXPECT_EQ(text("start_fLatitude"), QStringLiteral("30.5728123"));
    EXPECT_EQ(text("fPipeLen"), QStringLiteral("42.5"));
}

TEST(SonarPipelineParam, ReadsOlderFilesAndEmptyElements)
{
    QDomDocument doc;
    // Only four elements, three of them empty: every field the file does not mention must keep its
    // earlier value.
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<KVT_DectionParam><PipelineParam><start_fLongitude>121.474</start_fLongitude>"
                       "<start_fLatitude></start_fLatitude><nPipeDiameter></nPipeDiameter><strRemark></strRemark>"
                       "</PipelineParam></KVT_DectionParam>")));
    // Starting from the edited values makes each field the load leaves alone visible.
    SonarPipelineParam param = edited();
    ASSERT_TRUE(param.LoadFromXml(doc.documentElement()));
    // The longitude given in the file replaces the old one, but the empty latitude and diameter
    // keep 30.5728123 and 800, while the empty remark clears the text.
    EXPECT_EQ(param.StartWell.fLongitude, 121.474);
    EXPECT_EQ(param.StartWell.fLatitude, 30.5728123);
    EXPECT_EQ(param.nPipeDiameter, 800);
    EXPECT_TRUE(param.strRemark.isEmpty());
}

TEST(SonarPipelineParam, DefaultsLeaveTheInspectedLength)
{
    SonarPipelineParam param = edited();
    // The reset leaves fTestLen at 40.25, and both well IDs get the same name; a new record starts
    // with an inspected length of 0 on its own.
    param.SetDefault();
    EXPECT_FLOAT_EQ(param.fTestLen, 40.25f);
    EXPECT_EQ(param.StartWell.strID, QStringLiteral("Well_1"));
    EXPECT_EQ(param.EndWell.strID, QStringLiteral("Well_1"));
    EXPECT_TRUE(param.StartWell.strListDefect.isEmpty());
    EXPECT_EQ(param.StartWell.fLongitude, 0);
    EXPECT_EQ(param.StartWell.strType, QStringLiteral("检查井"));
    EXPECT_EQ(param.strPipeMaterial, QStringLiteral("混凝土管"));
    EXPECT_EQ(param.nPipeDiameter, 600);
    EXPECT_FLOAT_EQ(param.fEndBuriedDepth, 10);
    EXPECT_EQ(SonarPipelineParam().fTestLen, 0);
}

TEST(SonarInspectionRecords, MissingElementsAreLogged)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<KVT_DectionParam/>")));
    SonarPipelineParam pipeline = edited();
    SonarProjectParam project;
    project.strTester = QStringLiteral("Li");
    // Collects messages logged while it lives; each loader must name the tag it failed to find.
    LogCapture log;
    // The root has neither record element, so both loads return false, and the values set earlier
    // (diameter 800, the tester) stay.
    EXPECT_FALSE(pipeline.LoadFromXml(doc.documentElement()));
    EXPECT_FALSE(project.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag PipelineParam")));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag ProjectParam")));
    EXPECT_EQ(pipeline.nPipeDiameter, 800);
    EXPECT_EQ(project.strTester, QStringLiteral("Li"));
}

TEST(SonarProjectParam, RoundTripsItsSevenTexts)
{
    SonarProjectParam written;
    written.strProjectName = QStringLiteral("P");
    written.strTestSite = QString();
    written.strTestDate = QStringLiteral("2026-12-14");
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_DectionParam"));
    doc.appendChild(root);
    // The project record also writes one element under the root, whose first child is strTester
    // and last strProjectName.
    written.SaveToXml(doc, root);
    EXPECT_EQ(root.firstChildElement().firstChildElement().tagName(), QStringLiteral("strTester"));
    EXPECT_EQ(root.firstChildElement().lastChildElement().tagName(), QStringLiteral("strProjectName"));

    SonarProjectParam read;
    ASSERT_TRUE(read.LoadFromXml(root));
    EXPECT_EQ(read.strProjectName, QStringLiteral("P"));
    // A null text comes back as empty, and strTestDevice, never set on either side, reads back as
    // the value a new record holds.
    EXPECT_TRUE(read.strTestSite.isEmpty());
    EXPECT_EQ(read.strTestDate, QStringLiteral("2026-12-14"));
    EXPECT_EQ(read.strTestDevice, QStringLiteral("KVT-Echolark"));
}

} // namespace
