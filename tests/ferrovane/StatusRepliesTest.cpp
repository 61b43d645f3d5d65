/*
 * Tests the parsers of three device replies and the splitter that cuts a byte stream into replies.
 * Each reply type's Accept checks a whole frame and, only when the frame is valid, stores a copy
 * with some fields converted; a rejected frame leaves the stored bytes and values as they were.
 * FrameSplitter takes reads of any size through Append, and TakeFrames then returns each complete
 * frame that begins with the start mark and has a listed length, while junk is dropped.
 * TestReplies builds valid frames whose fields can be overridden, and WireBytes reads and writes
 * numbers at byte offsets.
 */
#include "model/AllTerrainReply.h"
#include "model/FrameSplitter.h"
#include "model/PipeRobotReply.h"
#include "model/WinchReply.h"
#include "model/WireBytes.h"
#include "TestReplies.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Builds a valid pipe-robot reply with the default test values except for the lift reading, so
// tests can vary the lift alone.
QByteArray pipeReply(int lift = 300)
{
    TestReplies::Pipe values;
    values.lift = lift;
    return TestReplies::PipeBytes(values);
}

using TestReplies::AllTerrainBytes;
using TestReplies::WinchBytes;

TEST(PipeRobotReply, ValidReplyIsStoredConverted)
{
    PipeRobotReply reply;
    ASSERT_TRUE(reply.Accept(pipeReply()));
    EXPECT_EQ(reply.LiftHeight(), 300);
    EXPECT_EQ(reply.Pitch(), 1);
    EXPECT_EQ(reply.Roll(), 11);
    EXPECT_EQ(reply.CameraVTilt(), 95);
    EXPECT_EQ(reply.CameraHTilt(), -20);
    EXPECT_EQ(reply.FirstPressure(), 130000.0f);
    EXPECT_EQ(reply.OtherPressure(), 120000.0f);
    EXPECT_EQ(reply.PressureSelector(), 0);
    EXPECT_EQ(reply.Yaw(), 90);
    EXPECT_EQ(reply.Heading(), 123);
    EXPECT_EQ(reply.LiftAD(), 1000);
    EXPECT_EQ(reply.CameraVAD(), 2000);
    EXPECT_EQ(reply.CameraHAD(), 3000);

    // The stored copy keeps the converted values where the main window and
    // the sonar module read them.
    const QByteArray& b = reply.Bytes();
    // The stored copy is read at fixed offsets. For example, offset 18 holds pitch 1 and offset 22
    // holds roll 11, matching the accessors above.
    EXPECT_EQ(WireBytes::Int32(b, 18), 1);
    EXPECT_EQ(WireBytes::Int32(b, 22), 11);
    EXPECT_EQ(WireBytes::Float(b, 34), 130000.0f);
    EXPECT_EQ(WireBytes::Float(b, 38), 120000.0f);
    EXPECT_EQ(WireBytes::Int32(b, 42), 90);
    EXPECT_EQ(WireBytes::Int32(b, 46), 123);
    EXPECT_EQ(b.mid(57, 3), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(b.mid(61, 3), QByteArray("\x04\x05\x06", 3));
}

// Each case breaks one check: the total size of 66, the start mark G, the int32 length field at
// offset 1, or the end mark at offset 65. The stored copy must still equal what the last valid
// reply left.
TEST(PipeRobotReply, InvalidRepliesChangeNothing)
{
    QByteArray wrongStart = pipeReply(200);
    wrongStart[0] = 'F';
    QByteArray wrongLength = pipeReply(200);
    WireBytes::PutInt32(wrongLength, 1, 65);
    QByteArray wrongEnd = pipeReply(200);
    wrongEnd[65] = 'X';
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"65 bytes", pipeReply(200).left(65)},
        {"67 bytes", pipeReply(200) + 'E'},
        {"start mark F", wrongStart},
        {"length 65", wrongLength},
        {"end mark X", wrongEnd},
    };
    PipeRobotReply reply;
    // A valid reply is accepted first, so "nothing changed" is measured against real stored bytes
    // and not against an empty array.
    ASSERT_TRUE(reply.Accept(pipeReply(300)));
    const QByteArray before = reply.Bytes();
    for (const auto& c : cases) {
        EXPECT_FALSE(reply.Accept(c.bytes)) << c.what;
        EXPECT_EQ(reply.Bytes(), before) << c.what;
    }
}

