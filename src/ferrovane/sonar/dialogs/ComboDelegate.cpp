/*
 * Edits a cell with a combo box filled from the stored item list and writes the chosen text back
 * as the cell's value.
 */
#include "ComboDelegate.h"

#include <QComboBox>

void ComboDelegate::SetItems(const QStringList& items)
{
    m_strItems = items;
}

QWidget* ComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    editor->addItems(m_strItems);
    // The const_cast is needed because createEditor is const while the filter object must be
    // non-const.
    editor->installEventFilter(const_cast<ComboDelegate*>(this));
    return editor;
}

void ComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Exact and case-sensitive: a text outside the list selects nothing.
    combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString()));
}

void ComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // With nothing selected the combo's text is empty, so the cell is emptied.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
