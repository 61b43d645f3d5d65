/*
 * Tests how CFileHQV opens, creates, reads and migrates report files. The files are fixtures with
 * different ProjectParam layouts. Opening reports a layout number. queryProjectParam reads the
 * project row and, on older layouts, rebuilds ProjectParam to the newest columns, keeping the old
 * table as ProjectParam_bk. TraversalFile reads every table, writes each defect's stored pictures
 * to a folder beside the file, and fills in derived values. Other tests check the create mode,
 * quoting of texts, rewriting of pictures, pipe parameters, and the process-wide pipe material
 * list in QSystemInfo.
 */
#include "inspection/CFileHQV.h"

#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "helpers/NumericTextHelpers.h"
#include "settings/QSystemInfo.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Columns of ProjectParam in the oldest layout. Later layouts add strProjectName and
// bIsInterpretation, and kNewestColumns is what migration must produce.
const QStringList kBasicColumns = {"id", "strTester", "strTestUnit", "strTestDevice", "strTestSite", "strTestDate"};
const QStringList kNewestColumns = kBasicColumns + QStringList {"strProjectName", "bIsInterpretation"};
// Tables a newly created file holds, in the order InspectionFixtures::Tables returns them.
const QStringList kAllTables = {"DefectsFound", "PipelineParam", "ProjectParam", "RobotTrackLog"};

class CFileHQVReportTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixtures.IsReady()); }

    QColor PixelOf(const QString& strPath) const { return QImage(strPath).pixelColor(0, 0); }
    // A missing or unreadable file gives an empty array. A test cannot tell that from an empty
    // file, and needs to.
    QByteArray ContentOf(const QString& strPath) const
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    InspectionFixtures m_fixtures;
};

// One fixture layout: the layout number getFileHQVVersion should report, the columns ProjectParam
// had before migration (expected in ProjectParam_bk), and the expected project name and
// interpretation flag.
struct LayoutCase
{
    const char* szFile;
    int nLayout;
    QStringList oldColumns;
    // Layouts without a strProjectName column are expected to give the site name, Site Zero, as
    // the project name.
    const char* szProjectName;
    bool bInterpreted;
};

// Lets googletest print a case by its file name instead of its raw bytes in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.szFile;
}

class ProjectLayoutTest : public CFileHQVReportTest, public testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ProjectLayoutTest, ReadsTheRowAndMigratesOnce)
{
    const LayoutCase& c = GetParam();
    const QString strPath = m_fixtures.Path(c.szFile);
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    EXPECT_EQ(file.getFileHQVVersion(), c.nLayout);

    ASSERT_TRUE(file.queryProjectParam());
    EXPECT_EQ(file.m_ProjectParam.strTester, QString("O'Brien"));
    EXPECT_EQ(file.m_ProjectParam.strTestUnit, QString("Unit A"));
    EXPECT_EQ(file.m_ProjectParam.strTestDevice, QString("Crawler 7"));
    EXPECT_EQ(file.m_ProjectParam.strTestSite, QString("Site Zero"));
    EXPECT_EQ(file.m_ProjectParam.strTestDate, QString("2020-06-01"));
    EXPECT_EQ(file.m_ProjectParam.strProjectName, QString(c.szProjectName));
    EXPECT_EQ(file.m_ProjectParam.bIsInterpretation, c.bInterpreted);
    file.CloseFile();

    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam"), kNewestColumns);
    // The old table survives as ProjectParam_bk with exactly the columns the file had before.
    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam_bk"), c.oldColumns);
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTester from ProjectParam where id = 1").toString(),
              QString("O'Brien"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strProjectName from ProjectParam where id = 1").toString(),
              QString(c.szProjectName));

