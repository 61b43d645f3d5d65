#pragma once

#include "CellEditorDelegate.h"
#include <QStringList>

// A cell chosen from a list. The cell keeps the chosen text; a text that is
// not in the list opens with nothing chosen.
class ComboDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    using CellEditorDelegate::CellEditorDelegate;

    // Editors opened later offer these items; an open one keeps its own.
    void SetItems(const QStringList& items);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_strItems;
};
