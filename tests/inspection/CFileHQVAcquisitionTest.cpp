/*
 * Tests CFileHQV, an inspection recording kept in an SQLite file, under the acquisition program
 * profile. Each test works in a fixture folder holding prepared files such as layout1.hqv. The
 * order of calls is OpenFile, then CreateTable for a new file, then writes or loads, then
 * CloseFile or destruction. Results are then checked through InspectionFixtures' own queries on
 * the closed file. The tests cover the project and pipe-section rows, track and defect rows keyed
 * by time index, the whole-file read, well numbers holding characters XML cannot carry, and the
 * defect counts by kind and grade.
 */
#include "inspection/CFileHQV.h"

#include "InspectionFixtures.h"
#include "ProgramProfile.h"
#include "helpers/NumericTextHelpers.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>

namespace {

// m_profile is declared before m_fixtures, so the program profile is in force while the fixtures
// are built and is restored only after they are destroyed.
class CFileHQVAcquisitionTest : public testing::Test
{
protected:
    // Stops the test when the fixture folder could not be prepared.
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    ScopedProgramProfile m_profile {ProgramProfile::Acquisition};
    InspectionFixtures m_fixtures;
};

TEST_F(CFileHQVAcquisitionTest, ANewFileHasLayoutOneAndTheProjectRow)
{
    const QString strPath = m_fixtures.Path("recording.hqv");
    {
        CFileHQV file;
        // A fresh object already carries the default project name before any file is opened.
        EXPECT_EQ(file.m_ProjectParam.strProjectName, QString("Project-1"));
        ASSERT_TRUE(file.OpenFile(strPath));
        EXPECT_TRUE(file.ConnectionName().startsWith("Ferrovane"));
        // While the file is open, its connection is registered with QSqlDatabase under the
        // object's own name.
        EXPECT_TRUE(QSqlDatabase::contains(file.ConnectionName()));
        ASSERT_TRUE(file.CreateTable());
        // The apostrophe checks that the value is stored as written rather than breaking the
        // statement.
        file.m_ProjectParam.strTester = "O'Brien";
        EXPECT_TRUE(file.UpdateProjectParam());
        // Only the first UpdateProjectParam on the file is expected to succeed. The second one
        // fails and sets this fixed message.
        EXPECT_FALSE(file.UpdateProjectParam());
        EXPECT_EQ(file.m_strLastError, QString("UpdateProjectParam failed!"));
        EXPECT_TRUE(file.UpdatePipelineParam());
    }
    // The object was destroyed at the closing brace, so the file is closed. The table must have
    // exactly these columns, in this order.
    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam"),
              QStringList(
                  {"id", "strTester", "strTestUnit", "strTestDevice", "strTestSite", "strTestDate", "strProjectName"}));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTester from ProjectParam").toString(), QString("O'Brien"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strProjectName from ProjectParam").toString(),
              QString("Project-1"));
}

TEST_F(CFileHQVAcquisitionTest, ADatabaseThatDoesNotOpenIsAFailure)
{
    CFileHQV file;
    EXPECT_FALSE(file.OpenFile(m_fixtures.Path("no-such-folder/recording.hqv")));
    EXPECT_TRUE(file.m_strLastError.contains(" + "));
}

TEST_F(CFileHQVAcquisitionTest, TrackRowsAreWrittenOncePerTimeIndex)
{
    const QString strPath = m_fixtures.Path("recording.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    ASSERT_TRUE(file.CreateTable());
    CRobotStateItem sample;
    sample.nTimeIndex = 1;
    sample.fDistance = 1.5f;
    // The two inserts share time index 1. The row count of 1 and the stored distance of 2.5 show
    // that the second sample replaced the first.
    EXPECT_TRUE(file.InsertTrackLog(sample));
    sample.fDistance = 2.5f;
    EXPECT_TRUE(file.InsertTrackLog(sample));
    file.CloseFile();

    EXPECT_EQ(InspectionFixtures::Value(strPath, "select count(*) from RobotTrackLog").toInt(), 1);
    // The time index must be stored as an SQLite integer, not as text.
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select typeof(nTimeIndex) from RobotTrackLog").toString(),
              QString("integer"));
    CRobotStateItem stored;
    stored.fromXMLString(InspectionFixtures::Value(strPath, "select strRobotState from RobotTrackLog").toString());
    EXPECT_FLOAT_EQ(stored.fDistance, 2.5f);
}

