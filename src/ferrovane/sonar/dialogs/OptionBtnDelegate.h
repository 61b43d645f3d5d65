#pragma once

#include "CellEditorDelegate.h"

// A text cell typed into a line edit with a "..." button beside it, for an
// owner that offers a chooser of its own. Every editor has a button of its
// own, so closing one editor takes no other editor's button with it.
class OptionBtnDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    using CellEditorDelegate::CellEditorDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // The "..." button of an editor was pressed.
    void OptionBtnClicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
