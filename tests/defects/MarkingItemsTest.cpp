/*
 * Drives a MarkingScreen with clicks and drags under the tool held in the global g_DrawMode and
 * checks what the scene keeps: class, type number, flags, geometry, hit shape, pen and pixels.
 * OneDrag repeats one drag per tool, each case carrying a class check and a geometry check for the
 * same item class; the other tests probe reversed rectangles, zero-length lines, selection
 * painting, arrow heads, style changes and selecting then moving under Pan.
 */
#include "MarkingFixture.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsAngleMeasureItem.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsDipItem.h"
#include "defects/GraphicsEllipseItem.h"
#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsLineItem.h"
#include "defects/GraphicsLithologymarkitem.h"
#include "defects/GraphicsPathItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsRulerItem.h"

#include <QSignalSpy>
#include <functional>

namespace {

class MarkingItems : public MarkingTest
{
};

// What one drag from (10, 10) to (110, 10) leaves under a tool.
struct OneDragCase
{
    // Test name suffix given by the generator at the end of INSTANTIATE_TEST_SUITE_P, so it must
    // be unique and made only of letters and digits.
    const char* name;
    DrawMode mode;
    int type;
    std::function<bool(QGraphicsItem*)> isItsClass;
    // The helpers static_cast to their class, so this must name the same class that isItsClass
    // checks.
    std::function<void(QGraphicsItem*)> checkGeometry;
};

template <class Item> std::function<bool(QGraphicsItem*)> isA()
{
    return [](QGraphicsItem* item) { return dynamic_cast<Item*>(item) != nullptr; };
}

template <class Item> std::function<void(QGraphicsItem*)> lineIs(const QLineF& expected)
{
    return [expected](QGraphicsItem* item) { EXPECT_EQ(static_cast<Item*>(item)->line(), expected); };
}

template <class Item> std::function<void(QGraphicsItem*)> rectIs(const QRectF& expected)
{
    return [expected](QGraphicsItem* item) { EXPECT_EQ(static_cast<Item*>(item)->rect(), expected); };
}

// QPolygonF compares point by point, so the expected polygon fixes both the count and the order of
// points.
template <class Item> std::function<void(QGraphicsItem*)> polygonIs(const QPolygonF& expected)
{
    return [expected](QGraphicsItem* item) { EXPECT_EQ(static_cast<Item*>(item)->polygon(), expected); };
}

// A flat 100-pixel stroke, so the rectangle and ellipse cases expect QRectF(10, 10, 100, 0).
const QLineF kDragged(10, 10, 110, 10);
const QLineF kClicked(10, 10, 10, 10);

class OneDrag : public MarkingTest, public ::testing::WithParamInterface<OneDragCase>
{
};

} // namespace