    // The second read finds the newest layout and leaves the file alone.
    LogCapture log;
    CFileHQV again;
    ASSERT_TRUE(again.OpenFile(strPath, 0));
    EXPECT_EQ(again.getFileHQVVersion(), 1025);
    ASSERT_TRUE(again.queryProjectParam());
    EXPECT_EQ(again.m_ProjectParam.strProjectName, QString(c.szProjectName));
    // A second read that tried the migration again would log an insert failure, so a clean log
    // shows the newest layout was recognised.
    EXPECT_FALSE(log.contains("InsertProjectParam Failed---"));
    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam_bk"), c.oldColumns);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProjectLayoutTest,
    testing::Values(LayoutCase {"layout0.hqv", 0, kBasicColumns, "Site Zero", false},
                    LayoutCase {"layout1.hqv", 1, kBasicColumns + QStringList {"strProjectName"}, "Project One", false},
                    LayoutCase {"layout1024.hqv", 1024, kBasicColumns + QStringList {"bIsInterpretation"}, "Site Zero",
                                true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return "Layout" + std::to_string(info.param.nLayout); });

TEST_F(CFileHQVReportTest, NewestLayoutIsReadWithoutMigration)
{
    const QString strPath = m_fixtures.Path("layout1025.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    EXPECT_EQ(file.getFileHQVVersion(), 1025);
    ASSERT_TRUE(file.queryProjectParam());
    EXPECT_EQ(file.m_ProjectParam.strProjectName, QString("Project One"));
    EXPECT_TRUE(file.m_ProjectParam.bIsInterpretation);
    file.CloseFile();
    // At the newest layout, queryProjectParam creates no backup table.
    EXPECT_FALSE(InspectionFixtures::Tables(strPath).contains("ProjectParam_bk"));
}

// This fixture already holds a ProjectParam_bk table. Both reads are expected to leave
// ProjectParam at its old columns while still reading the project name.
TEST_F(CFileHQVReportTest, AnExistingBackupTableKeepsTheOldLayout)
{
    const QString strPath = m_fixtures.Path("layout1-backup.hqv");
    for (int nRead = 0; nRead < 2; ++nRead) {
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(strPath, 0));
        EXPECT_TRUE(file.queryProjectParam());
        EXPECT_EQ(file.m_ProjectParam.strProjectName, QString("Project One"));
        file.CloseFile();
        EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam"), kBasicColumns + QStringList {"strProjectName"});
    }
}

TEST_F(CFileHQVReportTest, AMissingRowTakesTheRecordDateAndIsInsertedByTheMigration)
{
    const QString strPath = m_fixtures.Path("layout1-norow.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.queryProjectParam());
    // With no ProjectParam row, the date comes from the file's records, 2018-08-15. The name stays
    // empty and the interpretation flag false.
    EXPECT_EQ(file.m_ProjectParam.strTestDate, QString("2018-08-15"));
    EXPECT_TRUE(file.m_ProjectParam.strProjectName.isEmpty());
    EXPECT_FALSE(file.m_ProjectParam.bIsInterpretation);
    file.CloseFile();
    // After close, the migrated table holds an inserted row carrying that same date.
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTestDate from ProjectParam where id = 1").toString(),
              QString("2018-08-15"));
}

TEST_F(CFileHQVReportTest, AFailedMigrationLeavesTheFileAsItWas)
{
    const QString strPath = m_fixtures.Path("layout1.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    {
        // Another reader holds the file, so the migration cannot commit.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "other-reader");
        reader.setDatabaseName(strPath);
        ASSERT_TRUE(reader.open());
        QSqlQuery readerQuery(reader);
        ASSERT_TRUE(readerQuery.exec("BEGIN"));
        ASSERT_TRUE(readerQuery.exec("select count(*) from ProjectParam"));
        ASSERT_TRUE(readerQuery.next());
        QSqlQuery(file.m_db).exec("PRAGMA busy_timeout = 0");

        // Reading the row still succeeds, while the migration step itself reports failure.
        EXPECT_TRUE(file.queryProjectParam());
        EXPECT_FALSE(file.insertNewsToProjectParam());

        readerQuery.exec("COMMIT");
        readerQuery.finish();
        reader.close();
    }
    // The reader's QSqlDatabase and QSqlQuery go out of scope in the block above before the
    // connection is removed, as Qt requires for removeDatabase.
    QSqlDatabase::removeDatabase("other-reader");
    file.CloseFile();

    // The failed migration left the old columns, no backup table and the original name.
    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam"), kBasicColumns + QStringList {"strProjectName"});
    EXPECT_FALSE(InspectionFixtures::Tables(strPath).contains("ProjectParam_bk"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strProjectName from ProjectParam where id = 1").toString(),
              QString("Project One"));

    // Once the file is free the migration goes through.
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    EXPECT_TRUE(file.queryProjectParam());
    file.CloseFile();
    EXPECT_EQ(InspectionFixtures::Columns(strPath, "ProjectParam"), kNewestColumns);
}

TEST_F(CFileHQVReportTest, OpeningFollowsTheCreateBit)
{
    const QString strMissing = m_fixtures.Path("missing.hqv");
    CFileHQV file;
    // Modes 0 and 1 lack the create bit (16), so a missing file is neither opened nor created.
    for (int nMode : {0, 1}) {
        EXPECT_FALSE(file.OpenFile(strMissing, nMode));
        EXPECT_FALSE(QFileInfo::exists(strMissing));
    }

    ASSERT_TRUE(file.OpenFile(strMissing, 16));
    // While open, the file holds a named Qt connection beginning with DB3. CloseFile removes that
    // connection.
    EXPECT_TRUE(file.ConnectionName().startsWith("DB3"));
    EXPECT_TRUE(QSqlDatabase::contains(file.ConnectionName()));
    EXPECT_EQ(file.getFileHQVVersion(), 1025);
    file.CloseFile();
    EXPECT_FALSE(QSqlDatabase::contains(file.ConnectionName()));
    EXPECT_EQ(InspectionFixtures::Tables(strMissing), kAllTables);

    // An existing file is replaced by one with empty tables.
    const QString strExisting = m_fixtures.Path("layout1.hqv");
    // The create bit on an existing file rebuilds it: the defects are gone and ProjectParam has
    // the newest columns.
    ASSERT_TRUE(file.OpenFile(strExisting, 16));
    file.CloseFile();
    EXPECT_EQ(InspectionFixtures::Value(strExisting, "select count(*) from DefectsFound").toInt(), 0);
    EXPECT_EQ(InspectionFixtures::Columns(strExisting, "ProjectParam"), kNewestColumns);
}

TEST_F(CFileHQVReportTest, ADatabaseThatDoesNotOpenIsAFailure)
{
    CFileHQV file;
    LogCapture log;
    // The folder does not exist, so SQLite cannot create the file. OpenFile logs, sets
    // m_strLastError, and leaves m_strFilePath empty.
    EXPECT_FALSE(file.OpenFile(m_fixtures.Path("no-such-folder/new.hqv"), 16));
    EXPECT_TRUE(log.contains("database open failed!---"));
    EXPECT_FALSE(file.m_strLastError.isEmpty());
    EXPECT_TRUE(file.m_strFilePath.isEmpty());
    // Closing a file that never opened is not reported as a failure.
    EXPECT_TRUE(file.CloseFile());
}

TEST_F(CFileHQVReportTest, WholeFileReadWritesThePicturesOnceAndCompletesTheDefects)
{
    const QString strPath = m_fixtures.Path("layout1.hqv");
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.TraversalFile());

    ASSERT_EQ(file.m_listDefects.size(), 2);
    EXPECT_EQ(file.m_listTrackLog.size(), 4);
    const QString strPictures = m_fixtures.Path("Images/layout1");
    EXPECT_EQ(file.GetPictureFolder(), strPictures);
    const CDefectItem& first = file.m_listDefects.at(0);
    EXPECT_EQ(first.nTimeIndex, 3);
    EXPECT_EQ(first.m_strOrgImgPath, strPictures + "/3_org.png");
    EXPECT_EQ(first.m_strDefectImgPath, strPictures + "/3_defect.png");
    EXPECT_EQ(PixelOf(first.m_strOrgImgPath), QColor(Qt::red));
    EXPECT_EQ(PixelOf(first.m_strDefectImgPath), QColor(Qt::blue));
    EXPECT_EQ(file.m_listDefects.at(1).m_strOrgImgPath, strPictures + "/12_org.png");
    EXPECT_TRUE(QFileInfo::exists(strPictures + "/12_defect.png"));

    // Distance 0 takes the track sample's distance; a missing interpretation
    // date becomes the project date and the defect's time.
    EXPECT_FLOAT_EQ(first.m_DefectParam.fDistance, 42.5f);
    // The project date 2020-06-01 joined with the defect's time 10:15:30 gives the interpretation
    // date.
    EXPECT_EQ(first.m_DefectParam.strInterpretDate, QString("2020-06-01 10:15:30"));
    EXPECT_EQ(first.m_DefectParam.strRemark, QString("O'Brien saw it"));
    // The second defect already had a date, so it is kept as stored.
    EXPECT_EQ(file.m_listDefects.at(1).m_DefectParam.strInterpretDate, QString("2021-01-02 03:04:05"));
    EXPECT_EQ(file.m_listDefects.at(1).m_VectorGrapth.size(), 1);

    // The section is never shorter than its furthest defect.
    EXPECT_FLOAT_EQ(file.m_PipelineParam.fPipeBranchDepth, 130.5f);
    EXPECT_FLOAT_EQ(file.m_PipelineParam.fPipeSectionLen, 130.5f);
    EXPECT_EQ(file.m_PipelineParam.strStartWellID, QString("W1"));
    EXPECT_TRUE(file.m_ProjectParam.bIsInterpretation);
    // Traversal sets the interpretation flag and also writes it back to the file as 1.
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select bIsInterpretation from ProjectParam").toInt(), 1);
}

TEST_F(CFileHQVReportTest, APictureIsWrittenAsStoredAndAgainWhenItsSizeDiffers)
{
    const QString strPath = m_fixtures.Path("layout1.hqv");
    const QByteArray stored =
        InspectionFixtures::Value(strPath, "select imgDataOrg from DefectsFound where nTimeIndex = 3").toByteArray();
    ASSERT_FALSE(stored.isEmpty());
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.TraversalFile());
    const QString strPicture = file.m_listDefects.at(0).m_strOrgImgPath;
    // The first traversal writes the stored bytes to disk unchanged.
    EXPECT_EQ(ContentOf(strPicture), stored);

