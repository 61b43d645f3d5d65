/*
 * Checks that CReportItem::Init reads an inspection file into its embedded CFileHQV, once under
 * each program profile, using fixtures built by a shell script. The cases cover a missing path,
 * files that exist but cannot be read, records that must stay in memory after the database
 * connection is gone, another CFileHQV kept open meanwhile, and two items read on separate threads
 * at once. VideoNameOf is checked on its own as a function of the path alone, with no profile or
 * fixtures.
 */
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "inspection/CFileHQV.h"
#include "report/CReportItem.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Gives each instantiation a readable name by profile, so gtest prints ReportProgram or
// AcquisitionProgram rather than an index.
std::string programName(const testing::TestParamInfo<ProgramProfile::Program>& info)
{
    return info.param == ProgramProfile::Report ? "ReportProgram" : "AcquisitionProgram";
}

class ReportItemTest : public testing::TestWithParam<ProgramProfile::Program>
{
protected:
    // Declared first because members are built in declaration order: the profile is already in
    // force while m_files builds the fixtures, and it stays in force for the whole test body.
    ScopedProgramProfile m_profile {GetParam()};
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
};

TEST_P(ReportItemTest, APathWithoutAFileIsUnreadableQuietlyAndCreatesNothing)
{
    ASSERT_TRUE(m_files.IsReady());
    const QString strPath = m_files.Path("absent.hqv");
    CReportItem item;
    LogCapture log;
    // Init must fail on a missing file without logging anything and without leaving a file behind
    // at that path, as opening an SQLite database by path would otherwise do.
    EXPECT_FALSE(item.Init(strPath));
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(strPath));
}

TEST_P(ReportItemTest, AnUnreadableFileIsLoggedWithItsPath)
{
    ASSERT_TRUE(m_files.IsReady());
    // Both fixtures exist on disk but cannot be read. Each must log an "Unnormal path:" line that
    // names the path, and must leave no connection registered under the item's connection name.
    for (const char* szName : {"corrupt.hqv", "notable.hqv"}) {
        const QString strPath = m_files.Path(szName);
        CReportItem item;
        LogCapture log;
        EXPECT_FALSE(item.Init(strPath)) << szName;
        EXPECT_TRUE(log.messages().filter("Unnormal path:").join(' ').contains(strPath)) << szName;
        EXPECT_FALSE(QSqlDatabase::contains(item.m_FileHQV.ConnectionName())) << szName;
    }
}

TEST_P(ReportItemTest, RecordsStayReadableAfterTheFileIsClosed)
{
    ASSERT_TRUE(m_files.IsReady());
    CReportItem item;
    ASSERT_TRUE(item.Init(m_files.Path("three.hqv"), "/videos/three.mp4"));
    // The connection is already gone once Init returns, so every field checked below must have
    // been copied into memory during Init.
    EXPECT_FALSE(QSqlDatabase::contains(item.m_FileHQV.ConnectionName()));
    const CFileHQV& file = item.m_FileHQV;
    EXPECT_EQ(item.m_strFilePath, m_files.Path("three.hqv"));
    EXPECT_EQ(file.m_ProjectParam.strTester, "Li Lei");
    EXPECT_EQ(file.m_ProjectParam.strTestDate, "2020-06-01");
    EXPECT_EQ(file.m_ProjectParam.strProjectName, "North Road Sewer");
    EXPECT_EQ(file.m_PipelineParam.nPipeSectionDiameter, 800);
    ASSERT_EQ(file.m_listDefects.size(), 3);
    // Graded: sorted by distance and tallied by kind and grade.
    EXPECT_EQ(file.m_listDefects.at(2).m_DefectParam.DefectName, 3);
    EXPECT_EQ(file.m_nDefectCount[10][1], 1);
    EXPECT_EQ(file.m_nStructDefectNum, 2);
    // The original picture has been written out to a file of non-zero size, so its path stays
    // usable without the database.
    EXPECT_TRUE(QFileInfo(file.m_listDefects.first().m_strOrgImgPath).size() > 0);
    // Under the report profile the video path passed to Init is kept whole; under acquisition only
    // the file name is expected back.
    const QString strVideo = GetParam() == ProgramProfile::Report ? "/videos/three.mp4" : "three.mp4";
    EXPECT_EQ(file.GetAVIPath(), strVideo);
}

TEST_P(ReportItemTest, AnotherOpenInspectionFileStaysUsable)
{
    ASSERT_TRUE(m_files.IsReady());
    CFileHQV current;
    // current keeps its own connection open across the item's Init. TraversalFile then re-reads
    // it, so Init must leave another object's connection usable; m_strLastError is printed if it
    // is not.
    ASSERT_TRUE(current.OpenFile(m_files.Path("five.hqv")));
    CReportItem item;
    ASSERT_TRUE(item.Init(m_files.Path("one.hqv")));
    EXPECT_TRUE(current.TraversalFile()) << current.m_strLastError.toStdString();
    EXPECT_EQ(current.m_listDefects.size(), 5);
}

TEST_P(ReportItemTest, ItemsAreReadOnTwoThreadsAtOnce)
{
    ASSERT_TRUE(m_files.IsReady());
    CReportItem first;
    CReportItem second;
    bool bFirstRead = false;
    bool bSecondRead = false;
    // The lambdas capture by reference and write the flags, which are read only after both joins.
    // Both reads succeed only if two Init calls running at once do not disturb each other's
    // connection.
    std::thread one([&] { bFirstRead = first.Init(m_files.Path("five.hqv")); });
    std::thread other([&] { bSecondRead = second.Init(m_files.Path("three.hqv")); });
    one.join();
    other.join();
    EXPECT_TRUE(bFirstRead);
    EXPECT_TRUE(bSecondRead);
    EXPECT_EQ(first.m_FileHQV.m_listDefects.size(), 5);
    EXPECT_EQ(second.m_FileHQV.m_listDefects.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ReportItemTest,
                         testing::Values(ProgramProfile::Acquisition, ProgramProfile::Report), programName);

// A plain TEST because VideoNameOf is static. For "/data/2020/W1-W2.hqv" the folder is dropped and
// the last ".hqv" is swapped, giving "W1-W2.mp4".
TEST(ReportItem, VideoNameFollowsTheFileName)
{
    EXPECT_EQ(CReportItem::VideoNameOf("/data/2020/W1-W2.hqv"), "W1-W2.mp4");
    EXPECT_EQ(CReportItem::VideoNameOf("W1.hqv"), "W1.mp4");
    // Only the ending changes.
    EXPECT_EQ(CReportItem::VideoNameOf("/data/a.hqv/W1.hqv.hqv"), "W1.hqv.mp4");
}

} // namespace
