/*
 * Runs one paged table page of the project database: BuildPage makes a QMyTableView, a search bar
 * with horizontal buttons, a left tool bar and a QPagingWidget, and subclasses fill in the virtual
 * hooks (type, table name, column spec, search filter, order field, button texts). When the paging
 * widget reports a row range, or a header sort indicator changes, RefreshCurrentPage appends
 * order, limit and offset to the search filter, and ApplyFilter reloads the model. It then selects
 * the row whose key matches m_strCurrentKey, or row 0. Edits and deletions are submitted inside
 * one transaction; on failure the error is shown and the model is reverted and reloaded. Export
 * collects the rows as lists of QVariant, in a layout per page kind, and writes them either from a
 * QExportSheetThread with a wait view or directly through CModelSheet.
 */
#include "QPageChild.h"

#include "FileNameByDialog.h"
#include "QDefectInfoManage.h"
#include "QMySqlTableModel.h"
#include "QMyTableView.h"
#include "QPagingWidget.h"
#include "QProjectInfoManage.h"
#include "QVedioInfoManage.h"
#include "SqlTextLiteral.h"
#include "database/CKVT_QX420DataBase.h"
#include "export/CDataExporter.h"
#include "export/CModelSheet.h"
#include "export/FileNameParts.h"
#include "export/QExportSheetThread.h"
#include "inspection/SqlTransaction.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/ReportTextHelpers.h"
#include "settings/CDataExportParam.h"
#include "settings/CKVT_QX420Setting.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyMessageBox.h"
#include "widgets/QLeftTextToolBar.h"
#include "widgets/ScreenScale.h"
#include "widgets/WaitView.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>

namespace {
// Codes passed as the icon and button arguments of MyMessageBox::ShowMessage throughout this file.
enum MessageIcon { IconInformation = 0, IconQuestion = 1, IconError = 2 };
enum MessageButtons { ButtonOk = 0, ButtonOkCancel = 1 };

// Shortcut to the settings singleton that supplies the current page, the sort order and the last
// export path.
CKVT_QX420Setting* Settings()
{
    return CKVT_QX420Setting::getInstance();
}

// Sheet columns of each page kind: projects, videos, defects. A defect's
// row is the interpretation sheet's whole row, not the table's columns.
int SheetColumns(int nPageType)
{
    // Any page kind other than projects and videos, the defect page included, gets as many columns
    // as the interpretation sheet has titles.
    switch (nPageType) {
    case CKVT_QX420Setting::PageProjectInfo:
        return 16;
    case CKVT_QX420Setting::PageVideoInfo:
        return 9;
    default:
        return CModelSheet::InterpretationTitles().size();
    }
}

// A project name as part of a file name, never a name of its own that means
// "this folder" or "the one above".
QString FileNamePart(const QString& name)
{
    // After refused characters are replaced, a part that is exactly "." or ".." is filled with
    // underscores of the same length, so "." becomes "_" and ".." becomes "__"; any other text
    // passes unchanged.
    QString part = ReplaceRefusedFileNameChars(name);
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        part.fill(QLatin1Char('_'));
    return part;
}
} // namespace

// Builds no child widgets here; BuildPage creates the table, search bar, tool bar and layout once
// the subclass is complete.
QPageChild::QPageChild(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_StyledBackground);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
}

QPageChild::~QPageChild()
{
    // The menu has no parent.
    delete m_pContextMenu;
}

// Subclasses return their page kind. The base's -1 matches no case of GetManageInterface, so that
// call returns null for it.
int QPageChild::type()
{
    qDebug() << "QPageChild:-1";
    return -1;
}

QString QPageChild::GetTableName()
{
    return QStringLiteral("BaseTable");
}

// A negative count leaves the paging widget untouched; any count of zero or more resets its
// maximum, even when unchanged.
void QPageChild::updatePage()
{
    if (!m_pPagingWidget)
        return;
    const int nRows = CountRows();
    if (nRows >= 0)
        m_pPagingWidget->SetMaximum(nRows);
}

// Like updatePage, but SetMaximum runs only when the count differs from the widget's total: 40
// counted against a total of 40 changes nothing.
void QPageChild::UpdateTotalRows()
{
    if (!m_pPagingWidget)
        return;
    const int nRows = CountRows();
    if (nRows >= 0 && nRows != m_pPagingWidget->GetTotalRows())
        m_pPagingWidget->SetMaximum(nRows);
}

