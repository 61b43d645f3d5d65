#include "TestTime.h"
#include "camera/PtzPositionRecord.h"
#include "camera/SimulatedPtz.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace {

PtzPositionRecord read(SimulatedPtz& ptz)
{
    QByteArray bytes;
    PtzPositionRecord record;
    EXPECT_TRUE(ptz.ReadPosition(bytes));
    EXPECT_TRUE(record.FromBytes(bytes));
    return record;
}

TEST(SimulatedPtz, RefusesWithoutAStreamAndKeepsWhatWasWritten)
{
    std::atomic<bool> open {false};
    SimulatedPtz ptz([&] { return open.load(); });
    QByteArray bytes;
    EXPECT_FALSE(ptz.Control(SimulatedPtz::kPanRight, false, 6));
    EXPECT_FALSE(ptz.ReadPosition(bytes));
    EXPECT_TRUE(bytes.isEmpty());

    open = true;
    PtzPositionRecord target;
    target.SetRawWord(PtzPositionRecord::kFirst, 0x1234);
    target.SetValue(PtzPositionRecord::kPan, 899);
    target.SetValue(PtzPositionRecord::kTilt, 449);
    target.SetValue(PtzPositionRecord::kZoom, 20);
    ASSERT_TRUE(ptz.WritePosition(target.Bytes()));
    EXPECT_EQ(read(ptz).Bytes(), target.Bytes());
}

TEST(SimulatedPtz, PansAndZoomsWhileAMoveRuns)
{
    SimulatedPtz ptz([] { return true; });
    ASSERT_TRUE(ptz.Control(SimulatedPtz::kPanRight, false, 6));
    ASSERT_TRUE(ptz.Control(SimulatedPtz::kZoomIn, false, 6));
    EXPECT_TRUE(TestTime::waitFor([&] { return read(ptz).Value(PtzPositionRecord::kPan) >= 50; }, 3000));
    ASSERT_TRUE(ptz.Control(SimulatedPtz::kPanRight, true, 6));
    ASSERT_TRUE(ptz.Control(SimulatedPtz::kZoomIn, true, 6));
    EXPECT_GT(read(ptz).Value(PtzPositionRecord::kZoom), 10);
}

TEST(PtzPositionRecord, BcdDigitsHighToLow)
{
    EXPECT_EQ(PtzPositionRecord::ToBcd(1234), 0x1234);
    EXPECT_EQ(PtzPositionRecord::FromBcd(0x0899), 899);
    PtzPositionRecord record;
    record.SetRawWord(PtzPositionRecord::kTilt, 0x0449);
    EXPECT_EQ(record.Bytes().mid(4, 2), QByteArray::fromHex("4904"));
}

} // namespace
