#include "DateTimeTextDelegate.h"

#include <QDateTimeEdit>

DateTimeTextDelegate::DateTimeTextDelegate(const QString& format, QObject* parent)
    : CellEditorDelegate(parent)
    , m_strFormat(format)
{
}

QDateTimeEdit* DateTimeTextDelegate::Prepared(QDateTimeEdit* editor) const
{
    editor->setDisplayFormat(m_strFormat);
    editor->setCalendarPopup(true);
    return editor;
}

void DateTimeTextDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A text that does not read leaves the editor on its initial value. The
    // date goes in before the time: a time editor holds one day only and
    // moves any other date onto it.
    const QDateTime value = QDateTime::fromString(index.data(Qt::DisplayRole).toString(), m_strFormat);
    if (!value.isValid())
        return;
    auto* edit = static_cast<QDateTimeEdit*>(editor);
    edit->setDate(value.date());
    edit->setTime(value.time());
}

void DateTimeTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QDateTimeEdit*>(editor)->dateTime().toString(m_strFormat), Qt::EditRole);
}
