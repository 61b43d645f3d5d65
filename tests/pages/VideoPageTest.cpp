/*
 * Tests QPageVedioInfo, the video page, through its slots and widgets inside a QWidget holder. The
 * VideoPageTest fixture opens the page for project 1 and replaces the file dialog with a chooser
 * that returns prepared files. Before each check it waits for the page's adding and switching work
 * to end. The tests cover import results and the messages the user gets, and choosing rows or
 * moving to the previous or next video, which loads that video's inspection file into the
 * settings' current file. They also cover deletion, the defect insert and delete slots, search,
 * and imports into a small, nearly full disk that must leave nothing behind. Database triggers
 * created by the tests force refusals, to show that each failure leaves rows, folders and counts
 * consistent.
 */
#include "PageFixture.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "VideoSources.h"
#include "../inspection/InspectionFixtures.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/QAddVedioThread.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "pages/FileNameByDialog.h"
#include "pages/QMyTableView.h"
#include "pages/QPagingWidget.h"
#include "pages/QPageVedioInfo.h"
#include "settings/CKVT_QX420Setting.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = QPageVedioInfo;

class VideoPageTest : public PageFixture
{
protected:
    VideoPageTest()
    {
        // Two projects, so searches and counts can show that nothing of project 2 reaches project
        // 1's page.
        AddProjects(2);
        // The cache root outlives the test's program folder.
        QDir(CacheFolder(ProjectKey(1))).removeRecursively();
        Settings()->setCurrentProject("N01", ProjectKey(1), "Name 1", "Site 1");
        Settings()->setCurrentPage(CKVT_QX420Setting::PageVideoInfo);
    }

    ~VideoPageTest() override
    {
        // The page is destroyed before its holder. If the holder went first, Qt would delete the
        // page as its child and the unique_ptr would delete it again.
        SetFileNamesChooser(nullptr);
        m_page.reset();
        m_holder.reset();
    }

    Page& OpenPage()
    {
        m_holder = std::make_unique<QWidget>();
        m_holder->resize(1200, 800);
        m_page = std::make_unique<Page>(m_holder.get());
        m_page->resize(1200, 800);
        // The page may start work as soon as it is built; waiting here lets each test begin on a
        // settled page.
        WaitForWorkers();
        return *m_page;
    }

    void WaitForWorkers()
    {
        // An EXPECT rather than an ASSERT, so a timed-out wait is reported while the test goes on.
        EXPECT_TRUE(TestTime::waitFor([this] { return !m_page->IsAdding() && !m_page->IsSwitching(); }, 30000));
    }

    // Imports through the Add button the files the dialog would give.
    void AddThroughPage(const QStringList& files)
    {
        // The chooser ignores the dialog's two string arguments and returns files, so on_slot_Add
        // imports them without showing a dialog.
        SetFileNamesChooser([files](const QString&, const QString&) { return files; });
        m_page->on_slot_Add();
        WaitForWorkers();
    }

    // nCount videos, each with the inspection file of two defects beside it.
    void ImportVideos(int nCount)
    {
        // Names begin with W; a one-video import gives W0.mp4, which
        // AVideoRowThatCannotBeStoredLeavesNoDefectRows expects.
        const QStringList files = m_sources.InspectedVideos("W", nCount);
        ASSERT_EQ(files.size(), nCount);
        AddThroughPage(files);
    }

    void Choose(int nRow)
    {
        // Changes column 0 of nRow as a click would. Loading its inspection file runs as switching
        // work, hence the wait.
        m_page->on_slot_itemchanged(nRow, 0);
        WaitForWorkers();
    }

    // Column 10 of the table holds the video key that the cache folder and file are named by.
    QString Key(int nRow) const { return m_page->GetTableView()->GetCellData(nRow, 10).toString(); }
    QString HQVPath(const QString& key) const
    {
        // The inspection file an import creates: <key's cache path>/<key>.hqv.
        return QFileManager::getInstance()->GetCachePath(ProjectKey(1), key) + "/" + key + ".hqv";
    }
    CKVT_QX420Setting* Settings() { return CKVT_QX420Setting::getInstance(); }
    CFileHQV* File() { return Settings()->getCurrentFile(); }

