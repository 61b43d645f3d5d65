#include "ScopedEnvironmentVariable.h"
#include "SimCameraPart.h"
#include "SimRobotPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "ProbedVideo.h"
#include "SubtitleEnds.h"
#include "TestTime.h"
#include "camera/CameraSettings.h"
#include "model/CModelDoc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 15000;

// The values of one query on an inspection file, one text per row.
QStringList rowsOf(const QString& path, const QString& statement)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("recording-check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next())
                rows << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("recording-check"));
    return rows;
}

// A whole recording in the record button's order against the simulated
// robot, winch and main camera, with the winch 10 m out.
TEST(RecordingFiles, ARecordingLeavesVideoInspectionFileAndTrackUnderOneName)
{
    QTemporaryDir home;
    ScopedEnvironmentVariable homeScope("KVT_HOME", home.path());
    SimWorld world;
    world.Place(10.0, 158, 90, 180);
    SimRobotPart robot(world, nullptr);
    SimWinchPart winch(world, nullptr);
    SimCameraPart camera(QStringLiteral("camera"), world, nullptr);
    ASSERT_TRUE(robot.Listen(0) && winch.Listen(0));
    ASSERT_TRUE(camera.SetPicture(640, 360, 20) && camera.Listen(0));
    ASSERT_TRUE(CameraSettings::Save(QStringLiteral("main"), {QStringLiteral("admin"), QStringLiteral("pw"),
                                                              QStringLiteral("tcp://{host}:%1").arg(camera.Port())}));

    CModelDoc doc({QStringLiteral("127.0.0.1"), robot.Port(), QStringLiteral("127.0.0.1"), winch.Port()});
    doc.SetClock([] { return QDateTime(QDate(2024, 3, 1), QTime(9, 30, 5)); });
    doc.m_SysConfigParam.strVideoPath = home.path();
    doc.m_SysConfigParam.fSetStartDistance = 2.0f;
    QObject::connect(&doc.m_WinchCtrl, &CRobotCtrl::StateChanged, &doc, &CModelDoc::UpdateWinchState);
    ASSERT_TRUE(TestTime::waitFor([&] { return qAbs(doc.m_ControlParam.fWinchDistance - 10.0f) < 0.01f; }, kWaitMs));
    doc.m_VideoCtrl_HIK.SetParam(0, QStringLiteral("127.0.0.1"), true);
    // Bytes arriving is not yet a picture: the recording takes its size, and
    // the snapshot its content, from the first decoded one.
    ASSERT_TRUE(TestTime::waitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return doc.m_VideoCtrl_HIK.LastFrame(frame, width, height);
        },
        kWaitMs));

    const QString video = doc.SetVideoPathName();
    ASSERT_TRUE(doc.m_VideoCtrl_HIK.StartRecord(video));
    doc.m_CurRobotState.nTimeIndex = 0;
    ASSERT_TRUE(doc.CreateHQVFile());
    const QString base = video.chopped(4);
    ASSERT_TRUE(doc.m_SubtitleFile.OpenFile(base + QStringLiteral(".ssa-log")));
    doc.m_SubtitleFile.WriteTitles(QStringLiteral("Tarvick\\NDN800mm\\NWell_1-Well_2"));
    // The record button's clock ticks once a second, here half a second
    // after the start; the recording stops before the third second's line
    // would show.
    QElapsedTimer sinceStart;
    sinceStart.start();
    const auto until = [&](int ms) { TestTime::waitFor([&] { return sinceStart.elapsed() >= ms; }, ms + 5000); };
    for (int second = 0; second < 3; ++second) {
        until(500 + 1000 * second);
        doc.RecordTrackLog();
    }

    const QString picture = doc.GetDefectPicName();
    ASSERT_TRUE(doc.CatchPicWithInfo(picture, QSize(800, 500)));
    CDefectItem defect;
    defect.nTimeIndex = doc.m_CurRobotState.nTimeIndex;
    defect.m_strOrgImgPath = picture;
    defect.m_strDefectImgPath = picture;
    EXPECT_TRUE(doc.m_DefectStore.Accept(defect));

    until(2800);
    doc.m_VideoCtrl_HIK.StopRecord();
    EXPECT_TRUE(doc.m_DefectStore.Finish(doc.InspectionFilePath()).isEmpty());
    doc.m_FileHQV.CloseFile();
    doc.m_SubtitleFile.CloseFile();
    ASSERT_TRUE(TestTime::waitFor([&] { return !doc.m_VideoCtrl_HIK.m_bRecording; }, kWaitMs));

    const QString file = base + QStringLiteral(".hqv");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(rowsOf(file, QStringLiteral("SELECT nTimeIndex FROM RobotTrackLog ORDER BY nTimeIndex")),
              (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    const QStringList states =
        rowsOf(file, QStringLiteral("SELECT strRobotState FROM RobotTrackLog ORDER BY nTimeIndex"));
    ASSERT_EQ(states.size(), 3);
    for (const QString& state : states) {
        CRobotStateItem sample;
        EXPECT_TRUE(sample.fromXMLString(state));
    }
    CRobotStateItem first;
    first.fromXMLString(states.first());
    EXPECT_NEAR(first.fDistance, 2.0f, 0.01f);
    EXPECT_EQ(rowsOf(file, QStringLiteral("SELECT count(*) FROM DefectsFound WHERE imgDataOrg IS NOT NULL AND "
                                          "imgDataDefect IS NOT NULL")),
              QStringList {QStringLiteral("1")});

    // Once the video is whole, no line of its track runs past its end, the
    // title included.
    const QString trackPath = base + QStringLiteral(".ssa-log");
    const auto trackText = [&] {
        QFile track(trackPath);
        return track.open(QIODevice::ReadOnly) ? QString::fromUtf8(track.readAll()) : QString();
    };
    ASSERT_TRUE(TestTime::waitFor([&] { return !trackText().contains(QStringLiteral("99:00:00.00")); }, kWaitMs));
    const QString text = trackText();
    EXPECT_TRUE(text.contains(QStringLiteral("Tarvick\\NDN800mm")));
    EXPECT_TRUE(text.contains(QStringLiteral("00:00:01.00,00:00:02.00")));
    const ProbedVideo probed = probeVideo(video);
    ASSERT_GT(probed.duration, 2.0);
    const QVector<double> ends = subtitleEnds(trackPath);
    for (double end : ends)
        EXPECT_LE(end, probed.duration + 1e-6);
    // The title and the first two seconds; the third second's line starts
    // after the last frame unless a slow machine stopped late.
    ASSERT_EQ(ends.size(), probed.duration > 3.0 ? 4 : 3);
    EXPECT_NEAR(*std::max_element(ends.begin(), ends.end()), probed.duration, 0.011);
    doc.StopAPP();
}

} // namespace
