/*
 * Shows one database table through a QMySqlTableModel and lets one chosen row be edited in place.
 * A column spec of items "title,width,shown,editor", separated by semicolons, sets each column's
 * header, width weight, visibility and editor kind, and ResizeColumns spreads the view's width by
 * those weights. After SetEditable(true), clicking a cell of the selected row lays a shared line
 * edit or combo box over it, and committed values go into the model with setData. m_nClickedRow
 * and m_nClickedCol are shared by clicks, the required and unique checks, and EditClickedCell.
 */
#include "QMyTableView.h"

#include "QMutilLineDelegate.h"
#include "QMySqlTableModel.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyMessageBox.h"
#include "widgets/QMyLineEdit.h"
#include "widgets/ScreenScale.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>

namespace {
const QString kHeaderStyle = QStringLiteral("QHeaderView::section{background:white;}");
// %1 takes the bar's thickness: a height for the horizontal bar and a width for the vertical one.
const QString kScrollBarStyle =
    QStringLiteral("QScrollBar{background:transparent; %1}QScrollBar::handle{background:lightgray; border:2px solid "
                   "transparent; border-radius:5px;}QScrollBar::handle:hover{background:gray;}QScrollBar::sub-line{"
                   "background:transparent;}QScrollBar::add-line{background:transparent;}");
const QString kPlainBorder = QStringLiteral("QLineEdit{border:1px solid gray}");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
// Width used for a column whose spec gives none.
const int kDefaultWidth = 150;
// Rows are 35 pixels high at 96 dots per inch; the header takes two rows.
const int kRowHeight = 35;
// Room of the vertical scroll bar, which is always on.
const int kScrollBarRoom = 19;
} // namespace

