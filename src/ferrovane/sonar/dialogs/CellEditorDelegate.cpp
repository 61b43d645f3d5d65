/*
 * Sizes every opened editor to the cell rectangle the view passes in.
 */
#include "CellEditorDelegate.h"

void CellEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
