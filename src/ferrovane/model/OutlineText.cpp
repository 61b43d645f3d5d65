/*
 * Builds the text as a path and strokes it with a 3-pixel black pen, then draws and white-fills
 * it, so the fill covers the stroke's inner half.
 */
#include "OutlineText.h"

#include <QPainter>
#include <QPainterPath>

void DrawOutlineText(QPainter* painter, QRect rect, QString text)
{
    QPainterPath path;
    path.addText(rect.left(), (rect.top() + rect.bottom()) / 2, painter->font(), text);
    QPen outline = painter->pen();
    outline.setColor(Qt::black);
    outline.setWidth(3);
    painter->strokePath(path, outline);
    painter->drawPath(path);
    painter->fillPath(path, Qt::white);
}