TEST_P(OneDrag, MakesTheItemOfItsToolOnTheDraggedGeometry)
{
    MarkingScreen screen;
    // Made before the drag so the single itemInserted emission of that drag is counted.
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    g_DrawMode = GetParam().mode;

    screen.drag(kDragged.p1(), kDragged.p2());

    // ASSERT stops the test here, so first() below is never taken from an empty list.
    ASSERT_EQ(screen.scene.items().size(), 1);
    QGraphicsItem* item = screen.scene.items().first();
    EXPECT_TRUE(GetParam().isItsClass(item));
    EXPECT_EQ(item->type(), GetParam().type);
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(item->acceptHoverEvents());
    GetParam().checkGeometry(item);
    // Drawing ends with the release: no drawing state and no current item remain.
    EXPECT_FALSE(DrawingStyle::instance().isDrawing());
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    ASSERT_EQ(inserted.count(), 1);
    // first().first() is the first emission's first argument, unpacked from its QVariant.
    EXPECT_EQ(inserted.first().first().value<QGraphicsItem*>(), item);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, OneDrag,
    ::testing::Values(
        OneDragCase {"Line", DrawMode::Line, 1, isA<GraphicsLineItem>(), lineIs<GraphicsLineItem>(kDragged)},
        OneDragCase {"Arrow", DrawMode::Arrow, 6, isA<GraphicsArrowItem>(), lineIs<GraphicsArrowItem>(kDragged)},
        OneDragCase {"Rectangle", DrawMode::Rectangle, 2, isA<GraphicsRectItem>(),
                     rectIs<GraphicsRectItem>(QRectF(10, 10, 100, 0))},
        OneDragCase {"Ellipse", DrawMode::Ellipse, 3, isA<GraphicsEllipseItem>(),
                     rectIs<GraphicsEllipseItem>(QRectF(10, 10, 100, 0))},
        OneDragCase {"Pen", DrawMode::Pen, 4, isA<GraphicsPathItem>(),
                     [](QGraphicsItem* item) {
                         // The middle point (60, 10) means the drag is expected to pass through
                         // its midpoint between press and release.
                         QPainterPath expected(QPointF(10, 10));
                         expected.lineTo(60, 10);
                         expected.lineTo(110, 10);
                         EXPECT_EQ(static_cast<GraphicsPathItem*>(item)->path(), expected);
                     }},
        OneDragCase {"LengthCalibration", DrawMode::LengthMeasure, 7, isA<GraphicsLengthMeasureitem>(),
                     lineIs<GraphicsLengthMeasureitem>(kDragged)},
        // These two draw only under the line tool: their own leaves a point.
        OneDragCase {"AngleMeasure", DrawMode::AngleMeasure, 12, isA<GraphicsAngleMeasureItem>(),
                     lineIs<GraphicsAngleMeasureItem>(kClicked)},
        OneDragCase {"LithologyMark", DrawMode::LithologyMark, 13, isA<GraphicsLithologymarkitem>(),
                     lineIs<GraphicsLithologymarkitem>(kClicked)},
        OneDragCase {"Ruler", DrawMode::Ruler, 9, isA<GraphicsRulerItem>(),
                     polygonIs<GraphicsRulerItem>(QPolygonF(QVector<QPointF> {kDragged.p1(), kDragged.p2()}))},
        OneDragCase {"Dip", DrawMode::Dip, 25, isA<GraphicsDipItem>(),
                     polygonIs<GraphicsDipItem>(QPolygonF({kDragged.p1(), kDragged.p2(), QPointF(10, 10)}))}),
    [](const ::testing::TestParamInfo<OneDragCase>& info) { return std::string(info.param.name); });

