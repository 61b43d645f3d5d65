#include "defects/GraphicsScene.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsAngleItem.h"
#include "defects/GraphicsAngleMeasureItem.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsCurveItem.h"
#include "defects/GraphicsDipItem.h"
#include "defects/GraphicsEllipseItem.h"
#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsLineItem.h"
#include "defects/GraphicsLithologymarkitem.h"
#include "defects/GraphicsPathItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsRulerItem.h"
#include "defects/GraphicsTextItem.h"

#include <QGraphicsSceneMouseEvent>

DrawMode g_DrawMode = DrawMode::Pan;

GraphicsScene::GraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void GraphicsScene::setMode(Mode mode)
{
    g_DrawMode = mode;
}

void GraphicsScene::init()
{
    releaseCurrentItemGrab();
    forgetCurrentItem();
}

QGraphicsItem* GraphicsScene::createItem(QGraphicsSceneMouseEvent* event) const
{
    const QPointF at = event->scenePos();
    const QLineF point(at, at);
    const QRectF spot(at, QSizeF(0, 0));
    switch (g_DrawMode) {
    case Mode::Line:
        return new GraphicsLineItem(point);
    case Mode::Arrow:
        return new GraphicsArrowItem(point);
    case Mode::Pen:
        return new GraphicsPathItem(QPainterPath(at));
    case Mode::Angle:
        return new GraphicsAngleItem(at);
    case Mode::Ruler:
        return new GraphicsRulerItem(at, float(g_dPixelToLen), Qt::green);
    case Mode::Dip:
        return new GraphicsDipItem(at);
    case Mode::LengthMeasure:
        return new GraphicsLengthMeasureitem(point);
    case Mode::AngleMeasure:
        return new GraphicsAngleMeasureItem(point);
    case Mode::LithologyMark:
        return new GraphicsLithologymarkitem(point);
    case Mode::Rectangle:
        return new GraphicsRectItem(spot);
    case Mode::Ellipse:
        return new GraphicsEllipseItem(spot);
    case Mode::Text:
        return newTextItem(at);
    case Mode::FitCurve:
        return new GraphicsCurveItem(at);
    default:
        return nullptr;
    }
}

QGraphicsItem* GraphicsScene::newTextItem(const QPointF& at)
{
    // The operator types the text before the item joins the scene; a text
    // left empty would be an invisible marking, so none is made.
    auto* text = new GraphicsTextItem(at, QString(), true);
    if (!text->text().isEmpty())
        return text;
    delete text;
    return nullptr;
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (g_DrawMode != Mode::Pan && !m_pCurItem) {
            m_pCurItem = createItem(event);
            if (m_pCurItem)
                addItem(m_pCurItem);
        }
        // The new marking lies on top and covers the press point, so it gets
        // its own first press.
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // Any other button lets go of what is being drawn and deselects one
    // marking, so it can no longer be dragged.
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty())
        return;
    releaseCurrentItemGrab();
    forgetCurrentItem();
    QGraphicsItem* first = selection.first();
    first->setSelected(false);
    first->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Markings follow the mouse only while the left button draws or drags.
    if (event->buttons() & Qt::LeftButton)
        QGraphicsScene::mouseMoveEvent(event);
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::RightButton && g_DrawMode != Mode::Pan) {
        // The way to end markings of several clicks at any stage.
        emit itemInserted(m_pCurItem);
        releaseCurrentItemGrab();
        forgetCurrentItem();
        return;
    }
    QGraphicsScene::mouseReleaseEvent(event);
    if (DrawingStyle::instance().isDrawing())
        return;
    emit itemInserted(m_pCurItem);
    forgetCurrentItem();
}

void GraphicsScene::releaseCurrentItemGrab()
{
    // Only the scene's own grabber is touched: the current item may already
    // have been deleted with the selection.
    QGraphicsItem* grabber = mouseGrabberItem();
    if (m_pCurItem && grabber == m_pCurItem)
        grabber->ungrabMouse();
}