// A change of less than 10 from the stored lift is treated as jitter and the old value is kept:
// 305 and 291 leave 300, while 310 is taken. In the table, readings of 500 and the highest int32
// are stored as 158, 150 keeps 158, and the lowest int32 is stored as it is.
TEST(PipeRobotReply, LiftHeightIgnoresJitterAndFaultyReadings)
{
    constexpr int kLowest = std::numeric_limits<qint32>::min();
    constexpr int kHighest = std::numeric_limits<qint32>::max();
    const struct
    {
        int received;
        int stored;
    } steps[] = {
        {300, 300},
        {305, 300},
        {291, 300},
        {310, 310},
        {500, 158},
        {150, 158},
        // Damaged readings at the ends of the range are compared without overflow.
        {kLowest, kLowest},
        {kHighest, 158},
    };
    PipeRobotReply reply;
    for (const auto& s : steps) {
        // Every step feeds the same reply object, so each expectation depends on the value stored
        // by the step before.
        ASSERT_TRUE(reply.Accept(pipeReply(s.received)));
        EXPECT_EQ(reply.LiftHeight(), s.stored) << s.received;
    }
}

// With selector 1 the reply reports that selector, and OtherPressure still reads the default test
// value of 120000.
TEST(PipeRobotReply, ThirdPressureSelector)
{
    TestReplies::Pipe values;
    values.selector = 1;
    PipeRobotReply reply;
    ASSERT_TRUE(reply.Accept(TestReplies::PipeBytes(values)));
    EXPECT_EQ(reply.PressureSelector(), 1);
    EXPECT_EQ(reply.OtherPressure(), 120000.0f);
}

// In the table, the low nibble of the lowest byte's upper half acts as a sign: 0x00452301 gives
// 123.45, and 0x00452311, which differs only there, gives -123.45. 0xFF000000 decodes to 0 and
// 0x00999909 decodes to 999.99.
TEST(PipeRobotReply, BcdHeading)
{
    const struct
    {
        quint32 value;
        double decoded;
    } cases[] = {{0x00452301u, 123.45}, {0x00452311u, -123.45}, {0xFF000000u, 0.0}, {0x00999909u, 999.99}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PipeRobotReply::BCDToDouble(c.value), c.decoded) << std::hex << c.value;

    TestReplies::Pipe values;
    // Setting the first heading byte to 0x11 sets that sign nibble, so Heading reports -123, the
    // decoded value without its fraction.
    values.heading[0] = 0x11;
    PipeRobotReply reply;
    ASSERT_TRUE(reply.Accept(TestReplies::PipeBytes(values)));
    EXPECT_EQ(reply.Heading(), -123);
}

