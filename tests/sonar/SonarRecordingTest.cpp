/*
 * Drives a simulated winch and sonar head over local TCP through the model documents, then checks
 * what a recording stores and that a document ends its link quietly. The first test wires the
 * winch document's state changes into the sonar document, so the sonar distance follows the
 * paying-out winch. It records at least four frames, closes everything in order, and reads the
 * stored rows back with the sqlite3 program. The second test points a document at a server that
 * accepts but never answers, and checks that destroying the document logs no thread warnings.
 */
#include "LogCapture.h"
#include "SimSonarPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "model/CModelDoc.h"
#include "sonar/model/CSonarModelDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Upper bound in milliseconds for each TestTime::waitFor condition below.
constexpr int kWaitMs = 20000;

// The rows of a sonar file as the sqlite3 program reads them.
QJsonArray SonarRows(const QString& path)
{
    // If sqlite3 cannot be started or prints nothing, the empty output parses to an empty array,
    // and the caller's row-count assertion is what fails. The beams column is the length of
    // FrameData read as a JSON array, so each row reports its beam count.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-json"), path,
                  QStringLiteral("select nFrameIndex, strFrameParam, json_array_length(cast(FrameData as text)) as "
                                 "beams from SonarVideo order by nFrameIndex")});
    sqlite.waitForFinished(TestTime::scaled(30000));
    return QJsonDocument::fromJson(sqlite.readAllStandardOutput()).array();
}

// Tolerance in the same unit as the record step, because distances are parsed back from stored
// text.
constexpr float kStoredDistanceSlackMm = 0.01f;

TEST(SonarRecording, KeepsRevolutionsOfTheSimulatedHeadAsTheWinchPaysOut)
{
    QTemporaryDir folder;
    SimWorld world;
    // Port 0 lets each simulated part take a free port, which the documents then read through
    // Port().
    world.SetPayOutSpeed(0.5);
    SimWinchPart winch(world, nullptr);
    ASSERT_TRUE(winch.Listen(0));
    SimSonarPart head(nullptr);
    ASSERT_TRUE(head.Listen(0));

    CModelDoc robotDoc(DeviceEndpoints {QString(), 0, QStringLiteral("127.0.0.1"), winch.Port()});
    CSonarModelDoc doc(SonarEndpoints {QStringLiteral("127.0.0.1"), head.Port(), QString(), 0});
    // The acquisition panel's part: the sonar distance follows the winch.
    QObject::connect(&robotDoc.m_WinchCtrl, &CRobotCtrl::StateChanged, &doc, [&] { doc.WinchStateChanged(); });
    // Counted so the test can wait for at least one revolution of the head before recording
    // starts.
    int revolutions = 0;
    QObject::connect(&doc.m_SonarCtrl, &CSonarCtrl::StateChanged, &doc, [&] { ++revolutions; });

    CSonarCtrl::Timing timing;
    timing.periodMs = 50;
    doc.m_SonarCtrl.SetTiming(timing);
    doc.m_SysConfigParam.strVideoPath = folder.path();
    doc.m_SysConfigParam.nStepDistanceToRecord = 100;
    doc.m_VideoParam.nPlayState = 3;
    doc.m_VideoParam.nScanState = 1;
    doc.UpdateScanParam();
    doc.m_SonarCtrl.Start();
    ASSERT_TRUE(TestTime::waitFor([&] { return revolutions > 0; }, kWaitMs));

    doc.SetVideoPathName();
    ASSERT_TRUE(doc.CreateZLQFile());
    // The rows are read from the video path name with its .mp4 ending swapped for .zlq.
    QString path = doc.m_strVideoPathName;
    path.replace(QStringLiteral(".mp4"), QStringLiteral(".zlq"));
    doc.m_VideoParam.nScanState = 2;
    doc.UpdateScanParam();
    EXPECT_TRUE(TestTime::waitFor([&] { return doc.RecordedFrameCount() >= 4; }, kWaitMs));
    // The recording is closed before scanning ends and the control thread stops, and the thread
    // must then finish within the wait.
    doc.CloseRecording();
    doc.m_VideoParam.nScanState = 0;
    doc.UpdateScanParam();
    doc.m_SonarCtrl.Stop();
    EXPECT_TRUE(doc.m_SonarCtrl.wait(TestTime::scaled(5000)));
    EXPECT_EQ(doc.FailedFrameInserts(), 0);

    const QJsonArray rows = SonarRows(path);
    ASSERT_GE(rows.size(), 4);
    float lastDistance = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        // Frame indices start at 1 and rise by one per row, with no gaps.
        EXPECT_EQ(row.value(QStringLiteral("nFrameIndex")).toInt(), i + 1);
        EXPECT_GE(row.value(QStringLiteral("beams")).toInt(), 200) << i;
        CSonarFrame frame;
        ASSERT_TRUE(frame.fromXMLString(row.value(QStringLiteral("strFrameParam")).toString()));
        // The distances come back from their stored text, so a step of
        // exactly the bound may read a hair either side of it.
        EXPECT_GT((frame.fDistance - lastDistance) * 1000.0f, 100.0f - kStoredDistanceSlackMm) << i;
        lastDistance = frame.fDistance;
    }
}

TEST(SonarDocumentExit, EndsItsLinkPromptlyWhileNoHeadAnswers)
{
    QTcpServer silentHead;
    ASSERT_TRUE(silentHead.listen(QHostAddress::LocalHost, 0));
    auto doc = std::make_unique<CSonarModelDoc>(
        SonarEndpoints {QStringLiteral("127.0.0.1"), silentHead.serverPort(), QString(), 0});
    doc->m_SonarCtrl.Start();
    QTcpSocket* peer = nullptr;
    // The link asks once it is connected; its next log line is due only at
    // the link check, seconds later.
    ASSERT_TRUE(TestTime::waitFor(
        [&] {
            if (!peer && silentHead.hasPendingConnections())
                peer = silentHead.nextPendingConnection();
            // Waits until the link has connected and sent at least 17 bytes to the silent server,
            // so the document is mid-link when it is destroyed.
            return peer && peer->bytesAvailable() >= 17;
        },
        kWaitMs));

    LogCapture log;
    // Destroying the document while no head answers must end its thread without either warning
    // checked below.
    doc.reset();
    EXPECT_FALSE(log.contains(QStringLiteral("still running")));
    EXPECT_FALSE(log.contains(QStringLiteral("Destroyed while thread")));
}

} // namespace