QMyTableView::QMyTableView(const QString& columnSpec, const QString& tableName, const QSqlDatabase& db, QWidget* parent)
    : QTableView(parent)
    , m_pModel(new QMySqlTableModel(this, db))
{
    // Sets the model on the view, which also creates the selection model connected below.
    InitModel(columnSpec, tableName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Built-in editing is off; cells change only through the overlay editors of InitEditors.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QTableView.css"));
    InitHeaders();
    connect(this, &QTableView::clicked, this, &QMyTableView::on_slot_clicked);
    connect(this, &QTableView::doubleClicked, this, &QMyTableView::on_slot_DbClicked);
    // selectionModel() is the one made by setModel inside InitModel, so this connection has to
    // come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &QMyTableView::on_slot_currentRowChanged);
    InitEditors();
}

QMyTableView::~QMyTableView()
{
    // An editor losing its focus while the view goes must not reach a slot of
    // a view already half destroyed.
    disconnect(m_pLineEditor, nullptr, this, nullptr);
    disconnect(m_pListEditor, nullptr, this, nullptr);
}

void QMyTableView::InitHeaders()
{
    QHeaderView* vertical = verticalHeader();
    // The scaled 35-pixel row height; HeaderHeight and GetRowsPerView use the same value.
    vertical->setDefaultSectionSize(ScaleSize(kRowHeight));
    vertical->setFixedWidth(ScaleSize(40));
    vertical->setSectionsClickable(false);
    vertical->setHighlightSections(false);
    vertical->setBackgroundRole(QPalette::Window);
    vertical->setStyleSheet(kHeaderStyle);
    vertical->hide();

    QHeaderView* horizontal = horizontalHeader();
    horizontal->setSectionsClickable(true);
    horizontal->setSortIndicatorShown(true);
    horizontal->setHighlightSections(false);
    horizontal->setBackgroundRole(QPalette::Window);
    // Two rows high, so titles wrapped by the delegate set below have room for two lines.
    horizontal->setFixedHeight(HeaderHeight());
    horizontal->setStyleSheet(kHeaderStyle);
    auto* delegate = new QMutilLineDelegate;
    // Parented to the header, so it is deleted with it.
    delegate->setParent(horizontal);
    horizontal->setItemDelegate(delegate);

    horizontalScrollBar()->setStyleSheet(kScrollBarStyle.arg(QStringLiteral("height:17px;")));
    verticalScrollBar()->setStyleSheet(kScrollBarStyle.arg(QStringLiteral("width: 17px;")));
    // Always on, so ResizeColumns can reserve a fixed kScrollBarRoom for it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void QMyTableView::InitEditors()
{
    // One line editor and one combo box serve every cell; they stay hidden until placed over a
    // clicked cell.
    m_pLineEditor = new QMyLineEdit(this);
    m_pLineEditor->setGeometry(0, 0, 150, 40);
    m_pLineEditor->hide();
    // Leaving the line editor commits its text to the cell.
    connect(m_pLineEditor, &QMyLineEdit::signal_focusout, this, &QMyTableView::on_slot_lineedit_foucusout);

    m_pListEditor = new QComboBox(this);
    m_pListEditor->setGeometry(0, 0, 150, 40);
    m_pListEditor->hide();
    // Each change of the combo box's text is written straight into the clicked cell.
    connect(m_pListEditor, &QComboBox::currentTextChanged, this, &QMyTableView::on_combobox_currenttextchanged);
}

void QMyTableView::InitModel(const QString& columnSpec, const QString& tableName)
{
    m_pModel->setTable(tableName);
    // With OnManualSubmit, setData changes only the model's cache until the changes are submitted.
    m_pModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_pModel->select();

    const QStringList items = columnSpec.split(QLatin1Char(';'));
    m_columnWeights.clear();
    m_columnShown.clear();
    m_columnEditors.clear();
    int nTotal = 0;
    // Spec item i configures model column i. Every item adds one weight, one visibility flag and
    // one editor entry, so those three lists keep the same length.
    for (int i = 0; i < items.size(); ++i) {
        QString strTitle;
        int nWidth = kDefaultWidth;
        bool bShown = true;
        int nEditor = EditorNone;
        ParseColumnSpec(items.at(i), strTitle, nWidth, bShown, nEditor);
        m_pModel->setHeaderData(i, Qt::Horizontal, strTitle, Qt::EditRole);
        m_columnWeights.push_back(float(nWidth));
        m_columnShown.push_back(bShown);
        m_columnEditors.emplace_back(i, nEditor);
        nTotal += nWidth;
        // Each shown column takes over the sort indicator, so it ends on the last shown column,
        // descending.
        if (bShown)
            horizontalHeader()->setSortIndicator(i, Qt::DescendingOrder);
    }
    setModel(m_pModel);

    // Turns widths into fractions of the spec's total, hidden columns included: widths 100, 300
    // and 100 give 0.2, 0.6 and 0.2. With a total of zero they stay zero, and ResizeColumns then
    // shares the width equally.
    if (nTotal > 0) {
        for (float& weight : m_columnWeights)
            weight = float(int(weight)) / float(nTotal);
    }
    for (int i = 0; i < int(m_columnShown.size()); ++i)
        setColumnHidden(i, !m_columnShown[i]);
    m_pModel->select();
}

void QMyTableView::ParseColumnSpec(const QString& item, QString& title, int& width, bool& shown, int& editor)
{
    const QStringList parts = item.split(QLatin1Char(','));
    const int n = parts.size();
    // Missing parts keep their defaults. A width or editor that is not a number reads as 0, and
    // only the exact text false hides a column.
    title = n > 0 ? parts.at(0) : item;
    width = n > 1 ? parts.at(1).toInt() : kDefaultWidth;
    shown = n > 2 ? parts.at(2) != QLatin1String("false") : true;
    editor = n > 3 ? parts.at(3).toInt() : int(EditorNone);
}

int QMyTableView::HeaderHeight() const
{
    return ScaleSize(2 * kRowHeight);
}

void QMyTableView::AdjustToView()
{
    ResizeColumns();
    // The rows-per-page count is sent only while the parent's window is active.
    if (parentWidget() && parentWidget()->isActiveWindow())
        emit signal_rowsNumPerPageChanged(GetRowsPerView());
}

int QMyTableView::GetRowsPerView() const
{
    const int nRowHeight = ScaleSize(kRowHeight);
    if (nRowHeight == 0)
        return 0;
    // The header takes two rows, and the horizontal scroll bar takes its height when it is shown.
    // Worked with 35-pixel rows: a view 500 pixels high leaves 430, which holds 12 rows.
    int nAvailable = height() - 2 * nRowHeight;
    if (nAvailable <= 0)
        return 0;
    if (horizontalScrollBar()->isVisible())
        nAvailable -= horizontalScrollBar()->height();
    return std::max(nAvailable, 0) / nRowHeight;
}

QString QMyTableView::TwoLineTitle(QString title)
{
    // Breaks at the space nearest the middle, taking the earlier one on a tie. "Defect Name
    // Length" has its middle at 9 and spaces at 6 and 11, so it becomes "Defect Name" over
    // "Length". A title without spaces that starts with a Han character breaks after its second
    // character.
    const int middle = title.size() / 2;
    int space = -1;
    for (int i = 0; i < title.size(); ++i) {
        if (title.at(i) == QLatin1Char(' ') && (space < 0 || qAbs(i - middle) < qAbs(space - middle)))
            space = i;
    }
    if (space >= 0)
        title[space] = QLatin1Char('\n');
    else if (title.size() > 2 && title.at(0).script() == QChar::Script_Han)
        title.insert(2, QLatin1Char('\n'));
    return title;
}

void QMyTableView::ResizeColumns()
{
    const int nColumns = m_pModel->columnCount();
    if (nColumns == 0 || m_columnShown.empty())
        return;
    // The share a column gets when no weights apply, also used for columns beyond the spec.
    const double dEqual = 1.0 / nColumns;
    double dSum = 0;
    for (std::size_t i = 0; i < m_columnShown.size() && i < m_columnWeights.size(); ++i) {
        if (m_columnShown[i])
            dSum += m_columnWeights[i];
    }
    // A shown column's share is its weight over the sum of the shown weights only, so hiding a
    // column gives its room to the rest; hidden columns keep a share of 0.
    std::vector<double> shares(m_columnShown.size(), 0.0);
    int nLast = 0;
    for (std::size_t i = 0; i < m_columnShown.size(); ++i) {
        if (!m_columnShown[i])
            continue;
        const double dWeight = i < m_columnWeights.size() ? m_columnWeights[i] : 0.0;
        shares[i] = dSum < 0.000001 ? dEqual : dWeight / dSum;
        nLast = int(i);
    }
    // Worked: weights 0.2, 0.6 and 0.2 with the third hidden give shares 0.25 and 0.75. With 400
    // pixels to share, and before any title floor, the first column gets 100 and the second, as
    // the last shown, gets the remaining 300.
    const int nWidth = width() - ScaleSize(kScrollBarRoom);
    int nUsed = 0;
    for (int i = 0; i < nColumns; ++i) {
        const bool bWeighted = i < int(m_columnWeights.size()) && i < int(shares.size()) && shares[i] <= 1.0;
        const double dShare = bWeighted ? shares[i] : dEqual;
        // The last shown column takes whatever width the earlier columns left, so any loss from
        // rounding down lands there.
        int nColumnWidth = i == nLast ? nWidth - nUsed : int(nWidth * dShare);
        // A title is never cut; the view scrolls instead.
        if (!isColumnHidden(i))
            nColumnWidth = qMax(nColumnWidth, horizontalHeader()->sectionSizeHint(i));
        setColumnWidth(i, nColumnWidth);
        nUsed += nColumnWidth;
    }
}

void QMyTableView::HideColumn(int nColumn, bool bHide, bool bResize)
{
    if (nColumn < 0 || nColumn >= int(m_columnShown.size()))
        return;
    // m_columnShown is updated too, so the next ResizeColumns shares the room among the new set of
    // columns.
    m_columnShown[nColumn] = !bHide;
    setColumnHidden(nColumn, bHide);
    if (bResize)
        ResizeColumns();
}

void QMyTableView::SetEditable(bool bEditable)
{
    m_bEditable = bEditable;
    if (bEditable) {
        // Only the row selected when edit mode starts can be edited; on_slot_clicked ignores every
        // other row.
        m_nEditableRow = GetSelectedRow();
        return;
    }
    // Leaving edit mode commits any open line editor first.
    CloseEditors();
    m_nEditableRow = -1;
}

void QMyTableView::CloseEditors()
{
    CommitLineEditor();
    m_pListEditor->hide();
}

void QMyTableView::on_slot_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    // Outside edit mode the new current row and column are reported; while editing, a selection
    // move stays silent.
    if (!m_bEditable)
        emit signal_itemchanged(current.row(), current.column());
}

void QMyTableView::on_slot_DbClicked(const QModelIndex& index)
{
    // An open editor is committed before the double click is reported.
    CloseEditors();
    if (index.row() >= 0 && index.row() < GetRowCount())
        emit signal_itemDoubleClick(index.row());
}

void QMyTableView::on_slot_clicked(const QModelIndex& index)
{
    if (!m_bEditable)
        return;
    // The previous cell is committed before a new one is opened, since both share one line editor.
    CloseEditors();
    if (!IsCellInModel(index.row(), index.column()) || index.row() != m_nEditableRow)
        return;
    m_nClickedRow = index.row();
    m_nClickedCol = index.column();
    int nEditor = EditorNone;
    if (!GetEditorType(m_nClickedCol, nEditor))
        return;
    if (nEditor == EditorText || nEditor == EditorNotEmpty || nEditor == EditorDate)
        ShowLineEditor(m_nClickedRow, m_nClickedCol, nEditor);
    else if (nEditor == EditorList)
        ShowComboEditor(m_nClickedRow, m_nClickedCol);
    // Recorded even for a cell without a line editor; CommitLineEditor then writes nothing and
    // only hides the editor.
    m_nEditingRow = m_nClickedRow;
    m_nEditingCol = m_nClickedCol;
}

bool QMyTableView::GetEditorType(int nColumn, int& editor) const
{
    if (!m_bEditable)
        return false;
    // InitModel added one entry per spec item, so only columns beyond the spec have no entry.
    const auto entry = std::find_if(m_columnEditors.begin(), m_columnEditors.end(),
                                    [nColumn](const std::pair<int, int>& e) { return e.first == nColumn; });
    if (entry == m_columnEditors.end())
        return false;
    editor = entry->second;
    return true;
}

bool QMyTableView::IsCellInModel(int nRow, int nColumn) const
{
    return nRow >= 0 && nRow < m_pModel->rowCount() && nColumn >= 0 && nColumn < m_pModel->columnCount();
}

void QMyTableView::GetCellPos(int nRow, int nColumn, int& x, int& y) const
{
    if (!IsCellInModel(nRow, nColumn)) {
        x = 0;
        y = 0;
        return;
    }
    // The editors are children of the view, whose viewport starts below the
    // header; the vertical header is hidden.
    x = columnViewportPosition(nColumn);
    y = rowViewportPosition(nRow) + HeaderHeight();
}

void QMyTableView::PlaceOverCell(QWidget* editor, int nRow, int nColumn) const
{
    int x = 0;
    int y = 0;
    GetCellPos(nRow, nColumn, x, y);
    // The editor covers the cell exactly, at its current width and height.
    editor->setGeometry(x, y, columnWidth(nColumn), rowHeight(nRow));
}

void QMyTableView::ShowLineEditor(int nRow, int nColumn, int editor)
{
    if (!IsCellInModel(nRow, nColumn))
        return;
    m_pLineEditor->setText(GetCellData(nRow, nColumn).toString());
    PlaceOverCell(m_pLineEditor, nRow, nColumn);
    m_pLineEditor->show();
    // Focus is needed so that leaving the editor reaches on_slot_lineedit_foucusout and commits.
    m_pLineEditor->setFocus();
    if (editor == EditorNotEmpty)
        setNoneEmptyValidator();
    else
        cancelNoneEmptyValidator();
}

void QMyTableView::ShowComboEditor(int nRow, int nColumn)
{
    if (!IsCellInModel(nRow, nColumn))
        return;
    // The cell keeps its value while the list is filled and set to it.
    const QSignalBlocker blocker(m_pListEditor);
    m_pListEditor->clear();
    QStringList items;
    // The owner fills items during the emission, which needs a direct connection. When called from
    // on_slot_clicked, m_nClickedCol equals nColumn.
    emit signal_getCommboxItems(m_nClickedCol, items);
    // With no items, the combo box stays cleared and hidden.
    if (items.isEmpty())
        return;
    m_pListEditor->addItems(items);
    m_pListEditor->setCurrentText(GetCellData(nRow, nColumn).toString());
    PlaceOverCell(m_pListEditor, nRow, nColumn);
    m_pListEditor->show();
}

void QMyTableView::on_combobox_currenttextchanged(const QString& text)
{
    // Writes each text change at once, into the cell clicked last.
    if (IsCellInModel(m_nClickedRow, m_nClickedCol))
        m_pModel->setData(m_pModel->index(m_nClickedRow, m_nClickedCol), text, Qt::EditRole);
}

void QMyTableView::on_slot_lineedit_foucusout()
{
    CommitLineEditor();
}

void QMyTableView::CommitLineEditor()
{
    // Nothing is being edited. The repeated focus-out caused by hiding the editor stops here.
    if (m_nEditingRow < 0 || m_nEditingCol < 0)
        return;
    // The cell is let go first: hiding the editor and the date message both
    // take its focus, which asks for a commit again.
    const int nRow = m_nEditingRow;
    const int nColumn = m_nEditingCol;
    m_nEditingRow = -1;
    m_nEditingCol = -1;
    int nEditor = EditorNone;
    if (GetEditorType(nColumn, nEditor) &&
        (nEditor == EditorText || nEditor == EditorNotEmpty || nEditor == EditorDate)) {
        QString strText = m_pLineEditor->text();
        bool bWrite = true;
        // A date must parse as yyyy-MM-dd and is stored as QDate formats it again. Otherwise a
        // message appears and the typed text is dropped, since the editor is hidden below either
        // way.
        if (nEditor == EditorDate) {
            const QDate date = QDate::fromString(strText, kDateFormat);
            bWrite = date.isValid();
            if (bWrite) {
                strText = date.toString(kDateFormat);
            } else {
                MyMessageBox::ShowMessage(
                    this, tr("Warn"), tr("The date format must be 'YYYY-MM-DD' ,please put in again  "), 4, 0, true);
            }
        }
        // The cell is checked again against the model's current size before writing.
        if (bWrite && IsCellInModel(nRow, nColumn))
            m_pModel->setData(m_pModel->index(nRow, nColumn), strText, Qt::EditRole);
    }
    m_pLineEditor->hide();
    // The not-empty validator is removed on every commit, so the next cell starts without it.
    cancelNoneEmptyValidator();
}

void QMyTableView::setNoneEmptyValidator()
{
    // Accepts only text with at least one non-whitespace character; the editor owns the validator.
    m_pLineEditor->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[\\s\\S]*.*[^\\s][\\s\\S]*$"), Qt::CaseSensitive, QRegExp::RegExp), m_pLineEditor));
    // Text that is already empty is flagged at once with a tooltip and a red border.
    if (m_pLineEditor->text().isEmpty()) {
        QToolTip::showText(m_pLineEditor->mapToGlobal(QPoint(50, 0)), tr("The string could't be empty ."));
        m_pLineEditor->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid red}"));
    } else {
        m_pLineEditor->setStyleSheet(kPlainBorder);
    }
}

