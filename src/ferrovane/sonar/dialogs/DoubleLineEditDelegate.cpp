/*
 * Gives a number cell a line edit whose validator uses the stored whole-number bounds and decimal
 * count; the typed text goes into the cell unchanged, so the cell holds text, not a number.
 */
#include "DoubleLineEditDelegate.h"

#include <QDoubleValidator>
#include <QLineEdit>

void DoubleLineEditDelegate::SetRange(double bottom, double top, int decimals)
{
    // The casts cut toward zero: SetRange(0.5, 999.9, 6) stores 0 and 999.
    m_nBottom = static_cast<int>(bottom);
    m_nTop = static_cast<int>(top);
    m_nDecimals = decimals;
}

QWidget* DoubleLineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setValidator(new QDoubleValidator(m_nBottom, m_nTop, m_nDecimals, editor));
    return editor;
}

void DoubleLineEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
}

void DoubleLineEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}
