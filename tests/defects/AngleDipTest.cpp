/*
 * Tests angle and dip markings drawn with the mouse on a MarkingScreen under g_DrawMode, and the
 * AngleMark geometry derived from their three-point polygon, whose middle point is the vertex.
 * Parameterised cases trace strokes to the expected points and degree text. The other tests cover
 * unfinished angles, right-click endings, label size, arc placement, and how the items paint and
 * hit-test, checked through paintedAlone and inkedAlong on an image of the item alone.
 */
#include "MarkingFixture.h"

#include "defects/AngleMark.h"
#include "defects/DrawingStyle.h"
#include "defects/GraphicsDipItem.h"

#include <QSignalSpy>
#include <vector>

namespace {

class AngleAndDip : public MarkingTest
{
};

struct DrawnAngleCase
{
    const char* name;
    DrawMode tool;
    // Each stroke is a left drag; an angle takes two, a dip one.
    std::vector<QLineF> strokes;
    // For an angle, the second stroke's press point is dropped and only its release point becomes
    // the third point: RightAngle presses at (300, 250) yet ends at (200, 100).
    QPolygonF expectedPoints;
    QString expectedDegrees;
};

class DrawnAngle : public MarkingTest, public ::testing::WithParamInterface<DrawnAngleCase>
{
};

} // namespace

TEST_P(DrawnAngle, ShowsTheAngleAtTheVertex)
{
    const DrawnAngleCase& drawn = GetParam();
    MarkingScreen screen;
    // Counts itemInserted emissions; exactly one is expected once the marking is finished.
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    g_DrawMode = drawn.tool;
    for (const QLineF& stroke : drawn.strokes)
        screen.drag(stroke.p1(), stroke.p2());

    ASSERT_EQ(screen.scene.items().size(), 1);
    auto* angle = dynamic_cast<GraphicsAngleItem*>(screen.scene.items().first());
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->polygon(), drawn.expectedPoints);
    const AngleMark mark(angle->polygon());
    EXPECT_TRUE(mark.hasArc());
    EXPECT_EQ(mark.degreesText(), drawn.expectedDegrees);
    EXPECT_EQ(inserted.count(), 1);
    // Finishing releases both the current item and the mouse grab.
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
}

