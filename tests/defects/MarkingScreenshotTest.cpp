/*
 * Saves two pictures into artefactDir() for looking at: every kind of marking drawn over a painted
 * pipe picture with one rectangle selected, and the tool bar grabbed from a shown window. Each
 * test also asserts the state its picture depends on.
 */
#include "MarkingFixture.h"

#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/ToolBar.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTest>

namespace {

// A stand-in for a captured picture: the inside of a pipe seen along its axis.
QPixmap pipePicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    // Centred on the picture with radius half its width, dark in the middle and lighter outward;
    // the corners of an 800 by 500 picture, about 472 from the centre, lie past the radius and
    // take the outer colour.
    QRadialGradient wall(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 2.0);
    wall.setColorAt(0, QColor(20, 20, 20));
    wall.setColorAt(0.35, QColor(70, 60, 50));
    wall.setColorAt(1, QColor(150, 135, 110));
    painter.fillRect(picture.rect(), wall);
    return picture;
}

} // namespace

TEST_F(MarkingTest, ScreenshotOfEveryKindOfMarking)
{
    MarkingScreen screen(QSize(800, 500), QRectF(0, 0, 800, 500));
    screen.scene.addPixmap(pipePicture(QSize(800, 500)));

    const struct
    {
        DrawMode tool;
        QPointF from;
        QPointF to;
    } strokes[] = {
        {DrawMode::Line, QPointF(40, 40), QPointF(200, 80)},
        {DrawMode::Arrow, QPointF(380, 60), QPointF(260, 120)},
        {DrawMode::Rectangle, QPointF(560, 40), QPointF(740, 140)},
        {DrawMode::Ellipse, QPointF(560, 180), QPointF(740, 280)},
        {DrawMode::Pen, QPointF(40, 160), QPointF(200, 200)},
        {DrawMode::LengthMeasure, QPointF(260, 240), QPointF(530, 240)},
        {DrawMode::Ruler, QPointF(260, 300), QPointF(460, 300)},
        {DrawMode::Dip, QPointF(560, 320), QPointF(700, 440)},
        {DrawMode::AngleMeasure, QPointF(100, 300), QPointF(100, 300)},
        {DrawMode::LithologyMark, QPointF(140, 300), QPointF(140, 300)},
    };
    for (const auto& stroke : strokes) {
        g_DrawMode = stroke.tool;
        screen.drag(stroke.from, stroke.to);
    }
    // The angle tool gets two drags that share the point (120, 360).
    g_DrawMode = DrawMode::Angle;
    screen.drag(QPointF(60, 460), QPointF(120, 360));
    screen.drag(QPointF(120, 360), QPointF(240, 440));
    g_DrawMode = DrawMode::Pan;
    // Under Pan this click lands on the top edge of the rectangle drawn from (560, 40), selecting
    // it for the picture.
    screen.click(QPointF(650, 40));

    ASSERT_EQ(screen.scene.selectedItems().size(), 1);
    EXPECT_NE(dynamic_cast<GraphicsRectItem*>(screen.scene.selectedItems().first()), nullptr);
    // The length measure stroke is expected to leave the global pixel-to-length factor at 50.
    EXPECT_DOUBLE_EQ(g_dPixelToLen, 50.0);
    const QString path = QDir(artefactDir()).filePath(QStringLiteral("markings.png"));
    ASSERT_TRUE(screen.view.SavePicture(path, screen.view.rect()));
}

TEST_F(MarkingTest, ScreenshotOfTheToolBar)
{
    QWidget window;
    ToolBar toolBar(&window);
    window.resize(130, 640);
    toolBar.resize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(QDir(artefactDir()).filePath(QStringLiteral("toolbar.png"))));
}
