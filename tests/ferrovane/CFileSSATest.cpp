/*
 * Tests the subtitle track writer CFileSSA by writing into a per-test temporary directory and
 * reading the file back, either as raw bytes or as lines split at CR LF. The cases cover a
 * byte-for-byte match with a golden recording, the timing of free text set with SetVideoText,
 * wrapping past a day, line endings, reopening an existing file, failure reporting through
 * WriteFailed, and trimming a closed track with the static EndAt. kHeaderLines separates the
 * header every open writes from the event lines after it, and the line helpers rely on that count.
 */
#include "video/CFileSSA.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// KVT_FIXTURES_DIR is a string-literal macro joined at compile time with the relative fixture
// path.
const QString kGolden = QStringLiteral(KVT_FIXTURES_DIR "/ferrovane/subtitle-ten-seconds.ssa-log");
// Number of lines each OpenFile writes before any event; EventLines and the header comparisons
// depend on it.
constexpr int kHeaderLines = 11;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, so comparisons fail instead of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a track, split at CR LF; a lone LF would stay inside a line.
QStringList Lines(const QString& path)
{
    QStringList lines = QString::fromUtf8(ReadAll(path)).split(QStringLiteral("\r\n"));
    // The final CR LF leaves an empty last piece; dropping it makes the list size equal the number
    // of written lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList EventLines(const QString& path)
{
    return Lines(path).mid(kHeaderLines);
}

class SubtitleTrackTest : public ::testing::Test
{
protected:
    // Each test has its own QTemporaryDir, so tracks never see another test's file.
    QString TrackPath() const { return m_dir.filePath(QStringLiteral("rec.ssa-log")); }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and its file is closed before the directory
    // is removed.
    CFileSSA track;
};

TEST_F(SubtitleTrackTest, TenSecondRecordingMatchesTheGoldenTrackByteForByte)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    EXPECT_EQ(track.m_strFilePath, TrackPath());
    // Each \\N in the source is a literal backslash and N, the subtitle line break, not a C++
    // newline.
    EXPECT_TRUE(track.WriteTitles(QStringLiteral("East Road\\NDN800mm\\NY1-Y2\\N顺流 GH钢筋混凝土管")));
    for (int second = 1; second <= 10; ++second) {
        // The free text is set at second 4 before that second's state line is written.
        if (second == 4)
            track.SetVideoText(QStringLiteral("Joint offset\\Nleft wall"), second);
        // The two-digit, zero-padded seconds field runs from 06 for second 1 to 15 for second 10,
        // and D: from 1.50m to 10.50m.
        const QString state = QStringLiteral("2024-03-01 09:30:%1  M:1.20bar C:1.05bar D:%2.50m")
                                  .arg(5 + second, 2, 10, QLatin1Char('0'))
                                  .arg(second);
        EXPECT_TRUE(track.WriteStateText(state, second, second + 1));
    }
    track.CloseFile();

    const QByteArray written = ReadAll(TrackPath());
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    EXPECT_EQ(written, ReadAll(kGolden));
}

struct FreeTextCase
{
    const char* name;
    // Applied in order; each pair is a text and the second it is set at.
    QVector<QPair<QString, int>> changes; // text and second
    // The event lines expected after the header, once the track is closed.
    QStringList expected;
};

class SubtitleFreeTextTest : public SubtitleTrackTest, public ::testing::WithParamInterface<FreeTextCase>
{
};

TEST_P(SubtitleFreeTextTest, WritesEachShownTextForItsSeconds)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    for (const auto& change : GetParam().changes)
        track.SetVideoText(change.first, change.second);
    track.CloseFile();
    EXPECT_EQ(EventLines(TrackPath()), GetParam().expected);
}

// A free-text line for "A" starting at 3 s, with margin 0500; arg fills in its end time.
const QString kA = QStringLiteral("Dialogue: Marked=0,00:00:03.00,%1.00,Default,,0000,0000,0500,,A");

// SameTextTwice: setting the same text again starts no new line, so one line runs to 13:46:39.00.
// AThenB: A ends at 6 s and B starts at 7 s. EmptiedAfterA: empty text at 9 s ends A at 8 s and
// writes no line of its own. SetBeforeTheFirstSecond: text set at second 0 writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubtitleFreeTextTest,
    ::testing::Values(FreeTextCase {"SameTextTwice", {{"A", 3}, {"A", 5}}, {kA.arg("13:46:39")}},
                      FreeTextCase {
                          "AThenB",
                          {{"A", 3}, {"B", 7}},
                          {kA.arg("00:00:06"),
                           QStringLiteral("Dialogue: Marked=0,00:00:07.00,13:46:39.00,Default,,0000,0000,0500,,B")}},
                      FreeTextCase {"EmptiedAfterA", {{"A", 3}, {"", 9}}, {kA.arg("00:00:08")}},
                      FreeTextCase {"SetBeforeTheFirstSecond", {{"A", 0}}, {}}),
    [](const ::testing::TestParamInfo<FreeTextCase>& info) { return info.param.name; });

