/*
 * Tests the marking scene and view, driven by synthetic mouse and wheel events through
 * MarkingScreen. Pan mode scrolls and creates nothing, while drawing tools build items that keep
 * the mouse until they are finished. Right presses and releases deselect or finish items, init
 * forgets the current item, and SavePicture writes a centred part of the view. The global
 * g_DrawMode chooses the tool and is reset by MarkingTest::SetUp. Items announce their end through
 * itemInserted, which carries null when no item was made.
 */
#include "MarkingFixture.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsAngleItem.h"
#include "defects/GraphicsLineItem.h"
#include "defects/ToolBar.h"

#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Scene tests that start from the program-wide drawing state reset by MarkingTest.
class MarkingScene : public MarkingTest
{
};

QGraphicsItem* insertedItem(const QSignalSpy& spy, int index)
{
    // The first argument of the index-th itemInserted emission, read as an item pointer. Reading
    // it relies on the pointer metatype registered in SetUp.
    return spy.at(index).at(0).value<QGraphicsItem*>();
}

} // namespace

TEST_F(MarkingScene, PanModeCreatesNothingAndALeftDragPansWithTheHand)
{
    // The scene is much larger than the view, so there is room to scroll.
    MarkingScreen screen(QSize(200, 150), QRectF(0, 0, 1000, 1000));
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    const int scrolledBefore = screen.view.horizontalScrollBar()->value();

    // Dragging 50 view pixels to the left moves the horizontal scroll bar 50 further, as a hand
    // pushes the picture.
    screen.dragInView(QPoint(120, 100), QPoint(70, 60));

    EXPECT_TRUE(screen.scene.items().isEmpty());
    EXPECT_EQ(screen.view.horizontalScrollBar()->value(), scrolledBefore + 50);
    EXPECT_EQ(screen.view.dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_EQ(screen.view.viewport()->cursor().shape(), Qt::OpenHandCursor);
    // Even pan mode ends with one itemInserted, and it carries null.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(insertedItem(inserted, 0), nullptr);
}

TEST_F(MarkingScene, ViewDragsOnlyWithoutADrawingToolAndReportsEveryMove)
{
    MarkingScreen screen;
    QSignalSpy moved(&screen.view, &GraphicsView::mouseMoved);
    // A drawing tool switches hand dragging off at the next move, and pan turns it back on. Both
    // moves are reported.
    g_DrawMode = DrawMode::Line;
    screen.move(QPointF(10, 10));
    EXPECT_EQ(screen.view.dragMode(), QGraphicsView::NoDrag);
    g_DrawMode = DrawMode::Pan;
    screen.move(QPointF(20, 10));
    EXPECT_EQ(screen.view.dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_EQ(moved.count(), 2);

    // After a null item is handled, the view returns to hand dragging even though Line is still
    // chosen.
    g_DrawMode = DrawMode::Line;
    screen.move(QPointF(30, 10));
    screen.view.handleItemInserted(nullptr);
    EXPECT_EQ(screen.view.dragMode(), QGraphicsView::ScrollHandDrag);
}

TEST_F(MarkingScene, ACurrentItemKeepsTheMouseAndBlocksASecondOne)
{
    MarkingScreen screen;
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    g_DrawMode = DrawMode::Angle;

    // One drag gives the angle its first two points, and the angle stays current afterwards.
    screen.drag(QPointF(100, 200), QPointF(100, 100));
    // The drawing flag is still set: the left release kept the angle current.
    ASSERT_EQ(screen.scene.items().size(), 1);
    QGraphicsItem* angle = screen.scene.items().first();
    EXPECT_EQ(screen.scene.currentItem(), angle);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), angle);
    EXPECT_TRUE(DrawingStyle::instance().isDrawing());
    EXPECT_EQ(inserted.count(), 0);

    // The next press, far from the angle, goes on with it.
    screen.drag(QPointF(300, 250), QPointF(200, 100));
    EXPECT_EQ(screen.scene.items().size(), 1);
    // The second drag's release point becomes the third vertex, and its press point at (300, 250)
    // does not appear in the polygon.
    EXPECT_EQ(static_cast<GraphicsAngleItem*>(angle)->polygon(),
              QPolygonF({QPointF(100, 200), QPointF(100, 100), QPointF(200, 100)}));
    // The third point finishes the angle: it stops being current, gives up the mouse and is
    // announced once.
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(insertedItem(inserted, 0), angle);
}

