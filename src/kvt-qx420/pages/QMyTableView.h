#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <utility>
#include <vector>

class QComboBox;
class QMyLineEdit;
class QMySqlTableModel;

// The table of a paged table page. It owns the model of one table of the
// project database and takes its columns from a column specification: one
// item per model column, separated by ";", each "title,width,shown,editor"
// where missing fields mean width 150, shown and no editor. The shown columns
// share the view's width by their widths. In edit mode one row (the row
// selected when editing began) is edited in place through a line editor or
// a list laid over the clicked cell.
class QMyTableView : public QTableView
{
    Q_OBJECT

public:
    // The editors of a column, the fourth field of its specification.
    enum EditorKind { EditorNone = 0, EditorText = 1, EditorList = 2, EditorDate = 4, EditorNotEmpty = 6 };

    QMyTableView(const QString& columnSpec, const QString& tableName, const QSqlDatabase& db,
                 QWidget* parent = nullptr);
    ~QMyTableView() override;

    QMySqlTableModel* GetModel() const { return m_pModel; }

    // Spreads the width over the columns and reports the rows that fit.
    void AdjustToView();
    // Whole rows that fit below the header; 0 when not even one does.
    int GetRowsPerView() const;
    void ResizeColumns();
    // A header title for a narrow column over two lines: words break at
    // the space nearest the middle, a Chinese title after its second
    // character; a single word stays whole.
    static QString TwoLineTitle(QString title);
    void HideColumn(int nColumn, bool bHide, bool bResize);

    void SetEditable(bool bEditable);
    bool IsEditable() const { return m_bEditable; }
    // 1 when every listed cell of the selected row holds text, 0 when one
    // is empty (it becomes the clicked cell), -1 without a selected row.
    int CheckRequiredCells(const QList<int>& columns);
    // False when a listed cell of the selected row is empty or equals that
    // column's cell in another row (the cell becomes the clicked cell).
    bool CheckUniqueCells(const QList<int>& columns);
    // Opens the line editor on the clicked cell, after a failed check.
    void EditClickedCell();
    int GetClickedColumn() const { return m_nClickedCol; }
    // Names the cell EditClickedCell opens, after a check of the page's own.
    void SetClickedCell(int nRow, int nColumn);

    int GetSelectedRow() const;
    QVariant GetCellData(int nRow, int nColumn) const;
    int GetRowCount() const;
    // Empties the model without touching the table.
    void ClearRows();

signals:
    void signal_getCommboxItems(int nColumn, QStringList& items);
    void signal_itemchanged(int iSelRow, int iSelCol);
    void signal_itemDoubleClick(int iSelRow);
    void signal_rowsNumPerPageChanged(int nRows);

public slots:
    void on_combobox_currenttextchanged(const QString& text);
    void on_slot_lineedit_foucusout();
    void on_slot_clicked(const QModelIndex& index);
    void on_slot_DbClicked(const QModelIndex& index);
    void on_slot_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void setNoneEmptyValidator();
    void cancelNoneEmptyValidator();
    void OnRetranslate(const QStringList& lstHeaders);

private:
    void InitModel(const QString& columnSpec, const QString& tableName);
    void InitHeaders();
    void InitEditors();
    static void ParseColumnSpec(const QString& item, QString& title, int& width, bool& shown, int& editor);
    bool GetEditorType(int nColumn, int& editor) const;
    bool IsCellInModel(int nRow, int nColumn) const;
    void GetCellPos(int nRow, int nColumn, int& x, int& y) const;
    void PlaceOverCell(QWidget* editor, int nRow, int nColumn) const;
    void ShowLineEditor(int nRow, int nColumn, int editor);
    void ShowComboEditor(int nRow, int nColumn);
    void CommitLineEditor();
    void CloseEditors();
    int HeaderHeight() const;

    QMySqlTableModel* m_pModel;
    std::vector<float> m_columnWeights;
    std::vector<bool> m_columnShown;
    std::vector<std::pair<int, int>> m_columnEditors;
    QMyLineEdit* m_pLineEditor = nullptr;
    QComboBox* m_pListEditor = nullptr;
    bool m_bEditable = false;
    int m_nClickedRow = -1;
    int m_nClickedCol = -1;
    int m_nEditingRow = -1;
    int m_nEditingCol = -1;
    int m_nEditableRow = -1;
};