// Counts with the same search filter that RefreshCurrentPage pages through, so the total matches
// the pages shown.
int QPageChild::CountRows()
{
    return CKVT_QX420DataBase::getInstance()->GetRecordNums(GetTableName(), GetSearchFilter());
}

bool QPageChild::SubmitChanges()
{
    return CommitChanges();
}

// These hooks do nothing in the base; a page kind overrides those it needs.
void QPageChild::InitButtons()
{
}

void QPageChild::InitLeftToolBar()
{
}

QString QPageChild::GetColumnSpec()
{
    return QString();
}

void QPageChild::InitSwitchBar()
{
}

void QPageChild::CreateContextMenu()
{
}

void QPageChild::UpdateContextMenu()
{
}

void QPageChild::GetComboboxContent(int, QStringList&)
{
}

// The base accepts any input.
bool QPageChild::CheckInput()
{
    return true;
}

// An empty filter makes RefreshCurrentPage stop before querying, so a page that shows rows must
// return a non-empty condition.
QString QPageChild::GetSearchFilter()
{
    return QString();
}

void QPageChild::UpdateButtonStates()
{
    // A search that finds nothing must stay open to another search: with a
    // search text the box and its button stay usable without rows.
    const bool bSearchable = HasRows() || !GetSearchText().isEmpty();
    // The first horizontal button follows the search box's enabled state, but only on pages with
    // more than one button.
    if (m_nHorBtnCount > 1 && m_pHorBtns[0])
        m_pHorBtns[0]->setEnabled(bSearchable);
    if (m_pSearchEdit)
        m_pSearchEdit->setEnabled(bSearchable);
}

// Called by on_slot_itemchanged after its own row handling, so an override always receives the
// clicked row, the video page included.
void QPageChild::SetCurrentRow(int row)
{
    m_nCurrentRow = row;
}

bool QPageChild::ConfirmDeleteRow()
{
    // True only when the user picks Ok; cancelling or closing the box gives false.
    return MyMessageBox::ShowMessage(this, tr("Prompt"),
                                     tr("Performing a delete operation ,are you sure to delete the row ?"),
                                     IconInformation, ButtonOkCancel, true) == MyMessageBox::ChoiceOk;
}

void QPageChild::SeletctedRowDoubleClick(int row)
{
    m_nCurrentRow = row;
}

void QPageChild::OnToolChanged(int)
{
}

void QPageChild::EnableButtons()
{
}

// Queries again for the paging widget's current range, using the page's default order field.
void QPageChild::RefreshView()
{
    if (m_pPagingWidget)
        on_DispayRowRangeChanged(m_pPagingWidget->GetStartIndex(), m_pPagingWidget->GetRowCount());
}

QString QPageChild::GetOrderByField()
{
    return QString();
}

QStringList QPageChild::GetHorBtnTexts()
{
    return QStringList();
}

QStringList QPageChild::GetVerBtnTexts()
{
    return QStringList();
}

// Buttons first, then tool bar texts, then headers; each step does nothing unless this page is the
// current one.
void QPageChild::OnRetranslate()
{
    RetranslateHorBtnText();
    RetranslateVerBtnText();
    RetranslateHeaders();
}

// Order matters: InitTableView creates the table and paging widget, InitSearchBar fills
// m_pTopLayout and the buttons, and InitLayout places all of them, so it must run last.
void QPageChild::BuildPage()
{
    InitTableView();
    InitSearchBar();
    CreateLeftToolBar();
    InitLayout();
}

void QPageChild::InitTableView()
{
    // Runs from BuildPage rather than the constructor, because virtual calls inside a base
    // constructor reach only the base versions of GetColumnSpec and GetTableName.
    m_pTableView =
        new QMyTableView(GetColumnSpec(), GetTableName(), CKVT_QX420DataBase::getInstance()->GetDatabase(), this);
    connect(m_pTableView, &QMyTableView::signal_getCommboxItems, this, &QPageChild::on_slot_getComboboxContent);
    connect(m_pTableView, &QMyTableView::signal_itemchanged, this, &QPageChild::on_slot_itemchanged);
    connect(m_pTableView, &QMyTableView::signal_itemDoubleClick, this, &QPageChild::on_slot_itemDoubleClick);
    connect(this, &QPageChild::NotifyTableViewRetranslate, m_pTableView, &QMyTableView::OnRetranslate);
    // A click on a header sorts the current page again by that column's database name.
    connect(m_pTableView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &QPageChild::on_TableHeaderViewSortIndicatorChanged);

    m_pPagingWidget = new QPagingWidget(this);
    // On the video page the rows that fit the view do not set the page step.
    if (type() == CKVT_QX420Setting::PageVideoInfo)
        m_pPagingWidget->SetPageStepByViewEnable(false);
    m_pPagingWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPagingWidget->setFixedHeight(ScaleSize(50));
    // Every change in the number of rows that fit becomes the paging widget's page step.
    connect(m_pTableView, &QMyTableView::signal_rowsNumPerPageChanged, m_pPagingWidget,
            &QPagingWidget::SetPageStepByView);
    // Each new row range triggers a fresh query through RefreshCurrentPage.
    connect(m_pPagingWidget, &QPagingWidget::DispayRowRangeChanged, this, &QPageChild::on_DispayRowRangeChanged);
}

