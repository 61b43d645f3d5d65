#pragma once

#include <QItemDelegate>

// The base of the delegates that open an editor of their own: the editor
// covers exactly its cell.
class CellEditorDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
