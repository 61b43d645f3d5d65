#pragma once

#include "shell/ElementRecord.h"

#include <QList>
#include <QTableView>

class QPictureTextWinBox;
class QStandardItemModel;

// The grid of cards of the people or the equipment page: the add card in the
// first cell, then one card per record, two to a row. A press marks a
// record's card for removal and a press on the mark removes the record; a
// double click adds a record (add card) or views and edits one. The grid
// works on its own copy of the records.
class QImgTableView : public QTableView
{
    Q_OBJECT

public:
    QImgTableView(int kind, int columns, const QList<ElementRecord>& list, QWidget* parent = nullptr);

    QList<ElementRecord> GetList() const { return m_list; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The cell under a point of the viewport, the grid's scrolled position
    // taken into account; -1 outside the cells.
    int CellIndexAt(const QPoint& point, int& row, int& column) const;
    QPictureTextWinBox* CardAt(int row, int column) const;
    bool HoldsRecordCard(int cellIndex) const { return cellIndex > 0 && cellIndex < m_nOccupiedCells; }
    void SelectCell(int row, int column);

    void BuildCards();
    void PlaceCard(QPictureTextWinBox* card);
    QPictureTextWinBox* CreateRecordCard(const ElementRecord& record);
    void ShowRecordTexts(QPictureTextWinBox* card, const ElementRecord& record) const;
    void RemoveRecord(int cellIndex);
    void AddOrEditRecord(int cellIndex);

    int m_nKind;
    int m_nColumns;
    QList<ElementRecord> m_list;
    QStandardItemModel* m_pModel;
    int m_nOccupiedCells = 0;
    int m_nSelectedRow = -1;
    int m_nSelectedColumn = -1;
};
