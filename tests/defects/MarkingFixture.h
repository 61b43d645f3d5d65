#pragma once

#include "defects/GraphicsScene.h"
#include "defects/GraphicsView.h"

#include <QEvent>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <gtest/gtest.h>
#include <ostream>

// Geometry printed readably in failure messages.
inline void PrintTo(const QPointF& point, std::ostream* os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QPolygonF& polygon, std::ostream* os)
{
    *os << "{";
    for (const QPointF& point : polygon) {
        *os << " ";
        PrintTo(point, os);
    }
    *os << " }";
}

inline void PrintTo(const QLineF& line, std::ostream* os)
{
    PrintTo(line.p1(), os);
    *os << "-";
    PrintTo(line.p2(), os);
}

inline void PrintTo(const QRectF& rect, std::ostream* os)
{
    *os << "(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height() << ")";
}

// The drawing mode, drawing style and length factor belong to the whole
// program; every marking test starts them from the program's start values.
class MarkingTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

// A marking view on its scene, shown on the offscreen screen, driven with
// synthetic mouse events given in scene coordinates. The view shows the scene
// from its top-left corner unscaled, so scene and view positions coincide
// until the view is panned.
class MarkingScreen
{
public:
    explicit MarkingScreen(const QSize& viewSize = QSize(400, 300), const QRectF& sceneRect = QRectF(0, 0, 400, 300));

    void press(const QPointF& at, Qt::MouseButton button = Qt::LeftButton);
    void move(const QPointF& to);
    void release(const QPointF& at, Qt::MouseButton button = Qt::LeftButton);
    // Press, move in two steps to `to`, release there.
    void drag(const QPointF& from, const QPointF& to, Qt::MouseButton button = Qt::LeftButton);
    void click(const QPointF& at, Qt::MouseButton button = Qt::LeftButton);
    // A left click followed by the second press of a double click.
    void doubleClick(const QPointF& at);
    void wheel(const QPointF& at, int delta);
    // A left drag given in view positions, for when the view itself moves.
    void dragInView(const QPoint& from, const QPoint& to);

    GraphicsScene scene;
    GraphicsView view;

private:
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButton button);
    void sendInView(QEvent::Type type, const QPoint& local, Qt::MouseButton button);

    Qt::MouseButtons m_buttons;
};

// `item` painted alone on a transparent image of `size`.
QImage paintedAlone(QGraphicsItem* item, const QSize& size = QSize(300, 300));
// True when the pixel at `point` of `image` has some opacity.
bool inked(const QImage& image, const QPoint& point);
// Opaque pixels of `image` along the segment from `from` to `to`.
int inkedAlong(const QImage& image, const QPointF& from, const QPointF& to);

// Folder for pictures kept after the run for a reviewer to look at.
QString artefactDir();
