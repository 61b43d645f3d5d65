/*
 * Edits a time cell in a QTimeEdit passed through the base's Prepared, with "hh:mm:ss" as the
 * base's format.
 */
#include "TimeDelegate.h"

#include <QTimeEdit>

TimeDelegate::TimeDelegate(QObject* parent)
    : DateTimeTextDelegate(QStringLiteral("hh:mm:ss"), parent)
{
}

QWidget* TimeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return Prepared(new QTimeEdit(parent));
}