// Pitch is folded into the range -180..180, so a raw value of -200 becomes 160 by adding 360,
// while exactly 180 and -180 stay as they are. The battery level is clamped to 0..100 and
// truncated: 55.9 gives 55, NaN gives 0 and 1e30 gives 100.
TEST(AllTerrainReply, ValidReplyIsStoredWithPitchInHalfCircle)
{
    AllTerrainReply reply;
    ASSERT_TRUE(reply.Accept(AllTerrainBytes()));
    EXPECT_FLOAT_EQ(reply.Pitch(), -10.0f);
    EXPECT_FLOAT_EQ(reply.Roll(), 2.5f);
    EXPECT_EQ(reply.Heading(), 123);
    EXPECT_FLOAT_EQ(reply.Pressure(), 101325.0f);
    EXPECT_EQ(reply.LaserDistance(), 1234);
    EXPECT_EQ(reply.BatteryLevel(), 100);
    EXPECT_EQ(reply.Bytes().mid(76, 3), QByteArray("\x07\x08\x09", 3));

    const struct
    {
        float raw;
        float pitch;
    } pitches[] = {{-200, 160}, {180, 180}, {-180, -180}, {12.5f, 12.5f}};
    for (const auto& p : pitches) {
        ASSERT_TRUE(reply.Accept(AllTerrainBytes(p.raw)));
        EXPECT_FLOAT_EQ(reply.Pitch(), p.pitch) << p.raw;
    }
    const struct
    {
        float raw;
        int level;
    } batteries[] = {{-3, 0}, {55.9f, 55}, {100, 100}, {NAN, 0}, {1e30f, 100}};
    for (const auto& b : batteries) {
        ASSERT_TRUE(reply.Accept(AllTerrainBytes(0, b.raw)));
        EXPECT_EQ(reply.BatteryLevel(), b.level) << b.raw;
    }
}

// A float of 1e20, -1e20 or NaN has no int value, so the reply must report 0 for the heading.
TEST(AllTerrainReply, DamagedHeadingReadsAsZero)
{
    for (float damaged : {1e20f, -1e20f, float(NAN)}) {
        QByteArray bytes = AllTerrainBytes();
        // Offset 30 holds the heading float in the all-terrain frame.
        WireBytes::PutFloat(bytes, 30, damaged);
        AllTerrainReply reply;
        ASSERT_TRUE(reply.Accept(bytes));
        EXPECT_EQ(reply.Heading(), 0) << damaged;
    }
}

// The rejected frames are one of 81 bytes, one with a nonzero byte at offset 7, one with start
// mark S, and a G frame of 66 bytes. AllTerrainBytes(5) and AllTerrainBytes(1) differ in pitch, so
// a frame stored by mistake would show in Bytes.
TEST(AllTerrainReply, InvalidRepliesChangeNothing)
{
    QByteArray nonZero = AllTerrainBytes(1);
    nonZero[7] = 1;
    QByteArray wrongStart = AllTerrainBytes(1);
    wrongStart[0] = 'S';
    const QByteArray cases[] = {AllTerrainBytes(1).left(81), nonZero, wrongStart, WireBytes::NewFrame('G', 66)};
    AllTerrainReply reply;
    ASSERT_TRUE(reply.Accept(AllTerrainBytes(5)));
    const QByteArray before = reply.Bytes();
    for (const QByteArray& bytes : cases) {
        EXPECT_FALSE(reply.Accept(bytes));
        EXPECT_EQ(reply.Bytes(), before);
    }
}

TEST(WinchReply, StoresCounterAndWellPosition)
{
    WinchReply reply;
    ASSERT_TRUE(reply.Accept(WinchBytes()));
    EXPECT_FLOAT_EQ(reply.CableCounter(), 250000.0f);
    EXPECT_DOUBLE_EQ(reply.WellLatitude(), 30.12345);
    EXPECT_DOUBLE_EQ(reply.WellLongitude(), 120.98765);
    EXPECT_EQ(reply.Bytes().at(5), 9);
    EXPECT_EQ(reply.Bytes().at(30), 3);
    EXPECT_FLOAT_EQ(WireBytes::Float(reply.Bytes(), 6), 1.5f);

    // Zeroing byte 31 or cutting the frame to 31 bytes gets it rejected, and after both rejections
    // the counter still reads the first reply's value.
    QByteArray wrongEnd = WinchBytes(1);
    wrongEnd[31] = 0;
    EXPECT_FALSE(reply.Accept(wrongEnd));
    EXPECT_FALSE(reply.Accept(WinchBytes(1).left(31)));
    EXPECT_FLOAT_EQ(reply.CableCounter(), 250000.0f);
}

