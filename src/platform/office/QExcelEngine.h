#pragma once

#include "WorksheetModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Builds a workbook: opens a new one or one this engine wrote, selects or
// appends worksheets, writes and formats cells and ranges, and saves it as a
// spreadsheet package (.xlsx). The workbook is held in memory between Open
// and Close; nothing reaches the disk before Save. An engine is made, used
// and destroyed on one thread, any thread.
//
// Rows and columns are counted from 0, worksheet positions from 1. A range
// is given by its first and last row and column, in either order; range
// operations do nothing without an open workbook or for a range outside the
// sheet.
class QExcelEngine : public QObject
{
    Q_OBJECT

public:
    explicit QExcelEngine(QObject* parent = nullptr);

    // An empty name makes a new workbook of one sheet, "Sheet1"; otherwise
    // the file is read. false (logged) when it is not a workbook this
    // engine can read; the engine stays closed then.
    bool Open(const QString& file = QString());
    // Writes the whole workbook and replaces the file only once it is
    // complete; false (logged) when that fails or nothing is open.
    bool Save(const QString& file);
    void Close();
    bool isOpen() const { return m_open; }

    // Position p (below 1 counts as 1) selects sheet p when the workbook has
    // that many sheets, and appends a new sheet after the last one when p is
    // beyond them.
    bool SelectSheet(int position);
    // Empties the selected sheet: values, merges, looks, widths and frozen
    // rows; its name stays.
    void ClearSheet();
    // Cut to what a workbook accepts (WorksheetModel::legalName); false when
    // nothing is selected, the name is empty or another sheet holds it.
    bool SetSheetName(const QString& name);

    void SetCellData(int row, int column, const QVariant& value);
    static QString GetRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // A list of values fills the range's first row, a list of lists fills
    // its rows; values beyond the range are left out.
    void SetRangeData(int firstRow, int firstColumn, int lastRow, int lastColumn, const QVariant& value);
    // The merged area shows the text in its top-left cell.
    void MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text);
    // "@" keeps the column's values as the texts they are; other formats
    // are number formats shown on the values as given.
    void SetColumnFormat(int column, int firstRow, int lastRow, const QString& format);
    void AutoFitColumns(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void SetBold(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Spreadsheet alignment constants, such as -4108 for centred; texts of
    // several lines wrap whatever the alignment.
    void SetAlignment(int firstRow, int firstColumn, int lastRow, int lastColumn, int horizontal, int vertical);
    // Solid light yellow (#FFE699).
    void SetHeaderFill(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Thin black lines on every edge of every cell.
    void SetBorders(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Keeps rows 0..row-1 in view.
    void FreezeRow(int row);

    int sheetCount() const { return m_sheets.size(); }
    // 1-based; 0 when nothing is selected.
    int selectedPosition() const { return m_selected + 1; }
    const WorksheetModel& sheet(int position) const { return m_sheets.at(position - 1); }

private:
    WorksheetModel* selectedSheet();
    WorksheetModel* sheetFor(const SheetRange& range, const char* operation);
    void changeStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const char* operation,
                     const std::function<void(SheetCellStyle&)>& change);
    QString unusedSheetName() const;

    QList<WorksheetModel> m_sheets;
    int m_selected = -1;
    bool m_open = false;
};
