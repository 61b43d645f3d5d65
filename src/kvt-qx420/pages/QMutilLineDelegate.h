#pragma once

#include <QStyledItemDelegate>

// Paints an item's text vertically centred and wrapped at word boundaries,
// so that long header titles take two lines.
class QMutilLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QMutilLineDelegate();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
