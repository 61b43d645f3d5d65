/*
 * Keeps the pager's page arithmetic and turns each change into one row range for the table.
 * SetMaximum and SetPageStep store a count, CalculatePages recomputes the page total and pulls the
 * current page back into range, and PagesChanged derives the first row and the row count and emits
 * them. The page buttons and the settings dialog move the current page through the same
 * PagesChanged path. While it is open, the dialog asks OnCalculateTotalPage for page totals, based
 * on the current total rows.
 */
#include "QPagingWidget.h"

#include "QDlgPagingSetting.h"
#include "ui_QPagingWidget.h"

#include <QMouseEvent>

#include <algorithm>

static void registerPagerResources()
{
    // The pictures are compiled into a static library; naming its resource
    // keeps the linker from dropping them.
    Q_INIT_RESOURCE(pages);
}

// Pages needed for the rows, rounded up: 45 rows at 20 per page give 2 full pages plus 1 for the 5
// left over, so 3. Zero rows per page gives 0 pages instead of a division by zero.
static int PageCount(int nTotalRows, int nRowsPerPage)
{
    if (nRowsPerPage == 0) {
        return 0;
    }
    return nTotalRows / nRowsPerPage + (nTotalRows % nRowsPerPage != 0 ? 1 : 0);
}

QPagingWidget::QPagingWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPagingWidget)
{
    registerPagerResources();
    ui->setupUi(this);
    m_pSettingDlg = new QDlgPagingSetting(this);
    // Direct, so the slot fills nTotalPages before the dialog's emit returns; a queued call could
    // not write back through the reference.
    connect(m_pSettingDlg, &QDlgPagingSetting::CalculateTotalPage, this, &QPagingWidget::OnCalculateTotalPage,
            Qt::DirectConnection);
    connect(ui->btnFirstPage, &QPushButton::clicked, this, &QPagingWidget::OnHomePageClicked);
    connect(ui->btnPrePage, &QPushButton::clicked, this, &QPagingWidget::OnPrePageClicked);
    connect(ui->btnNextPage, &QPushButton::clicked, this, &QPagingWidget::OnNextPageClicked);
    connect(ui->btnLastPage, &QPushButton::clicked, this, &QPagingWidget::OnEndPageClicked);
    // A label has no double-click signal, so eventFilter catches the double click on it.
    ui->labelPageNum->installEventFilter(this);
}

QPagingWidget::~QPagingWidget()
{
    delete ui;
}

int QPagingWidget::GetStartIndex() const
{
    return m_nStartIndex;
}

int QPagingWidget::GetRowCount() const
{
    return m_nRowCount;
}

int QPagingWidget::GetTotalRows() const
{
    return m_nTotalRows;
}

void QPagingWidget::SetMaximum(int nTotalRows)
{
    m_nTotalRows = nTotalRows;
    // Nothing is emitted while rows per page is zero, because CalculatePages then leaves zero
    // pages and returns false.
    if (CalculatePages()) {
        PagesChanged();
    }
}

void QPagingWidget::SetPageStep(int nRowsPerPage)
{
    m_nRowsPerPage = nRowsPerPage;
    if (CalculatePages()) {
        PagesChanged();
    }
}

void QPagingWidget::SetPageStepByView(int nRowsPerPage)
{
    // A repeated report of the same size does nothing. A new size is stored even while following
    // is off, but it is applied only while following is on and the size is above zero.
    if (nRowsPerPage == m_nViewRowsPerPage) {
        return;
    }
    m_nViewRowsPerPage = nRowsPerPage;
    if (m_bRowsFollowView && nRowsPerPage > 0) {
        SetPageStep(nRowsPerPage);
    }
}

void QPagingWidget::SetPageStepByViewEnable(bool bEnable)
{
    m_bRowsFollowView = bEnable;
}

void QPagingWidget::UpdatePageNumber()
{
    // Shown one-based; with no pages the label reads 0 of 0 rather than 1 of 0.
    const int nShownPage = m_nTotalPages == 0 ? 0 : m_nCurrentPage + 1;
    ui->labelPageNum->setText(tr("%1 of %2 pages").arg(nShownPage).arg(m_nTotalPages));
}

void QPagingWidget::OnCalculateTotalPage(int nRowsPerPage, int& nTotalPages)
{
    nTotalPages = PageCount(m_nTotalRows, nRowsPerPage);
}

void QPagingWidget::OnHomePageClicked()
{
    if (m_nCurrentPage != 0) {
        MoveToPage(0);
    }
}

void QPagingWidget::OnPrePageClicked()
{
    if (m_nCurrentPage != 0) {
        MoveToPage(m_nCurrentPage - 1);
    }
}

void QPagingWidget::OnNextPageClicked()
{
    // The m_nTotalPages > 0 test covers the empty case, where m_nTotalPages - 1 is -1 and page 0
    // would otherwise differ from it.
    if (m_nTotalPages > 0 && m_nCurrentPage != m_nTotalPages - 1) {
        MoveToPage(m_nCurrentPage + 1);
    }
}

void QPagingWidget::OnEndPageClicked()
{
    if (m_nTotalPages > 0 && m_nCurrentPage != m_nTotalPages - 1) {
        MoveToPage(m_nTotalPages - 1);
    }
}

bool QPagingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelPageNum && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunPagingSettings();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool QPagingWidget::CalculatePages()
{
    m_nTotalPages = 0;
    if (m_nRowsPerPage == 0) {
        return false;
    }
    m_nTotalPages = PageCount(m_nTotalRows, m_nRowsPerPage);
    // Clamp after a shrink: 25 rows at 20 per page give 2 pages, so page 4 becomes 1. With 0 rows
    // the page becomes -1, and std::max raises it to 0.
    if (m_nCurrentPage >= m_nTotalPages) {
        m_nCurrentPage = m_nTotalPages - 1;
    }
    m_nCurrentPage = std::max(m_nCurrentPage, 0);
    return true;
}

void QPagingWidget::PagesChanged()
{
    UpdatePageNumber();
    // Page 1 of 45 rows at 20 per page starts at row 20 and shows min(25, 20) = 20 rows. Page 2
    // starts at 40 and shows 5. With no rows, both values are 0.
    m_nStartIndex = m_nCurrentPage * m_nRowsPerPage;
    m_nRowCount = std::min(m_nTotalRows - m_nStartIndex, m_nRowsPerPage);
    emit DispayRowRangeChanged(m_nStartIndex, m_nRowCount);
}

void QPagingWidget::MoveToPage(int nPage)
{
    // No clamping here; the page buttons pass only pages between 0 and m_nTotalPages - 1.
    m_nCurrentPage = nPage;
    PagesChanged();
}

void QPagingWidget::RunPagingSettings()
{
    // The dialog works in one-based pages. The chosen page is set before SetPageStep, so
    // CalculatePages clamps it against the new total and only one range is emitted.
    m_pSettingDlg->SetPagingValues(m_nRowsPerPage, m_nCurrentPage + 1);
    if (m_pSettingDlg->exec() == QDialog::Accepted) {
        m_nCurrentPage = m_pSettingDlg->GetGoToPage() - 1;
        SetPageStep(m_pSettingDlg->GetRowsPerPage());
    }
}