// A dip takes one drag, and its third point gets the first point's x and the second's y. DipDown
// (100,100)->(200,200) adds (100,200), so the vertex angle between (-100,-100) and (-100,0) is 45.
// In DipLevel that point coincides with the first, giving 0. ObtuseAngle's arms from the vertex
// (200,200) point along (-1,-1) and (1,0), hence 135.
INSTANTIATE_TEST_SUITE_P(Angles, DrawnAngle,
                         ::testing::Values(
                             // 90.0027 before formatting: the degrees are taken with 3.1415.
                             DrawnAngleCase {"RightAngle",
                                             DrawMode::Angle,
                                             {QLineF(100, 200, 100, 100), QLineF(300, 250, 200, 100)},
                                             QPolygonF({QPointF(100, 200), QPointF(100, 100), QPointF(200, 100)}),
                                             "90"},
                             DrawnAngleCase {"StraightAngle",
                                             DrawMode::Angle,
                                             {QLineF(50, 100, 150, 100), QLineF(20, 20, 250, 100)},
                                             QPolygonF({QPointF(50, 100), QPointF(150, 100), QPointF(250, 100)}),
                                             "180"},
                             DrawnAngleCase {"ObtuseAngle",
                                             DrawMode::Angle,
                                             {QLineF(100, 100, 200, 200), QLineF(10, 10, 300, 200)},
                                             QPolygonF({QPointF(100, 100), QPointF(200, 200), QPointF(300, 200)}),
                                             "135"},
                             DrawnAngleCase {"DipDown",
                                             DrawMode::Dip,
                                             {QLineF(100, 100, 200, 200)},
                                             QPolygonF({QPointF(100, 100), QPointF(200, 200), QPointF(100, 200)}),
                                             "45"},
                             DrawnAngleCase {"DipLevel",
                                             DrawMode::Dip,
                                             {QLineF(100, 100, 200, 100)},
                                             QPolygonF({QPointF(100, 100), QPointF(200, 100), QPointF(100, 100)}),
                                             "0"},
                             DrawnAngleCase {"DipUp",
                                             DrawMode::Dip,
                                             {QLineF(100, 200, 200, 100)},
                                             QPolygonF({QPointF(100, 200), QPointF(200, 100), QPointF(100, 100)}),
                                             "45"}),
                         [](const ::testing::TestParamInfo<DrawnAngleCase>& info) {
                             // The case name becomes the test suffix, so it must be unique and use
                             // only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(AngleAndDip, AFirstArmWithoutMovementStaysCurrentWithOnlyItsPoint)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Angle;
    screen.click(QPointF(100, 100));

    ASSERT_EQ(screen.scene.items().size(), 1);
    auto* angle = static_cast<GraphicsAngleItem*>(screen.scene.items().first());
    // Unset points stay default-constructed QPointF (0, 0) until their arm is drawn.
    EXPECT_EQ(angle->polygon(), QPolygonF({QPointF(100, 100), QPointF(), QPointF()}));
    EXPECT_EQ(screen.scene.currentItem(), angle);
    // The unfinished angle keeps the mouse grab, so later presses go to it.
    EXPECT_EQ(screen.scene.mouseGrabberItem(), angle);
    EXPECT_FALSE(AngleMark(angle->polygon()).hasArc());
    // The angle holds the mouse, but moves without a button never reach it.
    screen.move(QPointF(150, 150));
    EXPECT_EQ(angle->polygon(), QPolygonF({QPointF(100, 100), QPointF(), QPointF()}));
    // A later drag is still the first arm.
    screen.drag(QPointF(150, 150), QPointF(100, 200));
    // The drag's release point completes the first arm; its press point is not kept.
    EXPECT_EQ(angle->polygon(), QPolygonF({QPointF(100, 100), QPointF(100, 200), QPointF()}));
    EXPECT_EQ(screen.scene.currentItem(), angle);
}

TEST_F(AngleAndDip, ARightReleaseAfterTheFirstArmLeavesOneArm)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Angle;
    screen.drag(QPointF(100, 200), QPointF(100, 100));
    // A right click at (20, 20), away from the angle, ends it with the third point still unset.
    screen.click(QPointF(20, 20), Qt::RightButton);

    auto* angle = static_cast<GraphicsAngleItem*>(screen.scene.items().first());
    EXPECT_EQ(angle->polygon(), QPolygonF({QPointF(100, 200), QPointF(100, 100), QPointF()}));
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
    const QImage image = paintedAlone(angle);
    // 91 equals the pixel positions from y 105 to 195 inclusive, so the whole arm is inked.
    EXPECT_EQ(inkedAlong(image, QPointF(100, 195), QPointF(100, 105)), 91);
    EXPECT_FALSE(AngleMark(angle->polygon()).hasArc());
    // Nothing but the arm: no arc or number beside the vertex.
    EXPECT_EQ(inkedAlong(image, QPointF(105, 90), QPointF(160, 90)), 0);
}

TEST_F(AngleAndDip, ADipClickedWithoutADragDrawsNoLevelLine)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Dip;
    screen.click(QPointF(100, 100));

    auto* dip = static_cast<GraphicsDipItem*>(screen.scene.items().first());
    EXPECT_EQ(dip->polygon(), QPolygonF({QPointF(100, 100), QPointF(), QPointF()}));
    // Samples straight up from just above the clicked point to y 0, where a dip with only
    // placeholders paints nothing.
    EXPECT_EQ(inkedAlong(paintedAlone(dip), QPointF(100, 95), QPointF(100, 0)), 0);
}

struct ArmsCase
{
    const char* name;
    QPolygonF points;
    int expectedPointSize;
};

class AngleLabel : public MarkingTest, public ::testing::WithParamInterface<ArmsCase>
{
};

TEST_P(AngleLabel, GrowsWithTheArmsUpToFifty)
{
    EXPECT_EQ(AngleMark(GetParam().points).labelPointSize(), GetParam().expectedPointSize);
}