void QPageChild::InitSearchBar()
{
    m_pTopLayout = new QHBoxLayout;
    m_pKeyLabel = new QLabel(tr("Key"), this);
    m_pKeyLabel->setAlignment(Qt::AlignCenter);
    m_pKeyLabel->setMinimumSize(ScaleSize(50), ScaleSize(35));
    m_pSearchEdit = new QLineEdit(this);
    m_pSearchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pSearchEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSearchEdit->setMinimumSize(ScaleSize(50), ScaleSize(35));
    m_pSearchEdit->setStyleSheet(
        QStringLiteral("QLineEdit{background:white;color:gray;}QLineEdit:hover{color:rgb(255,97,0); "
                       "}QLineEdit:!hover{color:rgb(128,128,128);}QLineEdit:focus {color:black}"));
    // The page watches the search box's events; the base eventFilter passes them on unchanged.
    m_pSearchEdit->installEventFilter(this);
    m_pTopLayout->addWidget(m_pKeyLabel);
    m_pTopLayout->addWidget(m_pSearchEdit);
    InitButtons();
    // The buttons come from InitButtons, normally through CreateHorButtons, which already caps
    // their count at kMaxButtons.
    for (int i = 0; i < m_nHorBtnCount && i < kMaxButtons; ++i) {
        m_pHorBtns[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // No wider than 100 unless the word needs it.
        m_pHorBtns[i]->setMinimumWidth(m_pHorBtns[i]->sizeHint().width());
        // With a size hint of 80 the maximum is the scaled 100; with a hint of 130 it is 130, so
        // the text is never cut.
        m_pHorBtns[i]->setMaximumWidth(qMax(ScaleSize(100), m_pHorBtns[i]->minimumWidth()));
        m_pTopLayout->addWidget(m_pHorBtns[i]);
    }
}

void QPageChild::CreateLeftToolBar()
{
    m_pLeftToolBar = new QLeftTextToolBar(this);
    // The switch bar goes in before the page's own tool bar items.
    InitSwitchBar();
    InitLeftToolBar();
    connect(m_pLeftToolBar, &QLeftTextToolBar::ToolButtonCheckedChanged, this, &QPageChild::on_slot_toolChanged);
    connect(this, &QPageChild::NotifyLeftToolBarRetranslate, m_pLeftToolBar, &QLeftTextToolBar::OnRetranslate);
}

void QPageChild::InitLayout()
{
    // Grid: the search bar sits over the table in column 1, the tool bar is left of the table, and
    // the paging widget sits below it; the table row gets 20 of 22 height shares and column 1 gets
    // 10 of 11 width shares.
    auto* topHolder = new QWidget(this);
    topHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    topHolder->setMinimumSize(ScaleSize(600), ScaleSize(45));
    topHolder->setLayout(m_pTopLayout);

    m_pLayout = new QGridLayout;
    m_pLayout->addWidget(topHolder, 0, 1);
    m_pLayout->addWidget(m_pLeftToolBar, 1, 0, Qt::AlignTop);
    m_pLayout->addWidget(m_pTableView, 1, 1);
    m_pLayout->addWidget(m_pPagingWidget, 2, 1, Qt::AlignCenter);
    m_pLayout->setRowStretch(0, 1);
    m_pLayout->setRowStretch(1, 20);
    m_pLayout->setRowStretch(2, 1);
    m_pLayout->setColumnStretch(0, 1);
    m_pLayout->setColumnStretch(1, 10);
    m_pLayout->setSpacing(5);
    m_pLayout->setContentsMargins(5, 5, 5, 5);
    setLayout(m_pLayout);
}

void QPageChild::InitProjectLabel()
{
    // Only pages that created a project label get one; it is added to the tool bar only when the
    // tool bar exists.
    if (!m_pProjectLabel)
        return;
    m_pProjectLabel->setMinimumSize(ScaleSize(100), ScaleSize(35));
    m_pProjectLabel->setFixedHeight(ScaleSize(40));
    m_pProjectLabel->setAlignment(Qt::AlignCenter);
    m_pProjectLabel->setText(tr("Project ******"));
    m_pProjectLabel->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;background-color:rgb(191,182,54);border-"
                                                  "radius: 10px;border: 0px;border-style: outset;}"));
    if (m_pLeftToolBar) {
        m_pLeftToolBar->addWidget(m_pProjectLabel);
        m_pLeftToolBar->addSeparator();
    }
}

