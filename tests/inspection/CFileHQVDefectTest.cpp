/*
 * Tests how CFileHQV adds, edits, deletes, merges and looks up defects in a file opened from the
 * newest-layout fixture. Each test starts from the same traversed file. That file lists two
 * defects, with time indexes 3 and 12. Each test checks the in-memory list and, through separate
 * queries on the same file, the DefectsFound table.
 */
#include "inspection/CFileHQV.h"

#include "InspectionFixtures.h"
#include "ProgramProfile.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>

namespace {

class CFileHQVDefectTest : public testing::Test
{
protected:
    // Traversal must succeed here, because every test reads m_listDefects and m_listTrackLog as
    // TraversalFile filled them.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixtures.IsReady());
        m_strPath = m_fixtures.Path("layout1025.hqv");
        ASSERT_TRUE(m_file.OpenFile(m_strPath, 0));
        ASSERT_TRUE(m_file.TraversalFile());
    }

    // Writes a 2x2 PNG of one colour into the fixture folder, so a test can later tell which
    // picture ended up where by reading one pixel.
    QString Picture(const QString& strName, const QColor& colour) const
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        const QString strPath = m_fixtures.Path(strName);
        image.save(strPath, "PNG");
        return strPath;
    }

    // The remark contains an apostrophe so that every insert or update also checks quoting.
    // Picture names carry the time index, so two new defects never share a file.
    CDefectItem NewDefect(int nTimeIndex) const
    {
        CDefectItem item;
        item.nTimeIndex = nTimeIndex;
        item.SetCurTime("11:22:33");
        item.m_DefectParam.DefectName = 4;
        item.m_DefectParam.strRemark = "O'Brien's note";
        item.m_strOrgImgPath = Picture(QString("new%1_org.png").arg(nTimeIndex), Qt::yellow);
        item.m_strDefectImgPath = Picture(QString("new%1_defect.png").arg(nTimeIndex), Qt::cyan);
        return item;
    }

    // Counts rows through a second connection to the file, so the result shows what was committed
    // and not what the list holds.
    int RowCount() const { return InspectionFixtures::Value(m_strPath, "select count(*) from DefectsFound").toInt(); }

    // Declared first so the Report profile is active before the fixtures and the file are
    // constructed, and stays active until both are destroyed.
    ScopedProgramProfile m_profile {ProgramProfile::Report};
    InspectionFixtures m_fixtures;
    QString m_strPath;
    CFileHQV m_file;
};

TEST_F(CFileHQVDefectTest, InsertAddsRowAndListEntryButRefusesATakenTimeIndex)
{
    CDefectItem item = NewDefect(7);
    ASSERT_TRUE(m_file.InsertDefectItem(item));
    // Two defects from the fixture plus this one give 3, both in the list and in the table.
    EXPECT_EQ(m_file.m_listDefects.size(), 3);
    EXPECT_EQ(RowCount(), 3);
    EXPECT_EQ(
        InspectionFixtures::Value(m_strPath, "select strCurTime from DefectsFound where nTimeIndex = 7").toString(),
        QString("11:22:33"));

    CDefectItem taken = NewDefect(3);
    // Time index 3 is already taken by the first listed defect, so the insert is refused and the
    // list keeps its size.
    EXPECT_FALSE(m_file.InsertDefectItem(taken));
    EXPECT_EQ(m_file.m_listDefects.size(), 3);
}

TEST_F(CFileHQVDefectTest, InsertStoresUnreadablePicturesAsNull)
{
    CDefectItem item = NewDefect(8);
    item.m_strOrgImgPath = m_fixtures.Path("missing.png");
    // A picture that cannot be loaded does not fail the insert. It only sets m_strLastError, and
    // the column is stored as NULL.
    ASSERT_TRUE(m_file.InsertDefectItem(item));
    EXPECT_EQ(m_file.m_strLastError, QString("Load Origin Pic Failed!"));
    EXPECT_TRUE(InspectionFixtures::Value(m_strPath, "select imgDataOrg is null from DefectsFound where nTimeIndex = 8")
                    .toBool());
}

TEST_F(CFileHQVDefectTest, UpdateRewritesTheMarkedPictureAndDescription)
{
    CDefectItem item = m_file.m_listDefects.at(0);
    item.m_DefectParam.strRemark = "it's worse";
    item.m_strDefectImgPath = Picture("edited.png", Qt::magenta);
    ASSERT_TRUE(m_file.UpdateDefectItem(item));

    // A fresh CFileHQV rereads the file, so the remark is checked as it was stored, not as it sits
    // in m_file's list.
    CFileHQV reread;
    ASSERT_TRUE(reread.OpenFile(m_fixtures.Path("layout1025.hqv"), 0));
    ASSERT_TRUE(reread.TraversalFile());
    EXPECT_EQ(reread.m_listDefects.at(0).m_DefectParam.strRemark, QString("it's worse"));
    const QByteArray marked =
        InspectionFixtures::Value(m_strPath, "select imgDataDefect from DefectsFound where nTimeIndex = 3")
            .toByteArray();
    EXPECT_EQ(QImage::fromData(marked).pixelColor(0, 0), QColor(Qt::magenta));
}