    // A picture of the size the capture makes, with a colour to tell it by.
    QString Picture(const QString& name, Qt::GlobalColor color)
    {
        // 64 by 36 pixels in one colour, so the pixel at (0,0) tells the original picture from the
        // marked one.
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(color);
        const QString path = m_sources.Path(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    VideoSources m_sources;
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<Page> m_page;
};

TEST(VideoKey, OnlyFifteenCapitalsAndDigits)
{
    // A key is exactly 15 capitals and digits. One character short, one too many, lower case, and
    // strings with '/' or '.' are all refused.
    EXPECT_TRUE(Page::IsVideoKey("K000000001AB3CD"));
    for (const char* key : {"", "K000000001AB3C", "K000000001AB3CDE", "k000000001ab3cd", "K000000001/../.", ".."})
        EXPECT_FALSE(Page::IsVideoKey(key)) << key;
}

TEST_F(VideoPageTest, ASearchNeverShowsAnotherProjectsVideos)
{
    // Row 1 belongs to project 1 and rows 2 and 3 to project 2, all with the same road and pipe
    // number. Every search therefore matches all three, and only the project filter leaves one.
    for (int i = 1; i <= 3; ++i) {
        Run(QString("insert into VedioCount(RoadName, PipeNum, VedioFileName, HashCode, ProHashCode) values('Main "
                    "Road', 'A~B', 'v.mp4', '%1', '%2')")
                .arg(ProjectKey(i == 1 ? 1 : 2) + QString("ABCD%1").arg(i), ProjectKey(i == 1 ? 1 : 2)));
    }
    Page& page = OpenPage();
    // The last text carries a quote that would close the SQL string; it must match nothing rather
    // than widen the query.
    for (const char* search : {"", "Main", "A~B", "x') or ('1'='1"}) {
        page.GetSearchBox()->setText(search);
        page.on_slot_Search();
        const int nExpected = QString(search).startsWith("x") ? 0 : 1;
        ASSERT_EQ(page.GetRowCount(), nExpected) << search;
        if (nExpected == 1) {
            EXPECT_EQ(Key(0), ProjectKey(1) + "ABCD1");
        }
    }
}

TEST_F(VideoPageTest, AnImportAddsRowsAndCountsTheProject)
{
    Page& page = OpenPage();
    ImportVideos(2);

    // Two videos of two defects each give VedioNums 2 and iInterpretationNums 4. The current file
    // shows the same video count, and no message is shown.
    ASSERT_EQ(page.GetRowCount(), 2);
    EXPECT_EQ(Count("select count(*) from VedioCount where ProHashCode = 'K000000001'"), 2);
    EXPECT_EQ(Count("select VedioNums from ProjectDetail where HashCode = 'K000000001'"), 2);
    EXPECT_EQ(Count("select iInterpretationNums from ProjectDetail where HashCode = 'K000000001'"), 4);
    EXPECT_EQ(File()->m_ProjectParam.iVedioNums, 2);
    EXPECT_EQ(page.GetPager()->GetTotalRows(), 2);
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join("|").toStdString();
}

// An import done in part is told with a warning, not a question.
const int kWarningIcon = 5;

TEST_F(VideoPageTest, FilesThatCouldNotBeImportedAreNamedAtTheEnd)
{
    OpenPage();
    // missing.mp4 does not exist. good.mp4 is still imported, and the single warning counts 1 of
    // the 2 files and names the missing one.
    AddThroughPage({m_sources.Path("missing.mp4"), m_sources.Video("good.mp4")});

    EXPECT_EQ(m_page->GetRowCount(), 1);
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "Warn");
    EXPECT_EQ(m_answer->messages().first().iconKind, kWarningIcon);
    EXPECT_TRUE(MessageTexts().first().contains("1 of the 2")) << MessageTexts().first().toStdString();
    EXPECT_TRUE(MessageTexts().first().contains("missing.mp4"));
}

// The video whose inspection file holds pictures the cache cannot take is
// imported, and the user is told which video and how many pictures; a
// defect stored without a picture is no such picture.
TEST_F(VideoPageTest, PicturesThatCouldNotBeWrittenAreNamedWithTheirVideoAtTheEnd)
{
    const QString damaged = m_sources.Video("damaged.mp4");
    ASSERT_TRUE(m_sources.InspectionSideCar("damaged.hqv"));
    // Two bytes that are no image, in both picture columns at time index 3; these are the 2
    // pictures the message counts.
    ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("damaged.hqv"),
                                         "UPDATE DefectsFound SET imgDataOrg = X'0102', imgDataDefect = X'0304' "
                                         "WHERE nTimeIndex = 3"));
    // A NULL defect picture at time index 12 is a defect stored without a picture and adds nothing
    // to that count.
    ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("damaged.hqv"),
                                         "UPDATE DefectsFound SET imgDataDefect = NULL WHERE nTimeIndex = 12"));
    const QString withoutPicture = m_sources.Video("without.mp4");
    ASSERT_TRUE(m_sources.InspectionSideCar("without.hqv"));
    // No pictures at all, so this video gets no message.
    ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("without.hqv"),
                                         "UPDATE DefectsFound SET imgDataOrg = NULL, imgDataDefect = NULL"));
    OpenPage();

    AddThroughPage({damaged, withoutPicture, m_sources.Video("good.mp4")});

    EXPECT_EQ(m_page->GetRowCount(), 3);
    // Two defects each come from the two side-cars; good.mp4 has none beside it.
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 4);
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "Warn");
    EXPECT_EQ(m_answer->messages().first().iconKind, kWarningIcon);
    EXPECT_EQ(MessageTexts().first(),
              "damaged.mp4 was imported, but 2 of its defect pictures could not be written to the cache.");
}