    // Each case damages the picture on disk, traverses again, then checks whether the stored bytes
    // came back.
    const struct
    {
        const char* szCase;
        bool bOnDisk;
        QByteArray onDisk;
        bool bRewritten;
    } cases[] = {
        {"truncated", true, stored.left(stored.size() / 2), true},
        {"empty", true, QByteArray(), true},
        {"missing", false, QByteArray(), true},
        {"same size", true, QByteArray(stored.size(), 'x'), false},
    };
    for (const auto& c : cases) {
        QFile::remove(strPicture);
        if (c.bOnDisk) {
            QFile picture(strPicture);
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly)) << c.szCase;
            picture.write(c.onDisk);
        }
        ASSERT_TRUE(file.TraversalFile()) << c.szCase;
        EXPECT_EQ(ContentOf(strPicture), c.bRewritten ? stored : c.onDisk) << c.szCase;
    }
}

TEST_F(CFileHQVReportTest, WithoutTheTrackLogADefectKeepsDistanceZero)
{
    CFileHQV file;
    // Must be set before traversal. The track log is then skipped, and no sample supplies the
    // distance that distance-0 defects otherwise take.
    file.setQueryTrackLogState(false);
    ASSERT_TRUE(file.OpenFile(m_fixtures.Path("layout1025.hqv"), 0));
    ASSERT_TRUE(file.TraversalFile());
    EXPECT_TRUE(file.m_listTrackLog.isEmpty());
    ASSERT_FALSE(file.m_listDefects.isEmpty());
    EXPECT_TRUE(IsDoubleEqual(file.m_listDefects.at(0).m_DefectParam.fDistance, 0));
}

