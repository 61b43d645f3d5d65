/*
 * Implements the marking fixtures. MarkingTest::SetUp puts the program-wide drawing mode, length
 * factor and drawing style back to fixed start values. MarkingScreen turns scene points into view
 * pixels and sends synthetic mouse and wheel events to its view's viewport. It keeps the held
 * buttons in m_buttons, so each move and release carries the buttons still pressed. The helpers
 * paint an item alone and count its opaque pixels, and artefactDir makes the folder for review
 * pictures.
 */
#include "MarkingFixture.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsLengthMeasureitem.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QWheelEvent>

// The view reports the mouse events it passes on.
Q_DECLARE_METATYPE(QMouseEvent*)

void MarkingTest::SetUp()
{
    // Registered so that QSignalSpy can store item and mouse-event pointers taken from signals.
    qRegisterMetaType<QGraphicsItem*>();
    qRegisterMetaType<QMouseEvent*>();
    // Program-wide values that an earlier test may have changed.
    g_DrawMode = DrawMode::Pan;
    g_dPixelToLen = 1.0;
    g_nLaserLengthmm = 54;
    DrawingStyle& style = DrawingStyle::instance();
    style.setColor(Qt::green);
    style.setLineWidth(2);
    style.setDrawing(false);
}

MarkingScreen::MarkingScreen(const QSize& viewSize, const QRectF& sceneRect)
{
    scene.setSceneRect(sceneRect);
    view.setScene(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(viewSize);
    // The view is shown and exposed before any event is sent, so it has its real size and scroll
    // range.
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    // With both scroll bars at their minimum, the scene's top-left sits at the view's top-left.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
}

void MarkingScreen::press(const QPointF& at, Qt::MouseButton button)
{
    // The button is added before the press is sent, so the event's button set already includes it.
    m_buttons |= button;
    send(QEvent::MouseButtonPress, at, button);
}

void MarkingScreen::move(const QPointF& to)
{
    send(QEvent::MouseMove, to, Qt::NoButton);
}

void MarkingScreen::release(const QPointF& at, Qt::MouseButton button)
{
    // The button is removed before the release is sent, so the event lists only the buttons still
    // held after it.
    m_buttons &= ~button;
    send(QEvent::MouseButtonRelease, at, button);
}

void MarkingScreen::drag(const QPointF& from, const QPointF& to, Qt::MouseButton button)
{
    press(from, button);
    // The midpoint move gives items one move between the press and the end point.
    move((from + to) / 2);
    move(to);
    release(to, button);
}

void MarkingScreen::click(const QPointF& at, Qt::MouseButton button)
{
    press(at, button);
    release(at, button);
}

void MarkingScreen::doubleClick(const QPointF& at)
{
    click(at);
    // After one full click, the second press of a double click is sent as MouseButtonDblClick, and
    // then released.
    m_buttons |= Qt::LeftButton;
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    release(at);
}

void MarkingScreen::wheel(const QPointF& at, int delta)
{
    // The scene point is mapped into the viewport, and the delta goes into the vertical angle.
    const QPoint local = view.mapFromScene(at);
    QWheelEvent event(local, view.viewport()->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

void MarkingScreen::dragInView(const QPoint& from, const QPoint& to)
{
    // View positions are sent as they are, without the scene mapping in send, because the view
    // scrolls during the drag.
    m_buttons |= Qt::LeftButton;
    sendInView(QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendInView(QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
    sendInView(QEvent::MouseMove, to, Qt::NoButton);
    m_buttons &= ~Qt::LeftButton;
    sendInView(QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

void MarkingScreen::send(QEvent::Type type, const QPointF& at, Qt::MouseButton button)
{
    const QPoint local = view.mapFromScene(at);
    // The events carry whole pixels; tests use points that survive that.
    EXPECT_EQ(view.mapToScene(local), at) << "scene point between pixels";
    sendInView(type, local, button);
}

void MarkingScreen::sendInView(QEvent::Type type, const QPoint& local, Qt::MouseButton button)
{
    // The event carries the button that changed and m_buttons, the buttons held once it has taken
    // effect.
    QMouseEvent event(type, local, local, view.viewport()->mapToGlobal(local), button, m_buttons, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

QImage paintedAlone(QGraphicsItem* item, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // The selected state is passed to paint, so a selected item draws its selected look.
    if (item->isSelected())
        option.state |= QStyle::State_Selected;
    // Translated by the item's position, so the item appears where it sits in the scene, provided
    // that place fits inside the image.
    painter.setTransform(QTransform::fromTranslate(item->pos().x(), item->pos().y()));
    item->paint(&painter, &option, nullptr);
    return image;
}

bool inked(const QImage& image, const QPoint& point)
{
    // Points outside the image count as not inked rather than being read.
    return image.rect().contains(point) && qAlpha(image.pixel(point)) > 0;
}

int inkedAlong(const QImage& image, const QPointF& from, const QPointF& to)
{
    // One sample per whole unit of length, both ends included: a segment of length 10 gives 11
    // samples, and a zero-length segment gives its start once.
    const int steps = int(QLineF(from, to).length());
    int count = 0;
    for (int i = 0; i <= steps; ++i) {
        const QPointF at = from + (to - from) * (steps ? qreal(i) / steps : 0);
        count += inked(image, at.toPoint()) ? 1 : 0;
    }
    return count;
}

QString artefactDir()
{
    // The folder comes from the KVT_ARTEFACTS_DIR macro and is created if it does not exist.
    const QString dir = QStringLiteral(KVT_ARTEFACTS_DIR);
    QDir().mkpath(dir);
    return dir;
}