TEST_F(CFileHQVDefectTest, DeleteReturnsThePositionToShowNext)
{
    // Five defects: the two of the file and three more.
    for (int nTimeIndex : {20, 21, 22}) {
        CDefectItem item = NewDefect(nTimeIndex);
        ASSERT_TRUE(m_file.InsertDefectItem(item));
    }
    ASSERT_EQ(m_file.m_listDefects.size(), 5);

    // With five entries, valid positions are 0 to 4, so both 5 and -1 return -1 and leave the list
    // alone.
    EXPECT_EQ(m_file.DeleteDefectItem(5), -1);
    EXPECT_EQ(m_file.DeleteDefectItem(-1), -1);
    EXPECT_EQ(m_file.m_listDefects.size(), 5);

    const QString strOrg = m_file.m_listDefects.at(2).m_strOrgImgPath;
    // Deleting position 2 returns 1, the entry before it. The deleted defect's original picture is
    // also removed from disk.
    EXPECT_EQ(m_file.DeleteDefectItem(2), 1);
    EXPECT_EQ(m_file.m_listDefects.size(), 4);
    EXPECT_EQ(RowCount(), 4);
    EXPECT_FALSE(QFileInfo::exists(strOrg));

    while (m_file.m_listDefects.size() > 1)
        m_file.DeleteDefectItem(0);
    // Deleting the only remaining entry leaves nothing to show, so -1 is returned and the table
    // ends empty.
    EXPECT_EQ(m_file.DeleteDefectItem(0), -1);
    EXPECT_TRUE(m_file.m_listDefects.isEmpty());
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(CFileHQVDefectTest, MergeReplacesAListedDefectAndTimesANewOne)
{
    CDefectItem edited = NewDefect(3);
    const QString strListedOrg = m_file.m_listDefects.at(0).m_strOrgImgPath;
    // Time index 3 is listed, so with the flag set the merge takes the listed picture path. It
    // writes the new yellow picture over that path and replaces the listed remark.
    EXPECT_TRUE(m_file.MergeDefectItem(edited, true));
    EXPECT_EQ(edited.m_strOrgImgPath, strListedOrg);
    EXPECT_EQ(QImage(strListedOrg).pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(m_file.m_listDefects.at(0).m_DefectParam.strRemark, QString("O'Brien's note"));

    CDefectItem fresh = NewDefect(2);
    // Time index 2 is not listed, so the merge returns false and adds nothing. The item's time of
    // 11:22:33 is replaced with 10:15:29 taken from the file's data.
    EXPECT_FALSE(m_file.MergeDefectItem(fresh, true));
    EXPECT_EQ(fresh.GetCurTime(), QString("10:15:29"));
    EXPECT_EQ(m_file.m_listDefects.size(), 2);

    CDefectItem untouched = NewDefect(3);
    // With the flag cleared, a listed time index still returns true, but the item keeps its own
    // picture path.
    EXPECT_TRUE(m_file.MergeDefectItem(untouched, false));
    EXPECT_NE(untouched.m_strOrgImgPath, strListedOrg);
}

TEST_F(CFileHQVDefectTest, ListQueries)
{
    EXPECT_EQ(m_file.GetDefectTimeIndex(1), 12);
    // Position 2 is past the end of a two-entry list, so -1 comes back.
    EXPECT_EQ(m_file.GetDefectTimeIndex(2), -1);
    EXPECT_EQ(m_file.FindTrackLogItem(12).nTimeIndex, 12);
    // An unknown time index yields an item whose nTimeIndex is -1, not an error.
    EXPECT_EQ(m_file.FindTrackLogItem(99).nTimeIndex, -1);
    EXPECT_TRUE(CFileHQV::DefectDistanceLessThan(m_file.m_listDefects.at(0), m_file.m_listDefects.at(1)));
    EXPECT_FALSE(CFileHQV::DefectDistanceLessThan(m_file.m_listDefects.at(1), m_file.m_listDefects.at(0)));

    EXPECT_FALSE(m_file.IsDefectFree());
    // The test expects true once the first defect's name is set to -1. An empty list is expected
    // to count as not defect-free.
    m_file.m_listDefects[0].m_DefectParam.DefectName = -1;
    EXPECT_TRUE(m_file.IsDefectFree());
    m_file.m_listDefects.clear();
    EXPECT_FALSE(m_file.IsDefectFree());
}

} // namespace
