/*
 * Tests how video imports read their side-car files and fill the project's cache and database. The
 * first tests give XML information side-cars, both well-formed and hostile, straight to
 * CFileBMW::ReadFile on a CFileHQV, and check which fields it overwrites and which it leaves. The
 * VideoImport fixture then drives VideoSources::Import with a QAddVedioThread over sources written
 * by VideoSources. It checks each returned QVedioInfo row against the cache folder, the copied
 * video, the new inspection file and the DefectInfo rows it leaves. One test kills an import_child
 * process part way and checks what a later import clears away.
 */
#include "HostileXml.h"
#include "LogCapture.h"
#include "PageFixture.h"
#include "TestTime.h"
#include "VideoSources.h"
#include "database/CFileBMW.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/QAddVedioThread.h"
#include "database/UnfinishedImport.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "records/RegionSoilCategories.h"
#include "settings/SettingsFileReader.h"
#include "system/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kRegionB = "The area where there are main traffic roads and there are Class-B civil building "
                         "engineering nearby(K=6)";

// Each of the four region and soil texts maps to its own index. The test direction texts show that
// matching is case sensitive: the capitalised form gives 0 and the lower-case one gives 1.
TEST(RegionSoilCategories, TextsMatchOnlyExactly)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    PipelineParam pipe;
    const QStringList regions = GetRegionTypeList();
    const QStringList soils = GetSoilTypeList();
    ASSERT_EQ(regions.size(), 4);
    ASSERT_EQ(soils.size(), 4);
    for (int i = 0; i < 4; ++i) {
        pipe.SetAreaPropertyText(regions.at(i));
        EXPECT_EQ(pipe.nAreaProperty, i);
        pipe.SetSoilPropertyText(soils.at(i));
        EXPECT_EQ(pipe.nSoilProperty, i);
    }
    // The index is set to 3 before each text, so the expected 0 shows that an upper-case, padded,
    // empty or unknown text writes 0 rather than keeping the old value.
    for (const QString& text : {regions.at(3).toUpper(), regions.at(3) + " ", QString(), QString("Muddy")}) {
        pipe.nAreaProperty = 3;
        pipe.SetAreaPropertyText(text);
        EXPECT_EQ(pipe.nAreaProperty, 0) << text.toStdString();
    }
    pipe.SetSoilPropertyText("muddy soil(T=8)");
    EXPECT_EQ(pipe.nSoilProperty, 0);
    pipe.SetTestDirectionText("Downcurrent");
    EXPECT_EQ(pipe.nTestDirction, 0);
    pipe.SetTestDirectionText("downcurrent");
    EXPECT_EQ(pipe.nTestDirction, 1);
}

// One side-car to read and the fields expected afterwards. name becomes the test name, root is the
// XML root element, and bHeadline is passed to InfoSideCar; false there makes ReadFile return
// false, as the NoHeadline case shows.
struct InfoCase
{
    const char* name;
    VideoSources::Elements elements;
    const char* root;
    bool bHeadline;
    bool bRead;
    const char* testDate;
    const char* site;
    int nPipeType;
    int nArea;
    int nSoil;
    int nDiameter;
    float fLength;
};

class InfoFile : public PageFixture, public testing::WithParamInterface<InfoCase>
{
};

// The reset file is given a site, a section length and a diameter first, so each case shows which
// of them ReadFile overwrites. In OtherDateUnknownType the unreadable diameter becomes 0 while the
// empty length keeps 7, and the unknown pipe type gives -1. A different root or a missing headline
// returns false and leaves all three preset values.
TEST_P(InfoFile, ReadsTheHeadline)
{
    const InfoCase& c = GetParam();
    VideoSources sources;
    ASSERT_TRUE(sources.InfoSideCar("v.xml", c.elements, c.root, c.bHeadline));
    CFileHQV file;
    file.ResetContent();
    file.m_ProjectParam.strTestSite = "Before";
    file.m_PipelineParam.fPipeSectionLen = 7;
    file.m_PipelineParam.nPipeSectionDiameter = 300;

    EXPECT_EQ(CFileBMW::ReadFile(sources.Path("v.xml"), &file), c.bRead);
    EXPECT_EQ(file.m_ProjectParam.strTestDate, QString(c.testDate));
    EXPECT_EQ(file.m_ProjectParam.strTestSite, QString(c.site));
    EXPECT_EQ(file.m_PipelineParam.nPipeSectionType, c.nPipeType);
    EXPECT_EQ(file.m_PipelineParam.nAreaProperty, c.nArea);
    EXPECT_EQ(file.m_PipelineParam.nSoilProperty, c.nSoil);
    EXPECT_EQ(file.m_PipelineParam.nPipeSectionDiameter, c.nDiameter);
    EXPECT_FLOAT_EQ(file.m_PipelineParam.fPipeSectionLen, c.fLength);
}