TEST_F(CFileHQVAcquisitionTest, ADefectRowIsWrittenAndRewrittenUnderItsTimeIndex)
{
    const QString strPath = m_fixtures.Path("recording.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    ASSERT_TRUE(file.CreateTable());

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString strPicture = m_fixtures.Path("pic.png");
    ASSERT_TRUE(image.save(strPicture, "PNG"));

    CDefectItem complete;
    complete.nTimeIndex = 5;
    complete.m_strOrgImgPath = strPicture;
    complete.m_strDefectImgPath = strPicture;
    complete.m_DefectParam.fDistance = 7.5f;
    CDefectItem withoutMarked = complete;
    withoutMarked.nTimeIndex = 6;
    withoutMarked.m_strDefectImgPath = m_fixtures.Path("missing.png");
    // The row whose marked picture is missing is still written, with imgDataDefect left null.
    EXPECT_TRUE(file.WriteDefectRow(complete));
    EXPECT_TRUE(file.WriteDefectRow(withoutMarked));
    // An edit replaces the row of its time index.
    complete.m_DefectParam.fDistance = 8.0f;
    EXPECT_TRUE(file.WriteDefectRow(complete));
    EXPECT_TRUE(file.DeleteDefectRow(6));
    // Deleting a row that is already gone still reports success.
    EXPECT_TRUE(file.DeleteDefectRow(6));
    EXPECT_TRUE(file.WriteDefectRow(withoutMarked));
    file.CloseFile();

    // After rewriting time index 6, rows 5 and 6 each exist once.
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select group_concat(nTimeIndex) from DefectsFound").toString(),
              QString("5,6"));
    EXPECT_EQ(
        InspectionFixtures::Value(strPath, "select count(*) from DefectsFound where imgDataDefect is null").toInt(), 1);
    DefectParam edited;
    edited.fromXMLString(
        InspectionFixtures::Value(strPath, "select strDefectParam from DefectsFound where nTimeIndex = 5").toString());
    // Row 5 holds the edited distance 8.0, not the first-written 7.5.
    EXPECT_TRUE(IsDoubleEqual(edited.fDistance, 8.0));

    // A closed file stores nothing.
    EXPECT_FALSE(file.WriteDefectRow(complete));
    EXPECT_FALSE(file.DeleteDefectRow(5));
}

TEST_F(CFileHQVAcquisitionTest, WholeFileReadKeepsDistancesAndSectionLength)
{
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(m_fixtures.Path("layout1.hqv")));
    ASSERT_TRUE(file.TraversalFile());
    EXPECT_EQ(file.m_ProjectParam.strTester, QString("O'Brien"));
    EXPECT_EQ(file.m_listTrackLog.size(), 4);
    ASSERT_EQ(file.m_listDefects.size(), 2);
    EXPECT_EQ(file.m_listDefects.at(0).m_strOrgImgPath, m_fixtures.Path("DefectPic/layout1/3_org.png"));
    EXPECT_TRUE(QFileInfo::exists(m_fixtures.Path("DefectPic/layout1/12_defect.png")));
    EXPECT_TRUE(IsDoubleEqual(file.m_listDefects.at(0).m_DefectParam.fDistance, 0));
    EXPECT_FLOAT_EQ(file.m_PipelineParam.fPipeSectionLen, 100.0f);
    file.CloseFile();
    // Closing after the read leaves no ProjectParam_bk table in the file.
    EXPECT_FALSE(InspectionFixtures::Tables(m_fixtures.Path("layout1.hqv")).contains("ProjectParam_bk"));
}

// Well numbers as an operator may type or paste them, and what the file
// keeps of them: characters XML cannot carry are left out, so that every
// program reads the section the acquisition program wrote.
struct TypedWellNumber
{
    const char* name;
    QString typed;
    QString kept;
};

// Takes its profile and fixtures from CFileHQVAcquisitionTest and adds the well-number parameter.
class TypedWellNumberTest : public CFileHQVAcquisitionTest, public testing::WithParamInterface<TypedWellNumber>
{
};

TEST_P(TypedWellNumberTest, TheWrittenSectionReadsBackInBothPrograms)
{
    const QString strPath = m_fixtures.Path("typed.hqv");
    {
        CFileHQV writer;
        // Written once under the acquisition profile, then read back in the loop under each
        // program.
        ASSERT_TRUE(writer.OpenFile(strPath, 16));
        ASSERT_TRUE(writer.CreateTable());
        writer.m_PipelineParam.strStartWellID = GetParam().typed;
        writer.m_PipelineParam.nPipeSectionDiameter = 1000;
        writer.m_PipelineParam.fPipeSectionLen = 55;
        ASSERT_TRUE(writer.UpdatePipelineParam());
    }
    for (const ProgramProfile::Program program : {ProgramProfile::Acquisition, ProgramProfile::Report}) {
        // The scoped profile switches the program only for this reader and restores it at the end
        // of each pass.
        ScopedProgramProfile profile(program);
        CFileHQV reader;
        ASSERT_TRUE(reader.OpenFile(strPath));
        ASSERT_TRUE(reader.queryPipelineParam());
        // Cleaning a well number is not a refusal, so no record may be listed as refused.
        EXPECT_EQ(reader.RefusedRecords(), QStringList());
        EXPECT_EQ(reader.m_PipelineParam.strStartWellID, GetParam().kept);
        EXPECT_EQ(reader.m_PipelineParam.nPipeSectionDiameter, 1000);
        EXPECT_FLOAT_EQ(reader.m_PipelineParam.fPipeSectionLen, 55);
    }
}

