#pragma once

#include <QStyledItemDelegate>

// Paints items as the standard delegate does, but never with a focus
// rectangle.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
