#pragma once

#include "CellEditorDelegate.h"

// A number cell typed into a line edit that takes only numbers within a
// whole-number range and with at most a given number of decimals. The cell
// keeps the typed text.
class DoubleLineEditDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    using CellEditorDelegate::CellEditorDelegate;

    // The bounds are cut to whole numbers toward zero.
    void SetRange(double bottom, double top, int decimals);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int m_nBottom = 0;
    int m_nTop = 99;
    int m_nDecimals = 2;
};
