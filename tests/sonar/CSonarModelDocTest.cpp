/*
 * Exercises CSonarModelDoc, which builds revolutions of wave beams from kept echo packets, shows
 * them, records them into a .zlq store and takes its distance from the acquisition document's
 * winch. The SonarDocument fixture stops the CModelDoc's links so that only the test feeds the
 * winch. It also points recordings at a temporary folder and fixes the clock. Feed builds
 * synthetic packets with KeptPacket, passes them through SonarStateChanged and counts the
 * revolutions reported. Recorded rows are read back with the sqlite3 command-line tool after
 * WaitForQueue has let the store's writer finish.
 */
#include "LogCapture.h"
#include "ModalAnswerer.h"
#include "TestTime.h"
#include "model/CModelDoc.h"
#include "model/WireBytes.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/model/CSonarWaveBeam.h"
#include "sonar/model/SonarEchoPacket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct FirmwareDate
{
    int year = 21;
    int month = 5;
    int day = 12;
};

struct PacketSpec
{
    int beamIndex = 0;
    int sampleCount = 400;
    int beamsPerRevolution = 200;
    FirmwareDate date;
};

// An echo packet as the link keeps it, angles in degrees; sample k holds
// k + 1 (mod 256) so that a stretched beam's zeros are told from echoes.
QByteArray KeptPacket(const PacketSpec& spec)
{
    // The 44-byte header is followed by the samples, and the packet is never shorter than 257
    // bytes. For example, 400 samples give 445 bytes and 0 samples give 257.
    const int length = qMax(257, 45 + spec.sampleCount);
    QByteArray packet = WireBytes::NewFrame('G', length);
    // Bytes 9 to 11 carry the head's date. The test at 501 shows 9, 1, 2 read back as the version
    // "090102".
    packet[9] = char(spec.date.year);
    packet[10] = char(spec.date.month);
    packet[11] = char(spec.date.day);
    WireBytes::PutUInt16(packet, 12, 16384); // 90 degrees
    // Read back as the beam's nSampleInterval (7) and nWaveBeamDip (3).
    WireBytes::PutInt32(packet, 24, 7);
    WireBytes::PutInt32(packet, 28, 3);
    WireBytes::PutInt32(packet, 32, spec.beamIndex);
    WireBytes::PutInt32(packet, 36, spec.beamsPerRevolution);
    WireBytes::PutInt32(packet, 40, spec.sampleCount);
    for (int k = 0; k < spec.sampleCount; ++k)
        packet[44 + k] = char((k + 1) % 256);
    SonarEchoPacket kept;
    kept.Keep(packet);
    return kept.Bytes();
}

