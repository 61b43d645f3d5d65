/*
 * Tests the calibration line, which turns a drag under DrawMode::LengthMeasure into the global
 * g_dPixelToLen factor using g_nLaserLengthmm, and rulers, whose total in centimetres uses the
 * factor they were created with. Parameterised cases run strokes of either tool in order and check
 * the resulting factor and the topmost ruler's total. The other tests cover logging of a
 * zero-length calibration, the rubber band, colours and painting.
 */
#include "MarkingFixture.h"

#include "LogCapture.h"
#include "defects/DrawingStyle.h"
#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsRulerItem.h"

#include <vector>

namespace {

// One stroke of the mouse: a drag, or a click when both ends are equal.
struct Stroke
{
    DrawMode tool;
    QPointF from;
    QPointF to;
};

struct MeasureCase
{
    const char* name;
    int laserSpacingMm;
    std::vector<Stroke> strokes;
    double expectedFactor;
    QString expectedTotal;
};

class CalibrationAndRuler : public MarkingTest, public ::testing::WithParamInterface<MeasureCase>
{
};

// The cases fit factor = pixels × 10 / spacing: 270 × 10 / 54 = 50 and 270 × 10 / 90 = 30, and a
// ruler shows pixels / factor, so 100 px reads as 2.0cm or 3.3cm.
const Stroke kCalibration270 {DrawMode::LengthMeasure, QPointF(20, 50), QPointF(290, 50)};
const Stroke kZeroCalibration {DrawMode::LengthMeasure, QPointF(40, 80), QPointF(40, 80)};
const Stroke kRuler100 {DrawMode::Ruler, QPointF(20, 150), QPointF(120, 150)};
const Stroke kRulerClick {DrawMode::Ruler, QPointF(20, 150), QPointF(20, 150)};

// Walks items in ascending stacking order and keeps the last match, so it returns the topmost
// ruler, or null if there is none.
GraphicsRulerItem* lastRuler(const GraphicsScene& scene)
{
    GraphicsRulerItem* ruler = nullptr;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
        if (auto* candidate = dynamic_cast<GraphicsRulerItem*>(item))
            ruler = candidate;
    return ruler;
}

} // namespace

TEST_P(CalibrationAndRuler, RulerShowsCentimetresOfTheLastUsableCalibration)
{
    const MeasureCase& measure = GetParam();
    // Set before the screen is made and before any calibration stroke reads it.
    g_nLaserLengthmm = measure.laserSpacingMm;
    MarkingScreen screen;
    for (const Stroke& stroke : measure.strokes) {
        g_DrawMode = stroke.tool;
        if (stroke.from == stroke.to)
            screen.click(stroke.from);
        else
            screen.drag(stroke.from, stroke.to);
    }

    EXPECT_DOUBLE_EQ(g_dPixelToLen, measure.expectedFactor);
    GraphicsRulerItem* ruler = lastRuler(screen.scene);
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->totalText(), measure.expectedTotal);
}

// Without calibration the factor is 1.0, so 100 px reads as 100.0cm. A zero-length calibration
// keeps the previous factor, or 1.0 if none came first. A ruler drawn before calibrating keeps
// 100.0cm even though the global factor becomes 50.
INSTANTIATE_TEST_SUITE_P(
    Measures, CalibrationAndRuler,
    ::testing::Values(
        MeasureCase {"Calibrated", 54, {kCalibration270, kRuler100}, 50.0, "Total:2.0cm"},
        MeasureCase {"NotCalibrated", 54, {kRuler100}, 1.0, "Total:100.0cm"},
        MeasureCase {"OtherSpacing", 90, {kCalibration270, kRuler100}, 30.0, "Total:3.3cm"},
        MeasureCase {"OnePointRuler", 54, {kCalibration270, kRulerClick}, 50.0, "Total:0.0cm"},
        MeasureCase {
            "ZeroCalibrationKeepsFactor", 54, {kCalibration270, kZeroCalibration, kRuler100}, 50.0, "Total:2.0cm"},
        MeasureCase {"ZeroCalibrationFirst", 54, {kZeroCalibration, kRuler100}, 1.0, "Total:100.0cm"},
        MeasureCase {"RulerKeepsItsFactor", 54, {kRuler100, kCalibration270}, 50.0, "Total:100.0cm"}),
    [](const ::testing::TestParamInfo<MeasureCase>& info) { return std::string(info.param.name); });