void QPageChild::CreateHorButtons(const QList<std::function<void()>>& handlers)
{
    const QStringList texts = GetHorBtnTexts();
    // Handlers beyond kMaxButtons are dropped; texts.value gives an empty caption when there are
    // fewer texts than handlers.
    m_nHorBtnCount = std::min(int(handlers.size()), kMaxButtons);
    for (int i = 0; i < m_nHorBtnCount; ++i) {
        auto* button = new QPushButton(texts.value(i), this);
        button->setFlat(true);
        button->setMinimumSize(ScaleSize(50), ScaleSize(35));
        // With the page as context object, the connection ends when the page is destroyed.
        connect(button, &QPushButton::clicked, this, handlers.at(i));
        m_pHorBtns[i] = button;
    }
}

QString QPageChild::CurrentProjectCondition() const
{
    // The project hash goes through SqlTextLiteral instead of being pasted raw into the condition.
    return QStringLiteral("ProHashCode == ") + SqlTextLiteral(m_strProjectHashCode);
}

// The caller must hand the widget to CloseWaitView, which closes it and deletes it later.
QWidget* QPageChild::MakeWaitView(QWidget* parent, const QString& title)
{
    auto* waitView = new WaitView(parent, true, 0);
    waitView->setTitle(title);
    return waitView;
}

void QPageChild::CloseWaitView(QWidget* waitView)
{
    // The cast relies on the widget having come from MakeWaitView.
    static_cast<WaitView*>(waitView)->Close();
    waitView->deleteLater();
}

bool QPageChild::IsCurrentPage()
{
    // Retranslation and paging act only when the settings name this page's kind as current.
    return type() == Settings()->getCurrentPage();
}

QString QPageChild::GetSearchText() const
{
    // Text equal to the placeholder counts as no search text.
    const QString strText = m_pSearchEdit ? m_pSearchEdit->text() : QString();
    return strText == m_strPlaceholder ? QString() : strText;
}

void QPageChild::on_DispayRowRangeChanged(int nStartIndex, int Count)
{
    // Ascending only on the video page and only when its stored sort order is 7; every other case
    // sorts descending.
    const bool bAsc =
        type() == CKVT_QX420Setting::PageVideoInfo && Settings()->getSortOrder(CKVT_QX420Setting::PageVideoInfo) == 7;
    RefreshCurrentPage(nStartIndex, Count, GetOrderByField(), bAsc);
}

void QPageChild::on_TableHeaderViewSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // Sort clicks are ignored while the page shows no rows.
    if (!m_pPagingWidget || m_pPagingWidget->GetRowCount() == 0)
        return;
    // A column without a database name gives an empty order field, so the query is then sent with
    // no order clause.
    RefreshCurrentPage(m_pPagingWidget->GetStartIndex(), m_pPagingWidget->GetRowCount(), GetColumnName(logicalIndex),
                       order == Qt::AscendingOrder);
}

void QPageChild::RefreshCurrentPage(int nStartIndex, int nCount, const QString& strOrderBy, bool bAsc)
{
    if (!IsCurrentPage()) {
        qDebug() << "type is unmatched !!!";
        return;
    }
    QString strFilter = GetSearchFilter();
    if (strFilter.isEmpty())
        return;
    // With filter "a=1", order "Name", descending, 20 rows from 40, the text becomes "a=1 order by
    // Name desc  limit 20 offset 40;".
    if (!strOrderBy.isEmpty())
        strFilter +=
            QStringLiteral(" order by ") + strOrderBy + (bAsc ? QStringLiteral(" asc ") : QStringLiteral(" desc "));
    strFilter += QStringLiteral(" limit %1 offset %2;").arg(nCount).arg(nStartIndex);
    ApplyFilter(strFilter);
}

