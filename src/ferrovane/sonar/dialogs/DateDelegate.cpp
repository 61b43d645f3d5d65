#include "DateDelegate.h"

#include <QDateEdit>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QDateEdit(parent);
    editor->setDisplayFormat(kDateFormat);
    editor->setCalendarPopup(true);
    return editor;
}

void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A text that is no such date leaves the editor on its initial date.
    static_cast<QDateEdit*>(editor)->setDate(QDate::fromString(index.data(Qt::DisplayRole).toString(), kDateFormat));
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QDateEdit*>(editor)->date().toString(kDateFormat), Qt::EditRole);
}
