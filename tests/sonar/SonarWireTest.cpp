/*
 * Tests that the byte scanner pulls whole, valid sonar packets out of arbitrary reads and keeps
 * its buffer within a fixed capacity. They also cover the request frames, the echo packet that
 * keeps angles and bytes, and the link that turns winch replies into StateChanged notices. Packets
 * are built here at fixed offsets: reserved word at 6, beam index at 32, beam count at 36, sample
 * count at 40, samples from 44. Scanner results are read back through the beam index at offset 32.
 */
#include "model/WireBytes.h"
#include "sonar/model/CSonarCtrl.h"
#include "sonar/model/SonarEchoPacket.h"
#include "sonar/model/SonarPacketScanner.h"
#include "sonar/model/SonarPacketSink.h"
#include "sonar/model/SonarRequest.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Fields of one 'G' packet; each case changes one of them to find where the scanner draws the
// line.
struct PacketFields
{
    int samples = 212; // the shortest packet, 257 bytes
    qint32 beamIndex = 0;
    qint32 beamCount = 200;
    quint16 reserved = 0;
    // Overrides the sample count field when not -1.
    qint32 sampleCountField = -1;
};

QByteArray packet(const PacketFields& fields)
{
    // The frame length is 45 plus the samples, so the default 212 samples give 257 bytes.
    QByteArray bytes = WireBytes::NewFrame('G', 45 + fields.samples);
    WireBytes::PutUInt16(bytes, 6, fields.reserved);
    WireBytes::PutInt32(bytes, 32, fields.beamIndex);
    WireBytes::PutInt32(bytes, 36, fields.beamCount);
    WireBytes::PutInt32(bytes, 40, fields.sampleCountField == -1 ? fields.samples : fields.sampleCountField);
    // Sample k holds byte k, so a later test can tell which packet a kept byte came from.
    for (int k = 0; k < fields.samples; ++k)
        bytes[44 + k] = char(k);
    return bytes;
}

QByteArray beam(int index)
{
    PacketFields fields;
    fields.beamIndex = index;
    return packet(fields);
}

// Only a 'G' start mark claiming `length` bytes, then `padding` zero bytes, 5 + padding bytes in
// all; it never forms a whole packet.
QByteArray bareStart(qint32 length, int padding)
{
    QByteArray bytes(5 + padding, '\0');
    bytes[0] = 'G';
    WireBytes::PutInt32(bytes, 1, length);
    return bytes;
}

// Bytes rising from 0x30, used as filler before or after packets.
QByteArray noise(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(0x30 + i));
    return bytes;
}

// `reads` are appended in order, `takenBeams` are the beam indices expected from TakePackets
// across all reads, and `pendingAfter` is PendingBytes at the end.
struct ScanCase
{
    const char* name;
    QList<QByteArray> reads;
    QVector<int> takenBeams;
    int pendingAfter;
};

class PacketScan : public ::testing::TestWithParam<ScanCase>
{
};

// Packets are taken after every read, so a packet split across reads must still come out once its
// last bytes arrive.
TEST_P(PacketScan, TakesWhatIsWholeAndValid)
{
    SonarPacketScanner scanner;
    QVector<int> taken;
    for (const QByteArray& read : GetParam().reads) {
        scanner.Append(read);
        for (const QByteArray& p : scanner.TakePackets())
            taken.append(WireBytes::Int32(p, 32));
    }
    EXPECT_EQ(taken, GetParam().takenBeams);
    EXPECT_EQ(scanner.PendingBytes(), GetParam().pendingAfter);
}

// A packet of the shortest kind with one field changed.
QByteArray packetWith(const std::function<void(PacketFields&)>& edit)
{
    PacketFields fields;
    edit(fields);
    return packet(fields);
}