TEST_F(VideoPageTest, AVideoRowThatCannotBeStoredLeavesNoDefectRows)
{
    // Every insert into VedioCount aborts, so no video row can be stored. No defect row or cache
    // folder may remain, and the last message names the video.
    Run("CREATE TRIGGER refuse_video BEFORE INSERT ON VedioCount BEGIN SELECT RAISE(ABORT, 'refused'); END");
    OpenPage();
    ImportVideos(1);

    EXPECT_EQ(Count("select count(*) from VedioCount"), 0);
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 0);
    EXPECT_TRUE(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(MessageTexts().last().contains("W0.mp4"));
}

// The project's folder in the cache lies on a small disk with only so much
// room left; what the import is told and what it leaves.
enum class SideCar { None, Inspection, InspectionWithLargePictures, Info };
// The small disk hands out room in pages of this size, so byte counts are rounded up to it.
constexpr qint64 kPage = 4096;
// A picture of noise, which no compression makes smaller: about 48 KB.
constexpr int kLargePictureSide = 128;
// Room for the inspection file's own changes while it is read, and for the
// first large picture of its four but not for the second.
constexpr qint64 kRoomForOnePicture = 80 * 1024;

struct FullCacheCase
{
    const char* name;
    SideCar sideCar;
    // The inspection side-car ends one byte past its last page.
    bool bSideCarPastPage;
    int nVideoBytes;
    // The room left in the cache, from the video's size and the side-car's.
    qint64 (*roomLeft)(qint64 nVideoBytes, qint64 nSideCarBytes);
    // What the user is told after the file's name.
    const char* reason;
};

// Rounds up to whole pages: Pages(65537) is 17. In the copy case the video needs 17 pages and a
// side-car of P pages plus one byte needs P + 1. The room given is 16 + P + 1 pages: enough
// counted in bytes, but one page short.
qint64 Pages(qint64 nBytes)
{
    return (nBytes + kPage - 1) / kPage;
}

