/*
 * Tests CModelData, which keeps robot samples, trace points and defects. AddRobotState keeps every
 * sample and also feeds the trace. AddTracePoint adds a point only when the distance has grown
 * enough since the last point, adds each step's rise to a running height, emits TraceMapChanged
 * per point, and emits AngleChanged when the heading differs from the last one reported. The tests
 * read the public vectors directly and count signals with QSignalSpy.
 */
#include "model/CModelData.h"

#include <QSignalSpy>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Pitch goes into the front-to-back tilt and heading into nLPhead; every other field keeps its
// default.
CRobotStateItem sampleAt(float distance, float pitch = 0, int heading = 0)
{
    CRobotStateItem item;
    item.fDistance = distance;
    item.fTiltF2B = pitch;
    item.nLPhead = heading;
    return item;
}

CDefectItem defectAt(int timeIndex)
{
    CDefectItem item;
    item.nTimeIndex = timeIndex;
    return item;
}

QVector<int> defectTimes(const CModelData& data)
{
    QVector<int> times;
    for (const CDefectItem& item : data.m_vecDefectItem)
        times << item.nTimeIndex;
    return times;
}

TEST(CModelData, FirstSampleMakesAPointWithItsWholeDistance)
{
    CModelData data;
    QSignalSpy changed(&data, &CModelData::TraceMapChanged);
    CRobotStateItem sample = sampleAt(0.2f, 45);
    sample.fTiltL2R = -3;
    sample.nPanHeight = 250;
    sample.nTLYyaw = 12;
    sample.nLPhead = 90;
    data.AddRobotState(sample);

    ASSERT_EQ(data.m_vecRobotState.size(), 1);
    EXPECT_EQ(data.m_vecRobotState[0].nLPhead, 90);
    ASSERT_EQ(data.m_vecTracePoint.size(), 1);
    const CModelData::TracePoint& point = data.m_vecTracePoint[0];
    EXPECT_FLOAT_EQ(point.fDistance, 0.2f);
    EXPECT_FLOAT_EQ(point.fTiltF2B, 45);
    EXPECT_FLOAT_EQ(point.fTiltL2R, -3);
    EXPECT_EQ(point.nPanHeight, 250);
    // tan of 45 degrees by the trace's pi is just below 1: 199.9997 truncates.
    EXPECT_EQ(point.nHeight, 199);
    EXPECT_EQ(point.nTLYyaw, 12);
    EXPECT_EQ(point.nLPhead, 90);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CModelData, HeightStepsTruncateTowardZero)
{
    const struct
    {
        float pitch;
        float distance;
        int height;
    } cases[] = {{0, 5.0f, 0},
                 {45, 0.2f, 199},
                 {-45, 0.2f, -199},
                 {30, 1.0f, 577},
                 {-30, 1.0f, -577},
                 {5, 0.15f, 13},
                 {10, 0.05f, 8},
                 // Steep and long enough for the trace's own pi to show: 567128 with the exact one.
                 {80, 100.0f, 567124},
                 // More millimetres than an int holds climb, and stop at the profile's top.
                 {45, 3.0e6f, INT_MAX},
                 {-45, 3.0e6f, INT_MIN}};
    for (const auto& c : cases) {
        // A fresh object each case, so the checked height is that of the very first point, whose
        // step is its whole distance.
        CModelData data;
        // 150 mm at 5 degrees rises 13.1 mm and truncates to 13; 50 mm at 10 degrees rises 8.8 mm
        // and truncates to 8.
        data.AddTracePoint(sampleAt(c.distance, c.pitch));
        EXPECT_EQ(data.m_vecTracePoint.last().nHeight, c.height) << c.pitch << " over " << c.distance;
    }
}

TEST(CModelData, SpacingIsMeasuredFromTheLastPoint)
{
    CModelData data;
    QSignalSpy changed(&data, &CModelData::TraceMapChanged);
    for (int step = 0; step <= 6; ++step)
        data.AddRobotState(sampleAt(step * 0.1f, 45));

    EXPECT_EQ(data.m_vecRobotState.size(), 7);
    QVector<float> distances;
    for (const CModelData::TracePoint& point : data.m_vecTracePoint)
        distances << point.fDistance;
    // 0.1, 0.3 and 0.5 lie only 0.1 past the last point and are skipped; a new point needs about
    // 0.2.
    EXPECT_EQ(distances, QVector<float>({0.0f, 0.2f, 0.4f, 0.6f}));
    EXPECT_EQ(changed.count(), 4);
    // The point at 0 adds nothing; each of the three 0.2 steps at 45 degrees adds 199.
    EXPECT_EQ(data.m_vecTracePoint.last().nHeight, 3 * 199);
}