// Several refused cases put beam(2) or beam(1) behind the bad packet, showing that a refusal skips
// it without losing what follows.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PacketScan,
    ::testing::Values(
        ScanCase {"two_in_one_read_in_order", {beam(3) + beam(4)}, {3, 4}, 0},
        ScanCase {"split_over_two_reads", {beam(5).left(100), beam(5).mid(100)}, {5}, 0},
        ScanCase {"ten_noise_bytes_first", {noise(10) + beam(1)}, {1}, 0},
        ScanCase {"250_bytes_not_scanned", {beam(2).left(250)}, {}, 250},
        ScanCase {"lone_shortest_packet", {beam(0)}, {0}, 0},
        ScanCase {"128_beams_refused", {packetWith([](PacketFields& f) { f.beamCount = 128; }) + beam(1)}, {1}, 0},
        ScanCase {"129_beams_taken", {packetWith([](PacketFields& f) { f.beamCount = 129; })}, {0}, 0},
        // The scan moves on by one byte and finds the next packet.
        ScanCase {"reserved_word_1_refused", {packetWith([](PacketFields& f) { f.reserved = 1; }) + beam(8)}, {8}, 0},
        ScanCase {"length_1070_at_the_end_kept", {beam(0) + bareStart(1070, 300)}, {0}, 305},
        ScanCase {"length_2000_skipped", {bareStart(2000, 0) + beam(6)}, {6}, 0},
        ScanCase {"sample_count_past_the_end_refused",
                  {packetWith([](PacketFields& f) { f.sampleCountField = 213; }) + beam(2)},
                  {2},
                  0},
        ScanCase {"sample_count_filling_the_packet_taken",
                  {packetWith([](PacketFields& f) { f.sampleCountField = 212; })},
                  {0},
                  0},
        ScanCase {
            "sample_count_0_refused", {packetWith([](PacketFields& f) { f.sampleCountField = 0; }) + beam(2)}, {2}, 0},
        ScanCase {"negative_sample_count_refused",
                  {packetWith([](PacketFields& f) { f.sampleCountField = -5; }) + beam(2)},
                  {2},
                  0},
        ScanCase {"beam_index_at_beam_count_refused",
                  {packetWith([](PacketFields& f) { f.beamIndex = 200; }) + beam(2)},
                  {2},
                  0},
        ScanCase {
            "negative_beam_index_refused", {packetWith([](PacketFields& f) { f.beamIndex = -1; }) + beam(2)}, {2}, 0}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

// A peer that sends endless starts of packets that never complete: the
// scanner holds a few packets' worth at most and still finds the next whole
// packet; a read larger than that loses only its oldest bytes.
TEST(PacketScanCap, EndlessPartialPacketsHoldAFewPacketsAtMost)
{
    // Three peers whose reads never yield a packet, each fed 2000 times to a fresh scanner.
    const struct
    {
        const char* name;
        QByteArray read;
    } peers[] = {
        {"start_of_a_longest_packet", bareStart(SonarPacketScanner::kMaxLength, 600)},
        {"start_that_waits_for_more", bareStart(1070, 0)},
        {"packet_without_end_mark", beam(1).chopped(1)},
    };
    for (const auto& peer : peers) {
        SonarPacketScanner scanner;
        int dropped = 0;
        int largest = 0;
        for (int i = 0; i < 2000; ++i) {
            dropped += scanner.Append(peer.read);
            EXPECT_TRUE(scanner.TakePackets().isEmpty()) << peer.name;
            largest = qMax(largest, scanner.PendingBytes());
        }
        EXPECT_LE(largest, SonarPacketScanner::kCapacity) << peer.name;
        // A start mark reaching past the end waits for its bytes first.
        dropped += scanner.Append(beam(9) + noise(SonarPacketScanner::kMaxLength));
        const QList<QByteArray> taken = scanner.TakePackets();
        ASSERT_EQ(taken.size(), 1) << peer.name;
        EXPECT_EQ(WireBytes::Int32(taken.first(), 32), 9) << peer.name;
        EXPECT_EQ(dropped, 0) << peer.name;
    }

    // The flood is at least five times kCapacity, so Append must drop bytes. Its return value is
    // the count dropped, here everything but the newest kCapacity bytes.
    SonarPacketScanner scanner;
    QByteArray flood;
    while (flood.size() < 5 * SonarPacketScanner::kCapacity)
        flood += bareStart(SonarPacketScanner::kMaxLength, 600);
    EXPECT_EQ(scanner.Append(flood + beam(4)), flood.size() + beam(4).size() - SonarPacketScanner::kCapacity);
    EXPECT_EQ(scanner.PendingBytes(), SonarPacketScanner::kCapacity);
    scanner.TakePackets();
    // beam(4), at the tail, survived the cut; the noise lets the start marks ahead of it run to
    // their claimed lengths so the scan reaches it.
    scanner.Append(noise(SonarPacketScanner::kMaxLength));
    const QList<QByteArray> taken = scanner.TakePackets();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(WireBytes::Int32(taken.first(), 32), 4);
}

// The link reads a long stream of whole packets in one go without losing
// any of them to the cap.
TEST(PacketScanCap, ALongReadOfWholePacketsLosesNone)
{
    // Counts every packet handed on by the link.
    struct CountingSink : SonarPacketSink
    {
        bool SonarStateChanged(const QByteArray&) override
        {
            ++packets;
            return false;
        }
        int packets = 0;
    } sink;
    CSonarCtrl link;
    link.SetPacketSink(&sink);
    QByteArray stream;
    for (int i = 0; i < 100; ++i)
        stream += beam(i % 200);
    // 100 packets of 257 bytes, 25700 in all, in a single read.
    link.TakeRead(stream);
    EXPECT_EQ(sink.packets, 100);
    EXPECT_EQ(link.DroppedBytes(), 0);
}

TEST(SonarRequest, FramesFollowTheWireLayout)
{
    SonarRequest request;
    request.scan = true;
    request.scanRadius = 0x01020304;
    request.pulseWidth = 0x1234; // only the low byte goes out
    request.gain = 300;
    EXPECT_EQ(request.SonarFrame().toHex(), QByteArray("5311000000000000010403020134"
                                                       "2c0045"));
    request.scan = false;
    // Byte 8 follows the scan flag: it is 0 once scan is false.
    EXPECT_EQ(request.SonarFrame().at(8), 0);
    EXPECT_EQ(SonarRequest::WinchFrame().toHex(), QByteArray("530e00000000000000000000"
                                                             "0045"));
}

TEST(SonarEchoPacket, KeepsAnglesInDegreesAndLeavesTheRestAsReceived)
{
    // Raw angles map 65536 steps onto 360 degrees: 16384 gives 90, and 65535 gives 65535 × 360 /
    // 65536 ≈ 359.9945.
    EXPECT_FLOAT_EQ(SonarEchoPacket::AngleDegrees(16384), 90.0f);
    EXPECT_NEAR(SonarEchoPacket::AngleDegrees(65535), 359.9945, 1e-3);

    SonarEchoPacket kept;
    PacketFields longer;
    longer.samples = 400;
    // The 400-sample packet is kept first, so the buffer extends beyond the 257-byte packet kept
    // after it.
    kept.Keep(packet(longer));
    QByteArray shorter = beam(9);
    // Rotation is written at offset 12 and tilt at 16, then read back as degrees.
    WireBytes::PutUInt16(shorter, 12, 16384);
    WireBytes::PutUInt16(shorter, 16, 65535);
    kept.Keep(shorter);

    EXPECT_EQ(kept.Bytes().size(), SonarEchoPacket::kKeptLength);
    EXPECT_FLOAT_EQ(kept.RotationDegrees(), 90.0f);
    EXPECT_NEAR(kept.TiltDegrees(), 359.9945, 1e-3);
    EXPECT_EQ(WireBytes::Int32(kept.Bytes(), 32), 9);
    // Beyond the shorter packet, the longer one's samples remain.
    EXPECT_EQ(kept.Bytes().at(300), char(300 - 44));
}

TEST(SonarWinchLink, TakesOnlyWholeRepliesWithPositionsScaled)
{
    CSonarCtrl link;
    link.SetLinkParam(CSonarCtrl::kWinchLink, QString(), 0);
    QSignalSpy changed(&link, &CSonarCtrl::StateChanged);
    // Cable counter float at 10, positions as doubles at 14 and 22.
    QByteArray reply = WireBytes::NewFrame('G', WinchReply::kLength);
    WireBytes::PutFloat(reply, 10, 12500.0f);
    WireBytes::PutDouble(reply, 14, 500.0);
    WireBytes::PutDouble(reply, 22, 700.0);

    // 31 bytes are not a whole reply: no notice, and the position stays 0.
    link.TakeRead(reply.left(31));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(link.WinchStatus().WellLatitude(), 0.0);

    link.TakeRead(reply);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(link.WinchStatus().CableCounter(), 12500.0f);
    // Positions are divided by 100000 (500 gives 0.005) while the cable counter passes through
    // unchanged.
    EXPECT_DOUBLE_EQ(link.WinchStatus().WellLatitude(), 0.005);
    EXPECT_DOUBLE_EQ(link.WinchStatus().WellLongitude(), 0.007);
}

// Winch replies faster than the GUI thread takes the notices: one notice
// waits, and the GUI thread reads the newest reply when it takes it.
TEST(SonarWinchLink, AFloodingPeerLeavesOneNoticeWaitingForTheBusyGuiThread)
{
    CSonarCtrl link;
    link.SetLinkParam(CSonarCtrl::kWinchLink, QString(), 0);
    QObject gui;
    int notices = 0;
    float seenCounter = 0;
    // `gui` lives on the test thread, so a signal sent from another thread reaches this lambda
    // only when events are processed there.
    QObject::connect(&link, &CSonarCtrl::StateChanged, &gui, [&] {
        ++notices;
        seenCounter = link.WinchStatus().CableCounter();
    });
    const auto flood = [&](int first, int count) {
        // Every read happens on a second thread, and join ensures all of them have finished before
        // any notice is delivered.
        std::thread linkThread([&] {
            for (int i = first; i < first + count; ++i) {
                QByteArray reply = WireBytes::NewFrame('G', WinchReply::kLength);
                WireBytes::PutFloat(reply, 10, float(i));
                link.TakeRead(reply);
            }
        });
        linkThread.join();
    };
    flood(1, 1000);
    EXPECT_EQ(notices, 0);
    // A thousand replies leave exactly one queued notice, and it reads the newest counter, 1000.
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 1);
    EXPECT_FLOAT_EQ(seenCounter, 1000.0f);

    // Once the waiting notice has been taken, the next reply queues a fresh one.
    flood(1001, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 2);
    EXPECT_FLOAT_EQ(seenCounter, 1001.0f);
}

} // namespace