TEST_F(CFileHQVReportTest, FilesSharingAFolderKeepTheirOwnPictures)
{
    const QString strFirst = m_fixtures.Path("layout1.hqv");
    const QString strSecond = m_fixtures.Path("second.hqv");
    ASSERT_TRUE(QFile::copy(strFirst, strSecond));
    // The second file's original pictures become the blue marked ones, so each file's red or blue
    // pixel shows whose picture is on disk.
    ASSERT_TRUE(InspectionFixtures::Exec(strSecond, "UPDATE DefectsFound SET imgDataOrg = imgDataDefect"));

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strFirst, 0));
    ASSERT_TRUE(file.TraversalFile());
    const QString strFirstPicture = file.m_listDefects.at(0).m_strOrgImgPath;
    // The same object opens a second file without CloseFile in between.
    ASSERT_TRUE(file.OpenFile(strSecond, 0));
    ASSERT_TRUE(file.TraversalFile());
    const QString strSecondPicture = file.m_listDefects.at(0).m_strOrgImgPath;
    file.CloseFile();

    // Each file gets its own picture folder, so the second file's pictures do not overwrite the
    // first file's red one.
    EXPECT_NE(strFirstPicture, strSecondPicture);
    EXPECT_EQ(PixelOf(strFirstPicture), QColor(Qt::red));
    EXPECT_EQ(PixelOf(strSecondPicture), QColor(Qt::blue));
}

