/*
 * Lays cards out in a grid of m_nColumns columns: cell 0 holds the add card, and cell n holds the
 * card of m_list[n - 1]. PlaceCard fills the cells in order, counted by m_nOccupiedCells. A press
 * marks a record card, and a press on the mark of the card already marked removes that record and
 * rebuilds every card. A double click on the add card adds a record through QDlgAddElement; on a
 * record card it edits that record.
 */
#include "shell/QImgTableView.h"

#include "helpers/LocalCodeText.h"
#include "shell/NoFocusDelegate.h"
#include "shell/QDlgAddElement.h"
#include "shell/QPictureTextWinBox.h"
#include "widgets/ScreenScale.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace {
// Cell size before ScaleSize adapts it to the screen.
const int kCellWidth = 388;
const int kCellHeight = 130;

QString FieldText(const ElementRecord& record, int field)
{
    QString text;
    CharsToQString(record.fields[field], ElementRecord::FieldSize, text);
    // Surrounding white space is cut off for display.
    return text.trimmed();
}
} // namespace

QImgTableView::QImgTableView(int kind, int columns, const QList<ElementRecord>& list, QWidget* parent)
    : QTableView(parent)
    , m_nKind(kind)
    , m_nColumns(columns)
    , m_list(list)
    , m_pModel(new QStandardItemModel(this))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new NoFocusDelegate(this));
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:transparent;}"));
    setModel(m_pModel);
    BuildCards();
}

void QImgTableView::BuildCards()
{
    const bool people = m_nKind == PersonKind;
    // The add card always goes first, so record cards start at cell 1.
    PlaceCard(new QPictureTextWinBox(people ? QPictureTextWinBox::PersonAdd : QPictureTextWinBox::EquipmentAdd,
                                     people ? tr("Add Person") : tr("Add Equipment"), QString(), QString()));
    for (const ElementRecord& record : qAsConst(m_list))
        PlaceCard(CreateRecordCard(record));
}

QPictureTextWinBox* QImgTableView::CreateRecordCard(const ElementRecord& record)
{
    auto* card =
        new QPictureTextWinBox(m_nKind == PersonKind ? QPictureTextWinBox::Person : QPictureTextWinBox::Equipment,
                               QString(), QString(), QString());
    ShowRecordTexts(card, record);
    return card;
}

void QImgTableView::ShowRecordTexts(QPictureTextWinBox* card, const ElementRecord& record) const
{
    card->SetFirstText(FieldText(record, ElementRecord::Name));
    card->SetSecondText(m_nKind == PersonKind ? tr("Job:") + FieldText(record, ElementRecord::No)
                                              : tr("Type:") + FieldText(record, ElementRecord::Type));
    card->SetThirdText(tr("ID:") + FieldText(record, ElementRecord::CardID));
}

void QImgTableView::PlaceCard(QPictureTextWinBox* card)
{
    // Turns the cell index into a grid position: with 3 columns, the fifth card (m_nOccupiedCells
    // 4) goes to row 1, column 1.
    const int row = m_nOccupiedCells / m_nColumns;
    const int column = m_nOccupiedCells % m_nColumns;
    auto* item = new QStandardItem;
    item->setSizeHint(QSize(ScaleSize(kCellWidth), ScaleSize(kCellHeight)));
    m_pModel->setItem(row, column, item);
    setIndexWidget(m_pModel->index(row, column), card);
    // Each row's height is set by its first cell, and each column's width by the first row.
    if (column == 0)
        setRowHeight(row, ScaleSize(kCellHeight));
    if (row == 0)
        setColumnWidth(column, ScaleSize(kCellWidth));
    ++m_nOccupiedCells;
}

int QImgTableView::CellIndexAt(const QPoint& point, int& row, int& column) const
{
    row = rowAt(point.y());
    column = columnAt(point.x());
    if (row < 0 || column < 0)
        return -1;
    // Row-major index, the inverse of PlaceCard's layout. It is -1 outside every row or column,
    // and it can pass the last card for an empty cell of the last row.
    return row * m_nColumns + column;
}

QPictureTextWinBox* QImgTableView::CardAt(int row, int column) const
{
    if (row < 0 || column < 0)
        return nullptr;
    return qobject_cast<QPictureTextWinBox*>(indexWidget(m_pModel->index(row, column)));
}

// Unmarks the card of the previous selection and remembers the new cell; -1 in either part means
// nothing is selected.
void QImgTableView::SelectCell(int row, int column)
{
    if (QPictureTextWinBox* previous = CardAt(m_nSelectedRow, m_nSelectedColumn))
        previous->SetMarked(false);
    m_nSelectedRow = row;
    m_nSelectedColumn = column;
}

void QImgTableView::mousePressEvent(QMouseEvent* event)
{
    int row = -1;
    int column = -1;
    const int cellIndex = CellIndexAt(event->pos(), row, column);
    // A press off a record card unmarks the previous selection, and the pressed cell, or -1,
    // becomes the selection.
    if (!HoldsRecordCard(cellIndex)) {
        SelectCell(row, column);
        return;
    }
    QPictureTextWinBox* card = CardAt(row, column);
    // A second press on the marked card removes its record only when it hits the card's mark; a
    // press elsewhere on that card changes nothing.
    if (row == m_nSelectedRow && column == m_nSelectedColumn) {
        if (card->HitMark(card->mapFrom(viewport(), event->pos())))
            RemoveRecord(cellIndex);
        return;
    }
    SelectCell(row, column);
    card->SetMarked(true);
}

void QImgTableView::RemoveRecord(int cellIndex)
{
    // Updates stay off while every card is rebuilt, so the grid is not painted half-built.
    setUpdatesEnabled(false);
    // Removing the rows releases their cards.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Cell 1 holds m_list[0], hence the -1.
    m_list.removeAt(cellIndex - 1);
    // Counting restarts at zero, so BuildCards fills the cells again from the add card on.
    m_nOccupiedCells = 0;
    BuildCards();
    // The card that moved into the removed one's cell is not marked, so no
    // cell stays selected.
    m_nSelectedRow = -1;
    m_nSelectedColumn = -1;
    setUpdatesEnabled(true);
}

void QImgTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    int row = -1;
    int column = -1;
    const int cellIndex = CellIndexAt(event->pos(), row, column);
    // Cells past the last card have no card, so only the add card and the record cards react.
    if (cellIndex >= 0 && cellIndex < m_nOccupiedCells && CardAt(row, column))
        AddOrEditRecord(cellIndex);
}

void QImgTableView::AddOrEditRecord(int cellIndex)
{
    const bool adding = cellIndex == 0;
    // An edit gets the list entry itself as the record to show.
    QDlgAddElement dialog(m_nKind, adding ? nullptr : &m_list[cellIndex - 1], this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (adding) {
        ElementRecord record;
        dialog.GetRecord(record);
        // The new card takes the next free cell, and the record is appended, so cell n still shows
        // m_list[n - 1].
        PlaceCard(CreateRecordCard(record));
        m_list.append(record);
        return;
    }
    // The edited texts go straight into the list entry; then the card at cellIndex's row and
    // column is refreshed from it.
    dialog.GetRecord(m_list[cellIndex - 1]);
    ShowRecordTexts(CardAt(cellIndex / m_nColumns, cellIndex % m_nColumns), m_list[cellIndex - 1]);
}