void QMyTableView::cancelNoneEmptyValidator()
{
    if (!m_pLineEditor->validator())
        return;
    const QValidator* validator = m_pLineEditor->validator();
    // Detached before deletion, so the editor never holds a deleted validator.
    m_pLineEditor->setValidator(nullptr);
    delete validator;
    m_pLineEditor->setStyleSheet(kPlainBorder);
}

int QMyTableView::CheckRequiredCells(const QList<int>& columns)
{
    const int nRow = GetSelectedRow();
    // Returns -1 when there are no rows, no columns to check or no valid selected row. Returns 0
    // at the first listed cell that is empty, keeping its column for EditClickedCell, and 1 when
    // all are filled. A column outside the model reads as empty.
    if (GetRowCount() == 0 || columns.isEmpty() || nRow < 0 || nRow >= GetRowCount())
        return -1;
    m_nClickedRow = nRow;
    for (const int nColumn : columns) {
        if (GetCellData(nRow, nColumn).toString().isEmpty()) {
            m_nClickedCol = nColumn;
            return 0;
        }
    }
    return 1;
}

bool QMyTableView::CheckUniqueCells(const QList<int>& columns)
{
    const int nRow = GetSelectedRow();
    if (GetRowCount() == 0 || columns.isEmpty() || nRow < 0 || nRow >= GetRowCount())
        return false;
    m_nClickedRow = nRow;
    // A column fails when its cell is empty or equal to that column's text in any other row. The
    // failing column is kept in m_nClickedCol, and checking stops there.
    for (const int nColumn : columns) {
        const QString strOwn = GetCellData(nRow, nColumn).toString();
        for (int nOther = 0; nOther < GetRowCount(); ++nOther) {
            if (nOther == nRow)
                continue;
            if (strOwn.isEmpty() || strOwn == GetCellData(nOther, nColumn).toString()) {
                m_nClickedCol = nColumn;
                return false;
            }
        }
    }
    return true;
}

