/*
 * Sets up a headerless table that selects whole rows and opens an editor on any trigger, and
 * installs per-row or per-column delegates made as its own children. Each install gives the view
 * the new delegate before the one it replaced is discarded, and only delegates parented to this
 * view are freed, later, through the event loop. A left press selects and announces its row before
 * the base view handles the press. A demonstration model owned by the view shows one column of
 * each editor kind.
 */
#include "QCustomTableView.h"

#include "ComboDelegate.h"
#include "DateDelegate.h"
#include "DoubleLineEditDelegate.h"
#include "OptionBtnDelegate.h"
#include "ReadOnlyDelegate.h"
#include "SpinBoxDelegate.h"
#include "TimeDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace {
constexpr int kDemoWidth = 600;
constexpr int kDemoHeight = 300;
constexpr int kDemoRows = 4;
constexpr int kDemoColumns = 6;
constexpr int kDemoNumberColumn = 1;
constexpr double kDemoNumberTop = 999;
constexpr int kDemoNumberDecimals = 6;
} // namespace

QCustomTableView::QCustomTableView(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setAlternatingRowColors(true);
    // Any trigger, a single click included, opens the cell's editor, so the delegates alone decide
    // which cells can change.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void QCustomTableView::SetReadOnlyDelegateForColumn(int column)
{
    InstallColumnDelegate(column, new ReadOnlyDelegate(this));
}

void QCustomTableView::SetReadOnlyDelegateForRow(int row)
{
    InstallRowDelegate(row, new ReadOnlyDelegate(this));
}

void QCustomTableView::SetDateDelegateForRow(int row)
{
    InstallRowDelegate(row, new DateDelegate(this));
}

void QCustomTableView::SetComboDelegateForRow(int row, const QStringList& items)
{
    auto* delegate = new ComboDelegate(this);
    delegate->SetItems(items);
    InstallRowDelegate(row, delegate);
}

void QCustomTableView::SetComboItemsForRow(int row, const QStringList& items)
{
    if (auto* delegate = qobject_cast<ComboDelegate*>(itemDelegateForRow(row)))
        delegate->SetItems(items);
}

void QCustomTableView::SetOptionBtnDelegateForRow(int row)
{
    auto* delegate = new OptionBtnDelegate(this);
    // All the editors' buttons reach the owner through this one argument-less signal, so the owner
    // learns that a "..." was pressed but not in which cell.
    connect(delegate, &OptionBtnDelegate::OptionBtnClicked, this, &QCustomTableView::OnOptionBtnClicked);
    InstallRowDelegate(row, delegate);
}

QString QCustomTableView::GetCellText(int row, int column) const
{
    if (!m_pModel)
        return QString();
    return m_pModel->index(row, column).data(Qt::DisplayRole).toString();
}

void QCustomTableView::ShowDemoTable(const QStringList& items)
{
    resize(kDemoWidth, kDemoHeight);
    // The view keeps the model; a second demonstration replaces the first.
    QStandardItemModel* replaced = m_pModel;
    m_pModel = new QStandardItemModel(kDemoRows, kDemoColumns, this);
    setModel(m_pModel);
    delete replaced;
    verticalHeader()->setVisible(false);
    m_pModel->setHorizontalHeaderLabels({tr("姓名"), tr("生日"), tr("职业"), tr("收入"), tr("日期"), tr("时间")});
    horizontalHeader()->setVisible(false);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::AllEditTriggers);

    InstallColumnDelegate(0, new ReadOnlyDelegate(this));
    auto* number = new DoubleLineEditDelegate(this);
    // The range is 0 to 999 with six decimals; both bounds are already whole, so the delegate
    // keeps them unchanged.
    number->SetRange(0, kDemoNumberTop, kDemoNumberDecimals);
    InstallColumnDelegate(kDemoNumberColumn, number);
    InstallColumnDelegate(2, new SpinBoxDelegate(this));
    auto* combo = new ComboDelegate(this);
    combo->SetItems(items);
    InstallColumnDelegate(3, combo);
    InstallColumnDelegate(4, new DateDelegate(this));
    InstallColumnDelegate(5, new TimeDelegate(this));

    for (int row = 0; row < kDemoRows; ++row) {
        for (int column = 0; column < kDemoColumns; ++column) {
            // Column 1 starts at the number 0; every other cell gets its row and column digits as
            // text, e.g. row 2, column 3 holds "23".
            const QVariant value =
                column == kDemoNumberColumn ? QVariant(0) : QVariant(QStringLiteral("%1%2").arg(row).arg(column));
            m_pModel->setData(m_pModel->index(row, column), value, Qt::EditRole);
        }
    }
}

void QCustomTableView::mousePressEvent(QMouseEvent* event)
{
    // The owner hears of a left press at once, before the base view acts on
    // it; the base view's own clicked follows on the release.
    if (event->button() == Qt::LeftButton) {
        // A press below the last row gives an invalid index whose row is -1, so nothing is
        // selected, yet clicked is still sent with that invalid index.
        const QModelIndex index = indexAt(event->pos());
        selectRow(index.row());
        emit clicked(index);
    }
    QTableView::mousePressEvent(event);
}

void QCustomTableView::InstallRowDelegate(int row, QAbstractItemDelegate* delegate)
{
    QAbstractItemDelegate* replaced = itemDelegateForRow(row);
    // The new delegate is set before the old one is discarded, and deleteLater defers the free to
    // the event loop, so the old delegate outlives the call that replaced it.
    setItemDelegateForRow(row, delegate);
    DiscardDelegate(replaced);
}

void QCustomTableView::InstallColumnDelegate(int column, QAbstractItemDelegate* delegate)
{
    QAbstractItemDelegate* replaced = itemDelegateForColumn(column);
    setItemDelegateForColumn(column, delegate);
    DiscardDelegate(replaced);
}

void QCustomTableView::DiscardDelegate(QAbstractItemDelegate* replaced)
{
    // Each delegate the view makes serves one row or one column; one the
    // owner made itself is the owner's to free.
    if (replaced && replaced->parent() == this)
        replaced->deleteLater();
}
