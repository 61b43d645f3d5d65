#include "ProbedVideo.h"
#include "ScopedEnvironmentVariable.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "SubtitleEnds.h"
#include "TestTime.h"
#include "mainwindow/CutRecordings.h"
#include "video/CFileSSA.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kSilenceMs = 1000;

// One value of a query on a file beside the program; -1 when it cannot be
// read.
int CountOf(const QString& path, const QString& statement)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed-check"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killed-check"));
    return count;
}

// The state lines of a subtitle track (every line but the title); -1 when
// it cannot be read.
int SubtitleStateLines(const QString& track)
{
    QFile file(track);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("Dialogue:")) - 1;
}

// The program killed in the middle of a recording (kill -9, a power cut).
// The program runs as a child process that starts a recording from the
// simulated camera through the record button, judges a defect through the
// defect button and records on; the camera falls silent for a second, and
// the program is killed a few recorded seconds after it speaks again.
class KilledRecording : public ::testing::Test
{
protected:
    KilledRecording()
        : camera(QStringLiteral("camera"), world, nullptr)
    {
    }

    void RecordAndKill()
    {
        ASSERT_TRUE(camera.SetPicture(320, 180, 25) && camera.Listen(0));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KVT_HOME"), home.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(KVT_RECORDING_CHILD), {records.path(), QString::number(camera.Port())});
        ASSERT_TRUE(child.waitForStarted(TestTime::scaled(10000)));

        // What the child says, line by line, as it goes.
        QElapsedTimer sinceStart;
        const auto judged = [&] {
            while (child.canReadLine()) {
                const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
                if (line.startsWith(QLatin1String("recording "))) {
                    video = line.mid(10);
                    sinceStart.start();
                } else if (line.startsWith(QLatin1String("judged "))) {
                    inspection = line.mid(7);
                } else {
                    ADD_FAILURE() << "the child says: " << line.toStdString();
                }
            }
            return !inspection.isEmpty() || child.state() == QProcess::NotRunning;
        };
        ASSERT_TRUE(TestTime::waitFor(judged, 60000));
        ASSERT_FALSE(video.isEmpty());
        ASSERT_FALSE(inspection.isEmpty());

        // A few recorded seconds after the defect, two of them without a
        // picture, then the kill.
        const auto recordedSeconds = [&](int seconds) {
            return TestTime::waitFor([&] { return TrackRows() >= seconds; }, 30000);
        };
        ASSERT_TRUE(recordedSeconds(2));
        {
            // Another copy of the program starting meanwhile leaves the
            // running recording alone.
            const ScopedEnvironmentVariable programFolder("KVT_HOME", home.path());
            EXPECT_TRUE(CutRecordings::RepairAll().isEmpty());
        }
        ASSERT_TRUE(camera.SetFault(SimDevicePart::kSilent));
        QElapsedTimer silence;
        silence.start();
        // Not a wait for something: the fault lasts a second, less than the
        // period of the program's link check, so it keeps its stream.
        QTest::qWait(kSilenceMs);
        silentFor = silence.elapsed() / 1000.0;
        ASSERT_TRUE(camera.SetFault(SimDevicePart::kNormal));
        ASSERT_TRUE(recordedSeconds(TrackRows() + 3));
        killedAt = sinceStart.elapsed() / 1000.0;
        child.kill();
        ASSERT_TRUE(child.waitForFinished(TestTime::scaled(10000)));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    int TrackRows() const { return CountOf(inspection, QStringLiteral("SELECT count(*) FROM RobotTrackLog")); }

    QTemporaryDir records;
    QTemporaryDir home;
    SimWorld world;
    SimCameraPart camera;
    QString video;
    QString inspection;
    double killedAt = 0;
    double silentFor = 0;
};

TEST_F(KilledRecording, TheDefectJudgedBeforeTheKillIsInTheInspectionFile)
{
    RecordAndKill();
    EXPECT_EQ(CountOf(inspection, QStringLiteral("SELECT count(*) FROM DefectsFound WHERE imgDataOrg IS NOT NULL AND "
                                                 "imgDataDefect IS NOT NULL")),
              1);
}

// The recorder hands its file what it wrote twice a second, so a kill loses
// half a second and the pictures in the encoder; a busy machine's recorder
// may lag behind its camera a little more. The next start rebuilds the file's index: it states its
// duration, and the seconds without a picture keep their place.
TEST_F(KilledRecording, AfterTheRestartTheVideoPlaysAtItsRealSpeedToWithinASecondOfTheKill)
{
    RecordAndKill();
    const ScopedEnvironmentVariable programFolder("KVT_HOME", home.path());
    const QVector<RecordingRepair::Result> repaired = CutRecordings::RepairAll();
    ASSERT_EQ(repaired.size(), 1);
    EXPECT_EQ(QFileInfo(repaired.first().path).canonicalFilePath(), QFileInfo(video).canonicalFilePath());
    EXPECT_EQ(repaired.first().outcome, RecordingRepair::Outcome::Repaired) << repaired.first().error.toStdString();
    EXPECT_TRUE(CutRecordings::Notice(repaired).contains(QFileInfo(video).fileName()));

    const ProbedVideo played = probeVideo(video);
    ASSERT_FALSE(played.frameTimes.isEmpty()) << "no picture of " << video.toStdString() << " can be read";
    EXPECT_NEAR(played.duration, killedAt, TestTime::factor())
        << "the video lasts " << played.duration << " s, the kill came at " << killedAt << " s";
    EXPECT_NEAR(played.frameTimes.last(), killedAt, TestTime::factor());
    EXPECT_DOUBLE_EQ(played.duration, repaired.first().seconds);
    EXPECT_EQ(played.frameTimes.size(), repaired.first().frames);
    EXPECT_GT(played.LongestGap(), silentFor - 0.5) << "the camera was silent for " << silentFor << " s";

    // The track the killed program never ended ends with the rebuilt video,
    // its title included.
    const QVector<double> ends = subtitleEnds(CFileSSA::TrackOf(video));
    ASSERT_FALSE(ends.isEmpty());
    for (double end : ends)
        EXPECT_LE(end, played.duration + 0.01);
}

// Every recorded second before the kill has its subtitle line beside its
// track row (the kill may fall between the two).
TEST_F(KilledRecording, TheSubtitleTrackKeepsEveryRecordedSecond)
{
    RecordAndKill();
    const int rows = TrackRows();
    const int lines = SubtitleStateLines(CFileSSA::TrackOf(video));
    EXPECT_GE(lines, rows - 1);
    EXPECT_LE(lines, rows);
}

} // namespace
