#include "defects/GraphicsLengthMeasureitem.h"

#include "defects/DrawMode.h"

#include <QDebug>

int g_nLaserLengthmm = 54;
double g_dPixelToLen = 1.0;

namespace {

// Shorter than this a line joins no two laser points: it is a slip of the
// mouse, and a factor from it would turn every later ruler into nonsense.
const qreal kShortestCalibration = 2;

} // namespace

GraphicsLengthMeasureitem::GraphicsLengthMeasureitem(const QLineF& line, QGraphicsItem* parent)
    : GraphicsLineItem(line, parent)
{
    setPen(DrawingStyle::instance().markingPen(Qt::red));
}

bool GraphicsLengthMeasureitem::isCurrentTool() const
{
    return g_DrawMode == DrawMode::LengthMeasure;
}

bool GraphicsLengthMeasureitem::sceneEvent(QEvent* event)
{
    const bool handled = GraphicsLineItem::sceneEvent(event);
    if (isCurrentTool() && event->type() == QEvent::GraphicsSceneMouseRelease)
        calibrate();
    return handled;
}

void GraphicsLengthMeasureitem::calibrate() const
{
    const qreal length = line().length();
    qDebug() << line() << " length:" << length;
    if (length < kShortestCalibration) {
        qDebug() << "calibration line too short, factor kept:" << g_dPixelToLen;
        return;
    }
    g_dPixelToLen = length / g_nLaserLengthmm * 10;
    qDebug() << "FACTORBTPIXELWITHMM:" << g_dPixelToLen;
}