TEST(CModelData, LevelRobotKeepsItsHeight)
{
    CModelData data;
    for (int step = 0; step < 10; ++step)
        data.AddTracePoint(sampleAt(step * 0.5f, 0));
    ASSERT_EQ(data.m_vecTracePoint.size(), 10);
    for (const CModelData::TracePoint& point : data.m_vecTracePoint)
        EXPECT_EQ(point.nHeight, 0);
}

TEST(CModelData, DrivingBackMakesNoPointsButReportsEachHeadingChange)
{
    CModelData data;
    data.AddTracePoint(sampleAt(2.0f, 10, 0));
    // Created after the first point, so its signals are not counted.
    QSignalSpy changed(&data, &CModelData::TraceMapChanged);
    QSignalSpy angle(&data, &CModelData::AngleChanged);

    data.AddTracePoint(sampleAt(1.8f, 10, 30));
    data.AddTracePoint(sampleAt(1.5f, 10, 30));
    data.AddTracePoint(sampleAt(1.2f, 10, 60));

    EXPECT_EQ(data.m_vecTracePoint.size(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Heading 30 arrives twice but is reported once. Shrinking distances add no points.
    ASSERT_EQ(angle.count(), 2);
    EXPECT_EQ(angle[0][0].toInt(), 30);
    EXPECT_EQ(angle[1][0].toInt(), 60);
}

TEST(CModelData, ANewPointDoesNotTakeOverTheHeading)
{
    CModelData data;
    QSignalSpy angle(&data, &CModelData::AngleChanged);
    data.AddTracePoint(sampleAt(0, 0, 90));
    data.AddTracePoint(sampleAt(0.05f, 0, 90));
    // The first sample reports 90, and the second, at the same heading, reports nothing.
    ASSERT_EQ(angle.count(), 1) << "the point's heading is not the last reported one";
    EXPECT_EQ(angle[0][0].toInt(), 90);
}

TEST(CModelData, ClearTrackRestartsTheTraceAndKeepsTheDefects)
{
    CModelData data;
    data.AddRobotState(sampleAt(0.2f, 45, 90));
    data.AddRobotState(sampleAt(0.25f, 45, 180));
    data.AddDefect(defectAt(7));
    data.ClearTrack();

    EXPECT_TRUE(data.m_vecRobotState.isEmpty());
    EXPECT_TRUE(data.m_vecTracePoint.isEmpty());
    EXPECT_EQ(defectTimes(data), QVector<int>({7}));

    // Distance, height and heading start again from zero.
    QSignalSpy angle(&data, &CModelData::AngleChanged);
    data.AddTracePoint(sampleAt(0.2f, 45));
    data.AddTracePoint(sampleAt(0.25f, 45));
    // The old height is not carried over: 0.2 at 45 degrees gives 199 from zero, and 0.25 is too
    // close to add a point.
    EXPECT_EQ(data.m_vecTracePoint.last().nHeight, 199);
    // The heading restarts at 0, so the two heading-0 samples report nothing.
    EXPECT_EQ(angle.count(), 0);
}

TEST(CModelData, DefectsAreKeptRemovedAndCleared)
{
    CModelData data;
    for (int time : {3, 5, 8})
        data.AddDefect(defectAt(time));

    // Both indexes lie outside the three defects; removal returns false and leaves the list
    // unchanged.
    for (int index : {-1, 3}) {
        EXPECT_FALSE(data.RemoveDefect(index)) << index;
        EXPECT_EQ(defectTimes(data), QVector<int>({3, 5, 8}));
    }
    EXPECT_TRUE(data.RemoveDefect(1));
    EXPECT_EQ(defectTimes(data), QVector<int>({3, 8}));

    data.ClearDefects();
    EXPECT_TRUE(data.m_vecDefectItem.isEmpty());
}

TEST(CModelData, KeptDefectIsACopy)
{
    CModelData data;
    CDefectItem item = defectAt(4);
    data.AddDefect(item);
    // Changing the caller's item afterwards does not reach the stored defect.
    item.nTimeIndex = 9;
    EXPECT_EQ(defectTimes(data), QVector<int>({4}));
}

} // namespace