TEST_F(MarkingScene, RightPressWithNothingSelectedKeepsTheCurrentItem)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Angle;
    screen.drag(QPointF(100, 200), QPointF(100, 100));
    QGraphicsItem* angle = screen.scene.currentItem();
    ASSERT_NE(angle, nullptr);

    // A right press over empty space, with nothing selected, leaves the unfinished angle current
    // and holding the mouse.
    screen.press(QPointF(50, 50), Qt::RightButton);
    EXPECT_EQ(screen.scene.currentItem(), angle);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), angle);
}

TEST_F(MarkingScene, RightPressDeselectsOnlyTheFirstSelectedItem)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Line;
    screen.drag(QPointF(10, 50), QPointF(200, 50));
    screen.drag(QPointF(10, 150), QPointF(200, 150));
    g_DrawMode = DrawMode::Pan;
    // Both lines are selected and made movable.
    for (QGraphicsItem* item : screen.scene.items()) {
        item->setSelected(true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    // Remembers which item selectedItems lists first, because that is the one the right press must
    // clear.
    const QGraphicsItem* first = screen.scene.selectedItems().first();

    screen.press(QPointF(300, 250), Qt::RightButton);

    // Only that first item loses its selection and its movability; the other stays selected.
    ASSERT_EQ(screen.scene.selectedItems().size(), 1);
    EXPECT_NE(screen.scene.selectedItems().first(), first);
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(first->flags() & QGraphicsItem::ItemIsMovable);
}

TEST_F(MarkingScene, RightReleaseFinishesAnItemMidDrawing)
{
    MarkingScreen screen;
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    g_DrawMode = DrawMode::Angle;
    screen.drag(QPointF(100, 200), QPointF(100, 100));
    QGraphicsItem* angle = screen.scene.currentItem();

    // The right release ends the angle before a third point is given, so the angle is announced
    // and gives up the mouse.
    screen.click(QPointF(50, 50), Qt::RightButton);

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(insertedItem(inserted, 0), angle);
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
    EXPECT_EQ(screen.scene.items().size(), 1);
}

TEST_F(MarkingScene, InitTakesTheMouseBackAndForgetsTheCurrentItem)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Angle;
    screen.drag(QPointF(100, 200), QPointF(100, 100));
    ASSERT_NE(screen.scene.mouseGrabberItem(), nullptr);

    // init drops the current item and gives up the mouse grab.
    screen.scene.init();
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
    EXPECT_EQ(screen.scene.mouseGrabberItem(), nullptr);
}

TEST_F(MarkingScene, InitAfterTheCurrentItemWasDeletedTouchesNothing)
{
    MarkingScreen screen;
    g_DrawMode = DrawMode::Angle;
    screen.click(QPointF(100, 100));
    QGraphicsItem* angle = screen.scene.currentItem();
    ASSERT_NE(angle, nullptr);
    // The current item is deleted without the scene being told, so init must leave it alone.
    delete angle;

    screen.scene.init();
    EXPECT_EQ(screen.scene.currentItem(), nullptr);
}

TEST_F(MarkingScene, AToolWithoutAnItemFinishesWithNull)
{
    MarkingScreen screen;
    QSignalSpy inserted(&screen.scene, &GraphicsScene::itemInserted);
    // A mode that makes no item.
    g_DrawMode = DrawMode::NoItem;

    // A click makes nothing but still announces its end, with null.
    screen.click(QPointF(100, 100));

    EXPECT_TRUE(screen.scene.items().isEmpty());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(insertedItem(inserted, 0), nullptr);
}

