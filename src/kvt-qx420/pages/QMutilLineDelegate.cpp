/*
 * Lets the style paint an item's background and selection with its text removed. It then draws the
 * text itself, wrapped and vertically centred, in the colour of the item's ForegroundRole.
 */
#include "QMutilLineDelegate.h"

#include <QApplication>
#include <QPainter>

QMutilLineDelegate::QMutilLineDelegate()
    : QStyledItemDelegate(nullptr)
{
}

void QMutilLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString strText = index.data(Qt::DisplayRole).toString();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without clearing, the style would also draw the text on one line under the wrapped copy.
    opt.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();

    // Only a selected item has its background drawn by the style.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::white);
        painter->setBrush(option.palette.highlightedText());
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    } else {
        painter->setPen(QPen(option.palette.windowText(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(qvariant_cast<QBrush>(index.data(Qt::ForegroundRole)));
    }
    painter->setPen(qvariant_cast<QColor>(index.data(Qt::ForegroundRole)));
    painter->drawText(option.rect, Qt::AlignVCenter | Qt::TextWordWrap, strText);
}
