#include "sonar/model/CSonarAlgorithm.h"
#include "sonar/model/WallContourParam.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SonarGeometry, CartesianToPolarAndBack)
{
    const struct
    {
        double x, y;
        float offset;
        int beam, radius;
    } cases[] = {
        {5, 0, 0, 0, 5},
        {-5, 0, 0, 180, 5},
        {0, 5, 0, 90, 5},
        {0, -5, 0, 270, 5},
        {3, 4, 0, 53, 5},
        {-3, 4, 0, 126, 5},
        {-3, -4, 0, 233, 5},
        {3, -4, 0, 306, 5},
        {3, 4, 90, 143, 5},
        {3, -4, 90, 36, 5},
        {-5, 0, -270, 270, 5},
        // The origin has no direction of its own: it lies at angle 0.
        {0, 0, 0, 0, 0},
        {0, 0, 90, 90, 0},
    };
    for (const auto& c : cases) {
        const QPoint polar = CSonarAlgorithm::CartesianToPolar(c.x, c.y, 360, c.offset);
        EXPECT_EQ(polar, QPoint(c.beam, c.radius)) << c.x << "," << c.y << " offset " << c.offset;
        if (c.offset != 0)
            continue;
        // Back: a whole-degree beam lands on the point within the cut fraction
        // of a degree.
        const QPointF back = CSonarAlgorithm::PolarToCartesian(polar.x(), polar.y(), 360);
        EXPECT_NEAR(back.x(), c.x, 0.1) << c.x << "," << c.y;
        EXPECT_NEAR(back.y(), c.y, 0.1) << c.x << "," << c.y;
    }
}

TEST(SonarGeometry, PolarToCartesianCountsFromPlusXTowardsPlusY)
{
    const QPointF quarter = CSonarAlgorithm::PolarToCartesian(100, 200, 400);
    EXPECT_NEAR(quarter.x(), 0, 1e-4);
    EXPECT_NEAR(quarter.y(), 200, 1e-9);
    EXPECT_EQ(CSonarAlgorithm::PolarToCartesian(3, 10, 0), QPointF());
}

TEST(SonarGeometry, CircleThroughThreePoints)
{
    QPointF centre;
    float radius = 0;
    ASSERT_TRUE(CSonarAlgorithm::CircleFromThreePoints({11, 2}, {1, 12}, {-9, 2}, centre, radius));
    EXPECT_NEAR(centre.x(), 1, 1e-12);
    EXPECT_NEAR(centre.y(), 2, 1e-12);
    EXPECT_FLOAT_EQ(radius, 10);

    // Points on one line, or two of them at one place, bound no circle.
    centre = QPointF(7, 7);
    radius = 7;
    EXPECT_FALSE(CSonarAlgorithm::CircleFromThreePoints({0, 0}, {1, 1}, {3, 3}, centre, radius));
    EXPECT_FALSE(CSonarAlgorithm::CircleFromThreePoints({0, 0}, {0, 0}, {3, 5}, centre, radius));
    EXPECT_EQ(centre, QPointF(7, 7));
    EXPECT_EQ(radius, 7);
}

// The distance, rounded to whole samples, from the head to a circle of
// `radius` around (cx, cy) along each of `count` beams.
QVector<int> offsetCircle(int count, double cx, double cy, double radius)
{
    QVector<int> contour(count);
    for (int i = 0; i < count; ++i) {
        const QPointF d = CSonarAlgorithm::PolarToCartesian(i, 1, count);
        const double along = d.x() * cx + d.y() * cy;
        contour[i] = qRound(along + std::sqrt(along * along - cx * cx - cy * cy + radius * radius));
    }
    return contour;
}

