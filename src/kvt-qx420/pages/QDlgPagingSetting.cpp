#include "QDlgPagingSetting.h"

#include "ui_QDlgPagingSetting.h"
#include "widgets/LoadStyleSheet.h"

QDlgPagingSetting::QDlgPagingSetting(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::QDlgPagingSetting)
{
    ui->setupUi(this);
    ui->spinBoxRowsPerPage->setValue(m_nRowsPerPage);
    ui->spinBoxGoToPage->setValue(m_nGoToPage);
    UpdateTotalPages();

    LoadStyleSheet(ui->frame, ":/css/Theme/QSS/QWidget.css");
    setStyleSheet("background:rgb(21,73,154);");
    LoadStyleSheet(ui->btnOK, ":/css/Theme/QSS/QPushButton_OK.css");
    LoadStyleSheet(ui->btnCancel, ":/css/Theme/QSS/QPushButton_Cancel.css");
}

QDlgPagingSetting::~QDlgPagingSetting()
{
    delete ui;
}

void QDlgPagingSetting::SetPagingValues(int rowsPerPage, int goToPage)
{
    m_nGoToPage = goToPage;
    ui->spinBoxRowsPerPage->setValue(rowsPerPage);
    // The spin box keeps the size inside its range; the dialog applies what
    // it shows, never a size the user cannot see.
    m_nRowsPerPage = ui->spinBoxRowsPerPage->value();
    // The go-to box still has the limits of the last use; the page goes in
    // once the limits fit the pager's rows, or it would open on a stale page.
    UpdateTotalPages();
    ui->spinBoxGoToPage->setValue(goToPage);
}

int QDlgPagingSetting::GetRowsPerPage() const
{
    return m_nRowsPerPage;
}

int QDlgPagingSetting::GetGoToPage() const
{
    return m_nGoToPage;
}

void QDlgPagingSetting::on_btnOK_clicked()
{
    m_nGoToPage = ui->spinBoxGoToPage->value();
    accept();
}

void QDlgPagingSetting::on_btnCancel_clicked()
{
    reject();
}

void QDlgPagingSetting::on_spinBoxRowsPerPage_valueChanged(int iValue)
{
    m_nRowsPerPage = iValue;
    UpdateTotalPages();
}

void QDlgPagingSetting::on_spinBoxRowsPerPage_editingFinished()
{
    m_nRowsPerPage = ui->spinBoxRowsPerPage->value();
    UpdateTotalPages();
}

void QDlgPagingSetting::UpdateTotalPages()
{
    int nTotalPages = 0;
    emit CalculateTotalPage(m_nRowsPerPage, nTotalPages);
    ui->labelTotalPages->setText(tr("lines , %1 pages").arg(nTotalPages));

    const int nMinimum = nTotalPages == 0 ? 0 : 1;
    ui->spinBoxGoToPage->setRange(nMinimum, nTotalPages);
    if (m_nGoToPage < nMinimum) {
        ui->spinBoxGoToPage->setValue(nMinimum);
    } else if (m_nGoToPage > nTotalPages) {
        ui->spinBoxGoToPage->setValue(nTotalPages);
    }
}