// TheVideoDoesNotFit leaves 128 KiB for a 256 KiB video. ItsInspectionFileDoesNotFit leaves the
// video's pages plus half the side-car's. The empty and information cases leave one page beyond
// the video, too little for the inspection file created in the cache. The pictures case leaves
// room for one of the four noise pictures.
const FullCacheCase kFullCacheCases[] = {
    {"TheVideoDoesNotFit", SideCar::None, false, 256 * 1024, [](qint64, qint64) { return 128 * 1024LL; },
     "the cache has 0.1 MB free, the video and its inspection file need"},
    {"ItsInspectionFileDoesNotFit", SideCar::Inspection, false, 64 * 1024,
     [](qint64 nVideo, qint64 nSideCar) { return (Pages(nVideo) + Pages(nSideCar) / 2) * kPage; },
     "the cache has 0.1 MB free, the video and its inspection file need"},
    // The room counted in bytes is there, but the disk hands it out in
    // pages: the copy of the inspection file runs out of it.
    {"ItsInspectionFileRunsOutOfRoomWhileCopied", SideCar::Inspection, true, 64 * 1024 + 1,
     [](qint64 nVideo, qint64 nSideCar) { return (Pages(nVideo) - 1 + Pages(nSideCar)) * kPage; },
     "its inspection file could not be copied into the cache: No space left on device"},
    {"AnEmptyInspectionFileDoesNotFit", SideCar::None, false, 64 * 1024,
     [](qint64 nVideo, qint64) { return (Pages(nVideo) + 1) * kPage; },
     "its inspection file could not be written in the cache"},
    {"AnInspectionFileFromTheInformationFileDoesNotFit", SideCar::Info, false, 64 * 1024,
     [](qint64 nVideo, qint64) { return (Pages(nVideo) + 1) * kPage; },
     "its inspection file could not be written in the cache"},
    // The video and its inspection file fit; the disk fills while the
    // defect pictures are written out of it.
    {"ItsPicturesRunOutOfRoomWhileWritten", SideCar::InspectionWithLargePictures, false, 64 * 1024,
     [](qint64 nVideo, qint64 nSideCar) { return (Pages(nVideo) + Pages(nSideCar)) * kPage + kRoomForOnePicture; },
     "its inspection file could not be written in the cache: defect picture 3_defect.png: No space left on device"},
};

// The PNG bytes of a picture of noise, as an SQL literal.
QString LargePictureLiteral(quint32 nSeed)
{
    // A fixed seed gives the same noise and PNG size on every run, so the disk fills at the same
    // picture. Format_RGB32 expects pixels of the form 0xffRRGGBB, so the top byte is forced to
    // 0xff.
    QRandomGenerator random(nSeed);
    QImage image(kLargePictureSide, kLargePictureSide, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes in hex inside X'...', SQLite's blob literal, ready to go into the UPDATE.
    return "X'" + QString::fromLatin1(bytes.toHex()) + "'";
}

class ImportIntoAFullCache : public VideoPageTest, public testing::WithParamInterface<FullCacheCase>
{
};

TEST_P(ImportIntoAFullCache, TheVideoFailsWithItsReasonAndNothingOfItIsStored)
{
    const FullCacheCase& c = GetParam();
    // Where no small disk can be mounted, the case is skipped rather than failed.
    SmallFileSystem disk(2048);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    // The project's cache folder is the small disk; the link goes before the
    // disk does.
    const QString projectFolder = CacheFolder(ProjectKey(1));
    ASSERT_TRUE(QFile::link(disk.path(), projectFolder));
    // The nullptr_t constructor of shared_ptr still calls its deleter, so this removes the link at
    // scope exit. Declared after disk, it runs before disk's destructor.
    const std::shared_ptr<void> unlink(nullptr, [&projectFolder](void*) { QFile::remove(projectFolder); });
    const QString video = m_sources.Video("W1-W2.mp4", c.nVideoBytes);
    qint64 nSideCarBytes = 0;
    if (c.sideCar == SideCar::Inspection || c.sideCar == SideCar::InspectionWithLargePictures) {
        ASSERT_TRUE(m_sources.InspectionSideCar("W1-W2.hqv"));
        if (c.sideCar == SideCar::InspectionWithLargePictures) {
            ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("W1-W2.hqv"),
                                                 QString("UPDATE DefectsFound SET imgDataOrg = %1, imgDataDefect = %2")
                                                     .arg(LargePictureLiteral(1), LargePictureLiteral(2))));
        }
        // One byte past the file's last page: the database does not read it.
        if (c.bSideCarPastPage) {
            QFile sideCar(m_sources.Path("W1-W2.hqv"));
            ASSERT_TRUE(sideCar.open(QIODevice::Append));
            ASSERT_EQ(sideCar.write("\0", 1), 1);
        }
        // Measured after any appended byte, so roomLeft sees the side-car's real size.
        nSideCarBytes = QFileInfo(m_sources.Path("W1-W2.hqv")).size();
    } else if (c.sideCar == SideCar::Info) {
        // An information side-car only, so the import must create a new inspection file in the
        // cache from it.
        ASSERT_TRUE(m_sources.InfoSideCar("W1-W2.xml", {{"InspectAddress", "Road A"}, {"StartWellNum", "S1"}}));
    }
    // All but roomLeft's bytes is filled with a file named filler, the only entry allowed to
    // remain.
    ASSERT_TRUE(disk.fillLeaving(c.roomLeft(c.nVideoBytes, nSideCarBytes)));
    OpenPage();

    AddThroughPage({video});

    EXPECT_EQ(m_page->GetRowCount(), 0);
    EXPECT_EQ(Count("select count(*) from VedioCount"), 0);
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 0);
    // VedioNums stays 0: a video that failed does not raise the project's count.
    EXPECT_EQ(Count("select VedioNums from ProjectDetail where HashCode = 'K000000001'"), 0);
    // Neither the video's folder nor a half-written file is left.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList {"filler"});
    ASSERT_EQ(MessageTexts().size(), 1);
    // The message opens with the count of failed files and the file name, and the case's reason
    // follows.
    EXPECT_TRUE(MessageTexts().first().startsWith("1 of the 1 chosen files could not be imported:\nW1-W2.mp4 : " +
                                                  QString(c.reason)))
        << MessageTexts().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportIntoAFullCache, testing::ValuesIn(kFullCacheCases),
                         [](const testing::TestParamInfo<FullCacheCase>& info) { return info.param.name; });

