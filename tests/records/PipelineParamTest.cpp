/*
 * Checks PipelineParam, a pipe-section record with start and end wells, across both programs.
 * Acquisition writes one ID pair, a single well kind and one buried depth on the section. The
 * report program writes two nested WellParam records and separate start and end depths, and each
 * program maps the other's layout when reading. Coordinates must round-trip exactly in both
 * programs, and the report program swaps coordinates outside a fixed latitude and longitude box
 * for defaults. A wrong root leaves the record unchanged.
 */
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "records/PipelineParam.h"

#include <QDomDocument>
#include <QtNumeric>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The pipe-section text as the given program writes it.
QString sectionText(ProgramProfile::Program program, const std::function<void(PipelineParam&)>& fill)
{
    // The profile applies only while the fill callback and the write run.
    ScopedProgramProfile profile(program);
    PipelineParam section;
    fill(section);
    return section.toXMLString();
}

QStringList sectionChildNames(const QString& text)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    QStringList names;
    // Lists the children of the first PipelineParam element under the root only.
    const QDomElement record = doc.documentElement().firstChildElement(QStringLiteral("PipelineParam"));
    for (QDomElement e = record.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

QString childText(const QString& text, const QString& tag)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    // Returns the text of the first element with this tag anywhere in the document, or an empty
    // string if there is none.
    return doc.elementsByTagName(tag).item(0).toElement().text();
}

TEST(PipelineParam, AcquisitionSectionReadByTheReportProgramKeepsWellsFromTheSection)
{
    const QString text = sectionText(ProgramProfile::Acquisition, [](PipelineParam& s) {
        s.strStartWellID = QStringLiteral("W7");
        s.strEndWellID = QStringLiteral("W8");
        s.nWellType = 5;
        s.fBuriedDepth = 4.25f;
        s.nPipeSectionDiameter = 800;
        s.strOwnUnit = QStringLiteral("Owner");
        s.fWellLatitude = 31.25;
        s.fWellLongitude = 121.5;
    });
    // Acquisition writes 21 fields, fewer than the report layout listed further down.
    EXPECT_EQ(sectionChildNames(text).size(), 21);

    ScopedProgramProfile profile(ProgramProfile::Report);
    PipelineParam section;
    ASSERT_TRUE(section.fromXMLString(text));
    EXPECT_EQ(section.strStartWellID, "W7");
    // The report program builds its wells from the section. The start well gets W7 with kind 0,
    // the end well gets W8 with kind 11, and the single buried depth becomes the end depth while
    // the start depth stays 0.
    EXPECT_EQ(section.m_StartWell.strWellNum, "W7");
    EXPECT_EQ(section.m_StartWell.nWellType, 0);
    EXPECT_EQ(section.m_EndWell.strWellNum, "W8");
    EXPECT_EQ(section.m_EndWell.nWellType, 11);
    EXPECT_EQ(section.fstartBuriedDepth, 0.0f);
    EXPECT_EQ(section.fendBuriedDepth, 4.25f);
    EXPECT_EQ(section.nWellType, PipelineParam().nWellType) << "the report program ignores the section's well kind";
    EXPECT_EQ(section.nPipeSectionDiameter, 800);
    EXPECT_EQ(section.strOwnUnit, "Owner");
    EXPECT_DOUBLE_EQ(section.fWellLatitude, 31.25);
    EXPECT_DOUBLE_EQ(section.fWellLongitude, 121.5);
}

TEST(PipelineParam, ReportSectionReadByTheAcquisitionProgram)
{
    const QString text = sectionText(ProgramProfile::Report, [](PipelineParam& s) {
        s.strStartWellID = QStringLiteral("A1");
        s.m_StartWell.nWellType = 6;
        s.m_EndWell.nWellType = 9;
        s.strRemark = QStringLiteral("remark");
        s.nPipeSectionMaterial = 4;
        s.strBuildDate = QStringLiteral("2020-01-02");
    });

    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    PipelineParam section;
    ASSERT_TRUE(section.fromXMLString(text));
    EXPECT_EQ(section.strStartWellID, "A1");
    // Acquisition takes the section's well kind from the first WellParam, so it reads 6 and not
    // the end well's 9.
    EXPECT_EQ(section.nWellType, 6) << "the first well's kind, found at any depth";
    EXPECT_EQ(section.nPipeSectionMaterial, 4);
    EXPECT_EQ(section.strBuildDate, "2020-01-02");
    // Acquisition does not read the remark, so it stays empty.
    EXPECT_TRUE(section.strRemark.isEmpty());
}

