#include "LogCapture.h"
#include "PageFixture.h"
#include "VideoSources.h"
#include "database/QAddVedioThread.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// An inspection file beside a video, one record of it spoilt, and what the
// import has to say of it.
struct SpoiltSideCar
{
    const char* name;
    const char* spoil;
    const char* said;
};

const SpoiltSideCar kSpoiltSideCars[] = {
    {"HalfSectionRecord", "UPDATE PipelineParam SET strParam = substr(strParam, 1, length(strParam) / 2)",
     "strParam of PipelineParam refused: line "},
    {"HalfDefectRecord", "UPDATE DefectsFound SET strDefectParam = substr(strDefectParam, 1, 50) WHERE nTimeIndex = 12",
     "strDefectParam of DefectsFound row 12 refused: line "},
    // The parser takes the accent for part of the entity's name and reads
    // the reference as nothing.
    {"AccentedEntity",
     "UPDATE PipelineParam SET strParam = '<?xml version=\"1.0\"?><KVT_CONFIG><PipelineParam><strStartWellID>W&a' "
     "|| char(769) || ';1</strStartWellID></PipelineParam></KVT_CONFIG>'",
     "strParam of PipelineParam refused: line 1: it refers to an entity it does not declare"},
    // Less the control character it holds, the well number names another.
    {"ReferenceJoined",
     "UPDATE PipelineParam SET strParam = '<?xml version=\"1.0\"?><KVT_CONFIG><PipelineParam><strStartWellID>W&#&#1;1;"
     "</strStartWellID></PipelineParam></KVT_CONFIG>'",
     "strParam of PipelineParam refused: line 1: it holds a character XML does not allow, U+0001"},
};

class VideoImportRefusal : public PageFixture, public testing::WithParamInterface<SpoiltSideCar>
{
protected:
    VideoImportRefusal()
    {
        AddProjects(1);
        // The cache root outlives the test's program folder.
        QDir(CacheFolder(ProjectKey(1))).removeRecursively();
    }

    VideoSources m_sources;
};