void QMyTableView::EditClickedCell()
{
    // Opens the cell found by the last check under the not-empty rule, and marks it as being
    // edited so that leaving it commits.
    ShowLineEditor(m_nClickedRow, m_nClickedCol, EditorNotEmpty);
    m_nEditingRow = m_nClickedRow;
    m_nEditingCol = m_nClickedCol;
}

void QMyTableView::SetClickedCell(int nRow, int nColumn)
{
    m_nClickedRow = nRow;
    // Only stores the cell; no editor opens until EditClickedCell.
    m_nClickedCol = nColumn;
}

void QMyTableView::OnRetranslate(const QStringList& lstHeaders)
{
    // Titles beyond the model's columns are ignored; columns beyond the list keep their titles.
    const int nColumns = std::min(m_pModel->columnCount(), lstHeaders.size());
    for (int i = 0; i < nColumns; ++i)
        m_pModel->setHeaderData(i, Qt::Horizontal, lstHeaders.at(i), Qt::EditRole);
    // Resized because a longer title can widen its column through the header size hint.
    ResizeColumns();
}

void QMyTableView::ClearRows()
{
    const int nRows = m_pModel->rowCount();
    if (nRows == 0)
        return;
    // Repainting is held off while the rows are removed.
    setUpdatesEnabled(false);
    m_pModel->removeRows(0, nRows);
    setUpdatesEnabled(true);
}

QVariant QMyTableView::GetCellData(int nRow, int nColumn) const
{
    // Callers that use toString read this invalid QVariant as an empty string.
    if (!IsCellInModel(nRow, nColumn))
        return QVariant();
    return m_pModel->data(m_pModel->index(nRow, nColumn), Qt::DisplayRole);
}

int QMyTableView::GetRowCount() const
{
    return m_pModel->rowCount();
}

int QMyTableView::GetSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection leaves at most one selected row; -1 when there is none.
    return rows.isEmpty() ? -1 : rows.first().row();
}
