/*
 * Refuses every edit: with no editor returned, the view keeps showing the cell's value.
 */
#include "ReadOnlyDelegate.h"

QWidget* ReadOnlyDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}