// The inspection file in the cache does not take the mark that it has been
// interpreted: the video fails as when its pictures do not fit.
TEST_F(VideoPageTest, AnInspectionFileThatTakesNoMarkFailsTheVideoWithItsReason)
{
    const QString video = m_sources.Video("W1-W2.mp4");
    ASSERT_TRUE(m_sources.InspectionSideCar("W1-W2.hqv", "layout1025.hqv"));
    const QString sideCar = m_sources.Path("W1-W2.hqv");
    // The mark is cleared, and every update of ProjectParam aborts. Setting the mark in the cached
    // copy therefore fails with the trigger's text, which ends the expected message.
    ASSERT_TRUE(InspectionFixtures::Exec(sideCar, "UPDATE ProjectParam SET bIsInterpretation = 0"));
    ASSERT_TRUE(InspectionFixtures::Exec(sideCar, "CREATE TRIGGER refuse_mark BEFORE UPDATE ON ProjectParam "
                                                  "BEGIN SELECT RAISE(ABORT, 'the file takes no change'); END"));
    OpenPage();

    AddThroughPage({video});

    EXPECT_EQ(m_page->GetRowCount(), 0);
    EXPECT_EQ(Count("select count(*) from VedioCount"), 0);
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 0);
    EXPECT_TRUE(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith(
        "1 of the 1 chosen files could not be imported:\nW1-W2.mp4 : its inspection file could not be written in "
        "the cache: the mark that it has been interpreted: the file takes no change"))
        << MessageTexts().first().toStdString();
}

TEST_F(VideoPageTest, ChoosingARowLoadsItsInspectionFileOnlyWhenItChanges)
{
    Page& page = OpenPage();
    ImportVideos(2);
    Choose(0);
    ASSERT_EQ(File()->m_strFilePath, HQVPath(Key(0)));

    // Choosing the current row again starts no switch. Another row does, and the page stays
    // disabled until the switch ends.
    page.on_slot_itemchanged(0, 0);
    EXPECT_FALSE(page.IsSwitching());

    page.on_slot_itemchanged(1, 0);
    EXPECT_TRUE(page.IsSwitching());
    EXPECT_FALSE(page.isEnabled());
    // A double-click during the switch is ignored, so the current row stays 1.
    page.SeletctedRowDoubleClick(0);
    EXPECT_EQ(page.GetCurrentRow(), 1);
    WaitForWorkers();
    EXPECT_TRUE(page.isEnabled());
    EXPECT_EQ(File()->m_strFilePath, HQVPath(Key(1)));
    EXPECT_EQ(File()->m_listDefects.size(), 2);
}