// Each case has two equal arms from the vertex, so the average is the arm length: 100 gives 20,
// while 251 and 300 both give the cap of 50.
INSTANTIATE_TEST_SUITE_P(
    Arms, AngleLabel,
    ::testing::Values(ArmsCase {"Average100", QPolygonF({QPointF(100, 250), QPointF(100, 150), QPointF(200, 150)}), 20},
                      ArmsCase {"Average300", QPolygonF({QPointF(10, 310), QPointF(10, 10), QPointF(310, 10)}), 50},
                      ArmsCase {"Average251", QPolygonF({QPointF(10, 261), QPointF(10, 10), QPointF(261, 10)}), 50},
                      // Too short for any size: the default font stays.
                      ArmsCase {"Average4", QPolygonF({QPointF(10, 14), QPointF(10, 10), QPointF(14, 10)}), 0}),
    [](const ::testing::TestParamInfo<ArmsCase>& info) { return std::string(info.param.name); });

TEST_F(AngleAndDip, TheArcCrossesTheAngleAtAThirdOfTheShorterArm)
{
    // Arms from the vertex (100, 100) run 300 down and 150 right; a third of the shorter is 50, so
    // the arc runs from (100, 150) to (150, 100), and its control point (150, 150) is the corner
    // those two points span with the vertex.
    const AngleMark mark(QPolygonF({QPointF(100, 400), QPointF(100, 100), QPointF(250, 100)}));
    EXPECT_EQ(mark.arcStart(), QPointF(100, 150));
    EXPECT_EQ(mark.arcEnd(), QPointF(150, 100));
    EXPECT_EQ(mark.arcControl(), QPointF(150, 150));
}

TEST_F(AngleAndDip, AnArmOfNoLengthDrawsTheArmsOnly)
{
    GraphicsAngleItem angle(QPointF(100, 100));
    // The first point equals the vertex, so the first arm has no length.
    angle.setPolygon(QPolygonF({QPointF(100, 100), QPointF(100, 100), QPointF(200, 100)}));
    const AngleMark mark(angle.polygon());
    EXPECT_FALSE(mark.hasArc());

    const QImage image = paintedAlone(&angle);
    // The second arm is inked along all 91 sampled pixels, while 10 pixels above it nothing is, so
    // no arc or number is painted.
    EXPECT_EQ(inkedAlong(image, QPointF(105, 100), QPointF(195, 100)), 91);
    EXPECT_EQ(inkedAlong(image, QPointF(105, 90), QPointF(195, 90)), 0);
}

TEST_F(AngleAndDip, PaintsTheNumberInThePenColourBesideTheArc)
{
    // The style colour is global; the number is expected to be painted in it.
    DrawingStyle::instance().setColor(Qt::red);
    GraphicsAngleItem angle(QPointF(100, 250));
    angle.setPolygon(QPolygonF({QPointF(100, 250), QPointF(100, 150), QPointF(200, 150)}));
    const QImage image = paintedAlone(&angle);

    // The number's baseline starts at the arc's control point (133, 183);
    // at 20 points its glyphs reach well above it.
    int red = 0;
    // Samples a box just right of and above the baseline start, where the glyphs of the 20-point
    // number fall, since both arms are 100 long.
    for (int x = 134; x < 170; ++x)
        for (int y = 165; y < 183; ++y)
            red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GT(red, 10);
}

TEST_F(AngleAndDip, HitShapeFollowsTheArmsAndBoundsLeaveRoomForTheNumber)
{
    GraphicsAngleItem angle(QPointF(100, 250));
    angle.setPolygon(QPolygonF({QPointF(100, 250), QPointF(100, 150), QPointF(200, 150)}));
    // Points 8 pixels off an arm hit, but a point inside the angle does not, so the shape is the
    // stroked arms, not the filled triangle.
    EXPECT_TRUE(angle.contains(QPointF(108, 200)));
    EXPECT_TRUE(angle.contains(QPointF(150, 142)));
    EXPECT_FALSE(angle.contains(QPointF(150, 200)));
    const QRectF stroke = angle.shape().boundingRect();
    // The bounds extend the stroke's rect 50 up and left and 150 past its right and bottom, with
    // width and height truncated to whole pixels.
    EXPECT_EQ(angle.boundingRect(),
              QRectF(stroke.x() - 50, stroke.y() - 50, int(stroke.width() + 200), int(stroke.height() + 200)));
}
