#pragma once

#include <QStringList>
#include <QTableView>

class QAbstractItemDelegate;
class QStandardItemModel;

// A table of key and value cells without headers. Whole rows are selected,
// and a left press on a row selects it and signals clicked at once, so an
// owner can answer the press itself. The owner chooses a cell editor per row
// or per column (a row's editor wins over its column's); the view keeps the
// delegates it makes for as long as it lives.
class QCustomTableView : public QTableView
{
    Q_OBJECT

public:
    explicit QCustomTableView(QWidget* parent = nullptr);

    void SetReadOnlyDelegateForColumn(int column);
    void SetReadOnlyDelegateForRow(int row);
    void SetDateDelegateForRow(int row);
    void SetComboDelegateForRow(int row, const QStringList& items);
    // Gives the row's combo editor a new list for the editors opened from
    // now on; a row without one is left alone.
    void SetComboItemsForRow(int row, const QStringList& items);
    // Every "..." of the row's editors is announced by OnOptionBtnClicked.
    void SetOptionBtnDelegateForRow(int row);

    // A cell of the view's own demonstration model; empty without one.
    QString GetCellText(int row, int column) const;
    // Fills the view with a small model that shows every kind of editor.
    void ShowDemoTable(const QStringList& items);

signals:
    void OnOptionBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void InstallRowDelegate(int row, QAbstractItemDelegate* delegate);
    void InstallColumnDelegate(int column, QAbstractItemDelegate* delegate);
    // Frees a delegate this view made once nothing uses it any more.
    void DiscardDelegate(QAbstractItemDelegate* replaced);

    QStandardItemModel* m_pModel = nullptr;
};