TEST_F(VideoPageTest, PreviousAndNextStopAtTheEndsOfThePage)
{
    Page& page = OpenPage();
    ImportVideos(3);
    Choose(0);
    // Counts Notify_switchVedio, which carries the new video's path and is emitted once for each
    // switch that happens.
    QSignalSpy announced(&page, &Page::Notify_switchVedio);
    bool bPre = true;
    bool bNext = false;

    // At row 0, previous starts no switch and reports a next row but no previous one.
    page.on_slot_gotoPreVedio(bPre, bNext);
    EXPECT_FALSE(page.IsSwitching());
    EXPECT_EQ(page.GetCurrentRow(), 0);
    EXPECT_FALSE(bPre);
    EXPECT_TRUE(bNext);

    for (int nRow = 1; nRow <= 2; ++nRow) {
        page.on_slot_gotoNextVedio(bPre, bNext);
        WaitForWorkers();
        EXPECT_EQ(page.GetCurrentRow(), nRow);
        EXPECT_TRUE(bPre);
        EXPECT_EQ(bNext, nRow < 2);
        ASSERT_EQ(announced.size(), nRow);
        EXPECT_EQ(announced.last().first().toString(), page.GetVedioPath());
        EXPECT_EQ(File()->m_strFilePath, HQVPath(Key(nRow)));
    }
    // At the last row, next starts no switch and reports no next row.
    page.on_slot_gotoNextVedio(bPre, bNext);
    EXPECT_FALSE(page.IsSwitching());
    EXPECT_EQ(page.GetCurrentRow(), 2);
    EXPECT_TRUE(bPre);
    EXPECT_FALSE(bNext);
}

TEST_F(VideoPageTest, ARowChangeAfterTheGoToStepSwitchesCleanly)
{
    Page& page = OpenPage();
    ImportVideos(2);
    Choose(1);
    bool bPre = false;
    bool bNext = false;
    // Row 1 and then previous, so the file was last loaded by the go-to step before the row change
    // under test.
    page.on_slot_gotoPreVedio(bPre, bNext);
    WaitForWorkers();
    ASSERT_EQ(File()->m_strFilePath, HQVPath(Key(0)));

    Choose(1);
    EXPECT_EQ(File()->m_strFilePath, HQVPath(Key(1)));
    EXPECT_EQ(File()->m_listDefects.size(), 2);
    // The worker closed the file on its own thread: the object opens again
    // on this one.
    EXPECT_TRUE(File()->OpenFile(HQVPath(Key(1))));
    EXPECT_TRUE(File()->queryPipelineParam());
    File()->CloseFile();
}

TEST_F(VideoPageTest, DeletingAVideoRemovesItsRowsFolderAndCounts)
{
    Page& page = OpenPage();
    ImportVideos(2);
    Choose(1);
    const QString key = Key(1);
    const QString folder = QFileManager::getInstance()->GetCachePath(ProjectKey(1), key);
    ASSERT_TRUE(QFileInfo::exists(folder));

    // Deletes the chosen row: its DefectInfo rows, its cache folder, and one video with two
    // defects from the project's counts.
    page.on_slot_Del();

    EXPECT_EQ(page.GetRowCount(), 1);
    EXPECT_NE(Key(0), key);
    EXPECT_EQ(Count(QString("select count(*) from DefectInfo where VedioHashCode = '%1'").arg(key)), 0);
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 2);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(Count("select VedioNums from ProjectDetail where HashCode = 'K000000001'"), 1);
    EXPECT_EQ(Count("select iInterpretationNums from ProjectDetail where HashCode = 'K000000001'"), 2);
    EXPECT_EQ(File()->m_ProjectParam.iVedioNums, 1);
    // The section is as long as its furthest defect, 130.5 m.
    EXPECT_FLOAT_EQ(File()->m_ProjectParam.fMileages, 130.5f);
}

TEST_F(VideoPageTest, AVideoRowWithAForeignKeyRemovesNoFolder)
{
    const QString kept = QFileManager::getInstance()->GetCacheRoot() + "/keep";
    ASSERT_TRUE(QDir().mkpath(kept));
    // The key holds a path piece; deleting the row must not remove the cache root's keep folder.
    Run("insert into VedioCount(RoadName, HashCode, ProHashCode) values('Road', '../keep', 'K000000001')");
    Page& page = OpenPage();
    ASSERT_EQ(page.GetRowCount(), 1);

    page.on_slot_Del();

    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(kept));
}

