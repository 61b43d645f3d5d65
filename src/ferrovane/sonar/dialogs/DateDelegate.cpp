/*
 * Date cells held as yyyy-MM-dd text, edited in a QDateEdit prepared by the base class.
 */
#include "DateDelegate.h"

#include <QDateEdit>

DateDelegate::DateDelegate(QObject* parent)
    : DateTimeTextDelegate(QStringLiteral("yyyy-MM-dd"), parent)
{
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return Prepared(new QDateEdit(parent));
}
