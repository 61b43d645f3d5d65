/*
 * Sizes a widget to fit within the primary screen's available geometry or a given area, and
 * centres it there.
 */
#include "widgets/FitWidgetToScreen.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize FitWidgetToScreen(QWidget* widget, QSize wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        qWarning() << "no screen to fit" << widget << "to";
        // An empty size tells the caller the widget was left unchanged.
        return QSize();
    }
    return FitWidgetToArea(widget, wanted, screen->availableGeometry());
}

QSize FitWidgetToArea(QWidget* widget, QSize wanted, const QRect& area)
{
    if (!widget)
        return QSize();
    // Each side is cut separately: wanting 1920×1000 on a 1600×900 area gives 1520×855.
    const QSize size(std::min(static_cast<int>(area.width() * 0.95), wanted.width()),
                     std::min(static_cast<int>(area.height() * 0.95), wanted.height()));
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(area.center());
    widget->setGeometry(rect);
    return size;
}
