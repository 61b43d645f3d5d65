/*
 * Draws and toggles boolean cells in one chosen column and leaves every other column to
 * QStyledItemDelegate. Paint and editorEvent share IndicatorRect, so a click counts only inside
 * the box that is drawn. A toggle writes 0 or 1 through the model's setData, and the next paint
 * reads it back from the display role.
 */
#include "CheckBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

void CheckBoxDelegate::SetColumn(int column)
{
    m_nColumn = column;
}

QWidget* CheckBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (index.column() == m_nColumn)
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

QRect CheckBoxDelegate::IndicatorRect(const QRect& cell)
{
    const QStyleOptionButton button;
    const QRect indicator = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &button);
    // Centred with integer halves: a 100x20 cell at the origin and a 13x13 indicator put the box
    // at (44, 4).
    return QRect(cell.left() + cell.width() / 2 - indicator.width() / 2,
                 cell.top() + cell.height() / 2 - indicator.height() / 2, indicator.width(), indicator.height());
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != m_nColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionButton box;
    // The box is drawn enabled whatever the item's flags say.
    box.state = QStyle::State_Enabled | (index.data(Qt::DisplayRole).toBool() ? QStyle::State_On : QStyle::State_Off);
    box.rect = IndicatorRect(option.rect);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (index.column() != m_nColumn)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // A double click toggles twice, so the box ends where it began. The
        // view keeps the release that ends a double click to itself, so the
        // double click stands in for it; taking it also keeps the view from
        // opening anything.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Clicks with another button or outside the box are taken without toggling.
        if (mouse->button() != Qt::LeftButton || !IndicatorRect(option.rect).contains(mouse->pos()))
            return true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys are left to the view.
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    const bool checked = index.data(Qt::DisplayRole).toBool();
    // The result is setData's, so a model that refuses the value reports the event as not handled.
    return model->setData(index, checked ? 0 : 1, Qt::EditRole);
}
