/*
 * Makes a text marking whose words and font come from a modal TextDialog, opened when the item is
 * built with the dialog and again on a double click. The style's colour is taken at construction
 * and again when OK brings text, and an accepted font is written back to the style for the next
 * text. A press on an unselected item raises the style's drawing flag, and the release lowers it
 * before the scene's own release handling reads it.
 */
#include "defects/GraphicsTextItem.h"

#include "defects/DrawingStyle.h"
#include "defects/TextDialog.h"

#include <QBrush>
#include <QDebug>
#include <QEvent>
#include <QPen>

GraphicsTextItem::GraphicsTextItem(const QPointF& position, const QString& text, bool showDialog, QGraphicsItem* parent)
    : QGraphicsSimpleTextItem(parent)
{
    setPos(position);
    // Both pen and brush take the colour, so the letters are filled as well as outlined.
    takeStyleColour();
    setText(text);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (showDialog)
        showTextDialog(DrawingStyle::instance().font());
    else
        setFont(DrawingStyle::instance().font());
}

void GraphicsTextItem::showTextDialog(const QFont& font)
{
    TextDialog dialog(font);
    dialog.setText(text());
    dialog.setWindowTitle(TextDialog::tr("Input text"));
    dialog.exec();
    if (!dialog.isAccepted())
        return;
    m_bAccepted = true;
    const QString typed = dialog.text();
    // OK with an empty text still marks the item accepted but keeps its old text, font and colour.
    if (typed.isEmpty())
        return;
    setFont(dialog.font());
    takeStyleColour();
    DrawingStyle::instance().setFont(this->font());
    setText(typed);
    qDebug() << "setText:" << typed << "Pen:" << pen();
}

void GraphicsTextItem::takeStyleColour()
{
    const QColor colour = DrawingStyle::instance().color();
    setPen(QPen(colour));
    setBrush(QBrush(colour, Qt::SolidPattern));
}

bool GraphicsTextItem::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseDoubleClick) {
        DrawingStyle::instance().setFont(font());
        showTextDialog(font());
        return true;
    }
    QGraphicsSimpleTextItem::sceneEvent(event);
    return true;
}

void GraphicsTextItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    if (isSelected())
        setFlag(QGraphicsItem::ItemIsMovable, true);
    else
        DrawingStyle::instance().setDrawing(true);
}

void GraphicsTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    DrawingStyle::instance().setDrawing(false);
    QGraphicsSimpleTextItem::mouseReleaseEvent(event);
}

void GraphicsTextItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
}
