#include "TimeDelegate.h"

#include <QTimeEdit>

namespace {
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
}

QWidget* TimeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QTimeEdit(parent);
    editor->setDisplayFormat(kTimeFormat);
    editor->setCalendarPopup(true);
    return editor;
}

void TimeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QTimeEdit*>(editor)->setTime(QTime::fromString(index.data(Qt::DisplayRole).toString(), kTimeFormat));
}

void TimeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QTimeEdit*>(editor)->time().toString(kTimeFormat), Qt::EditRole);
}