// The section and defects of a video come from its inspection file: one
// whose record cannot be read would store the record's defaults as the
// video's. The video is refused and named, nothing of it is kept, and the
// other videos are imported.
TEST_P(VideoImportRefusal, AVideoWhoseInspectionFileHoldsAnUnreadableRecordIsRefusedAndNamed)
{
    ASSERT_TRUE(m_sources.InspectionSideCar("spoilt.hqv"));
    ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("spoilt.hqv"), GetParam().spoil));
    const QString spoilt = m_sources.Video("spoilt.mp4");
    CFileHQV file;
    QAddVedioThread thread;
    LogCapture log;

    const QList<QVedioInfo> rows =
        VideoSources::Import(thread, &file, {spoilt, m_sources.Video("good.mp4")}, ProjectKey(1));

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().VedioFileName, "good.mp4");
    const QList<QPair<QString, QString>> failed = thread.GetFailedFiles();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first, spoilt);
    EXPECT_TRUE(failed.first().second.contains(GetParam().said)) << failed.first().second.toStdString();
    EXPECT_EQ(QDir(CacheFolder(ProjectKey(1))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList {rows.first().HashCode});
    // The log names the side-car the user gave, not the copy the import
    // read in the cache.
    const QStringList refusals = log.messages().filter(m_sources.Path("spoilt.hqv")).filter("refused");
    EXPECT_EQ(refusals.size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_EQ(log.messages().filter(CacheFolder(ProjectKey(1))).filter("refused"), QStringList());
    EXPECT_EQ(Count(QString("select count(*) from DefectInfo where VedioHashCode <> '%1'").arg(rows.first().HashCode)),
              0);
}

INSTANTIATE_TEST_SUITE_P(SpoiltRecords, VideoImportRefusal, testing::ValuesIn(kSpoiltSideCars),
                         [](const testing::TestParamInfo<SpoiltSideCar>& info) {
                             return std::string(info.param.name);
                         });

// A side-car of many broken rows is refused with its first refusals and the
// count of the others, in a message a box shows at once and in one log line
// that names the side-car; every row is still read.
TEST_F(VideoImportRefusal, AnInspectionFileOfManyBrokenRowsIsToldByItsFirstRefusalsAndHowManyMore)
{
    constexpr int kBrokenRows = 5000;
    ASSERT_TRUE(m_sources.InspectionSideCar("broken.hqv"));
    ASSERT_TRUE(InspectionFixtures::Exec(
        m_sources.Path("broken.hqv"),
        QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
                "RobotTrackLog (nTimeIndex, strCurTime, strRobotState) SELECT 100000 + i, '', '<Other/>' FROM n")
            .arg(kBrokenRows)));
    const QString broken = m_sources.Video("broken.mp4");
    CFileHQV file;
    QAddVedioThread thread;
    LogCapture log;

    const QList<QVedioInfo> rows = VideoSources::Import(thread, &file, {broken}, ProjectKey(1));

    EXPECT_TRUE(rows.isEmpty());
    const QList<QPair<QString, QString>> failed = thread.GetFailedFiles();
    ASSERT_EQ(failed.size(), 1);
    const QString refusal("strRobotState of RobotTrackLog row %1 refused: its root element is <Other>");
    EXPECT_EQ(failed.first().second, "its inspection file cannot be read: " + refusal.arg(100001) + "; " +
                                         refusal.arg(100002) + "; " + refusal.arg(100003) + "; and " +
                                         QString::number(kBrokenRows - 3) + " more records refused");
    EXPECT_EQ(file.RefusedRecords().size(), kBrokenRows);
    const QStringList named = log.messages().filter(m_sources.Path("broken.hqv"));
    ASSERT_EQ(named.size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(named.first().contains(QString("and %1 more records refused").arg(kBrokenRows - 1)))
        << named.first().toStdString();
    EXPECT_EQ(log.messages().filter(CacheFolder(ProjectKey(1))).filter("refused"), QStringList());
    // A record is no settings file.
    EXPECT_EQ(log.messages().filter("no tag"), QStringList());
}

// Writers of earlier versions stored a well number as it was typed, control
// characters and all. The video is imported with the well number less the
// characters XML forbids, and the log names its inspection file, as the
// import reads it from the project's cache, once.
TEST_F(VideoImportRefusal, AVideoWhoseInspectionFileHoldsControlCharactersIsImportedWithoutThem)
{
    ASSERT_TRUE(m_sources.InspectionSideCar("typed.hqv"));
    ASSERT_TRUE(InspectionFixtures::Exec(
        m_sources.Path("typed.hqv"),
        "UPDATE PipelineParam SET strParam = replace(strParam, '>W1<', '>W' || char(1) || '&#2;1<')"));
    ASSERT_TRUE(InspectionFixtures::Exec(m_sources.Path("typed.hqv"),
                                         "UPDATE DefectsFound SET strDefectParam = replace(strDefectParam, "
                                         "'</DefectParam>', '<typed>&#x1F;' || char(3) || '</typed></DefectParam>')"));
    const QString typed = m_sources.Video("typed.mp4");
    CFileHQV file;
    QAddVedioThread thread;
    LogCapture log;

    const QList<QVedioInfo> rows =
        VideoSources::Import(thread, &file, {typed, m_sources.Video("good.mp4")}, ProjectKey(1));

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first().VedioFileName, "typed.mp4");
    EXPECT_EQ(rows.first().PipeNum, "W1~W2");
    EXPECT_EQ(thread.GetFailedFiles(), (QList<QPair<QString, QString>>()));
    const QStringList named = log.messages().filter(
        QRegularExpression("^Records of .*\\.hqv hold characters XML does not allow: they are read without them$"));
    EXPECT_EQ(named.size(), 1) << log.messages().join('\n').toStdString();
}

} // namespace