TEST_F(MarkingScene, TheWheelChangesNothing)
{
    MarkingScreen screen(QSize(200, 150), QRectF(0, 0, 1000, 1000));
    const int horizontal = screen.view.horizontalScrollBar()->value();
    const int vertical = screen.view.verticalScrollBar()->value();
    const QTransform transform = screen.view.transform();

    // Two wheel notches down and then two up, at 120 per notch. Neither scrolls nor zooms the
    // view.
    screen.wheel(QPointF(50, 50), -240);
    screen.wheel(QPointF(50, 50), 240);

    EXPECT_EQ(screen.view.horizontalScrollBar()->value(), horizontal);
    EXPECT_EQ(screen.view.verticalScrollBar()->value(), vertical);
    EXPECT_EQ(screen.view.transform(), transform);
}

TEST_F(MarkingScene, ASecondDialogStartsInTheModeTheFirstLeft)
{
    {
        // The first toolbar picks the line tool, which sets the program-wide mode. Nothing resets
        // that mode before the second toolbar is built.
        ToolBar first;
        MarkingScreen screen;
        // The button is found by its action's text, in which the ampersand marks the mnemonic.
        for (QToolButton* button : first.findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->text() == QStringLiteral("I&nsert line"))
                button->click();
        ASSERT_EQ(g_DrawMode, DrawMode::Line);
    }
    ToolBar second;
    MarkingScreen screen;
    // The new toolbar shows no tool checked apart from its own show-and-hide action, yet the mode
    // left by the first toolbar still applies.
    for (QAction* action : second.findChildren<QAction*>()) {
        if (action != second.toggleViewAction()) {
            EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(g_DrawMode, DrawMode::Line);

    // Dragging with no tool checked still draws a line.
    screen.drag(QPointF(10, 10), QPointF(60, 10));
    ASSERT_EQ(screen.scene.items().size(), 1);
    EXPECT_EQ(screen.scene.items().first()->type(), GraphicsLineItem::Type);
}

// One SavePicture case: a name for the test, the size of the rectangle to save, and where that
// rectangle must lie in the view.
struct SavePictureCase
{
    const char* name;
    QSize rect;
    QPoint expectedTopLeft;
};

class SavePicture : public MarkingTest, public ::testing::WithParamInterface<SavePictureCase>
{
};

TEST_P(SavePicture, SavesTheCentredPartOfTheView)
{
    MarkingScreen screen(QSize(400, 300));
    // A coloured background, so the saved part shows more than a blank scene around the drawn
    // rectangle.
    screen.scene.setBackgroundBrush(QColor(30, 60, 90));
    g_DrawMode = DrawMode::Rectangle;
    screen.drag(QPointF(120, 100), QPointF(280, 200));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marked.png"));

    // The rectangle's position (7, 9) is passed, but only its size matters, because the saved part
    // is centred in the view.
    ASSERT_TRUE(screen.view.SavePicture(path, QRect(QPoint(7, 9), GetParam().rect)));

    const QImage saved(path);
    const QImage expected = screen.view.grab(QRect(GetParam().expectedTopLeft, GetParam().rect)).toImage();
    EXPECT_EQ(saved.size(), GetParam().rect);
    // Both images are converted to RGB32, so a difference in alpha format between the file and the
    // grab does not count.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// For 100 by 50 in a 400 by 300 view: 399/2 is 199 and 99/2 is 49, giving 150; 299/2 is 149 and
// 49/2 is 24, giving 125.
INSTANTIATE_TEST_SUITE_P(Rectangles, SavePicture,
                         ::testing::Values(SavePictureCase {"WholeView", QSize(400, 300), QPoint(0, 0)},
                                           // (399 / 2 - 99 / 2, 299 / 2 - 49 / 2)
                                           SavePictureCase {"Centred", QSize(100, 50), QPoint(150, 125)}),
                         [](const ::testing::TestParamInfo<SavePictureCase>& info) {
                             // Each test is named after its case.
                             return std::string(info.param.name);
                         });

TEST_F(MarkingScene, SavePictureReportsAFileThatCannotBeWritten)
{
    MarkingScreen screen;
    QTemporaryDir dir;
    // A path inside a subfolder that does not exist cannot be written, so SavePicture returns
    // false.
    EXPECT_FALSE(screen.view.SavePicture(dir.filePath(QStringLiteral("missing/marked.png")), screen.view.rect()));
}
