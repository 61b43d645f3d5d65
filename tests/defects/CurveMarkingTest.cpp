/*
 * Tests curve markings drawn under DrawMode::FitCurve: each left click at a new place adds a
 * control point and its handle, a press-and-move shows a rubber band to the cursor, and a right
 * click ends the curve and emits itemInserted once. Further tests drag handles of a selected curve
 * under the pan tool, replace the shown polygon with a fitted one of kFittedPointCount points, and
 * check hit testing, painting and a saved screenshot.
 */
#include "MarkingFixture.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsCurveItem.h"

#include <QDir>
#include <QSignalSpy>
#include <QtMath>
#include <vector>

namespace {

class CurveMarking : public MarkingTest
{
};

QPolygonF polygonOf(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

GraphicsCurveItem* onlyCurve(const GraphicsScene& scene)
{
    const QList<QGraphicsItem*> items = scene.items();
    // Null when the scene holds no item, more than one, or a non-curve, so one ASSERT covers all
    // three.
    return items.size() == 1 ? dynamic_cast<GraphicsCurveItem*>(items.first()) : nullptr;
}

QList<QPointF> handleCentres(const GraphicsCurveItem& curve)
{
    QList<QPointF> centres;
    for (const QRegion& handle : curve.handles())
        centres << QRectF(handle.boundingRect()).center();
    return centres;
}

struct ClicksCase
{
    const char* name;
    // Left clicks under the curve tool; the first one makes the curve.
    std::vector<QPointF> clicks;
    QList<QPointF> expectedPoints;
};

class CurveClicks : public MarkingTest, public ::testing::WithParamInterface<ClicksCase>
{
};

} // namespace

TEST_P(CurveClicks, EveryClickAtANewPlaceAddsAControlPointWithItsHandle)
{
    const ClicksCase& drawn = GetParam();
    MarkingScreen screen;
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    g_DrawMode = DrawMode::FitCurve;
    for (const QPointF& at : drawn.clicks)
        screen.click(at);

    GraphicsCurveItem* curve = onlyCurve(screen.scene);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->type(), 24);
    EXPECT_EQ(curve->controlPoints(), drawn.expectedPoints);
    EXPECT_EQ(handleCentres(*curve), drawn.expectedPoints);
    EXPECT_EQ(curve->polygon(), QPolygonF(drawn.expectedPoints.toVector()));
    for (const QRegion& handle : curve->handles())
        EXPECT_TRUE(curve->boundingRect().contains(handle.boundingRect()));
    // The curve stays current until a right click ends it.
    EXPECT_EQ(screen.scene.currentItem(), curve);
    // Nothing is inserted while the curve is still being drawn.
    EXPECT_EQ(inserted.count(), 0);

    screen.click(QPointF(390, 290), Qt::RightButton);
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
    ASSERT_EQ(inserted.count(), 1);
    // The signal's single argument is the finished curve.
    EXPECT_EQ(inserted.at(0).at(0).value<QGraphicsItem*>(), curve);
    EXPECT_EQ(curve->controlPoints(), drawn.expectedPoints);
}

// SamePlaceTwice shows that repeating the last click adds neither a point nor a handle.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CurveClicks,
    ::testing::Values(
        ClicksCase {"CreatingClickAlone", {QPointF(50, 50)}, {QPointF(50, 50)}},
        ClicksCase {"ThreeFurtherClicks",
                    {QPointF(50, 50), QPointF(100, 120), QPointF(180, 60), QPointF(260, 140)},
                    {QPointF(50, 50), QPointF(100, 120), QPointF(180, 60), QPointF(260, 140)}},
        ClicksCase {"SamePlaceTwice",
                    {QPointF(50, 50), QPointF(100, 120), QPointF(100, 120)},
                    {QPointF(50, 50), QPointF(100, 120)}},
        // The further click lands far from the curve, yet the
        // curve holds the mouse.
        ClicksCase {"FarFromTheCurve", {QPointF(20, 20), QPointF(380, 280)}, {QPointF(20, 20), QPointF(380, 280)}}),
    [](const ::testing::TestParamInfo<ClicksCase>& info) { return std::string(info.param.name); });

