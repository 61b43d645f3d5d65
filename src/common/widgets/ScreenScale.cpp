/*
 * Turns the first screen's logical resolution into a scale step and caches it in g_dScreenScale.
 * It scales pixel sizes with that step and centres windows on the virtual desktop.
 */
#include "widgets/ScreenScale.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

double g_dScreenScale = 1.0;

namespace {
// Read and written on the GUI thread only, like every widget that scales.
bool s_bScreenScaleReady = false;
} // namespace

double ScreenScaleForDpi(double logicalDpi)
{
    // The ratio to 96 dpi picks the step: 100 dpi (1.04) stays 1.0, 120 dpi gives 1.25, 144 dpi
    // gives 1.5 and 192 dpi gives 2.0.
    const double ratio = logicalDpi / 96.0;
    if (ratio < 1.1)
        return 1.0;
    if (ratio < 1.4)
        return 1.25;
    if (ratio < 1.6)
        return 1.5;
    if (ratio < 1.8)
        return 1.75;
    return 2.0;
}

void InitScreenScale()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    g_dScreenScale = ScreenScaleForDpi(screens.first()->logicalDotsPerInch());
    s_bScreenScaleReady = true;
}

int ScaleSize(int value)
{
    if (!s_bScreenScaleReady)
        InitScreenScale();
    // The cast truncates, so ScaleSize(5) at 1.25 gives 6, not 6.25.
    return static_cast<int>(value * g_dScreenScale);
}

void CenterWidget(QWidget* widget, float widthFraction, float heightFraction)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget || !screen) {
        qWarning() << "cannot centre" << widget << "without a screen";
        return;
    }
    const QSize desktop = screen->virtualSize();
    QRect rect(0, 0, static_cast<int>(desktop.width() * widthFraction),
               static_cast<int>(desktop.height() * heightFraction));
    // On a 1920×1080 desktop a 0.5 by 0.1 window is 960×108 and lands at (480, 486).
    rect.moveCenter(QRect(QPoint(0, 0), desktop).center());
    widget->setGeometry(rect);
}