void QPageChild::ApplyFilter(const QString& filter)
{
    if (filter.isEmpty() || !m_pTableView)
        return;
    QMySqlTableModel* model = m_pTableView->GetModel();
    model->setFilter(filter);
    model->select();
    // EnableButtons runs after the reload, so a page's hook sees the new rows.
    EnableButtons();
    // The remembered key keeps the same record selected across pages and sorts; when it is not
    // found, row 0 is selected.
    const int nRow = FindRowByKey(m_strCurrentKey);
    m_nCurrentRow = nRow == -1 ? 0 : nRow;
    SelectRow(m_nCurrentRow);
    m_pTableView->setFocus();
}

void QPageChild::SelectRow(int nRow)
{
    if (m_pTableView)
        m_pTableView->selectRow(nRow);
}

void QPageChild::on_slot_getComboboxContent(int iCol, QStringList& contentLst)
{
    GetComboboxContent(iCol, contentLst);
}

void QPageChild::on_slot_itemchanged(int iSelRow, int iSelCol)
{
    // The old row is kept so that a failed commit can return the selection to it.
    m_nPreviousRow = m_nCurrentRow;
    // The video page keeps its current row and key itself.
    if (type() != CKVT_QX420Setting::PageVideoInfo) {
        m_nCurrentRow = iSelRow;
        m_strCurrentKey = GetCurrentKey();
    }
    SetCurrentRow(iSelRow);
    m_nCurrentColumn = iSelCol;
    SelectRow(m_nCurrentRow);
}

void QPageChild::on_slot_itemDoubleClick(int iSelRow)
{
    SeletctedRowDoubleClick(iSelRow);
}

void QPageChild::on_slot_toolChanged(int index)
{
    OnToolChanged(index);
}

QString QPageChild::GetCurrentKey() const
{
    if (!m_pTableView)
        return QString();
    // Reads the key column of the current row; a null cell gives an empty key, and FindRowByKey
    // never matches an empty key.
    const QVariant key = m_pTableView->GetCellData(m_nCurrentRow, m_nKeyColumn);
    return key.isNull() ? QString() : key.toString();
}

int QPageChild::FindRowByKey(const QString& key) const
{
    if (key.isEmpty() || !m_pTableView)
        return -1;
    // Linear search over the loaded rows only; with duplicate keys the first row wins.
    for (int nRow = 0; nRow < m_pTableView->GetRowCount(); ++nRow) {
        const QVariant value = m_pTableView->GetCellData(nRow, m_nKeyColumn);
        if (value.isValid() && value.toString() == key)
            return nRow;
    }
    return -1;
}

void QPageChild::ReselectCurrentKey()
{
    // Needs at least one row, since it reloads through the table's model; an empty key selects row
    // 0.
    if (!HasRows())
        return;
    m_pTableView->GetModel()->select();
    SelectRow(m_strCurrentKey.isEmpty() ? 0 : FindRowByKey(m_strCurrentKey));
}

bool QPageChild::HasRows() const
{
    return GetRowCount() > 0;
}

int QPageChild::GetRowCount() const
{
    return m_pTableView ? m_pTableView->GetRowCount() : 0;
}

QManageInterface* QPageChild::GetManageInterface()
{
    // Maps the page kind to its column manager; any other kind gets null, which makes
    // GetColumnName and RetranslateHeaders do nothing.
    switch (type()) {
    case CKVT_QX420Setting::PageProjectInfo:
        return QProjectInfoManage::GetInstance();
    case CKVT_QX420Setting::PageVideoInfo:
        return QVedioInfoManage::GetInstance();
    case CKVT_QX420Setting::PageDefectInfo:
        return QDefectInfoManage::GetInstance();
    default:
        return nullptr;
    }
}

QString QPageChild::GetColumnName(int nColumn)
{
    QManageInterface* manager = GetManageInterface();
    // With m_nColumnCount of 8, column 8 or -1 gives an empty name.
    if (!manager || nColumn < 0 || nColumn >= m_nColumnCount)
        return QString();
    return manager->GetColumnName(nColumn);
}