// Full expects a date written with CJK year, month and day markers to come back in dashed form,
// and the region and soil texts with full-width brackets to map to 1 and 2. A date already in
// dashed form gives an empty test date.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoFile,
    testing::Values(
        InfoCase {"Full",
                  {{"InspectAddress", "Road A"},
                   {"InspectDate", " 2020年05月26日 "},
                   {"PipeType", "SeweragePipes"},
                   {"PipeDiameter", "600"},
                   {"PipeSectionlength", "42.5"},
                   {"Region", "The area where there are main traffic roads and there are Class-B civil building "
                              "engineering nearby（K=6）"},
                   {"Soil", "Muddy soil（T=8）"}},
                  "VideoInfo",
                  true,
                  true,
                  "2020-05-26",
                  "Road A",
                  1,
                  1,
                  2,
                  600,
                  42.5f},
        InfoCase {"OtherDateUnknownType",
                  {{"InspectDate", "2020-05-26"},
                   {"PipeType", "Brick culvert"},
                   {"PipeDiameter", "wide"},
                   {"PipeSectionlength", ""},
                   {"Region", "the area where there are other roads"}},
                  "VideoInfo",
                  true,
                  true,
                  "",
                  "Before",
                  -1,
                  0,
                  0,
                  0,
                  7.0f},
        InfoCase {
            "AnotherRoot", {{"InspectAddress", "Road A"}}, "VedioInfo", true, false, "", "Before", 0, 0, 0, 300, 7.0f},
        InfoCase {
            "NoHeadline", {{"InspectAddress", "Road A"}}, "VideoInfo", false, false, "", "Before", 0, 0, 0, 300, 7.0f}),
    [](const testing::TestParamInfo<InfoCase>& info) { return info.param.name; });

class HostileInfoFile : public PageFixture, public testing::WithParamInterface<HostileXml::Attack>
{
};

// A side-car past the bounds is refused before it is built, named with the
// reason; the inspection file keeps what it held and the side-car is left
// as it was.
TEST_P(HostileInfoFile, IsRefusedAndNamed)
{
    VideoSources sources;
    const QString path = sources.Path("v.xml");
    // The document is built for the settings reader's node bound, and the reason the log must name
    // is derived from the same bound.
    const QByteArray hostile = GetParam().Document("VideoInfo", SettingsFileReader::kMaxNodes).toUtf8();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are written raw and kept in hostile, so the last check can compare the file
        // byte for byte.
        ASSERT_EQ(file.write(hostile), hostile.size());
    }
    CFileHQV file;
    file.ResetContent();
    file.m_ProjectParam.strTestSite = "Before";
    // Created before ReadFile so it holds the refusal messages; a failure prints all of them
    // joined by '|'.
    LogCapture log;
    EXPECT_FALSE(CFileBMW::ReadFile(path, &file));
    EXPECT_EQ(file.m_ProjectParam.strTestSite, "Before");
    EXPECT_TRUE(log.contains(path + " refused")) << qPrintable(log.messages().join('|'));
    EXPECT_TRUE(log.contains(GetParam().Reason(SettingsFileReader::kMaxNodes))) << qPrintable(log.messages().join('|'));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), hostile);
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileInfoFile, testing::ValuesIn(HostileXml::kAttacks),
                         [](const testing::TestParamInfo<HostileXml::Attack>& info) {
                             return HostileXml::AttackName(info.param);
                         });