// C0 control characters other than tab and line break are left out, as are U+FFFE and U+FFFF and a
// lone high surrogate. A complete surrogate pair is kept.
INSTANTIATE_TEST_SUITE_P(
    Typed, TypedWellNumberTest,
    testing::Values(TypedWellNumber {"Plain", "W20", "W20"},
                    TypedWellNumber {"ControlCharacters", QString("W") + QChar(1) + "2" + QChar(0x1F) + "0", "W20"},
                    TypedWellNumber {"TabAndLineBreak", "W\t20\n", "W\t20\n"},
                    TypedWellNumber {"NonCharacters", QString("W") + QChar(0xFFFE) + "20" + QChar(0xFFFF), "W20"},
                    TypedWellNumber {"HalfASurrogatePair", QString("W") + QChar(0xD800) + "20", "W20"},
                    TypedWellNumber {"WholeSurrogatePair", QString("W") + QChar(0xD83D) + QChar(0xDE00),
                                     QString("W") + QChar(0xD83D) + QChar(0xDE00)}),
    [](const testing::TestParamInfo<TypedWellNumber>& info) { return std::string(info.param.name); });

TEST_F(CFileHQVAcquisitionTest, LoadersCountKnownKindsAndGrades)
{
    const QString strPath = m_fixtures.Path("layout1.hqv");
    // A date stored as the number 0 is a placeholder; a no-defect record is
    // listed but not counted.
    ASSERT_TRUE(InspectionFixtures::Exec(strPath, "UPDATE ProjectParam SET strTestDate = 0"));
    ASSERT_TRUE(InspectionFixtures::Exec(
        strPath, "INSERT INTO DefectsFound (nTimeIndex, strCurTime, strDefectParam) VALUES (20, '10:16:00', "
                 "'<DefectParam><DefectParam><DefectName>-1</DefectName><DefectLevel>0</DefectLevel>"
                 "</DefectParam></DefectParam>')"));

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    file.m_ProjectParam.strTestDate = "2019-01-01";
    EXPECT_TRUE(file.LoadProjectParam());
    EXPECT_EQ(file.m_ProjectParam.strTestSite, QString("Site Zero"));
    EXPECT_EQ(file.m_ProjectParam.strTestDate, QString("2019-01-01"));
    EXPECT_EQ(file.m_ProjectParam.strProjectName, QString("Project One"));
    EXPECT_TRUE(file.LoadPipelineParam());
    EXPECT_EQ(file.m_PipelineParam.strEndWellID, QString("W2"));
    EXPECT_TRUE(file.LoadDefectsFound());
    ASSERT_EQ(file.m_listDefects.size(), 3);
    // The added row has DefectName -1: it is listed but not counted.
    EXPECT_EQ(file.m_listDefects.at(2).m_DefectParam.DefectName, -1);
    // m_nDefectCount is indexed by kind, then grade. The total of 2 is just the two real defects,
    // in cells [0][1] and [10][2].
    int nCounted = 0;
    for (const auto& grades : file.m_nDefectCount)
        for (int nCount : grades)
            nCounted += nCount;
    EXPECT_EQ(nCounted, 2);
    EXPECT_EQ(file.m_nDefectCount[0][1], 1);
    EXPECT_EQ(file.m_nDefectCount[10][2], 1);
}

TEST_F(CFileHQVAcquisitionTest, AFileWithoutAProjectRowGetsTheDefaultRow)
{
    const QString strPath = m_fixtures.Path("layout1-norow.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath));
    // For a file with no project row, the query adds a default row with id 1. That row is still in
    // the file after closing.
    EXPECT_TRUE(file.queryProjectParam());
    EXPECT_EQ(file.m_ProjectParam.strTestSite, QString("未知"));
    file.CloseFile();

    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTester from ProjectParam where id = 1").toString(),
              QString("Tester"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTestSite from ProjectParam where id = 1").toString(),
              QString("未知"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strProjectName from ProjectParam where id = 1").toString(),
              QString("Project-1"));
}

} // namespace
