#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Gives the widget the wanted size, cut to 95 % of the default screen's
// available area (the screen less its task bars), centred on that area, and
// returns the size it got. The report program's larger dialogs size
// themselves with it so they never reach past a small screen.
QSize FitWidgetToScreen(QWidget* widget, QSize wanted);

// The same within a given available area.
QSize FitWidgetToArea(QWidget* widget, QSize wanted, const QRect& area);