std::vector<int> Range(int from, int to)
{
    std::vector<int> indices;
    for (int i = from; i <= to; ++i)
        indices.push_back(i);
    return indices;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

QByteArray WinchReplyBytes(float metres, double latitude, double longitude)
{
    QByteArray reply = WireBytes::NewFrame('G', 32);
    // The cable reading is metres times 25000 as a float at byte 10. Latitude and longitude are
    // times 100000 as doubles at bytes 14 and 22. The winch test reads the counter back as 2.5 ×
    // 25000.
    WireBytes::PutFloat(reply, 10, metres * 25000.0f);
    WireBytes::PutDouble(reply, 14, latitude * 100000.0);
    WireBytes::PutDouble(reply, 22, longitude * 100000.0);
    return reply;
}

QString Sqlite(const QString& path, const QString& sql)
{
    QProcess sqlite;
    // Runs the sqlite3 tool on the file and returns its trimmed output. If the tool fails to start
    // or errors, the output is empty and the comparison fails.
    sqlite.start(QStringLiteral("sqlite3"), {path, sql});
    sqlite.waitForFinished(TestTime::scaled(30000));
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// The acquisition document beside the sonar one, its links stopped so that
// only the test feeds its winch.
class SonarDocument : public ::testing::Test
{
protected:
    SonarDocument()
    {
        // Stops the acquisition document's links so that the only winch data the sonar document
        // sees is what the tests hand in.
        robotDoc.StopAPP();
        doc.m_SysConfigParam.strVideoPath = folder.path();
        // A fixed clock keeps the stamps in recording names and project dates predictable.
        doc.SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
        doc.m_PipelineParam.StartWell.strID = QStringLiteral("Y1");
        doc.m_PipelineParam.EndWell.strID = QStringLiteral("Y2");
    }

    // Feeds the indices; the number of completed revolutions reported.
    int Feed(const std::vector<int>& indices, PacketSpec spec = {})
    {
        // spec is taken by value, and only its beamIndex is overwritten for each packet. A true
        // result from SonarStateChanged counts as one completed revolution.
        int reported = 0;
        for (int index : indices) {
            spec.beamIndex = index;
            reported += doc.SonarStateChanged(KeptPacket(spec)) ? 1 : 0;
        }
        return reported;
    }

    int ShownBeams()
    {
        // The frame lock is held for as long as the returned guard lives, so the size is read
        // consistently with the document's updates.
        const auto lock = doc.LockFrames();
        return doc.m_ShowFrame.m_listWaveBeam.size();
    }

    void SetScanState(int state)
    {
        doc.m_VideoParam.nScanState = state;
        // UpdateScanParam applies the new state. The tests use 1 for scanning and 2 for recording.
        doc.UpdateScanParam();
    }

    void StartRecording(int step)
    {
        // A step of 0 records every revolution, and a larger step records only revolutions that
        // have moved further than it.
        doc.m_SysConfigParam.nStepDistanceToRecord = step;
        doc.SetVideoPathName();
        // CreateZLQFile works from the path set by SetVideoPathName just before it.
        ASSERT_TRUE(doc.CreateZLQFile());
        SetScanState(2);
    }

    QString SonarFile() const
    {
        QString path = doc.m_strVideoPathName;
        // Drops ".mp4" from the video name, so ".../x.mp4" gives ".../x.zlq" in the same folder.
        path.chop(4);
        return path + QStringLiteral(".zlq");
    }

    // Declared first so the folder outlives both documents. robotDoc comes before doc, which reads
    // its winch, so doc is destroyed first.
    QTemporaryDir folder;
    CModelDoc robotDoc {DeviceEndpoints()};
    CSonarModelDoc doc {SonarEndpoints()};
};

TEST_F(SonarDocument, StartsWithItsDefaultsAndNoHeadDate)
{
    EXPECT_EQ(doc.GetVersion(), QStringLiteral("V1.0.10524"));
    EXPECT_EQ(doc.GetSonarVersion(), QStringLiteral("000000"));
    EXPECT_EQ(CSonarModelDoc::Instance(), &doc);
    EXPECT_EQ(doc.m_SonarCtrl.LinkType(), CSonarCtrl::kSonarLink);
    EXPECT_EQ(doc.m_WinchCtrl.LinkType(), CSonarCtrl::kWinchLink);
    EXPECT_FALSE(doc.m_SonarCtrl.isRunning());
    EXPECT_FALSE(doc.m_WinchCtrl.isRunning());
    // Each date byte is printed as two digits, so 9, 1, 2 gives "090102".
    Feed({0}, PacketSpec {0, 400, 200, {9, 1, 2}});
    EXPECT_EQ(doc.GetSonarVersion(), QStringLiteral("090102"));
}

struct RevolutionCase
{
    const char* name;
    std::vector<int> indices;
    int completed;
    int shownBeams;
};

class Revolutions : public SonarDocument, public ::testing::WithParamInterface<RevolutionCase>
{
};

TEST_P(Revolutions, EndWhenTheBeamIndexStepsBack)
{
    SetScanState(1);
    EXPECT_EQ(Feed(GetParam().indices), GetParam().completed);
    EXPECT_EQ(ShownBeams(), GetParam().shownBeams);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Revolutions,
    ::testing::Values(RevolutionCase {"wrap_at_200", Concat({Range(0, 199), {0}}), 1, 200},
                      RevolutionCase {"start_mid_turn", Concat({Range(190, 199), Range(0, 199), {0}}), 1, 210},
                      RevolutionCase {"repeated_index", Concat({Range(0, 11), {11}, Range(12, 199), {0}}), 1, 201},
                      RevolutionCase {"sixteen_beams_go_on", Concat({Range(0, 15), Range(0, 9)}), 0, 0},
                      RevolutionCase {"seventeen_beams_end", Concat({Range(0, 16), {0}}), 1, 17},
                      RevolutionCase {"two_turns", Concat({Range(0, 199), Range(0, 199), {0}}), 2, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SonarDocument, RefreshesTheDisplayFrameButReportsOnlyWhileScanning)
{
    // Outside scanning, revolutions still refresh the display but none is reported. The trailing 0
    // already begins the next revolution, which 1..199 and a final 0 then complete.
    EXPECT_EQ(Feed(Concat({Range(0, 199), {0}})), 0);
    EXPECT_EQ(ShownBeams(), 200);
    SetScanState(1);
    EXPECT_EQ(Feed(Concat({Range(1, 199), {0}})), 1);
}

TEST_F(SonarDocument, TakesTheFrameParametersFromSettingsAndPacket)
{
    doc.m_VideoParam.nAdjustScanLen = 20;
    doc.m_ControlParam.nScanRadius = 1100;
    doc.m_ControlParam.fSonarDistance = 3.5f;
    SetScanState(1);
    Feed(Concat({Range(0, 199), {0}}));
    const auto lock = doc.LockFrames();
    // Radius, adjust length and distance come from the settings. The 90° angle, interval 7 and dip
    // 3 come from the packet.
    EXPECT_EQ(doc.m_ShowFrame.nScanRadius, 1100);
    EXPECT_EQ(doc.m_ShowFrame.nAdjustScanLen, 20);
    EXPECT_FLOAT_EQ(doc.m_ShowFrame.fDistance, 3.5f);
    EXPECT_FLOAT_EQ(doc.m_ShowFrame.fProbeCorner, 90.0f);
    const CSonarWaveBeam* beam = doc.m_ShowFrame.GetWaveBeam(5);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->nWaveBeamIndex, 5);
    EXPECT_EQ(beam->nSampleInterval, 7);
    EXPECT_EQ(beam->nWaveBeamDip, 3);
}

struct SampleCase
{
    const char* name;
    int velocity;
    FirmwareDate date;
    int radius;
    int packetSamples;
    int beamSamples;
    int echoSamples;
    int requestRadius;
};

class BeamSamples : public SonarDocument, public ::testing::WithParamInterface<SampleCase>
{
};

TEST_P(BeamSamples, FollowSoundVelocityAndHeadDate)
{
    const SampleCase& c = GetParam();
    doc.m_ControlParam.nSonicVelocity = c.velocity;
    // The radius is chosen before the head has told its date.
    doc.m_ControlParam.nScanRadius = c.radius;
    doc.UpdateScanParam();
    PacketSpec spec;
    spec.sampleCount = c.packetSamples;
    spec.date = c.date;
    Feed(Concat({Range(0, 199), {0}}), spec);
    {
        const auto lock = doc.LockFrames();
        EXPECT_EQ(doc.m_ShowFrame.nScanRadius, c.radius);
        const CSonarWaveBeam* beam = doc.m_ShowFrame.GetWaveBeam(0);
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->nDataLen, c.beamSamples);
        EXPECT_EQ(beam->GetData(c.echoSamples - 1), quint16(c.echoSamples % 256));
        for (int k = c.echoSamples; k < beam->nDataLen; ++k)
            ASSERT_EQ(beam->GetData(k), 0) << k;
    }
    // Only the request is held to an older head's range; the display side
    // keeps the chosen radius.
    EXPECT_EQ(doc.UpdateScanParam(), c.radius);
    EXPECT_EQ(doc.m_SonarCtrl.Request().scanRadius, c.requestRadius);
    EXPECT_EQ(doc.m_VideoParam.nScanRadius, c.radius);
    const auto lock = doc.LockFrames();
    EXPECT_EQ(doc.m_ShowFrame.nScanRadius, c.radius);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamSamples,
    ::testing::Values(SampleCase {"velocity_1500", 1500, {21, 5, 12}, 2000, 400, 373, 373, 2000},
                      SampleCase {"velocity_1700", 1700, {21, 5, 12}, 2000, 400, 350, 350, 2000},
                      SampleCase {"velocity_1300", 1300, {21, 5, 12}, 2000, 400, 400, 400, 2000},
                      SampleCase {"old_head_stretched", 1400, {21, 5, 11}, 9000, 300, 442, 300, 6100},
                      SampleCase {"old_head_longest_range", 1400, {21, 5, 11}, 12000, 300, 590, 300, 6100},
                      SampleCase {"new_head_long_range", 1400, {21, 5, 12}, 9000, 300, 300, 300, 9000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SonarDocument, RequestCarriesTheScanSwitchAndSettings)
{
    doc.m_ControlParam.nScanRadius = 9000;
    // Only the low byte 0x05 reaches frame byte 13.
    doc.m_ControlParam.nPulseWidth = 0x105;
    doc.m_ControlParam.nSignalGain = 77;
    // Before any packet the head's date reads 000000: an old head, asked for
    // no more than its range, while the display keeps the chosen radius.
    EXPECT_EQ(doc.UpdateScanParam(), 9000);
    EXPECT_FALSE(doc.m_SonarCtrl.Request().scan);
    SetScanState(1);
    const QByteArray frame = doc.m_SonarCtrl.RequestFrame();
    // Byte 8 carries the scan switch, bytes 9 to 12 the radius held to 6100, and byte 14 the gain
    // of 77.
    EXPECT_EQ(frame.at(8), 1);
    EXPECT_EQ(WireBytes::Int32(frame, 9), 6100);
    EXPECT_EQ(quint8(frame.at(13)), 0x05);
    EXPECT_EQ(frame.at(14), 77);
    {
        const auto lock = doc.LockFrames();
        EXPECT_EQ(doc.m_ShowFrame.nScanRadius, 9000);
    }
    // While a recording plays back its frames keep their own radius.
    doc.m_VideoParam.nPlayState = 1;
    doc.m_ControlParam.nScanRadius = 2000;
    doc.UpdateScanParam();
    const auto lock = doc.LockFrames();
    EXPECT_EQ(doc.m_ShowFrame.nScanRadius, 9000);
}

TEST_F(SonarDocument, DropsPacketsWithoutSamples)
{
    SetScanState(1);
    Feed(Range(0, 199));
    PacketSpec empty;
    empty.sampleCount = 0;
    // A packet with no samples is dropped before the revolution logic, so its 0 does not end the
    // revolution. The next real 0 does, and all 200 beams are shown.
    EXPECT_EQ(Feed({0}, empty), 0);
    EXPECT_EQ(Feed({0}), 1);
    EXPECT_EQ(ShownBeams(), 200);
}

TEST_F(SonarDocument, CapsARevolutionWhoseIndexNeverStepsBack)
{
    SetScanState(1);
    LogCapture log;
    // 200 beams followed by 300 more with index 199 never step back. The revolution stops at 400
    // beams and logs the cap once.
    Feed(Concat({Range(0, 199), std::vector<int>(300, 199)}));
    int capLines = 0;
    for (const QString& line : log.messages())
        capLines += line.contains(QStringLiteral("held at")) ? 1 : 0;
    EXPECT_EQ(capLines, 1);
    EXPECT_EQ(Feed({0}), 1);
    EXPECT_EQ(ShownBeams(), 400);
}

TEST_F(SonarDocument, RecordsRevolutionsFurtherApartThanTheStep)
{
    StartRecording(100);
    doc.m_ControlParam.fSonarDistance = 0.05f;
    // Publishing makes the changed distance count for the next revolution. Distances are in metres
    // and the step is in millimetres. At 0.05 m the document is only 50 mm on, which is not more
    // than 100, so nothing is recorded. At 0.15 m it is 150 mm on and one frame is recorded.
    doc.PublishAssemblySettings();
    Feed(Concat({Range(0, 199), {0}}));
    EXPECT_EQ(doc.RecordedFrameCount(), 0);
    doc.m_ControlParam.fSonarDistance = 0.15f;
    doc.PublishAssemblySettings();
    EXPECT_EQ(Feed(Concat({Range(1, 199), {0}})), 1);
    EXPECT_EQ(doc.RecordedFrameCount(), 1);
    // 50 mm on is not more than the step.
    doc.m_ControlParam.fSonarDistance = 0.2f;
    doc.PublishAssemblySettings();
    Feed(Concat({Range(1, 199), {0}}));
    EXPECT_EQ(doc.RecordedFrameCount(), 1);
    doc.m_FileZLQ.WaitForQueue();
    EXPECT_EQ(Sqlite(SonarFile(), QStringLiteral("select nFrameIndex from SonarVideo")), QStringLiteral("1"));
}

TEST_F(SonarDocument, RecordsEveryRevolutionWithoutAStep)
{
    StartRecording(0);
    Feed(Concat({Range(0, 199), Range(0, 199), Range(0, 199), {0}}));
    EXPECT_EQ(doc.RecordedFrameCount(), 3);
    doc.m_FileZLQ.WaitForQueue();
    // Recorded frames are numbered from 1 in the store.
    EXPECT_EQ(Sqlite(SonarFile(), QStringLiteral("select group_concat(nFrameIndex) from SonarVideo")),
              QStringLiteral("1,2,3"));
    EXPECT_EQ(doc.FailedFrameInserts(), 0);

    doc.CloseRecording();
    // Closing the recording returns to plain scanning, so later revolutions are still reported but
    // no longer recorded.
    EXPECT_EQ(doc.m_VideoParam.nScanState, 1);
    EXPECT_EQ(doc.RecordedFrameCount(), 0);
    EXPECT_EQ(Feed(Concat({Range(1, 199), {0}})), 1);
    EXPECT_EQ(doc.RecordedFrameCount(), 0);
}

TEST_F(SonarDocument, TakesTheDistanceFromTheAcquisitionWinch)
{
    doc.m_SysConfigParam.fSetStartDistance = 1.0f;
    ASSERT_TRUE(robotDoc.m_WinchCtrl.TakeRead(WinchReplyBytes(2.5f, 0.005, 0.007)));
    // Returns true only when there is a new winch reading. The second call finds nothing new. The
    // distance is the start distance plus the raw reading, 1.0 + 2.5 = 3.5.
    EXPECT_TRUE(doc.WinchStateChanged());
    EXPECT_FALSE(doc.WinchStateChanged());
    EXPECT_FLOAT_EQ(doc.m_ControlParam.fRawDistance, 2.5f);
    EXPECT_FLOAT_EQ(doc.m_ControlParam.fSonarDistance, 3.5f);
    EXPECT_FLOAT_EQ(doc.m_VideoParam.fDistance, 3.5f);
    EXPECT_DOUBLE_EQ(doc.m_PipelineParam.StartWell.fLatitude, 0.005);
    EXPECT_DOUBLE_EQ(doc.m_PipelineParam.StartWell.fLongitude, 0.007);
    EXPECT_FLOAT_EQ(doc.m_WinchCtrl.WinchStatus().CableCounter(), 2.5f * 25000.0f);

    // A new recording starts again from the start distance.
    doc.SetVideoPathName();
    ASSERT_TRUE(doc.CreateZLQFile());
    // A new recording resets to the start distance and measures from the reading at that moment. A
    // reading of 3.0 then gives 1.0 + (3.0 − 2.5) = 1.5.
    EXPECT_FLOAT_EQ(doc.m_ControlParam.fSonarDistance, 1.0f);
    doc.WinchStateChanged();
    EXPECT_FLOAT_EQ(doc.m_ControlParam.fSonarDistance, 1.0f);
    ASSERT_TRUE(robotDoc.m_WinchCtrl.TakeRead(WinchReplyBytes(3.0f, 0.005, 0.007)));
    EXPECT_TRUE(doc.WinchStateChanged());
    EXPECT_NEAR(doc.m_ControlParam.fSonarDistance, 1.5f, 1e-5);
}

TEST_F(SonarDocument, NamesRecordingsAndPicturesInsideTheRecordFolder)
{
    doc.m_ProjectParam.strTestSite = QStringLiteral("Site");
    // Recordings go into a numbered project folder under the record folder and are named from the
    // clock, site and both well IDs.
    EXPECT_EQ(doc.SetVideoPathName(), folder.path() + QStringLiteral("/Project-1/20260304-050607-Site-Y1-Y2.mp4"));
    EXPECT_EQ(doc.m_ProjectParam.strTestDate, QStringLiteral("2026-03-04"));
    EXPECT_EQ(doc.m_ProjectParam.strTestTime, QStringLiteral("05:06:07"));
    EXPECT_TRUE(QFileInfo(folder.path() + QStringLiteral("/Project-1")).isDir());

    doc.m_VideoParam.nCurFrameIndex = 4;
    doc.m_VideoParam.strVideoPath = QStringLiteral("/reviewed");
    doc.m_SysConfigParam.strCatchPicPath = QStringLiteral("/pictures");
    const QString name = QStringLiteral("Y1-Y2-Frame5.png");
    // Current frame index 4 gives "Frame5". The folder depends on the play state: 3 uses the save
    // path, 1 and 2 use the reviewed video path, and 0 uses the picture path.
    const std::vector<std::pair<int, QString>> folders {{3, doc.m_strSavePath},
                                                        {1, QStringLiteral("/reviewed/")},
                                                        {2, QStringLiteral("/reviewed/")},
                                                        {0, QStringLiteral("/pictures/")}};
    for (const auto& [state, expected] : folders) {
        doc.m_VideoParam.nPlayState = state;
        EXPECT_EQ(doc.GetCatchPicName(), expected + name) << state;
    }

    const QString records = folder.path() + QStringLiteral("/records");
    doc.m_SysConfigParam.strVideoPath = records;
    // With "..", "/" and "../" in the names, the recording must still land inside the records
    // folder and nothing may be made beside it. A well ID of ".." is written as "_".
    doc.m_ProjectParam.strProjectName = QStringLiteral("../x");
    doc.m_ProjectParam.strTestSite = QStringLiteral("a/../../b");
    doc.m_PipelineParam.StartWell.strID = QStringLiteral("..");
    const QString path = doc.SetVideoPathName();
    EXPECT_TRUE(QFileInfo(path).absolutePath().startsWith(records + QLatin1Char('/'))) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).dir(), QDir(doc.m_strSavePath));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/x")));
    doc.m_VideoParam.nPlayState = 3;
    EXPECT_TRUE(doc.GetCatchPicName().startsWith(doc.m_strSavePath + QStringLiteral("_-Y2")));
}

TEST_F(SonarDocument, GivesANewRecordingAFreshFile)
{
    doc.SetVideoPathName();
    ASSERT_TRUE(doc.CreateZLQFile());
    const QString first = SonarFile();
    doc.CloseRecording();
    doc.SetVideoPathName();
    ASSERT_TRUE(doc.CreateZLQFile());
    EXPECT_NE(SonarFile(), first);
    // A second recording with the same stamp gets a "-2" suffix on both its video and store names.
    EXPECT_TRUE(SonarFile().endsWith(QStringLiteral("-2.zlq"))) << SonarFile().toStdString();
    EXPECT_TRUE(doc.m_strVideoPathName.endsWith(QStringLiteral("-2.mp4")));
    EXPECT_TRUE(QFileInfo::exists(SonarFile()));
}

TEST_F(SonarDocument, ShowsTheStoresErrorWhenTheFileCannotBeMade)
{
    doc.m_strVideoPathName = folder.path() + QStringLiteral("/missing/folder/x.mp4");
    // The modal answerer closes the message box and records its text, which must be the store's
    // own non-empty error.
    ModalAnswerer answerer(true);
    EXPECT_FALSE(doc.CreateZLQFile());
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.boxes.first(), doc.m_FileZLQ.LastError());
    EXPECT_FALSE(answerer.boxes.first().isEmpty());
}

TEST_F(SonarDocument, RewritesTheOpenRecordingWhileRecording)
{
    StartRecording(0);
    Feed(Concat({Range(0, 199), Range(0, 199), {0}}));
    {
        const auto lock = doc.LockFrames();
        ASSERT_EQ(doc.m_SonarVideo.m_listFrame.size(), 2);
        // A defect name on frame 0 is written as bNormal false once the frame is rewritten. The
        // other rows stay true.
        doc.m_SonarVideo.GetFrame(0)->m_DefectParam.DefectName = 2;
    }
    doc.m_VideoParam.nCurFrameIndex = 0;
    EXPECT_TRUE(doc.UpdateCurFrameToZLQFile());
    EXPECT_TRUE(doc.UpdateParamToZLQFile());
    Feed(Concat({Range(1, 199), {0}}));
    doc.m_FileZLQ.WaitForQueue();
    EXPECT_EQ(Sqlite(SonarFile(), QStringLiteral("select group_concat(bNormal) from SonarVideo")),
              QStringLiteral("false,true,true"));
    EXPECT_EQ(doc.FailedFrameInserts(), 0);
    EXPECT_TRUE(doc.UpdateAllFrameToZLQFile());
}

TEST_F(SonarDocument, RewritesAReviewedFileAndReportsWhatFailed)
{
    // With no store open, neither update can succeed.
    EXPECT_FALSE(doc.UpdateCurFrameToZLQFile());
    EXPECT_FALSE(doc.UpdateParamToZLQFile());

    StartRecording(0);
    Feed(Concat({Range(0, 199), Range(0, 199), {0}}));
    const QString path = SonarFile();
    doc.CloseRecording();
    doc.m_VideoParam.nScanState = 0;
    doc.UpdateScanParam();

    ASSERT_TRUE(doc.LoadZLQFile(path));
    EXPECT_EQ(doc.m_VideoParam.nFrameCount, 2);
    EXPECT_EQ(doc.m_VideoParam.strFilePath, path);
    EXPECT_EQ(doc.m_VideoParam.strFileName, QFileInfo(path).fileName());
    EXPECT_EQ(doc.m_VideoParam.strVideoPath, QFileInfo(path).path());
    doc.m_VideoParam.nCurFrameIndex = 1;
    EXPECT_TRUE(doc.UpdateCurFrameToZLQFile());
    EXPECT_TRUE(doc.UpdateAllFrameToZLQFile());
    {
        // A frame in memory that the file has no row for.
        const auto lock = doc.LockFrames();
        // The appended frame has no row in the file, so rewriting all frames fails, and so does
        // rewriting the current frame at index 2.
        doc.m_SonarVideo.AddFrame(doc.m_SonarVideo.GetFrame(0), true);
    }
    EXPECT_FALSE(doc.UpdateAllFrameToZLQFile());
    doc.m_VideoParam.nCurFrameIndex = 2;
    EXPECT_FALSE(doc.UpdateCurFrameToZLQFile());
}

TEST_F(SonarDocument, LoadsNothingFromAFileThatCannotBeOpened)
{
    ModalAnswerer answerer(true);
    LogCapture log;
    // A file that cannot be opened gives one message box and a log line, and leaves the loaded
    // file path empty.
    EXPECT_FALSE(doc.LoadZLQFile(folder.path() + QStringLiteral("/missing/x.zlq")));
    EXPECT_EQ(answerer.boxes.size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("LoadZLQFile:")));
    EXPECT_TRUE(doc.m_VideoParam.strFilePath.isEmpty());
}

} // namespace
