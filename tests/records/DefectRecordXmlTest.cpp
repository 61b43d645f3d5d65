/*
 * Checks how DefectParam and ProjectParam serialise under each ProgramProfile.
 * ScopedProgramProfile selects which program's rules apply for its scope, so a text can be written
 * as one program and read as the other. DefectParam writes a document with a GB2312 declaration, a
 * shared field list and a tail that depends on the program, and a read resets the record before
 * parsing. ProjectParam writes a basic group and, when asked, an extended group, and loads only
 * the groups requested.
 */
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "records/CDefectItem.h"
#include "records/DefectParam.h"
#include "records/ProjectParam.h"

#include <QDomDocument>
#include <QVector>
#include <gtest/gtest.h>

namespace {

// Parses the text and lists the child tag names of the first element named record under the
// document root; if that record is absent, the list is empty.
QStringList recordChildNames(const QString& text, const QString& record)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    QStringList names;
    // A defect text nests its record in a root of the same name.
    const QDomElement element = doc.documentElement().firstChildElement(record);
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

TEST(DefectParam, EachProgramWritesItsOwnTail)
{
    // Both programs share the first eight fields. Acquisition appends the two picture paths, and
    // the report program appends the interpretation date and the pixel length.
    const struct
    {
        ProgramProfile::Program program;
        QStringList tail;
    } cases[] = {
        {ProgramProfile::Acquisition, {"m_strOrgImgPath", "m_strDefectImgPath"}},
        {ProgramProfile::Report, {"strInterpretDate", "fRadioPixelLengthMM"}},
    };
    for (const auto& c : cases) {
        ScopedProgramProfile profile(c.program);
        const QString text = DefectParam().toXMLString();
        // The declaration is compared as an exact prefix, including the space before the closing
        // mark.
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>")));
        EXPECT_EQ(recordChildNames(text, QStringLiteral("DefectParam")),
                  QStringList({"DefectName", "DefectProperty", "DefectLevel", "fDistance", "fLength", "nRingStart",
                               "nRingEnd", "strRemark"}) +
                      c.tail);
    }
}

TEST(DefectParam, AcquisitionDefectReadByTheReportProgram)
{
    QString text;
    {
        ScopedProgramProfile profile(ProgramProfile::Acquisition);
        CDefectItem defect;
        defect.m_DefectParam.DefectName = 11;
        defect.m_DefectParam.DefectProperty = 1;
        defect.m_DefectParam.DefectLevel = 3;
        defect.m_DefectParam.fDistance = 7.5f;
        defect.m_DefectParam.nRingStart = 2;
        defect.m_DefectParam.nRingEnd = 4;
        defect.m_DefectParam.strRemark = QStringLiteral("crack at the joint");
        // Setting the original picture path also derives the defect picture path by inserting
        // -Defect before the extension, so /pics/d.png gives /pics/d-Defect.png.
        defect.SetOrgImgPath(QStringLiteral("/pics/d.png"));
        text = defect.m_DefectParam.toXMLString();
        EXPECT_TRUE(text.contains(QStringLiteral("<m_strDefectImgPath>/pics/d-Defect.png</m_strDefectImgPath>")))
            << qPrintable(text);
    }
    ScopedProgramProfile profile(ProgramProfile::Report);
    CDefectItem defect;
    // Set before reading, to show that a read under the report profile leaves the item's own
    // picture path alone.
    defect.m_strOrgImgPath = QStringLiteral("Images/kept.png");
    ASSERT_TRUE(defect.m_DefectParam.fromXMLString(text));
    EXPECT_EQ(defect.m_DefectParam.DefectName, 11);
    EXPECT_EQ(defect.m_DefectParam.DefectLevel, 3);
    // The position text has the distance with three decimals and the ring start and end as two
    // digits each, so 7.5, 2 and 4 give 7.500 and 0204.
    EXPECT_EQ(defect.m_DefectParam.GetDefectPositionText(), "Vertical 7.500 meters, ring to 0204");
    EXPECT_EQ(defect.m_DefectParam.strRemark, "crack at the joint");
    EXPECT_EQ(defect.m_strOrgImgPath, "Images/kept.png") << "the report program keeps its own picture paths";
}

TEST(DefectParam, ReadingResetsToANewRecordFirst)
{
    // Columns: label, input text, expected return, and whether "no tag DefectParam" is logged. A
    // wrong root and a non-XML text both return false. A DefectParam root without a nested
    // DefectParam returns true but logs the missing inner record, and its DefectLevel of 2 is not
    // taken.
    const struct
    {
        const char* name;
        const char* text;
        bool result;
        bool logsNoRecord;
    } cases[] = {
        {"wrong root", "<KVT_CONFIG><DefectParam><DefectLevel>2</DefectLevel></DefectParam></KVT_CONFIG>", false,
         false},
        {"not xml", "DefectParam", false, false},
        {"fields without inner record", "<DefectParam><DefectLevel>2</DefectLevel></DefectParam>", true, true},
    };
    for (auto program : {ProgramProfile::Acquisition, ProgramProfile::Report}) {
        ScopedProgramProfile profile(program);
        // Holds the defaults that each reset record is compared against.
        const DefectParam fresh;
        for (const auto& c : cases) {
            DefectParam defect;
            // Non-default values before every read. Each case expects them reset, even when
            // parsing then fails, except m_strOrgImgPath, which must survive.
            defect.DefectName = 9;
            defect.DefectLevel = 1;
            defect.strRemark = QStringLiteral("old");
            defect.m_strOrgImgPath = QStringLiteral("kept.png");
            LogCapture log;
            EXPECT_EQ(defect.fromXMLString(QString::fromUtf8(c.text)), c.result) << c.name;
            EXPECT_FALSE(log.contains(QStringLiteral("no tag KVT_CONFIG"))) << c.name;
            EXPECT_EQ(log.contains(QStringLiteral("no tag DefectParam")), c.logsNoRecord) << c.name;
            EXPECT_EQ(defect.DefectName, fresh.DefectName) << c.name;
            EXPECT_EQ(defect.DefectLevel, 0) << c.name;
            EXPECT_EQ(defect.strRemark, fresh.strRemark) << c.name;
            EXPECT_EQ(defect.m_strOrgImgPath, "kept.png") << c.name;
        }
    }
}

TEST(ProjectParam, BasicGroupAloneLeavesTheExtendedGroup)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    ProjectParam written;
    written.strTester = QStringLiteral("Ann");
    written.strProjectName = QStringLiteral("Harbour");
    written.iPipeNums = 4;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Settings"));
    doc.appendChild(root);
    // Passing false writes the basic group alone, which is six fields.
    written.SaveToXml(doc, root, false);
    EXPECT_EQ(recordChildNames(doc.toString(), QStringLiteral("ProjectParam")),
              QStringList({"strTester", "strTestUnit", "strTestDevice", "strTestSite", "strTestDate", "strTestTime"}));

