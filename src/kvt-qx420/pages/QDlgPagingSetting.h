#pragma once

#include <QDialog>

namespace Ui {
class QDlgPagingSetting;
}

// The pager's settings dialog: rows per page and a page to go to. While the
// user types a page size it asks its pager, through CalculateTotalPage on a
// direct connection, how many pages that size makes, and keeps the go-to
// page inside them.
class QDlgPagingSetting : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgPagingSetting(QWidget* parent = nullptr);
    ~QDlgPagingSetting() override;

    // goToPage is one-based.
    void SetPagingValues(int rowsPerPage, int goToPage);
    int GetRowsPerPage() const;
    // One-based; 0 when there are no pages.
    int GetGoToPage() const;

signals:
    // Connect directly: nTotalPages holds the answer when the emission returns.
    void CalculateTotalPage(int nRowsPerPage, int& nTotalPages);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_spinBoxRowsPerPage_valueChanged(int iValue);
    void on_spinBoxRowsPerPage_editingFinished();

private:
    void UpdateTotalPages();

    Ui::QDlgPagingSetting* ui;
    int m_nRowsPerPage = 20;
    int m_nGoToPage = 0;
};