// Returns an empty string on success and otherwise the error text. The steps are begin, submitAll
// and commit; any early return leaves the uncommitted transaction to SqlTransaction's scope.
QString QPageChild::SubmitInTransaction()
{
    QMySqlTableModel* model = m_pTableView->GetModel();
    QSqlDatabase db = model->database();
    SqlTransaction transaction(db);
    if (!transaction.IsStarted())
        return db.lastError().text();
    if (!model->submitAll())
        return ModelError();
    // A commit refused (another connection still reading, say) leaves the
    // rows as they were: the transaction goes back when it goes out of scope.
    if (!transaction.Commit())
        return db.lastError().text();
    return QString();
}

QString QPageChild::ModelError() const
{
    const QString strError = m_pTableView->GetModel()->lastError().text();
    // The fallback text covers a failed model call that reports no error text of its own.
    return strError.isEmpty() ? tr("the row could not be changed") : strError;
}

void QPageChild::ShowDatabaseError(const QString& error)
{
    MyMessageBox::ShowMessage(this, tr("Error"), tr("Database Error:") + error, IconError, ButtonOk, true);
}

bool QPageChild::CommitChanges()
{
    if (!m_pTableView)
        return false;
    QMySqlTableModel* model = m_pTableView->GetModel();
    const QString strError = SubmitInTransaction();
    if (strError.isEmpty()) {
        model->select();
        const int nRow = FindRowByKey(m_strCurrentKey);
        // When the key is gone, the old row is clamped to the last row: row 5 with 3 rows left
        // selects row 2.
        SelectRow(nRow >= 0 ? nRow : std::min(m_nCurrentRow, GetRowCount() - 1));
        return true;
    }
    ShowDatabaseError(strError);
    // What shows is what the table holds.
    model->revertAll();
    model->select();
    // The previous row, saved by on_slot_itemchanged, becomes selected again after the reload.
    SelectRow(m_nPreviousRow);
    return false;
}

void QPageChild::RevertChanges()
{
    if (!m_pTableView)
        return;
    // Dropping an added row moves the selection, which reports a row of its
    // own; the row above the one current before counts.
    const int nRow = m_nCurrentRow;
    m_pTableView->GetModel()->revertAll();
    // Row 3 becomes row 2; row 0 stays 0.
    m_nCurrentRow = nRow > 0 ? nRow - 1 : 0;
    SelectRow(m_nCurrentRow);
    m_pTableView->setFocus();
}

bool QPageChild::DeleteCurrentRow()
{
    // Rejects a current row outside the loaded rows, -1 included.
    if (!m_pTableView || m_nCurrentRow < 0 || m_nCurrentRow >= GetRowCount())
        return false;
    QMySqlTableModel* model = m_pTableView->GetModel();
    // When removeRow itself fails, no transaction is started and the model's error is reported.
    const QString strError = model->removeRow(m_nCurrentRow) ? SubmitInTransaction() : ModelError();
    if (!strError.isEmpty()) {
        ShowDatabaseError(strError);
        model->revertAll();
        model->select();
        return false;
    }
    // The row above becomes current, and the key is read again so later reloads select that row.
    m_nCurrentRow = m_nCurrentRow > 0 ? m_nCurrentRow - 1 : 0;
    m_strCurrentKey = GetCurrentKey();
    // The total is counted again so the paging widget reflects the deleted row.
    UpdateTotalRows();
    m_pTableView->setFocus();
    return true;
}

void QPageChild::ClearTable()
{
    if (m_pTableView)
        m_pTableView->ClearRows();
}

bool QPageChild::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void QPageChild::resizeEvent(QResizeEvent* event)
{
    // After the page resizes, the table spreads its width and reports the rows that now fit, which
    // feeds the paging step.
    QWidget::resizeEvent(event);
    if (m_pTableView)
        m_pTableView->AdjustToView();
}

void QPageChild::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens only for events inside the table's rectangle; both rectangles are in page
    // coordinates because the table is a child of the page.
    if (!m_pTableView || !m_pContextMenu || !m_pTableView->geometry().contains(event->pos()))
        return;
    UpdateContextMenu();
    // exec blocks until the menu closes; the menu's texts are updated just before it opens.
    m_pContextMenu->exec(QCursor::pos());
    event->accept();
}

void QPageChild::RetranslateHorBtnText()
{
    if (m_nHorBtnCount == 0 || !IsCurrentPage())
        return;
    const QStringList texts = GetHorBtnTexts();
    // Stops at the smaller of the button and text counts, so extra texts or buttons are skipped.
    for (int i = 0; i < std::min(m_nHorBtnCount, int(texts.size())) && i < kMaxButtons; ++i) {
        if (m_pHorBtns[i])
            m_pHorBtns[i]->setText(texts.at(i));
    }
}

