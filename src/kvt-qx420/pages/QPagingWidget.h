#pragma once

#include <QWidget>

class QDlgPagingSetting;

namespace Ui {
class QPagingWidget;
}

// The pager bar under a paged table: it holds the total rows, the rows per
// page and the current page, steps through the pages and tells the page
// which rows to load. Every successful change of the three ends in one
// DispayRowRangeChanged. A double click on the page label opens the paging
// settings dialog.
class QPagingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QPagingWidget(QWidget* parent = nullptr);
    ~QPagingWidget() override;

    int GetStartIndex() const;
    int GetRowCount() const;
    int GetTotalRows() const;

signals:
    void DispayRowRangeChanged(int nStartIndex, int Count);

public slots:
    void SetMaximum(int nTotalRows);
    void SetPageStep(int nRowsPerPage);
    // The table view's report of how many rows it shows.
    void SetPageStepByView(int nRowsPerPage);
    void SetPageStepByViewEnable(bool bEnable);
    void UpdatePageNumber();
    void OnCalculateTotalPage(int nRowsPerPage, int& nTotalPages);
    void OnHomePageClicked();
    void OnPrePageClicked();
    void OnNextPageClicked();
    void OnEndPageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CalculatePages();
    void PagesChanged();
    void MoveToPage(int nPage);
    void RunPagingSettings();

    Ui::QPagingWidget* ui;
    int m_nCurrentPage = 0;
    int m_nTotalPages = 0;
    int m_nRowsPerPage = 20;
    int m_nStartIndex = 0;
    int m_nRowCount = 0;
    int m_nTotalRows = 0;
    int m_nViewRowsPerPage = 20;
    bool m_bRowsFollowView = true;
    QDlgPagingSetting* m_pSettingDlg;
};