TEST_F(CFileHQVReportTest, QuotesInTextsRoundTrip)
{
    const QString strPath = m_fixtures.Path("quotes.hqv");
    // A quote followed by an SQL statement. It must round-trip as text, and all four tables must
    // still exist afterwards.
    const QString strHostile = "x'); DROP TABLE DefectsFound; --";
    {
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(strPath, 16));
        file.m_ProjectParam.strTester = "O'Brien";
        file.m_ProjectParam.strTestSite = strHostile;
        file.m_ProjectParam.strProjectName = "Bob's \"pipe\"";
        ASSERT_TRUE(file.UpdateProjectParam());
        file.m_ProjectParam.strTester = "O'Brien Jr.";
        // A second update of the same row must replace the tester, not fail or add a row.
        ASSERT_TRUE(file.UpdateProjectParam());
        file.m_PipelineParam.strStartWellID = "W'1";
        file.m_PipelineParam.strEndWellID = "W'2";
        file.m_PipelineParam.strRemark = "it's";
        ASSERT_TRUE(file.UpdatePipelineParam());
        // The inner scope ends here, destroying the writer before the file is checked and reread.
        file.SetIsInterpretation(false);
    }
    EXPECT_EQ(InspectionFixtures::Tables(strPath), kAllTables);

    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.TraversalFile());
    EXPECT_EQ(file.m_ProjectParam.strTester, QString("O'Brien Jr."));
    EXPECT_EQ(file.m_ProjectParam.strTestSite, strHostile);
    EXPECT_EQ(file.m_ProjectParam.strProjectName, QString("Bob's \"pipe\""));
    EXPECT_FALSE(file.m_ProjectParam.bIsInterpretation);
    EXPECT_EQ(file.m_PipelineParam.strStartWellID, QString("W'1"));
    EXPECT_EQ(file.m_PipelineParam.strEndWellID, QString("W'2"));
    EXPECT_EQ(file.m_PipelineParam.strRemark, QString("it's"));
}