TEST(PipelineParam, ReportWritesWellsBetweenRemarkAndCrawlerGrade)
{
    const QString text = sectionText(ProgramProfile::Report, [](PipelineParam&) {});
    const QStringList names = sectionChildNames(text);
    // The report layout places the two WellParam records after strRemark and before fCrawlerGrade,
    // then the two depths and the build date last.
    EXPECT_EQ(names, QStringList({"strStartWellID",
                                  "strEndWellID",
                                  "fWellElevation",
                                  "fWellLatitude",
                                  "fWellLongitude",
                                  "nPipeSectionType",
                                  "nPipeSectionMaterial",
                                  "strPipeSectionMaterial",
                                  "nPipeSectionDiameter",
                                  "fPipeSectionLen",
                                  "fBuriedDepth",
                                  "fPipeBranchDepth",
                                  "nTestDirction",
                                  "strOwnUnit",
                                  "fDesignGrade",
                                  "nEvaluationCriteria",
                                  "nAreaProperty",
                                  "nSoilProperty",
                                  "nLoadStatus",
                                  "strRemark",
                                  "WellParam",
                                  "WellParam",
                                  "fCrawlerGrade",
                                  "nAreaShape",
                                  "nInterafaceFormat",
                                  "fstartBuriedDepth",
                                  "fendBuriedDepth",
                                  "strBuildDate"}));
}

// Six significant digits moved a well by about a hundred metres.
TEST(PipelineParam, CoordinatesReadBackExactlyInBothPrograms)
{
    // Each case gives a value and the exact text expected for it: the shortest text that reads
    // back as the same double. For example, 0.1 + 0.2 is written as 0.30000000000000004 and 100 as
    // plain 100.
    const struct
    {
        ProgramProfile::Program program;
        double latitude;
        double longitude;
        const char* latitudeText;
        const char* longitudeText;
    } cases[] = {
        {ProgramProfile::Report, 30.572812345, 104.06685, "30.572812345", "104.06685"},
        {ProgramProfile::Acquisition, 30.572812345, 104.06685, "30.572812345", "104.06685"},
        {ProgramProfile::Report, 31.12345678912, 121.1, "31.12345678912", "121.1"},
        {ProgramProfile::Acquisition, 0.1 + 0.2, 100, "0.30000000000000004", "100"},
    };
    for (const auto& c : cases) {
        ScopedProgramProfile profile(c.program);
        PipelineParam written;
        written.fWellLatitude = c.latitude;
        written.fWellLongitude = c.longitude;
        const QString text = written.toXMLString();
        EXPECT_EQ(childText(text, QStringLiteral("fWellLatitude")), c.latitudeText);
        EXPECT_EQ(childText(text, QStringLiteral("fWellLongitude")), c.longitudeText);
        PipelineParam read;
        ASSERT_TRUE(read.fromXMLString(text));
        // EXPECT_EQ rather than DOUBLE_EQ, so the read-back must equal the written double to the
        // last bit.
        EXPECT_EQ(read.fWellLatitude, c.latitude);
        EXPECT_EQ(read.fWellLongitude, c.longitude);
    }
}

TEST(PipelineParam, CoordinatesOfOlderTextsStillRead)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"104.067", 104.067}, // six significant digits
        {"104.0668500000", 104.06685}, // ten fixed decimals
    };
    for (auto program : {ProgramProfile::Acquisition, ProgramProfile::Report}) {
        ScopedProgramProfile profile(program);
        // Both older formats must still give the same double under either program.
        for (const auto& c : cases) {
            PipelineParam read;
            ASSERT_TRUE(read.fromXMLString(
                QStringLiteral("<KVT_CONFIG><PipelineParam><fWellLongitude>%1</fWellLongitude></PipelineParam>"
                               "</KVT_CONFIG>")
                    .arg(QLatin1String(c.text))));
            EXPECT_EQ(read.fWellLongitude, c.value) << c.text;
        }
    }
}