// Each case feeds its reads into a fresh splitter looking for start mark G and length 66,
// collecting frames after every read. A frame split across reads must therefore come out once and
// whole.
TEST(FrameSplitter, ReassemblesSplitMergedAndNoisyStreams)
{
    const QByteArray a = pipeReply(100);
    const QByteArray b = pipeReply(200);
    // This sequence has a start and a length but no end mark where one is due, so the splitter
    // must drop this G without skipping a whole frame length, or it would eat into the reply that
    // follows.
    QByteArray falseStart("G\x42\0\0\0xx", 7); // a start mark and a valid length, but no end mark where due
    const struct
    {
        const char* what;
        QList<QByteArray> reads;
        QList<QByteArray> frames;
    } cases[] = {
        {"one reply", {a}, {a}},
        {"split over two reads", {a.left(10), a.mid(10)}, {a}},
        {"split in the length", {a.left(3), a.mid(3)}, {a}},
        {"two merged in one read", {a + b}, {a, b}},
        {"one and a half, then the rest", {a + b.left(40), b.mid(40)}, {a, b}},
        {"garbage before and between", {QByteArray("\x01\x02zz") + a + QByteArray("GG\xff") + b}, {a, b}},
        {"false start before a reply", {falseStart + a}, {a}},
        {"short read alone", {a.left(65)}, {}},
        {"wrong length", {WireBytes::NewFrame('G', 65)}, {}},
    };
    for (const auto& c : cases) {
        FrameSplitter splitter(QByteArrayLiteral("G"), {66});
        QList<QByteArray> frames;
        for (const QByteArray& read : c.reads) {
            splitter.Append(read);
            frames += splitter.TakeFrames();
        }
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

// A peer flooding the link: many replies with every kind of junk between
// them, cut into reads of any size, all come out in order, and between reads
// the splitter holds less than one reply.
TEST(FrameSplitter, AFloodOfRepliesAndJunkComesOutWholeHoldingLessThanAReply)
{
    // The empty entry puts a reply straight after the previous one. The entry with a huge length
    // checks that a declared length outside the listed ones is never waited for, which the bound
    // on held bytes below would catch.
    const QList<QByteArray> junk = {
        QByteArray("\x01\x02zz"),
        QByteArray("G\x42\0\0\0xx", 7), // a start and a valid length, no end mark where due
        QByteArray("GGG"),
        QByteArray("G\xff\xff\xff\x7f", 5), // a start and a huge length
        QByteArray(),
    };
    QByteArray flood;
    QList<QByteArray> replies;
    // Each of the 20000 replies has its own lift value (0 to 19999), so every frame is distinct
    // and any loss or reordering shows in the comparison.
    for (int i = 0; i < 20000; ++i) {
        replies.append(pipeReply(i));
        flood += junk[i % junk.size()] + replies.last();
    }
    // Read sizes run from single bytes up to the whole flood at once, so frames and junk are cut
    // at every kind of boundary.
    for (const int readSize : {1, 7, 65, 4096, 64 * 1024, int(flood.size())}) {
        FrameSplitter splitter(QByteArrayLiteral("G"), {PipeRobotReply::kLength});
        QList<QByteArray> frames;
        int mostHeld = 0;
        for (int offset = 0; offset < flood.size(); offset += readSize) {
            splitter.Append(flood.mid(offset, readSize));
            frames += splitter.TakeFrames();
            // Held bytes are sampled after TakeFrames, so the bound applies to what stays between
            // reads.
            mostHeld = qMax(mostHeld, splitter.PendingBytes());
        }
        EXPECT_EQ(frames, replies) << "reads of " << readSize;
        // Holding fewer than kLength bytes means the splitter never keeps back a complete frame
        // and does not grow with junk.
        EXPECT_LT(mostHeld, PipeRobotReply::kLength) << "reads of " << readSize;
    }
}

} // namespace
