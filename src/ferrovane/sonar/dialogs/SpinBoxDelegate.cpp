/*
 * Edits a number cell in a QDoubleSpinBox that is bounded by the range from SetRange and steps by
 * 0.01; the cell's edit-role value goes into the box, and the box's value goes back.
 */
#include "SpinBoxDelegate.h"

#include <QDoubleSpinBox>

namespace {
constexpr double kSingleStep = 0.01;
}

// createEditor reads the range each time it runs, so a new range applies only to editors opened
// after this call.
void SpinBoxDelegate::SetRange(double min, double max)
{
    m_fMin = min;
    m_fMax = max;
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QDoubleSpinBox(parent);
    editor->setRange(m_fMin, m_fMax);
    editor->setSingleStep(kSingleStep);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QDoubleSpinBox*>(editor)->setValue(index.data(Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The cast holds only for editors made by createEditor above.
    auto* spinBox = static_cast<QDoubleSpinBox*>(editor);
    // Text typed but not yet taken counts.
    spinBox->interpretText();
    model->setData(index, spinBox->value(), Qt::EditRole);
}