TEST_F(SubtitleTrackTest, StateLineADayIntoTheRecordingWrapsPastMidnight)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    // 86400 s is a full day; the expected 00:00:00 start shows times are written modulo 24 hours.
    track.WriteStateText(QStringLiteral("x"), 24 * 3600, 24 * 3600 + 1);
    track.CloseFile();
    EXPECT_EQ(EventLines(TrackPath()),
              QStringList {QStringLiteral("Dialogue: Marked=0,00:00:00.00,00:00:01.00,Default,,0000,0000,0000,,x")});
}

TEST_F(SubtitleTrackTest, EveryLineFeedOfATextEndsInCarriageReturnLineFeed)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    track.WriteTitles(QStringLiteral("one\ntwo"));
    track.CloseFile();
    EXPECT_TRUE(ReadAll(TrackPath()).endsWith("one\r\ntwo\r\n"));
    // Equal counts mean every LF in the file, header included, is preceded by CR.
    EXPECT_EQ(ReadAll(TrackPath()).count('\n'), ReadAll(TrackPath()).count("\r\n"));
}

TEST_F(SubtitleTrackTest, OpeningAnExistingTrackAppendsASecondHeader)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    track.WriteTitles(QStringLiteral("first"));
    track.CloseFile();
    const QStringList first = Lines(TrackPath());

    ASSERT_TRUE(track.OpenFile(TrackPath()));
    track.WriteTitles(QStringLiteral("second"));
    track.CloseFile();

    const QStringList both = Lines(TrackPath());
    // Reopening appends rather than truncating: the file doubles, and its second half starts with
    // the same header.
    ASSERT_EQ(both.size(), 2 * first.size());
    EXPECT_EQ(both.mid(0, first.size()), first);
    EXPECT_EQ(both.mid(first.size(), kHeaderLines), first.mid(0, kHeaderLines));
    EXPECT_TRUE(both.last().endsWith(QStringLiteral(",,second")));
}

// What the track's writes tell of a file the system does not take: each
// write says whether its line is in the file, and the first failure of a
// track is signalled once, with the file and the system's reason.
class SubtitleFailureTest : public SubtitleTrackTest
{
protected:
    SubtitleFailureTest()
    {
        // Records each WriteFailed as "path|error", so tests can count the signals and check the
        // path prefix and reason.
        QObject::connect(&track, &CFileSSA::WriteFailed, [this](const QString& path, const QString& error) {
            told << path + QLatin1Char('|') + error;
        });
    }

    QStringList told;
};

TEST_F(SubtitleFailureTest, TrackThatCannotBeOpenedReportsAndLaterWritesWriteNothing)
{
    // The folder "missing" does not exist, so the open cannot create the file.
    const QString path = m_dir.filePath(QStringLiteral("missing/rec.ssa-log"));
    EXPECT_FALSE(track.OpenFile(path));
    EXPECT_EQ(track.m_strLastError, QStringLiteral("Open file failed."));
    EXPECT_TRUE(track.m_strFilePath.isEmpty());

    EXPECT_FALSE(track.WriteTitles(QStringLiteral("t")));
    EXPECT_FALSE(track.WriteStateText(QStringLiteral("s"), 1, 2));
    track.SetVideoText(QStringLiteral("A"), 1);
    track.SetVideoText(QStringLiteral("B"), 2);
    track.CloseFile();
    EXPECT_FALSE(QFile::exists(path));
    // One signal in total, despite the writes and text changes that follow the failed open.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(path + QLatin1Char('|'))) << told.first().toStdString();
}

// A full disk (the system's full device) takes neither the header nor any
// line after it: said once a track, and again for the next track.
TEST_F(SubtitleFailureTest, AFullDiskIsSaidOnceATrack)
{
    // Writes to /dev/full fail for lack of space, so OpenFile returns false when its header write
    // fails. The test is skipped where the device is absent or not writable.
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo(full).isWritable())
        GTEST_SKIP() << "no full device here";
    EXPECT_FALSE(track.OpenFile(full));
    EXPECT_FALSE(track.WriteTitles(QStringLiteral("t")));
    for (int second = 1; second <= 3; ++second)
        EXPECT_FALSE(track.WriteStateText(QStringLiteral("s"), second, second + 1));
    track.SetVideoText(QStringLiteral("A"), 1);
    track.CloseFile();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(full + QLatin1Char('|'))) << told.first().toStdString();
    EXPECT_GT(told.first().size(), full.size() + 1) << "with the reason";
    EXPECT_FALSE(track.m_strLastError.isEmpty());

    // A second open counts as a new track and raises its own signal.
    EXPECT_FALSE(track.OpenFile(full));
    EXPECT_EQ(told.size(), 2);
    track.CloseFile();
}