TEST_F(CurveMarking, TheRubberBandShowsTheCursorWithoutTakingItAsAPoint)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::FitCurve;
    screen.click(QPointF(50, 50));
    screen.press(QPointF(100, 60));
    screen.move(QPointF(120, 80));
    screen.move(QPointF(140, 100));

    GraphicsCurveItem* curve = onlyCurve(screen.scene);
    ASSERT_NE(curve, nullptr);
    // The press at (100, 60) and the moves add no control point, while the polygon and handles
    // show the cursor (140, 100) as a second point.
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50)}));
    EXPECT_EQ(curve->polygon(), polygonOf({QPointF(50, 50), QPointF(140, 100)}));
    EXPECT_EQ(handleCentres(*curve), QList<QPointF>({QPointF(50, 50), QPointF(140, 100)}));
    EXPECT_TRUE(DrawingStyle::instance().isDrawing());

    screen.release(QPointF(140, 100));
    // The release appends the release point, not the press point, and the curve stays current for
    // more clicks.
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50), QPointF(140, 100)}));
    EXPECT_EQ(screen.scene.currentItem(), curve);
}

namespace {

// A finished curve through `points`, selected by a click on its first point
// under the pan tool.
GraphicsCurveItem* selectedCurve(MarkingScreen& screen, const QPolygonF& points)
{
    // The scene takes ownership through addItem below.
    auto* curve = new GraphicsCurveItem(points.first());
    curve->setCurve(points);
    screen.scene.addItem(curve);
    // Under the pan tool the click selects the curve instead of adding a point.
    g_DrawMode = DrawMode::Pan;
    screen.click(points.first());
    EXPECT_TRUE(curve->isSelected());
    return curve;
}

} // namespace

TEST_F(CurveMarking, DraggingAHandleOfTheSelectedCurveMovesItsPointOnly)
{
    MarkingScreen screen;
    const QPolygonF points({QPointF(50, 50), QPointF(150, 100), QPointF(250, 50)});
    GraphicsCurveItem* curve = selectedCurve(screen, points);

    // The press lands 2 and 4 pixels off the middle handle at (150, 100); the point jumps to the
    // release point (160, 200), not to (158, 196), which would be the handle shifted by the drag.
    screen.drag(QPointF(152, 104), QPointF(160, 200));
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50), QPointF(160, 200), QPointF(250, 50)}));
    EXPECT_EQ(curve->polygon(), polygonOf({QPointF(50, 50), QPointF(160, 200), QPointF(250, 50)}));
    EXPECT_EQ(handleCentres(*curve).at(1), QPointF(160, 200));
    // Only the point moved; the item itself keeps position (0, 0).
    EXPECT_EQ(curve->pos(), QPointF(0, 0));

    // A drag that starts on the curve but off every handle reshapes nothing
    // and does not move the curve either.
    screen.drag(QPointF(105, 125), QPointF(125, 255));
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50), QPointF(160, 200), QPointF(250, 50)}));
    EXPECT_EQ(curve->pos(), QPointF(0, 0));
}

TEST_F(CurveMarking, OverlappingHandlesDragTheLaterPoint)
{
    MarkingScreen screen;
    GraphicsCurveItem* curve = selectedCurve(screen, polygonOf({QPointF(100, 100), QPointF(110, 100)}));

    // The press at (105, 100) lies in both handles, which are 10 pixels apart, and the later point
    // (110, 100) is the one that moves.
    screen.drag(QPointF(105, 100), QPointF(205, 200));
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(100, 100), QPointF(205, 200)}));
}

TEST_F(CurveMarking, AnUnselectedCurveIgnoresADragOnItsHandle)
{
    MarkingScreen screen;
    auto* curve = new GraphicsCurveItem(QPointF(50, 50));
    curve->setCurve(polygonOf({QPointF(50, 50), QPointF(150, 100)}));
    screen.scene.addItem(curve);

    // The curve is not selected, so pressing on its handle at (150, 100) changes neither its
    // points nor its position.
    screen.drag(QPointF(150, 100), QPointF(200, 200));
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50), QPointF(150, 100)}));
    EXPECT_EQ(curve->pos(), QPointF(0, 0));
}

// A right click in the middle of a drag ends the curve with the rubber band
// still shown; its handle at the cursor has no point to move.
TEST_F(CurveMarking, TheHandleOfARubberBandLeftShownMovesNothing)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::FitCurve;
    screen.click(QPointF(50, 50));
    screen.press(QPointF(100, 60));
    screen.move(QPointF(200, 150));
    screen.click(QPointF(200, 150), Qt::RightButton);
    screen.release(QPointF(200, 150));
    GraphicsCurveItem* curve = onlyCurve(screen.scene);
    ASSERT_NE(curve, nullptr);
    // Two handles, the second at the cursor, but only one control point.
    ASSERT_EQ(curve->handles().size(), 2);
    ASSERT_EQ(curve->controlPoints().size(), 1);

    g_DrawMode = DrawMode::Pan;
    curve->setSelected(true);
    screen.drag(QPointF(200, 150), QPointF(300, 250));
    EXPECT_EQ(curve->controlPoints(), QList<QPointF>({QPointF(50, 50)}));
}

