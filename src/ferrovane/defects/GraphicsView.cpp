#include "defects/GraphicsView.h"

#include "defects/DrawMode.h"
#include "video/PictureFile.h"

#include <QDebug>
#include <QPixmap>

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setMouseTracking(true);
}

bool GraphicsView::SavePicture(const QString& path, const QRect& rect)
{
    const QRect area = this->rect();
    const int viewWidth = area.right() - area.left();
    const int viewHeight = area.bottom() - area.top();
    const int width = rect.right() - rect.left();
    const int height = rect.bottom() - rect.top();
    const int left = viewWidth / 2 - width / 2;
    const int top = viewHeight / 2 - height / 2;
    const QPixmap picture = grab(QRect(QPoint(left, top), QPoint(left + width, top + height)));
    // Whole or not at all: a full disk leaves no part of it in the folder.
    if (!PictureFile::Save(picture.toImage(), path)) {
        qWarning() << "could not save the marked picture" << path;
        return false;
    }
    return true;
}

void GraphicsView::handleItemInserted(QGraphicsItem*)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // Only without a drawing tool does a drag move the picture.
    setDragMode(g_DrawMode == DrawMode::Pan ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    emit mouseMoved(event);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent*)
{
}
