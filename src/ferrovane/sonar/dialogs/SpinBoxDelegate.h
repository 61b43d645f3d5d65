#pragma once

#include "CellEditorDelegate.h"

// A number cell edited in a spin box of two decimals; the cell keeps a
// number, clamped to the range.
class SpinBoxDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    using CellEditorDelegate::CellEditorDelegate;

    void SetRange(double min, double max);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    double m_fMin = 1.0;
    double m_fMax = 100.0;
};
