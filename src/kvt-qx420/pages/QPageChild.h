#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLeftTextToolBar;
class QLineEdit;
class QManageInterface;
class QMenu;
class QMyTableView;
class QPagingWidget;
class QPushButton;

// The base of the paged table pages of the report program. It builds the
// page (a search bar with the page's buttons, a text tool bar at the left,
// the table of one table of the project database, the pager under it), loads
// one pager page of rows at a time through the table model's filter (the
// page's condition, order, limit and offset), keeps the current row by its
// key across reloads, saves, drops and deletes rows, and writes the rows on
// show to a workbook. The pages fill in the table, columns, condition and
// buttons through the virtual operations.
class QPageChild : public QWidget
{
    Q_OBJECT

public:
    explicit QPageChild(QWidget* parent = nullptr);
    ~QPageChild() override;

    // The page kind: 0 projects, 1 videos, 2 defects; -1 for the base.
    virtual int type();
    virtual QString GetTableName();
    // Counts the rows again; the pager then loads its current page.
    virtual void updatePage();
    // Saves the page's edits; false keeps them, and whoever asked gives up.
    virtual bool SubmitChanges();
    virtual void InitButtons();
    virtual void InitLeftToolBar();
    virtual QString GetColumnSpec();
    virtual void InitSwitchBar();
    virtual void CreateContextMenu();
    virtual void UpdateContextMenu();
    virtual void GetComboboxContent(int iCol, QStringList& contentLst);
    virtual bool CheckInput();
    // The condition on the table's rows; empty loads nothing.
    virtual QString GetSearchFilter();
    // The search box and the first button follow the rows on show, and stay
    // usable while a search text is set.
    virtual void UpdateButtonStates();
    virtual void SetCurrentRow(int row);
    virtual bool ConfirmDeleteRow();
    virtual void SeletctedRowDoubleClick(int row);
    virtual void OnToolChanged(int index);
    virtual void EnableButtons();
    virtual void RefreshView();
    virtual QString GetOrderByField();
    virtual QStringList GetHorBtnTexts();
    virtual QStringList GetVerBtnTexts();

    void RefreshCurrentPage(int nStartIndex, int nCount, const QString& strOrderBy, bool bAsc);
    void ApplyFilter(const QString& filter);
    void UpdateTotalRows();
    QString GetCurrentKey() const;
    int FindRowByKey(const QString& key) const;
    void ReselectCurrentKey();
    bool HasRows() const;
    int GetRowCount() const;
    int GetCurrentRow() const { return m_nCurrentRow; }
    QString GetColumnName(int nColumn);
    QManageInterface* GetManageInterface();
    // Stores the model's edits in one transaction; on failure says why,
    // drops the edits and selects the previous row again.
    bool CommitChanges();
    void RevertChanges();
    // Deletes the current row; on failure says why and keeps the row.
    bool DeleteCurrentRow();
    // Empties the view without touching the table.
    void ClearTable();

    QMyTableView* GetTableView() const { return m_pTableView; }
    QPagingWidget* GetPager() const { return m_pPagingWidget; }
    QLineEdit* GetSearchBox() const { return m_pSearchEdit; }

