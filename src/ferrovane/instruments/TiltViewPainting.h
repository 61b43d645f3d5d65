#pragma once

#include <QFont>
#include <QRect>

class QPainter;
class QWidget;

// What the two tilt views paint alike: the red alarm frame, the text face,
// the centred coordinate window and the bounded picture rotation.
namespace TiltViewPainting {

// Makes the views' pictures available; they are compiled into a static
// library, and naming their resource keeps the linker from dropping them.
void RegisterPictures();
// The alarm frame, 6 pixels inside the widget.
QRect AlarmFrame(const QWidget& widget);
// Sets the pen for the text and, while the alarm shows, draws the red frame.
void DrawAlarmFrame(QPainter& painter, const QRect& frame, bool alarmShown);
QFont TextFont();
// Moves the origin to the widget's centre and turns by `angle`, limited to
// -90..90 degrees.
void CentreAndRotate(QPainter& painter, const QWidget& widget, qreal angle);

} // namespace TiltViewPainting