class InterpretationSlots : public VideoPageTest
{
protected:
    // Two videos; the first is open for the interpretation view.
    void OpenFirstVideo()
    {
        OpenPage();
        ImportVideos(2);
        // Row 1 and then previous, so the first video's file is loaded through the go-to step;
        // m_key keeps its key for Stored.
        Choose(1);
        bool bPre = false;
        bool bNext = false;
        m_page->on_slot_gotoPreVedio(bPre, bNext);
        WaitForWorkers();
        ASSERT_EQ(File()->m_strFilePath, HQVPath(Key(0)));
        m_key = Key(0);
    }

    CDefectItem Defect(int nTimeIndex, const QString& remark)
    {
        CDefectItem item;
        item.nTimeIndex = nTimeIndex;
        // DefectName 1 and a remark. Both pictures are made in the sources folder, red for the
        // original and blue for the marked one, so copies can be told apart.
        item.m_DefectParam.DefectName = 1;
        item.m_DefectParam.strRemark = remark;
        item.m_strOrgImgPath = Picture(QString("org%1.png").arg(nTimeIndex), Qt::red);
        item.m_strDefectImgPath = Picture(QString("marked%1.png").arg(nTimeIndex), Qt::blue);
        return item;
    }

    QString Stored(const QString& column, int nTimeIndex)
    {
        QSqlQuery query(CKVT_QX420DataBase::getInstance()->GetDatabase());
        // DefectInfo keys are the video key, D_ and the time index; an empty string is returned
        // when no row matches.
        query.exec(QString("select %1 from DefectInfo where HashCode = '%2D_%3'").arg(column, m_key).arg(nTimeIndex));
        return query.next() ? query.value(0).toString() : QString();
    }

    QString m_key;
};