    // The default path of the page's sheet in the folder (else the last
    // export folder, else the documents folder); names the page's project.
    QString MakeExcelFileName(const QString& folder);
    QString GetExportCaption();
    // The rows on show, one list of display values per row (only the
    // current row's with bCurrentRowOnly); nRows stays the model's count.
    // A defect row holds the 16 values of the interpretation sheet, of
    // which nCols (11) are the table's reported columns.
    QList<QVariant> CollectSheetRows(int& nRows, int& nCols, bool bCurrentRowOnly);
    // Asks for a file and writes the rows on show to it in a worker thread.
    void ExportToExcel(int nSheetKind);
    // Writes the rows at once (sheet index -1: to the default file in path);
    // false when nothing was written.
    bool ExportSheetToFile(const QString& path, int& nSheetIndex, bool& bCurrentRowOnly, const QString& sheetName);
    bool ExportRowsToFile(const QString& path, int nSheetIndex, const QString& sheetName, const QList<QVariant>& rows,
                          int nRows, int nCols);

signals:
    void signal_gotoVedioManage();
    void signal_gotoReportGenerate();
    void signal_gotoDefectScatter();
    void NotifyTableViewRetranslate(QStringList lstHeaders);
    void NotifyLeftToolBarRetranslate(QStringList lstTexts);

public slots:
    void on_slot_getComboboxContent(int iCol, QStringList& contentLst);
    void on_slot_itemchanged(int iSelRow, int iSelCol);
    void on_slot_itemDoubleClick(int iSelRow);
    void on_slot_toolChanged(int index);
    void on_DispayRowRangeChanged(int nStartIndex, int Count);
    void on_TableHeaderViewSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    virtual void OnRetranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The construction steps, in the order every page's constructor runs
    // them after its base.
    void BuildPage();
    void InitTableView();
    void InitSearchBar();
    void CreateLeftToolBar();
    void InitLayout();
    void InitProjectLabel();
    // Flat buttons of the top bar, one per handler, titled by
    // GetHorBtnTexts in their order.
    void CreateHorButtons(const QList<std::function<void()>>& handlers);
    // The condition on the page project's rows.
    QString CurrentProjectCondition() const;
    // A busy view over parent with the title, closed and dropped when the
    // sender's signal comes; connect it before the sender's work starts.
    // Gives the view (a WaitView).
    template <class Sender, class Signal>
    QWidget* ShowWaitViewUntil(QWidget* parent, const QString& title, Sender* sender, Signal signal);
    // The rows the page's condition selects; -1 when they cannot be counted.
    int CountRows();
    // True while this page is the page the user settings name.
    bool IsCurrentPage();
    // The search box's text, empty when it shows the placeholder.
    QString GetSearchText() const;
    void SelectRow(int nRow);
    // Submits the model's edits in a transaction of their own; the error
    // text, empty once they are committed (rolled back otherwise).
    QString SubmitInTransaction();
    // The model's last error, never empty.
    QString ModelError() const;
    void ShowDatabaseError(const QString& error);
    QVariantList InterpretationRow(int nRow, const QHash<QString, QString>& pictureNames) const;
    void ShowSheetEmpty(const QString& text);
    static QWidget* MakeWaitView(QWidget* parent, const QString& title);
    static void CloseWaitView(QWidget* waitView);
    void RetranslateHorBtnText();
    void RetranslateVerBtnText();
    void RetranslateHeaders();

    static constexpr int kMaxButtons = 6;

    QMyTableView* m_pTableView = nullptr;
    std::array<QPushButton*, kMaxButtons> m_pHorBtns {};
    QLeftTextToolBar* m_pLeftToolBar = nullptr;
    QLabel* m_pKeyLabel = nullptr;
    QLineEdit* m_pSearchEdit = nullptr;
    QGridLayout* m_pLayout = nullptr;
    QHBoxLayout* m_pTopLayout = nullptr;
    QLabel* m_pProjectLabel = nullptr;
    int m_nHorBtnCount = 0;
    int m_nLeftBtnCount = 0;
    int m_nColumnCount = 0;
    QMenu* m_pContextMenu = nullptr;
    int m_nCurrentRow = -1;
    int m_nCurrentColumn = -1;
    QString m_strProjectName;
    QString m_strProjectHashCode;
    QString m_strPlaceholder;
    QPagingWidget* m_pPagingWidget = nullptr;
    int m_nKeyColumn = 0;
    QString m_strCurrentKey;
    int m_nPreviousRow = -1;
};

template <class Sender, class Signal>
QWidget* QPageChild::ShowWaitViewUntil(QWidget* parent, const QString& title, Sender* sender, Signal signal)
{
    QWidget* waitView = MakeWaitView(parent, title);
    connect(sender, signal, waitView, [waitView] { CloseWaitView(waitView); });
    waitView->show();
    return waitView;
}
