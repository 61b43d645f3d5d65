#pragma once

#include <QItemDelegate>

// A cell that shows its value and cannot be edited.
class ReadOnlyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