TEST(PipelineParam, ReportProgramReplacesCoordinatesOutsideTheCountry)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    // The bounds are inclusive: latitude 4 to 53 and longitude 73 to 135 are kept. 3.9, 53.1,
    // 135.1 and 72.9 are each replaced by the default for that coordinate alone. Both 0,0 and NaN
    // fail the check and are replaced.
    const struct
    {
        double latitude;
        double longitude;
        double readLatitude;
        double readLongitude;
    } cases[] = {
        {4.0, 73.0, 4.0, 73.0},
        {53.0, 135.0, 53.0, 135.0},
        {3.9, 100.0, PipelineParam::DefaultLatitude, 100.0},
        {53.1, 100.0, PipelineParam::DefaultLatitude, 100.0},
        {30.0, 135.1, 30.0, PipelineParam::DefaultLongitude},
        {30.0, 72.9, 30.0, PipelineParam::DefaultLongitude},
        {0.0, 0.0, PipelineParam::DefaultLatitude, PipelineParam::DefaultLongitude},
        {qQNaN(), qQNaN(), PipelineParam::DefaultLatitude, PipelineParam::DefaultLongitude},
    };
    for (const auto& c : cases) {
        PipelineParam written;
        written.fWellLatitude = c.latitude;
        written.fWellLongitude = c.longitude;
        PipelineParam read;
        ASSERT_TRUE(read.fromXMLString(written.toXMLString()));
        EXPECT_DOUBLE_EQ(read.fWellLatitude, c.readLatitude) << c.latitude;
        EXPECT_DOUBLE_EQ(read.fWellLongitude, c.readLongitude) << c.longitude;
    }
}

TEST(PipelineParam, AcquisitionProgramTakesCoordinatesAsTheyAre)
{
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    PipelineParam written;
    // 0.5 lies below the report program's latitude range, yet acquisition keeps it.
    written.fWellLatitude = 0.5;
    PipelineParam read;
    ASSERT_TRUE(read.fromXMLString(written.toXMLString()));
    EXPECT_DOUBLE_EQ(read.fWellLatitude, 0.5);
}

TEST(PipelineParam, OnlyTheFirstTwoWellsAreRead)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    // Three WellParam records; the first two fill the start and end wells and the third is
    // ignored.
    const QString text = QStringLiteral("<KVT_CONFIG><PipelineParam><strStartWellID>S</strStartWellID>"
                                        "<WellParam><strWellNum>one</strWellNum></WellParam>"
                                        "<WellParam><strWellNum>two</strWellNum></WellParam>"
                                        "<WellParam><strWellNum>three</strWellNum></WellParam>"
                                        "</PipelineParam></KVT_CONFIG>");
    PipelineParam section;
    ASSERT_TRUE(section.fromXMLString(text));
    EXPECT_EQ(section.m_StartWell.strWellNum, "one");
    EXPECT_EQ(section.m_EndWell.strWellNum, "two");
}

TEST(PipelineParam, WrongRootIsRefusedAndChangesNothing)
{
    for (auto program : {ProgramProfile::Acquisition, ProgramProfile::Report}) {
        ScopedProgramProfile profile(program);
        PipelineParam section;
        section.strStartWellID = QStringLiteral("kept");
        // One text has a PipelineParam under the wrong root and the other is not XML; both must be
        // refused with nothing logged.
        for (const QString& text : {QStringLiteral("<Other><PipelineParam><strStartWellID>x</strStartWellID>"
                                                   "</PipelineParam></Other>"),
                                    QStringLiteral("not xml")}) {
            LogCapture log;
            EXPECT_FALSE(section.fromXMLString(text));
            // The file that holds the record names it.
            EXPECT_TRUE(log.messages().isEmpty()) << qPrintable(log.messages().join('|'));
            EXPECT_EQ(section.strStartWellID, "kept");
        }
    }
}

TEST(PipelineParam, MissingFieldsKeepTheirValues)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    PipelineParam section;
    // nLoadStatus is absent from the text, so the read must leave 3 in place while it takes
    // nAreaProperty.
    section.nLoadStatus = 3;
    ASSERT_TRUE(section.fromXMLString(
        QStringLiteral("<KVT_CONFIG><PipelineParam><nAreaProperty>2</nAreaProperty></PipelineParam></KVT_CONFIG>")));
    EXPECT_EQ(section.nLoadStatus, 3);
    EXPECT_EQ(section.nAreaProperty, 2);
}

} // namespace
