/*
 * Picks the window a message box belongs to and centres a box of a given size on it.
 */
#include "widgets/BoxOwner.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

QWidget* BoxOwner::activeWindow()
{
    QWidget* owner = QApplication::activeWindow();
    // Climbs from a hidden active window, such as a closing box, to the window of its parent until
    // one is visible.
    while (owner && !owner->isVisible())
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    return owner;
}

QRect BoxOwner::centredOn(const QWidget* owner, const QSize& size)
{
    QRect area;
    if (owner)
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect box(QPoint(0, 0), size);
    box.moveCenter(area.center());
    return box;
}