// Set before the rect is built; its pen must carry both and also be solid, with a square cap and
// bevel join.
TEST_F(MarkingItems, EveryMarkingTakesTheStylePen)
{
    DrawingStyle::instance().setColor(Qt::blue);
    DrawingStyle::instance().setLineWidth(5);
    const GraphicsRectItem rect(QRectF(0, 0, 10, 10));
    EXPECT_EQ(rect.pen(), QPen(QBrush(Qt::blue), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

TEST_F(MarkingItems, AClickWithoutADragLeavesALineWithASmallRoundHitShape)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Line;
    screen.click(QPointF(50, 50));

    ASSERT_EQ(screen.scene.items().size(), 1);
    auto* line = static_cast<GraphicsLineItem*>(screen.scene.items().first());
    EXPECT_EQ(line->line(), QLineF(50, 50, 50, 50));
    // The bounds are the 4 by 4 square from (48, 48), yet (51.8, 51.8), inside it but about 2.55
    // from (50, 50), is missed while (51, 51) at about 1.41 is hit: the shape is a circle of
    // radius 2.
    EXPECT_EQ(line->shape().boundingRect(), QRectF(48, 48, 4, 4));
    EXPECT_TRUE(line->contains(QPointF(51, 51)));
    EXPECT_FALSE(line->contains(QPointF(51.8, 51.8)));
    EXPECT_TRUE(screen.scene.items(QPointF(50, 50)).contains(line));
}

TEST_F(MarkingItems, ALineAtTheOriginHasNoHitShape)
{
    // A zero-length line at the origin is expected to have an empty shape, unlike the one at (50,
    // 50) above.
    const GraphicsLineItem line(QLineF(0, 0, 0, 0));
    EXPECT_TRUE(line.shape().isEmpty());
}

TEST_F(MarkingItems, RectangleDrawnUpAndLeftBehavesLikeTheNormalisedOne)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Rectangle;
    screen.drag(QPointF(110, 110), QPointF(10, 10));
    ASSERT_EQ(screen.scene.items().size(), 1);
    auto* drawn = static_cast<GraphicsRectItem*>(screen.scene.items().first());
    // Dragged up and left, the press point stays the origin and the width and height are -100.
    EXPECT_EQ(drawn->rect(), QRectF(110, 110, -100, -100));
    const GraphicsRectItem normalised(QRectF(10, 10, 100, 100));

    EXPECT_EQ(drawn->boundingRect(), normalised.boundingRect());
    // Points 8 and 15 outside the left and bottom edges, plus inside, on-edge and far-off points,
    // must get the same answer for both rects.
    for (const QPointF& probe : {QPointF(60, 60), QPointF(10, 60), QPointF(2, 60), QPointF(-5, 60), QPointF(60, 118),
                                 QPointF(60, 125), QPointF(200, 200)})
        EXPECT_EQ(drawn->contains(probe), normalised.contains(probe)) << probe.x() << "," << probe.y();
    EXPECT_TRUE(screen.scene.items(QPointF(12, 60)).contains(drawn));
    EXPECT_EQ(paintedAlone(drawn), paintedAlone(const_cast<GraphicsRectItem*>(&normalised)));
}

TEST_F(MarkingItems, EllipseDrawnUpAndLeftIsHitLikeTheNormalisedOne)
{
    const GraphicsEllipseItem drawn(QRectF(110, 110, -100, -100));
    const GraphicsEllipseItem normalised(QRectF(10, 10, 100, 100));
    // (15, 15) is inside the bounding square but about 64 from the centre (60, 60), outside the
    // radius-50 ellipse.
    for (const QPointF& probe : {QPointF(60, 60), QPointF(10, 60), QPointF(-5, 60), QPointF(15, 15), QPointF(200, 200)})
        EXPECT_EQ(drawn.contains(probe), normalised.contains(probe)) << probe.x() << "," << probe.y();
}

TEST_F(MarkingItems, ASelectedLineIsPaintedDottedWithoutAFrame)
{
    GraphicsLineItem line(QLineF(20, 50, 220, 50));
    const QImage plain = paintedAlone(&line);
    line.setSelected(true);
    const QImage selected = paintedAlone(&line);

    // All 201 pixels from x = 20 to x = 220 are inked; the dotted line must keep between 40 and
    // 160 of them.
    EXPECT_EQ(inkedAlong(plain, QPointF(20, 50), QPointF(220, 50)), 201);
    const int dotted = inkedAlong(selected, QPointF(20, 50), QPointF(220, 50));
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 160);
    // Nothing around the line, where a selection frame would be.
    EXPECT_EQ(inkedAlong(selected, QPointF(10, 40), QPointF(230, 40)), 0);
    EXPECT_EQ(inkedAlong(selected, QPointF(10, 60), QPointF(230, 60)), 0);
    EXPECT_EQ(inkedAlong(selected, QPointF(15, 40), QPointF(15, 60)), 0);
}

TEST_F(MarkingItems, ANewLineStartsOverAnOldOne)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Line;
    screen.drag(QPointF(10, 50), QPointF(200, 50));
    // This press lands on the first line, yet a second line is drawn rather than the first being
    // moved.
    screen.drag(QPointF(100, 50), QPointF(100, 150));

    ASSERT_EQ(screen.scene.items().size(), 2);
    QList<QLineF> lines;
    for (QGraphicsItem* item : screen.scene.items())
        lines.append(static_cast<GraphicsLineItem*>(item)->line());
    EXPECT_TRUE(lines.contains(QLineF(10, 50, 200, 50)));
    EXPECT_TRUE(lines.contains(QLineF(100, 50, 100, 150)));
}