TEST(SonarGeometry, PipeCentreUsesPassesEveryTenthBeamOfTheFirstThird)
{
    // The centre (10, -20) is at 296.57 degrees and 22.36 samples: beam 105
    // of 128.
    const QVector<int> circle = offsetCircle(128, 10, -20, 200);
    // Only the points of the passes at i = 0, 10, .. 40 keep the circle; the
    // others, the next pass's included, are made wrong.
    QVector<int> contour(128, 3);
    for (int i = 0; i <= 40; i += 10) {
        for (int beam : {i, 42 + i, 85 + i})
            contour[beam] = circle[beam];
    }
    const QPoint centre = CSonarAlgorithm::CalcPipeCenter(contour);
    EXPECT_NEAR(centre.x(), 105, 1);
    EXPECT_NEAR(centre.y(), 22, 1);

    EXPECT_EQ(CSonarAlgorithm::CalcPipeCenter(offsetCircle(127, 10, -20, 200)), QPoint(0, 0));
}

TEST(SonarGeometry, PipeCentreOfDegenerateContours)
{
    // A circle round the head has its centre there.
    for (int count : {128, 400, 1023})
        EXPECT_EQ(CSonarAlgorithm::CalcPipeCenter(QVector<int>(count, 150)).y(), 0) << count;
    // Points all at the head bound no circle at all.
    EXPECT_EQ(CSonarAlgorithm::CalcPipeCenter(QVector<int>(400, 0)), QPoint(0, 0));
}

// A 64-beam contour round the head whose beam 32 (where the sediment is
// measured when the head is not turned) is `surface` samples away.
WallContourParam mudContour(int count, int surface)
{
    WallContourParam param;
    param.vecWallContour = QVector<int>(count, 150);
    param.vecWallContour[count / 2] = surface;
    param.nMudIndex = 7;
    param.nMudWidth = 8;
    param.nMudDepth = 9;
    return param;
}

TEST(SonarGeometry, SedimentBelowTheCentre)
{
    // 2 mm a sample and a pipe radius of 400 mm: 200 samples.
    const struct
    {
        const char* name;
        int surface;
        float angle;
        int index, width, depth;
    } cases[] = {
        {"surface at the centre's level", 0, 0, 32, 800, 400},
        {"surface half way down", 100, 0, 32, 692, 200},
        {"surface at the bottom", 200, 0, 32, 0, 0},
        {"surface beyond the bottom", 250, 0, 32, 0, 0},
        {"crossing on beam 0", 0, 180, 0, 0, 0},
    };
    for (const auto& c : cases) {
        WallContourParam param = mudContour(64, c.surface);
        CSonarAlgorithm::CalcMud(param, 2.0f, c.angle, 400);
        EXPECT_EQ(param.nMudIndex, c.index) << c.name;
        EXPECT_EQ(param.nMudWidth, c.width) << c.name;
        EXPECT_EQ(param.nMudDepth, c.depth) << c.name;
    }
}

TEST(SonarGeometry, SedimentNeedsSixtyFourBeamsAndALengthPerSample)
{
    WallContourParam shortContour = mudContour(63, 0);
    CSonarAlgorithm::CalcMud(shortContour, 2.0f, 0, 400);
    EXPECT_EQ(shortContour.nMudIndex, 7);
    EXPECT_EQ(shortContour.nMudWidth, 8);
    EXPECT_EQ(shortContour.nMudDepth, 9);

    // Without a length per sample the pipe has no size in samples: the
    // surface is found, nothing is measured.
    WallContourParam unscaled = mudContour(64, 0);
    CSonarAlgorithm::CalcMud(unscaled, 0.0f, 0, 400);
    EXPECT_EQ(unscaled.nMudIndex, 32);
    EXPECT_EQ(unscaled.nMudWidth, 0);
    EXPECT_EQ(unscaled.nMudDepth, 0);
}

TEST(SonarGeometry, ContourOfZerosMeasuresWithoutNaN)
{
    WallContourParam param;
    param.vecWallContour = QVector<int>(400, 0);
    param.ptCenter_x = 0;
    param.ptCenter_y = 0;
    CSonarAlgorithm::CalcMud(param, 2.0f, 0, 400);
    // Everything lies on the head: the surface is at the centre's level.
    EXPECT_EQ(param.nMudIndex, 100);
    EXPECT_EQ(param.nMudWidth, 800);
    EXPECT_EQ(param.nMudDepth, 400);
}

} // namespace
