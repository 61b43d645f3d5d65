/*
 * Handles the dip tool's single drag. The press only raises the drawing flag, each move puts B at
 * the cursor, and the release sets C. Under other tools the item gets the standard marking
 * handling.
 */
#include "defects/GraphicsDipItem.h"

#include "defects/DrawMode.h"

bool GraphicsDipItem::sceneEvent(QEvent* event)
{
    if (g_DrawMode != DrawMode::Dip)
        return standardSceneEvent(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        DrawingStyle::instance().setDrawing(true);
        return true;
    case QEvent::GraphicsSceneMouseMove:
        setPoint(1, scenePosOf(event));
        // The drawing flag is cleared on every move, not only on release.
        DrawingStyle::instance().setDrawing(false);
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        // Without a drag there is no B to be level with.
        if (!MarkingGeometry::isUnset(point(1)))
            setPoint(2, QPointF(point(0).x(), point(1).y()));
        return true;
    default:
        return false;
    }
}