// One import of every kind of source, in this order.
struct ImportCase
{
    const char* video;
    const char* inspectionSideCar; // copied from the inspection fixtures
    const char* infoSideCar;
    const char* road; // null: the record defaults
    const char* pipeNum;
    const char* pipeType; // null: not checked
    // Expected both in the row's iDefectNums and in DefectInfo: 2 wherever an inspection side-car
    // lies beside the video.
    int nDefects;
    const char* testDate; // in the new inspection file; null: not checked
};

// Rows come back in this order with missing.mp4 dropped, and the check loop relies on that. The
// last entry reuses the first video's name without a side-car of its own. The side-car written for
// the first is still beside it, so the entry again expects Site Zero and 2 defects. xml.avi's
// unknown pipe type comes back as Unknow, and upper.HQV shows that an upper-case side-car
// extension is found.
const ImportCase kImportCases[] = {
    {"W1-W2.MP4", "W1-W2.hqv", nullptr, "Site Zero", "W1~W2", nullptr, 2, "2020-06-01"},
    {"xml.avi", nullptr, "xml.xml", "Road A", "S1~E1", "Unknow", 0, "2020-05-26"},
    {"date.mkv", nullptr, "date.xml", "Road B", "S2~E2", "SeweragePipes", 0, ""},
    {"none.wmv", nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
    {"five.RMVB", nullptr, "five.xml", "Road Five", "S5~E5", nullptr, 0, nullptr},
    {"upper.mp4", "upper.HQV", nullptr, "Site Zero", "W1~W2", nullptr, 2, nullptr},
    {"missing.mp4", nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
    {"W1-W2.MP4", nullptr, nullptr, "Site Zero", "W1~W2", nullptr, 2, nullptr},
};

class VideoImport : public PageFixture
{
protected:
    VideoImport()
    {
        AddProjects(1);
        // The cache root outlives the test's program folder.
        QDir(CacheFolder(ProjectKey(1))).removeRecursively();
    }

    // The cache folder of one video key in project 1; it holds the copied video and its inspection
    // file.
    QString Folder(const QString& key) const { return QFileManager::getInstance()->GetCachePath(ProjectKey(1), key); }

    VideoSources m_sources;
};

TEST_F(VideoImport, EachKindOfSourceGivesItsRow)
{
    QStringList files;
    for (const ImportCase& c : kImportCases) {
        if (c.inspectionSideCar) {
            ASSERT_TRUE(m_sources.InspectionSideCar(c.inspectionSideCar));
        }
        // The two dated information side-cars differ in how the date is written, which the table's
        // expected test dates tell apart.
        if (QString(c.video) == "xml.avi")
            m_sources.InfoSideCar(c.infoSideCar, {{"InspectAddress", "Road A"},
                                                  {"InspectDate", "2020年05月26日"},
                                                  {"StartWellNum", "S1"},
                                                  {"EndWellNum", "E1"},
                                                  {"PipeType", "Brick culvert"}});
        else if (QString(c.video) == "date.mkv")
            m_sources.InfoSideCar(c.infoSideCar, {{"InspectAddress", "Road B"},
                                                  {"InspectDate", "2020-05-26"},
                                                  {"StartWellNum", "S2"},
                                                  {"EndWellNum", "E2"},
                                                  {"PipeType", "SeweragePipes"}});
        else if (c.infoSideCar)
            m_sources.InfoSideCar(c.infoSideCar,
                                  {{"InspectAddress", "Road Five"}, {"StartWellNum", "S5"}, {"EndWellNum", "E5"}});
        // Path creates nothing, so missing.mp4 reaches the import as a file that does not exist.
        // Video creates the file, 256 bytes here, as the size check below expects.
        files << (QString(c.video) == "missing.mp4" ? m_sources.Path(c.video) : m_sources.Video(c.video));
    }
    // A freshly reset inspection file supplies the defaults that a row falls back to when no
    // side-car names the road or the pipe.
    CFileHQV defaults;
    defaults.ResetContent();
    CFileHQV file;
    QAddVedioThread thread;

    const QList<QVedioInfo> rows = VideoSources::Import(thread, &file, files, ProjectKey(1));

    // Every case but missing.mp4 gives a row, and only that file is reported, with its reason. One
    // cache folder per row shows that the failure left no folder behind.
    ASSERT_EQ(rows.size(), int(std::size(kImportCases)) - 1);
    const QList<QPair<QString, QString>> failed {{m_sources.Path("missing.mp4"), "the file does not exist"}};
    EXPECT_EQ(thread.GetFailedFiles(), failed);
    EXPECT_EQ(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), rows.size());
    int nRow = 0;
    for (const ImportCase& c : kImportCases) {
        if (QString(c.video) == "missing.mp4")
            continue;
        SCOPED_TRACE(c.video);
        const QVedioInfo& row = rows.at(nRow++);
        const QString key = row.HashCode;
        // The key is 15 characters and starts with the project key; the rest tells this video
        // apart.
        ASSERT_EQ(key.length(), 15);
        EXPECT_TRUE(key.startsWith(ProjectKey(1)));
        EXPECT_EQ(row.ProHashCode, ProjectKey(1));
        EXPECT_EQ(row.VedioFileName, QString(c.video));
        EXPECT_EQ(row.RoadName, c.road ? QString(c.road) : defaults.m_ProjectParam.strTestSite);
        // With no side-car the pipe number is the default start and end well IDs joined by '~'.
        EXPECT_EQ(row.PipeNum,
                  c.pipeNum ? QString(c.pipeNum)
                            : defaults.m_PipelineParam.strStartWellID + "~" + defaults.m_PipelineParam.strEndWellID);
        if (c.pipeType) {
            EXPECT_EQ(row.PipeType, QString(c.pipeType));
        }
        EXPECT_EQ(row.iDefectNums, c.nDefects);
        // The copy is named by the key followed by the source's own extension, case kept:
        // W1-W2.MP4 becomes <key>.MP4.
        const QString video = Folder(key) + "/" + key + QString(c.video).mid(QString(c.video).lastIndexOf('.'));
        EXPECT_EQ(QFileInfo(video).size(), 256);
        const QString inspection = Folder(key) + "/" + key + ".hqv";
        ASSERT_TRUE(QFileInfo::exists(inspection));
        if (c.testDate) {
            EXPECT_EQ(InspectionFixtures::Value(inspection, "select strTestDate from ProjectParam").toString(),
                      QString(c.testDate));
        }
        // Defect keys are the video key, D_ and the time index. The inspection fixture's two
        // defects lie at time indexes 3 and 12, and each gets an original and a defect picture in
        // the picture folder.
        EXPECT_EQ(Count(QString("select count(*) from DefectInfo where VedioHashCode = '%1'").arg(key)), c.nDefects);
        if (c.nDefects > 0) {
            EXPECT_EQ(Count(QString("select count(*) from DefectInfo where HashCode in ('%1D_3', '%1D_12')").arg(key)),
                      2);
            const QString pictures = CFileHQV::PictureFolderFor(inspection);
            for (const char* name : {"/3_org.png", "/3_defect.png", "/12_org.png", "/12_defect.png"})
                EXPECT_TRUE(QFileInfo::exists(pictures + name)) << name;
        }
    }
    // The same video imported twice gets two distinct keys.
    EXPECT_NE(rows.first().HashCode, rows.last().HashCode);
}

TEST_F(VideoImport, AFailedVideoLeavesNoFolder)
{
    // The inspection file beside the video is no database: the video fails
    // after its folder and copy were made.
    const QString video = m_sources.Video("broken.mp4");
    QFile broken(m_sources.Path("broken.hqv"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database, not at all, not even the header of one.");
    broken.close();
    CFileHQV file;
    QAddVedioThread thread;

    // The broken video comes first, so the good one shows that a failure does not stop the rest.
    const QList<QVedioInfo> rows =
        VideoSources::Import(thread, &file, {video, m_sources.Video("good.mp4")}, ProjectKey(1));

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().VedioFileName, "good.mp4");
    ASSERT_EQ(thread.GetFailedFiles().size(), 1);
    EXPECT_EQ(thread.GetFailedFiles().first().first, video);
    EXPECT_TRUE(thread.GetFailedFiles().first().second.startsWith("its inspection file cannot be read: "))
        << thread.GetFailedFiles().first().second.toStdString();
    // Only the good video's folder remains, so the broken video's folder and copy were removed
    // when it failed.
    EXPECT_EQ(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList {rows.first().HashCode});
}

TEST_F(VideoImport, AnImportKilledPartWayLeavesEveryStoredVideoWhole)
{
    // Thirty videos with inspection side-cars, imported by a separate process that takes the
    // project key as its first argument.
    const QStringList files = m_sources.InspectedVideos("V", 30, 1 << 20);
    ASSERT_EQ(files.size(), 30);
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + "/import_child", QStringList {ProjectKey(1)} + files);
    ASSERT_TRUE(child.waitForStarted(TestTime::scaled(10000)));
    QByteArray output;

    // Killed as soon as it has stored a video, while it works on the next.
    EXPECT_TRUE(TestTime::waitFor(
        [&] {
            // Output is gathered across polls, since one read may hold only part of "stored ". If
            // the child exits before storing anything, the assertion after the kill fails with its
            // stderr.
            output += child.readAllStandardOutput();
            return output.contains("stored ") || child.state() == QProcess::NotRunning;
        },
        60000));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(TestTime::scaled(10000)));
    ASSERT_TRUE(output.contains("stored ")) << child.readAllStandardError().toStdString();

    // Every video row has its two defects and every defect row its video,
    // before the database is opened again and after.
    const auto expectWhole = [this] {
        const int nVideos = Count("select count(*) from VedioCount");
        EXPECT_GE(nVideos, 1);
        EXPECT_LT(nVideos, 30) << "the import ended before it was killed";
        EXPECT_EQ(Count("select count(*) from DefectInfo"), 2 * nVideos);
        EXPECT_EQ(Count("select count(*) from DefectInfo where VedioHashCode not in (select HashCode from VedioCount)"),
                  0);
    };
    expectWhole();
    // Dropping the shared connection makes the second check run on a freshly opened database.
    CKVT_QX420DataBase::releaseInstance();
    expectWhole();

    // The video it worked on was left half copied in its folder of the
    // program's cache; the next import takes that away and leaves every
    // stored video's folder.
    QProcess later;
    // A second child imports one more video into the same project and must report it stored.
    later.start(QCoreApplication::applicationDirPath() + "/import_child",
                {ProjectKey(1), m_sources.Video("later.mp4")});
    ASSERT_TRUE(later.waitForFinished(TestTime::scaled(60000)));
    ASSERT_TRUE(later.readAllStandardOutput().startsWith("stored ")) << later.readAllStandardError().toStdString();
    QStringList stored;
    QSqlQuery keys(CKVT_QX420DataBase::getInstance()->GetDatabase());
    ASSERT_TRUE(keys.exec("select HashCode from VedioCount"));
    while (keys.next())
        stored << keys.value(0).toString();
    stored.sort();
    // The children's cache root, of their language, in their program folder.
    const QStringList roots = QDir(AppPaths::programDir()).entryList({"KVT_QX420_Cache*"}, QDir::Dirs);
    ASSERT_EQ(roots.size(), 1);
    QStringList folders = QDir(AppPaths::programDir() + "/" + roots.first() + "/" + ProjectKey(1))
                              .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    // Folder names equal the stored keys exactly: the half-copied folder is gone, and no stored
    // video lost its folder.
    EXPECT_EQ(folders, stored);
}

// A folder an import still works on is no leftover, however long its copy
// takes: a second import of the project leaves it.
TEST_F(VideoImport, AFolderAnImportWorksOnStays)
{
    // A folder named like one of the project's video keys, created and marked as in use before the
    // import runs.
    const QString folder = QFileManager::getInstance()->GetCacheFolder(ProjectKey(1), ProjectKey(1) + "BUSY1");
    UnfinishedImport working;
    ASSERT_TRUE(working.Mark(folder));
    CFileHQV file;
    QAddVedioThread thread;

    const QList<QVedioInfo> rows = VideoSources::Import(thread, &file, {m_sources.Video("other.mp4")}, ProjectKey(1));

    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The mark is released only after the check, so it was held for the whole import.
    working.Finish();
}

} // namespace
