#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

// The time of the last video packet that ffprobe reads; -1 when it reads
// none. A file cut off by a kill has no index, so packets carry their
// decoding time only.
double LastPacketSeconds(const QString& video)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                 QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=dts_time"),
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), video});
    if (!probe.waitForFinished(TestTime::scaled(60000)))
        return -1;
    double last = -1;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        bool number = false;
        const double seconds = line.trimmed().toDouble(&number);
        if (number)
            last = qMax(last, seconds);
    }
    return last;
}

// The program killed in the middle of a recording (kill -9, a power cut).
// The program runs as a child process that starts a recording from the
// simulated camera through the record button, judges a defect through the
// defect button and records on; it is killed a few recorded seconds later.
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

        // A few recorded seconds after the defect, then the kill.
        ASSERT_TRUE(TestTime::waitFor(
            [&] { return CountOf(inspection, QStringLiteral("SELECT count(*) FROM RobotTrackLog")) >= 4; }, 30000));
        killedAt = sinceStart.elapsed() / 1000.0;
        child.kill();
        ASSERT_TRUE(child.waitForFinished(TestTime::scaled(10000)));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    QTemporaryDir records;
    QTemporaryDir home;
    SimWorld world;
    SimCameraPart camera;
    QString video;
    QString inspection;
    double killedAt = 0;
};

TEST_F(KilledRecording, TheDefectJudgedBeforeTheKillIsInTheInspectionFile)
{
    RecordAndKill();
    EXPECT_EQ(CountOf(inspection, QStringLiteral("SELECT count(*) FROM DefectsFound WHERE imgDataOrg IS NOT NULL AND "
                                                 "imgDataDefect IS NOT NULL")),
              1);
}

// The recorder hands its file what it wrote once a second, so a kill loses
// about a second; a busy machine's recorder may lag behind its camera a
// little more.
TEST_F(KilledRecording, TheVideoPlaysToWithinASecondOfTheKill)
{
    RecordAndKill();
    const double played = LastPacketSeconds(video);
    EXPECT_GT(played, 0) << "no packet of " << video.toStdString() << " can be read";
    EXPECT_NEAR(played, killedAt, TestTime::factor())
        << "the video ends at " << played << " s, the kill came at " << killedAt << " s";
}

} // namespace