void QPageChild::RetranslateVerBtnText()
{
    if (!IsCurrentPage()) {
        qDebug() << "type is unmatched !!!";
        return;
    }
    emit NotifyLeftToolBarRetranslate(GetVerBtnTexts());
}

void QPageChild::RetranslateHeaders()
{
    QManageInterface* manager = GetManageInterface();
    if (m_nColumnCount == 0 || !IsCurrentPage() || !manager)
        return;
    QStringList titles;
    // Titles come for every column the manager knows, whatever m_nColumnCount holds.
    for (int i = 0; i < manager->GetColumnCount(); ++i)
        titles << manager->GetHeaderTitle(i);
    emit NotifyTableViewRetranslate(titles);
}

// Fills rows with one QVariant list per exported row and sets nRows to all loaded rows, even when
// only the current row is collected.
QList<QVariant> QPageChild::CollectSheetRows(int& nRows, int& nCols, bool bCurrentRowOnly)
{
    nRows = 0;
    nCols = 0;
    QList<QVariant> rows;
    if (!m_pTableView)
        return rows;
    const int nType = type();
    nCols = SheetColumns(nType);
    nRows = GetRowCount();
    // A defect's picture goes by the name a data export gives its file.
    const QHash<QString, QString> pictureNames =
        nType == CKVT_QX420Setting::PageDefectInfo
            ? CDataExporter::PictureNames(CDataExportParam(), m_strProjectHashCode, QString())
            : QHash<QString, QString>();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        // When only the current row is wanted, a current row outside the loaded rows yields an
        // empty list.
        if (bCurrentRowOnly && nRow != m_nCurrentRow)
            continue;
        if (nType == CKVT_QX420Setting::PageDefectInfo) {
            rows << QVariant(InterpretationRow(nRow, pictureNames));
            continue;
        }
        QList<QVariant> row;
        for (int c = 0; c < nCols; ++c) {
            // Video sheets have 9 columns: columns 0 to 4 copy model columns 0 to 4, column 5 is
            // built, and columns 6 to 8 take model columns 5 to 7. With "b.mp4" in column 4 and
            // "K1" in column 10, column 5 gets "K1.mp4"; with no dot it gets "K1".
            if (nType == CKVT_QX420Setting::PageVideoInfo && c == 5) {
                // The video's name inside the cache: its key and its suffix.
                const QString strFile = m_pTableView->GetCellData(nRow, 4).toString();
                const int nDot = strFile.lastIndexOf(QLatin1Char('.'));
                row << m_pTableView->GetCellData(nRow, 10).toString() + (nDot < 0 ? QString() : strFile.mid(nDot));
            } else if (nType == CKVT_QX420Setting::PageVideoInfo && c > 5) {
                row << m_pTableView->GetCellData(nRow, c - 1);
            } else {
                row << m_pTableView->GetCellData(nRow, c);
            }
        }
        rows << QVariant(row);
    }
    return rows;
}

QVariantList QPageChild::InterpretationRow(int nRow, const QHash<QString, QString>& pictureNames) const
{
    // A defect row is taken from the whole model record rather than from the shown columns, then
    // completed with its picture name.
    QVariantList values = CKVT_QX420DataBase::DefectContentRow(m_pTableView->GetModel()->record(nRow));
    CDataExporter::CompleteInterpretationRow(values, pictureNames);
    return values;
}

QString QPageChild::GetExportCaption()
{
    switch (type()) {
    case CKVT_QX420Setting::PageProjectInfo:
        return tr("Export project detais sheet");
    case CKVT_QX420Setting::PageVideoInfo:
        return tr("Export acceptance video sheet");
    default:
        return tr("Export interpretion record sheet");
    }
}

QString QPageChild::MakeExcelFileName(const QString& folder)
{
    const QString strDate = DateTimeToString(QDateTime::currentDateTime(), 1);
    // An empty folder argument falls back to a start folder derived from the last export path.
    const QString strFolder = folder.isEmpty() ? StartFolder(Settings()->getLastExportPath()) : folder;
    const QString strPath = strFolder + QLatin1Char('/') + strDate;
    switch (type()) {
    case CKVT_QX420Setting::PageProjectInfo:
        return strPath + tr("_project details.xlsx");
    case CKVT_QX420Setting::PageVideoInfo:
        // The project name is passed through FileNamePart so that it cannot act as a folder name
        // of its own.
        return strPath + QLatin1Char('_') + FileNamePart(m_strProjectName) + tr("__acceptance video.xlsx");
    default:
        return strPath + QLatin1Char('_') + FileNamePart(m_strProjectName) + tr("__interpretion record.xlsx");
    }
}