    QDomDocument full;
    QDomElement fullRoot = full.createElement(QStringLiteral("Settings"));
    full.appendChild(fullRoot);
    written.SaveToXml(full, fullRoot, true);
    // Passing true adds the extended group, giving 25 children in all.
    EXPECT_EQ(recordChildNames(full.toString(), QStringLiteral("ProjectParam")).size(), 25);

    ProjectParam read;
    read.strProjectName = QStringLiteral("mine");
    // Loading with false reads only the basic group, so strProjectName keeps its local value
    // "mine".
    ASSERT_TRUE(read.LoadFromXml(full.documentElement(), false));
    EXPECT_EQ(read.strTester, "Ann");
    EXPECT_EQ(read.strProjectName, "mine");
    // Loading with true also reads the extended group and replaces the project name and pipe
    // count.
    ASSERT_TRUE(read.LoadFromXml(full.documentElement(), true));
    EXPECT_EQ(read.strProjectName, "Harbour");
    EXPECT_EQ(read.iPipeNums, 4);
}

TEST(ProjectParam, AcquisitionSettingsKeepTheBasicGroupAndTheProjectName)
{
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    ProjectParam written;
    written.strProjectName = QStringLiteral("Harbour");
    // Set so that the name list below shows the report number is not written under acquisition.
    written.strReportNum = QStringLiteral("not stored here");
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVT_CONFIG"));
    doc.appendChild(root);
    // With the default arguments under acquisition, the basic group plus strProjectName is
    // written.
    written.SaveToXml(doc, root);
    EXPECT_EQ(recordChildNames(doc.toString(), QStringLiteral("ProjectParam")),
              QStringList({"strTester", "strTestUnit", "strTestDevice", "strTestSite", "strTestDate", "strTestTime",
                           "strProjectName"}));
    ProjectParam read;
    ASSERT_TRUE(read.LoadFromXml(root));
    EXPECT_EQ(read.strProjectName, "Harbour");
}

TEST(ProjectParam, InitDefaultKeepsDateAndTime)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    ProjectParam project;
    project.strTestDate = QStringLiteral("2024-05-06");
    project.strTester = QStringLiteral("Ann");
    project.strReportNum = QStringLiteral("R1");
    project.bIsInterpretation = true;
    // InitDefault(false) resets the tester to "Tester" and clears bIsInterpretation but keeps the
    // date and report number; InitDefault(true) also clears the report number.
    project.InitDefault(false);
    EXPECT_EQ(project.strTestDate, "2024-05-06");
    EXPECT_EQ(project.strTester, "Tester");
    EXPECT_EQ(project.strReportNum, "R1");
    EXPECT_FALSE(project.bIsInterpretation);
    project.InitDefault(true);
    EXPECT_TRUE(project.strReportNum.isEmpty());
}

TEST(ProjectParam, MissingRecordSaysSo)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<Settings><UserSettings/></Settings>")));
    ProjectParam project;
    project.strTester = QStringLiteral("Ann");
    LogCapture log;
    EXPECT_FALSE(project.LoadFromXml(doc.documentElement()));
    EXPECT_TRUE(log.contains(QStringLiteral("no tag ProjectParam")));
    // The failed load must leave earlier values in place.
    EXPECT_EQ(project.strTester, "Ann");
}

} // namespace
