#pragma once

#include <QRect>
#include <QStyledItemDelegate>

// Shows one column as centred check boxes and toggles them with the left
// button or the space key. Other columns behave as usual.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetColumn(int column);

    // The check-box column opens no editor: its value changes only by
    // toggling, and an editor left open would write the old value back.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // The style's check-box indicator centred in the cell.
    static QRect IndicatorRect(const QRect& cell);

    int m_nColumn = 0;
};
