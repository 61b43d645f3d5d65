/*
 * Centres a dialog on its parent: with the parent at (100,50) and 800×600, a 200×100 dialog goes
 * to (400,300).
 */
#include "DialogPlacement.h"

#include <QWidget>

void CentreOnParent(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QRect area = parent->geometry();
    dialog.move(area.x() + area.width() / 2 - dialog.width() / 2, area.y() + area.height() / 2 - dialog.height() / 2);
}
