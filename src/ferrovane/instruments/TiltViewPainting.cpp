/*
 * Painting helpers shared by the tilt views, each a free function acting on the painter it is
 * given.
 */
#include "TiltViewPainting.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this static wrapper stays outside it.
static void registerInstrumentPictures()
{
    Q_INIT_RESOURCE(instruments);
}

namespace TiltViewPainting {

void RegisterPictures()
{
    registerInstrumentPictures();
}

QRect AlarmFrame(const QWidget& widget)
{
    // The corners are inclusive, so the frame is 12 pixels narrower and shorter than the widget.
    return QRect(QPoint(6, 6), QPoint(widget.width() - 7, widget.height() - 7));
}

void DrawAlarmFrame(QPainter& painter, const QRect& frame, bool alarmShown)
{
    if (!alarmShown) {
        painter.setPen(Qt::white);
        return;
    }
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The translucent red brush stays set on the painter after this call.
    painter.setBrush(QColor(255, 0, 0, 48));
    painter.drawRect(frame);
}

QFont TextFont()
{
    QFont font(QStringLiteral("Times"), 8);
    font.setWeight(75);
    return font;
}

void CentreAndRotate(QPainter& painter, const QWidget& widget, qreal angle)
{
    const int w = widget.width();
    const int h = widget.height();
    painter.setWindow(-w / 2, -h / 2, w, h);
    painter.rotate(std::clamp(angle, -90.0, 90.0));
}

} // namespace TiltViewPainting