TEST_F(SubtitleTrackTest, DestroyingAnOpenTrackClosesItWithoutThePendingText)
{
    {
        // A separate track, so the fixture's track stays untouched; leaving the scope destroys it
        // while still open.
        CFileSSA open;
        ASSERT_TRUE(open.OpenFile(TrackPath()));
        open.SetVideoText(QStringLiteral("A"), 3);
    }
    EXPECT_TRUE(EventLines(TrackPath()).isEmpty());
    // Only the header remains: destruction closed the file without writing the text pending since
    // second 3.
    EXPECT_EQ(Lines(TrackPath()).size(), kHeaderLines);
}

struct EndCase
{
    const char* name;
    // Video length in milliseconds, handed to EndAt.
    qint64 lengthMs;
    QStringList events;
};

class SubtitleEndTest : public SubtitleTrackTest, public ::testing::WithParamInterface<EndCase>
{
};

// A three-second track with a free text from second 2 on, ended at the
// video's length: lines past it end there, lines that start after it go,
// the rest of the file stays byte for byte.
TEST_P(SubtitleEndTest, NoLineRunsPastTheVideo)
{
    ASSERT_TRUE(track.OpenFile(TrackPath()));
    track.WriteTitles(QStringLiteral("Tarvick\\NDN800mm"));
    track.SetVideoText(QStringLiteral("water"), 2);
    for (int second = 1; second <= 3; ++second)
        track.WriteStateText(QStringLiteral("state %1").arg(second), second, second + 1);
    track.CloseFile();
    const QStringList header = Lines(TrackPath()).mid(0, kHeaderLines);

    // EndAt is static and rewrites the closed file in place; the header must come through
    // unchanged.
    EXPECT_TRUE(CFileSSA::EndAt(TrackPath(), GetParam().lengthMs));
    EXPECT_EQ(Lines(TrackPath()).mid(0, kHeaderLines), header);
    EXPECT_EQ(EventLines(TrackPath()), GetParam().events);
}

// 3450: state 3 and water end at 03.45. 2950: state 3, starting at 3.00, is dropped and state 2
// ends at 02.95. 3000: state 3 starts exactly at the length and is dropped too. The title line
// keeps its own start format and margins, and only its end changes. Water comes last because the
// free text is written at close.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubtitleEndTest,
    ::testing::Values(
        EndCase {"InTheLastSecond",
                 3450,
                 {QStringLiteral("Dialogue: Marked=0,0:00:00.00,00:00:03.45,Default,,00,0000,0900,,Tarvick\\NDN800mm"),
                  QStringLiteral("Dialogue: Marked=0,00:00:01.00,00:00:02.00,Default,,0000,0000,0000,,state 1"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:03.00,Default,,0000,0000,0000,,state 2"),
                  QStringLiteral("Dialogue: Marked=0,00:00:03.00,00:00:03.45,Default,,0000,0000,0000,,state 3"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:03.45,Default,,0000,0000,0500,,water")}},
        EndCase {"BeforeTheLastLineStarts",
                 2950,
                 {QStringLiteral("Dialogue: Marked=0,0:00:00.00,00:00:02.95,Default,,00,0000,0900,,Tarvick\\NDN800mm"),
                  QStringLiteral("Dialogue: Marked=0,00:00:01.00,00:00:02.00,Default,,0000,0000,0000,,state 1"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:02.95,Default,,0000,0000,0000,,state 2"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:02.95,Default,,0000,0000,0500,,water")}},
        EndCase {"OnASecond",
                 3000,
                 {QStringLiteral("Dialogue: Marked=0,0:00:00.00,00:00:03.00,Default,,00,0000,0900,,Tarvick\\NDN800mm"),
                  QStringLiteral("Dialogue: Marked=0,00:00:01.00,00:00:02.00,Default,,0000,0000,0000,,state 1"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:03.00,Default,,0000,0000,0000,,state 2"),
                  QStringLiteral("Dialogue: Marked=0,00:00:02.00,00:00:03.00,Default,,0000,0000,0500,,water")}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(SubtitleTrackTest, EndingATrackThatIsNotThereSaysSo)
{
    // Fails on a missing file and does not create one.
    EXPECT_FALSE(CFileSSA::EndAt(TrackPath(), 1000));
    EXPECT_FALSE(QFile::exists(TrackPath()));
}

} // namespace