TEST_F(MarkingTest, ZeroLengthCalibrationIsLoggedAndIgnored)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::LengthMeasure;
    LogCapture log;
    screen.click(QPointF(40, 80));
    // A zero-length calibration logs that the factor is kept and writes no factor line.
    EXPECT_TRUE(log.contains(QStringLiteral("factor kept")));
    EXPECT_FALSE(log.contains(QStringLiteral("FACTORBTPIXELWITHMM:")));

    screen.drag(QPointF(20, 50), QPointF(290, 50));
    EXPECT_TRUE(log.contains(QStringLiteral("FACTORBTPIXELWITHMM: 50")));
}

TEST_F(MarkingTest, RulerRubberBandCountsTheSegmentToTheCursor)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Ruler;
    screen.press(QPointF(20, 150));
    screen.move(QPointF(70, 150));
    screen.move(QPointF(120, 150));

    GraphicsRulerItem* ruler = lastRuler(screen.scene);
    ASSERT_NE(ruler, nullptr);
    // During the drag only the pressed point is stored, yet the total already counts the 100 px to
    // the cursor.
    EXPECT_EQ(ruler->points(), QList<QPointF>({QPointF(20, 150)}));
    EXPECT_EQ(ruler->totalText(), QStringLiteral("Total:100.0cm"));
    EXPECT_EQ(screen.scene.currentItem(), ruler);

    screen.release(QPointF(120, 150));
    // The release appends the cursor point and finishes the ruler.
    EXPECT_EQ(ruler->points(), QList<QPointF>({QPointF(20, 150), QPointF(120, 150)}));
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
}

TEST_F(MarkingTest, CalibrationLineIsRedWhateverTheStyleColour)
{
    DrawingStyle::instance().setColor(Qt::blue);
    DrawingStyle::instance().setLineWidth(3);
    MarkingScreen screen;
    g_DrawMode = DrawMode::LengthMeasure;
    screen.drag(QPointF(20, 50), QPointF(290, 50));

    auto* line = dynamic_cast<GraphicsLengthMeasureitem*>(screen.scene.items().first());
    ASSERT_NE(line, nullptr);
    // The colour is forced to red, while the width of 3 comes from the style.
    EXPECT_EQ(line->pen(), QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    EXPECT_EQ(paintedAlone(line).pixelColor(150, 50), QColor(Qt::red));
}

TEST_F(MarkingTest, RulerPaintsItsPolylineHandlesAndTotal)
{
    // Factor 50 over a 200 px line gives the 4.0cm total.
    GraphicsRulerItem ruler(QLineF(20, 100, 220, 100), 50, Qt::green);
    const QImage image = paintedAlone(&ruler);

    EXPECT_EQ(image.pixelColor(120, 100), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(220, 100), QColor(Qt::blue));
    // The total stands below and right of the last handle.
    EXPECT_GT(inkedAlong(image, QPointF(236, 130), QPointF(290, 130)), 0);
    EXPECT_EQ(ruler.totalText(), QStringLiteral("Total:4.0cm"));
    // The bounds leave room for the text.
    EXPECT_TRUE(ruler.boundingRect().contains(QRectF(236, 110, 100, 30)));
}

TEST_F(MarkingTest, ARulerOfOnePointIsPickedAroundIt)
{
    const GraphicsRulerItem ruler(QPointF(300, 200), 50, Qt::green);
    // A lone point is picked within a small radius: 2 px away hits, 5 px misses.
    EXPECT_TRUE(ruler.contains(QPointF(302, 200)));
    EXPECT_FALSE(ruler.contains(QPointF(305, 200)));
    EXPECT_TRUE(ruler.boundingRect().contains(QPointF(300, 200)));
}

TEST_F(MarkingTest, ARulerOfFactorZeroShowsPixels)
{
    const GraphicsRulerItem ruler(QLineF(0, 0, 30, 40), 0, Qt::green);
    // Factor zero reads pixels: the 30-by-40 line is 50 long and shows as 50.0cm.
    EXPECT_EQ(ruler.totalText(), QStringLiteral("Total:50.0cm"));
}