TEST_F(InterpretationSlots, ADefectAtAKnownTimeIndexIsUpdatedInFileAndTable)
{
    OpenFirstVideo();
    // An old interpretation date, so a new one with today's date shows the row was written.
    Run(QString("update DefectInfo set InterpretaionDate = '2001-01-01 00:00:00' where VedioHashCode = '%1'")
            .arg(m_key));
    QSignalSpy inserted(m_page.get(), &Page::Notify_successedInsertDefect);

    // Time index 3 already holds a defect, so the insert updates it. The file keeps 2 defects, and
    // its stored parameters gain the new remark.
    m_page->on_slot_insertDefect(Defect(3, "new remark"));

    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(Stored("Remark", 3), "new remark");
    EXPECT_TRUE(Stored("InterpretaionDate", 3).startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    EXPECT_EQ(File()->m_listDefects.size(), 2);
    EXPECT_TRUE(
        InspectionFixtures::Value(HQVPath(m_key), "select strDefectParam from DefectsFound where nTimeIndex = 3")
            .toString()
            .contains("new remark"));
}

TEST_F(InterpretationSlots, ANewDefectCopiesBothPicturesIntoTheFilesPictureFolder)
{
    OpenFirstVideo();
    // Time index 20 is new. Both pictures are copied as 20_org.png and 20_defect.png, DefectInfo
    // stores the defect picture's path, and both defect counts rise from 2 to 3.
    m_page->on_slot_insertDefect(Defect(20, "fresh"));

    const QString pictures = CFileHQV::PictureFolderFor(HQVPath(m_key));
    EXPECT_EQ(QImage(pictures + "/20_org.png").pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(pictures + "/20_defect.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(Stored("ImagePath", 20), pictures + "/20_defect.png");
    EXPECT_EQ(Count(QString("select iDefectNums from VedioCount where HashCode = '%1'").arg(m_key)), 3);
    EXPECT_EQ(InspectionFixtures::Value(HQVPath(m_key), "select count(*) from DefectsFound").toInt(), 3);
}

TEST_F(InterpretationSlots, ADefectStaysInTheFileWhenItsRowCannotBeDeleted)
{
    OpenFirstVideo();
    const QString picture = File()->m_listDefects.first().m_strDefectImgPath;
    // Every DefectInfo delete aborts, so the slot must leave the file, the picture and nPos as
    // they were.
    Run("CREATE TRIGGER keep_defects BEFORE DELETE ON DefectInfo BEGIN SELECT RAISE(ABORT, 'kept'); END");
    int nPos = 0;

    m_page->on_slot_deleteDefectItem(nPos);

    EXPECT_EQ(nPos, 0);
    EXPECT_EQ(File()->m_listDefects.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(picture));
    EXPECT_EQ(InspectionFixtures::Value(HQVPath(m_key), "select count(*) from DefectsFound").toInt(), 2);

    Run("DROP TRIGGER keep_defects");
    // With the trigger gone the delete goes through. nPos becomes -1, the picture is removed, and
    // the video's defect count drops to 1.
    m_page->on_slot_deleteDefectItem(nPos);
    EXPECT_EQ(nPos, -1);
    EXPECT_EQ(File()->m_listDefects.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(Count(QString("select iDefectNums from VedioCount where HashCode = '%1'").arg(m_key)), 1);
}

TEST_F(VideoPageTest, ClosingThePageDuringAnImportLeavesNoHalfVideo)
{
    const QStringList files = m_sources.InspectedVideos("V", 20, 1 << 16);
    ASSERT_EQ(files.size(), 20);
    OpenPage();
    SetFileNamesChooser([files](const QString&, const QString&) { return files; });
    m_page->on_slot_Add();
    ASSERT_TRUE(m_page->IsAdding());

    // Destroyed while the import runs. The checks hold for any number of stored videos, as long as
    // each is whole.
    m_page.reset();

    // Each video the import stored is whole: its row, its two defects and
    // its folder; nothing is left of the others.
    const int nVideos = Count("select count(*) from VedioCount");
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 2 * nVideos);
    EXPECT_EQ(Count("select count(*) from DefectInfo where VedioHashCode not in (select HashCode from VedioCount)"), 0);
    EXPECT_EQ(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), nVideos);
}

TEST_F(VideoPageTest, TheSearchBoxTakesTypingAfterAnImportItsSearchDoesNotShow)
{
    Run(QString("insert into VedioCount(RoadName, PipeNum, VedioFileName, HashCode, ProHashCode) values('Main Road', "
                "'A~B', 'v.mp4', '%1ABCDE', '%1')")
            .arg(ProjectKey(1)));
    Page& page = OpenPage();
    // Shown and made active, so the clicks and keys follow real focus.
    m_holder->show();
    QApplication::setActiveWindow(m_holder.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_holder.get(), TestTime::scaled(5000)));
    QLineEdit* box = page.GetSearchBox();
    const auto typeAndSearch = [&](const QString& text) {
        // As a user types: a click into the box, keys to whatever has the
        // focus, a click on Search.
        QTest::mouseClick(box, Qt::LeftButton);
        // Keys go to whatever holds the focus, so a click that left the focus elsewhere would show
        // up as wrong box text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::mouseClick(page.GetButton(Page::ButtonSearch), Qt::LeftButton);
        WaitForWorkers();
    };
    typeAndSearch("Main");
    ASSERT_EQ(page.GetRowCount(), 1);

    // The imported video is not on the road searched for.
    ImportVideos(1);
    // The import keeps the current search. The new video's road is Site Zero, so only the Main
    // Road row stays.
    ASSERT_EQ(page.GetRowCount(), 1);
    typeAndSearch("Site Zero");

    EXPECT_EQ(box->text(), "Site Zero");
    ASSERT_EQ(page.GetRowCount(), 1);
    EXPECT_NE(Key(0), ProjectKey(1) + "ABCDE");
    typeAndSearch("Nowhere");
    EXPECT_EQ(page.GetRowCount(), 0);
    // Imported while the search matches nothing, so the empty search must bring back all 3 rows.
    AddThroughPage({m_sources.Video("plain.mp4")});
    typeAndSearch("");
    EXPECT_EQ(page.GetRowCount(), 3);
}

TEST_F(VideoPageTest, APipeChangeTheDatabaseRefusesIsReportedAndDropped)
{
    Page& page = OpenPage();
    ImportVideos(1);
    Choose(0);
    // Created after the import, so only the pipe update is refused.
    Run("CREATE TRIGGER refuse BEFORE UPDATE ON VedioCount BEGIN SELECT RAISE(ABORT, 'refused'); END");
    File()->m_PipelineParam.strStartWellID = "X9";

    page.on_slot_updatePipeInfo();

    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().startsWith("Database Error:refused")) << MessageTexts().first().toStdString();
    // Column 1 keeps W1~W2: the refused change is reported and dropped from the table too.
    EXPECT_EQ(page.GetTableView()->GetCellData(0, 1).toString(), "W1~W2");
}

} // namespace