TEST_F(CurveMarking, AFittedPolygonIsShownAndLeavesTheControlPoints)
{
    const QList<QPointF> points {QPointF(20, 150), QPointF(150, 40), QPointF(280, 150)};
    GraphicsCurveItem curve(points.first());
    curve.setCurve(QPolygonF(points.toVector()));

    QPolygonF fitted;
    // Samples a parabola from (20, 150) to (280, 150) that rises to y 95 at its middle, giving
    // exactly kFittedPointCount points.
    for (int i = 0; i < GraphicsCurveItem::kFittedPointCount; ++i) {
        const qreal t = qreal(i) / (GraphicsCurveItem::kFittedPointCount - 1);
        fitted << QPointF(20 + 260 * t, 150 - 220 * t * (1 - t));
    }
    curve.setCurve(fitted);
    EXPECT_EQ(curve.polygon(), fitted);
    // A polygon of exactly that count is taken as fitted: it is shown, while the control points
    // and handles stay the three set before.
    EXPECT_EQ(curve.controlPoints(), points);
    EXPECT_EQ(handleCentres(curve), points);

    // Any other count of points becomes the control points.
    fitted.removeLast();
    curve.setCurve(fitted);
    EXPECT_EQ(curve.controlPoints().size(), GraphicsCurveItem::kFittedPointCount - 1);
}

TEST_F(CurveMarking, ACurveOfOnePointIsPickedAroundIt)
{
    const GraphicsCurveItem curve(QPointF(200, 100));
    // A lone point is picked within a small radius: 2 px away hits, 5 px misses.
    EXPECT_TRUE(curve.contains(QPointF(202, 100)));
    EXPECT_FALSE(curve.contains(QPointF(205, 100)));
    EXPECT_TRUE(curve.boundingRect().contains(QPointF(200, 100)));
}

TEST_F(CurveMarking, PaintsItsPolylineAndWhenSelectedItsHandles)
{
    GraphicsCurveItem curve(QPointF(20, 150));
    curve.setCurve(polygonOf({QPointF(20, 150), QPointF(150, 40), QPointF(280, 150)}));
    // Ten pixels up and left of the middle point (150, 40), where paint is expected only for a
    // selected curve.
    const QPoint handleCorner(140, 30);

    const QImage plain = paintedAlone(&curve);
    // Both points lie halfway along a segment of the polyline; the red and blue channels are zero
    // there.
    for (const QPoint& onLine : {QPoint(85, 95), QPoint(215, 95)}) {
        EXPECT_TRUE(inked(plain, onLine));
        EXPECT_EQ(plain.pixelColor(onLine).red(), 0);
        EXPECT_EQ(plain.pixelColor(onLine).blue(), 0);
    }
    EXPECT_FALSE(inked(plain, handleCorner));

    curve.setSelected(true);
    const QImage selected = paintedAlone(&curve);
    EXPECT_TRUE(inked(selected, handleCorner));
    // Dotted: part of the line is left out.
    const int along = inkedAlong(selected, QPointF(30, 141.5), QPointF(140, 48.5));
    EXPECT_GT(along, 0);
    EXPECT_LT(along, inkedAlong(plain, QPointF(30, 141.5), QPointF(140, 48.5)));
}

TEST_F(CurveMarking, ScreenshotOfASelectedAndAnUnselectedCurve)
{
    MarkingScreen screen(QSize(400, 300));
    screen.scene.setBackgroundBrush(QColor(90, 80, 70));
    g_DrawMode = DrawMode::FitCurve;
    for (const auto& clicks :
         {polygonOf({QPointF(40, 200), QPointF(110, 60), QPointF(200, 160), QPointF(290, 40), QPointF(360, 180)}),
          polygonOf({QPointF(40, 270), QPointF(200, 230), QPointF(360, 270)})}) {
        for (const QPointF& at : clicks)
            screen.click(at);
        // A right click at the last point ends each curve before the next one is drawn.
        screen.click(clicks.last(), Qt::RightButton);
    }
    g_DrawMode = DrawMode::Pan;
    // (110, 60) is a control point of the first curve only, so just that curve is selected.
    screen.click(QPointF(110, 60));
    ASSERT_EQ(screen.scene.selectedItems().size(), 1);

    const QString path = QDir(artefactDir()).filePath(QStringLiteral("curve.png"));
    // SavePicture must succeed; the image goes to the artefact directory as curve.png.
    ASSERT_TRUE(screen.view.SavePicture(path, screen.view.rect()));
}