TEST_F(MarkingItems, AStyleChangeLeavesDrawnItemsAsTheyAre)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Line;
    screen.drag(QPointF(10, 50), QPointF(200, 50));
    // The style changes between the drags: the first line keeps its green 2-pixel pen, the second
    // takes red 6.
    DrawingStyle::instance().setColor(Qt::red);
    DrawingStyle::instance().setLineWidth(6);
    screen.drag(QPointF(10, 150), QPointF(200, 150));

    auto* first = static_cast<GraphicsLineItem*>(screen.scene.items(QPointF(100, 50)).first());
    auto* second = static_cast<GraphicsLineItem*>(screen.scene.items(QPointF(100, 150)).first());
    EXPECT_EQ(first->pen().color(), QColor(Qt::green));
    EXPECT_EQ(first->pen().width(), 2);
    EXPECT_EQ(second->pen().color(), QColor(Qt::red));
    EXPECT_EQ(second->pen().width(), 6);
}

TEST_F(MarkingItems, AnArrowDrawnRightToLeftHasItsHeadAtTheLeft)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Arrow;
    // Released at the left, so the tip is at (110, 110).
    screen.drag(QPointF(210, 110), QPointF(110, 110));
    ASSERT_EQ(screen.scene.items().size(), 1);
    auto* arrow = static_cast<GraphicsArrowItem*>(screen.scene.items().first());
    const QImage image = paintedAlone(arrow);

    // Barbs of 70 at 10 degrees from the tip at (110, 110), pointing back.
    EXPECT_TRUE(inked(image, QPoint(144, 116)));
    EXPECT_TRUE(inked(image, QPoint(144, 104)));
    // 34 behind the tip a 10-degree barb is about 6 off the axis, hence (144, 116); 66 behind it,
    // about 11.6, so (176, 116) misses.
    EXPECT_FALSE(inked(image, QPoint(176, 116)));
    EXPECT_FALSE(inked(image, QPoint(76, 116)));
    // Picked with barbs of 100, and the bounds grown around them.
    EXPECT_TRUE(arrow->contains(QPointF(205, 127)));
    // (205, 127) is 95 behind the tip, about 16.8 off the axis; (215, 127) lies past a 100-long
    // barb's end near x = 208.5.
    EXPECT_FALSE(arrow->contains(QPointF(215, 127)));
    EXPECT_TRUE(arrow->boundingRect().contains(arrow->shape().boundingRect()));
}

TEST_F(MarkingItems, APenPathOfItsStartPointAloneCanBePicked)
{
    // A path holding a lone move-to still picks points 10 away from it but not 20 away.
    const GraphicsPathItem path(QPainterPath(QPointF(40, 40)));
    EXPECT_TRUE(path.contains(QPointF(40, 40)));
    EXPECT_TRUE(path.contains(QPointF(50, 40)));
    EXPECT_FALSE(path.contains(QPointF(60, 40)));
}

TEST_F(MarkingItems, UnderAnotherToolAClickSelectsAndADragMovesTheSelection)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Line;
    screen.drag(QPointF(10, 50), QPointF(200, 50));
    QGraphicsItem* line = screen.scene.items().first();
    g_DrawMode = DrawMode::Pan;

    // Not yet selected: a drag neither moves nor selects it.
    screen.drag(QPointF(100, 50), QPointF(100, 80));
    EXPECT_EQ(line->pos(), QPointF(0, 0));
    EXPECT_FALSE(line->isSelected());

    screen.click(QPointF(100, 50));
    EXPECT_TRUE(line->isSelected());
    screen.drag(QPointF(100, 50), QPointF(100, 80));
    // Once selected, the same 30-pixel drag down moves it by (0, 30).
    EXPECT_EQ(line->pos(), QPointF(0, 30));
}