TEST_F(CFileHQVReportTest, ChangedWellNumbersKeepOnePipeSectionRow)
{
    const QString strPath = m_fixtures.Path("layout1025.hqv");
    {
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(strPath, 0));
        ASSERT_TRUE(file.TraversalFile());
        file.m_PipelineParam.strStartWellID = "A";
        file.m_PipelineParam.strEndWellID = "B";
        ASSERT_TRUE(file.UpdatePipelineParam());
    }
    // Changing both well IDs updates the one PipelineParam row instead of adding another.
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select count(*) from PipelineParam").toInt(), 1);

    // Both program profiles must read back the new well IDs from that row.
    for (ProgramProfile::Program program : {ProgramProfile::Report, ProgramProfile::Acquisition}) {
        ScopedProgramProfile profile(program);
        CFileHQV file;
        ASSERT_TRUE(file.OpenFile(strPath, 0));
        ASSERT_TRUE(file.queryPipelineParam());
        EXPECT_EQ(file.m_PipelineParam.strStartWellID, QString("A")) << program;
        EXPECT_EQ(file.m_PipelineParam.strEndWellID, QString("B")) << program;
    }
}

TEST_F(CFileHQVReportTest, AnUnknownPipeMaterialJoinsTheOptionListWhenAsked)
{
    const QString strPath = m_fixtures.Path("layout1025.hqv");
    const QString strMaterial = "Clay pipe 'K'";
    CFileHQV writer;
    ASSERT_TRUE(writer.OpenFile(strPath, 0));
    // Index -1 with a name not in QSystemInfo's PipeMaterial list stands for a material known only
    // by its text.
    writer.m_PipelineParam.nPipeSectionMaterial = -1;
    writer.m_PipelineParam.strPipeSectionMaterial = strMaterial;
    ASSERT_TRUE(writer.UpdatePipelineParam());
    writer.CloseFile();
    // QSystemInfo is a process-wide instance, so an option added here stays for later tests in the
    // same process.
    QSystemInfo* pOptions = QSystemInfo::getInstance();
    ASSERT_EQ(pOptions->FindOption(QSystemInfo::PipeMaterial, strMaterial), -1);

    // Reading leaves the process-wide list alone.
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.TraversalFile());
    EXPECT_EQ(file.m_PipelineParam.strPipeSectionMaterial, strMaterial);
    EXPECT_EQ(pOptions->FindOption(QSystemInfo::PipeMaterial, strMaterial), -1);

    // Reconciling adds the unknown name to the option list but leaves this read's index at -1.
    file.ReconcilePipeMaterial();
    EXPECT_EQ(file.m_PipelineParam.nPipeSectionMaterial, -1);
    EXPECT_EQ(file.m_PipelineParam.strPipeSectionMaterial, strMaterial);
    const int nAdded = pOptions->FindOption(QSystemInfo::PipeMaterial, strMaterial);
    ASSERT_GE(nAdded, 0);

    // Read again, the name is found in the list.
    ASSERT_TRUE(file.queryPipelineParam());
    // After a new query, reconciling finds the name in the list and takes its index.
    file.ReconcilePipeMaterial();
    EXPECT_EQ(file.m_PipelineParam.nPipeSectionMaterial, nAdded);
}

TEST_F(CFileHQVReportTest, UpdateProjectParamInsertsOrUpdatesTheRow)
{
    const QString strPath = m_fixtures.Path("layout1-norow.hqv");
    // Dropping ProjectParam and recreating it through CreateTable leaves an empty table in the
    // newest layout.
    ASSERT_TRUE(InspectionFixtures::Exec(strPath, "DROP TABLE ProjectParam"));
    CFileHQV file;
    ASSERT_TRUE(file.OpenFile(strPath, 0));
    ASSERT_TRUE(file.CreateTable());
    file.m_ProjectParam.strTester = "First";
    EXPECT_TRUE(file.UpdateProjectParam());
    LogCapture log;
    file.m_ProjectParam.strTester = "Second";
    // The row now exists, so the insert fails and is logged, and the call falls back to updating
    // the row.
    EXPECT_TRUE(file.UpdateProjectParam());
    EXPECT_TRUE(log.contains("InsertProjectParam Failed---"));
    file.CloseFile();
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select strTester from ProjectParam where id = 1").toString(),
              QString("Second"));
    EXPECT_EQ(InspectionFixtures::Value(strPath, "select bIsInterpretation from ProjectParam").toInt(), 1);
}

} // namespace