void QPageChild::ShowSheetEmpty(const QString& text)
{
    // The data export job writes from its own thread; messages are the GUI
    // thread's.
    const auto show = [this, text] { MyMessageBox::ShowMessage(this, tr("Warn"), text, IconQuestion, ButtonOk, true); };
    // Shows directly on the page's own thread; otherwise the message is queued to that thread.
    if (QThread::currentThread() == thread())
        show();
    else
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
}

void QPageChild::ExportToExcel(int nSheetKind)
{
    const QString strCaption = GetExportCaption();
    const QString strFile =
        GetFileNameByDialog(strCaption, MakeExcelFileName(QString()), tr("Excel (*.xlsx)"), this, false);
    if (strFile.isEmpty())
        return;
    // The chosen path is stored before any rows are collected, so it is kept even when the sheet
    // turns out empty.
    Settings()->setLastExportPath(strFile);
    int nRows = 0;
    int nCols = 0;
    const QList<QVariant> rows = CollectSheetRows(nRows, nCols, false);
    // An empty page shows the warning and starts no thread.
    if (rows.isEmpty()) {
        ShowSheetEmpty(tr("The current sheet is empty !"));
        return;
    }
    // A file already there is replaced only when the new sheet is written.
    auto* exportThread = new QExportSheetThread(this);
    auto* waitView = new WaitView(this, true, 0);
    waitView->setTitle(QString::fromUtf8("正在") + strCaption + QString::fromUtf8(",请稍后......"));
    // When the export finishes, the wait view closes, the thread object is deleted later, and a
    // failure names the file.
    connect(exportThread, &QExportSheetThread::export_finished, waitView, &WaitView::Close);
    connect(exportThread, &QExportSheetThread::export_finished, this, [this, exportThread, strFile](bool bSucceeded) {
        exportThread->deleteLater();
        if (!bSucceeded) {
            MyMessageBox::ShowMessage(this, tr("Error"), tr("The sheet could not be written to %1").arg(strFile),
                                      IconError, ButtonOk, true);
        }
    });
    // The export starts before the wait view is shown; the view closes on export_finished.
    exportThread->StartExport(strFile, QVariant(rows), nRows, nCols, nSheetKind);
    waitView->show();
}

bool QPageChild::ExportSheetToFile(const QString& path, int& nSheetIndex, bool& bCurrentRowOnly,
                                   const QString& sheetName)
{
    // Index -1 treats path as a folder and builds the file name in it; any other index takes path
    // as the file itself.
    const QString strFile = nSheetIndex == -1 ? MakeExcelFileName(path) : path;
    if (strFile.isEmpty())
        return false;
    int nRows = 0;
    int nCols = 0;
    const QList<QVariant> rows = CollectSheetRows(nRows, nCols, bCurrentRowOnly);
    // A single-row export always reports one row; if the current row is out of range, the empty
    // list makes ExportRowsToFile show the empty-sheet warning.
    if (bCurrentRowOnly)
        nRows = 1;
    return ExportRowsToFile(strFile, nSheetIndex, sheetName, rows, nRows, nCols);
}

bool QPageChild::ExportRowsToFile(const QString& path, int nSheetIndex, const QString& sheetName,
                                  const QList<QVariant>& rows, int nRows, int nCols)
{
    if (rows.isEmpty()) {
        ShowSheetEmpty(tr("The current sheet is empty"));
        return false;
    }
    // Indexes above 0 are used as given; 0 and -1 both write sheet 1.
    CModelSheet sheet(nSheetIndex > 0 ? nSheetIndex : 1, sheetName);
    // The writer follows the page kind; the defect page and any other kind use the interpretation
    // sheet.
    switch (type()) {
    case CKVT_QX420Setting::PageProjectInfo:
        return sheet.ExportProjectDetailSheet(path, QVariant(rows), nRows, nCols);
    case CKVT_QX420Setting::PageVideoInfo:
        return sheet.ExportAcceptanceVideoSheet(path, QVariant(rows), nRows, nCols);
    default:
        return sheet.ExportInterpretationSheet(path, QVariant(rows), nRows, nCols);
    }
}
