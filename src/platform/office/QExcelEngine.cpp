/*
 * Keeps a workbook as a list of WorksheetModel values, with the index of the selected one and an
 * open flag. Open fills the list, either from WorkbookReader or with one fresh sheet; Save passes
 * the whole list to WorkbookWriter, and Close empties it. Cell and style operations reach a sheet
 * only through selectedSheet, so nothing changes until a workbook is open and a sheet is selected.
 * Range operations order their bounds with SheetRange::between and then go through sheetFor, which
 * refuses ranges outside the sheet. Style operations hand a small change to changeStyle, which
 * passes it on to the sheet.
 */
#include "QExcelEngine.h"

#include "SheetCellNames.h"
#include "WorkbookReader.h"
#include "WorkbookWriter.h"

#include <QtDebug>

#include <algorithm>

namespace {
const QString kFirstSheetName = QStringLiteral("Sheet1");
} // namespace

QExcelEngine::QExcelEngine(QObject* parent)
    : QObject(parent)
{
}

bool QExcelEngine::Open(const QString& file)
{
    // Closing first drops the previous workbook, so a failed read leaves the engine closed (m_open
    // false) rather than still on the old sheets.
    Close();
    if (file.isEmpty()) {
        m_sheets = {WorksheetModel(kFirstSheetName)};
    } else if (!WorkbookReader::read(file, &m_sheets)) {
        qWarning() << "Workbook" << file << "cannot be opened";
        return false;
    }
    // Position 1 is selected after each successful open.
    m_selected = 0;
    m_open = true;
    return true;
}

bool QExcelEngine::Save(const QString& file)
{
    if (!m_open) {
        qWarning() << "No workbook is open to save as" << file;
        return false;
    }
    return WorkbookWriter::write(m_sheets, file);
}

void QExcelEngine::Close()
{
    m_sheets.clear();
    // -1 makes selectedPosition answer 0 and selectedSheet answer null.
    m_selected = -1;
    m_open = false;
}

bool QExcelEngine::SelectSheet(int position)
{
    if (!m_open)
        return false;
    // Example: with two sheets, SelectSheet(5) appends a single sheet at position 3 and selects
    // it; the positions up to 5 are not filled.
    position = qMax(position, 1);
    if (position > m_sheets.size()) {
        m_sheets.append(WorksheetModel(unusedSheetName()));
        m_selected = m_sheets.size() - 1;
    } else {
        m_selected = position - 1;
    }
    return true;
}

QString QExcelEngine::unusedSheetName() const
{
    // Numbering starts just past the sheet count and skips any name already taken in any case.
    // With Sheet1 and a sheet named sheet3, the third sheet tries Sheet3, finds it taken and
    // becomes Sheet4.
    for (int number = m_sheets.size() + 1;; ++number) {
        const QString name = QStringLiteral("Sheet%1").arg(number);
        const bool taken = std::any_of(m_sheets.cbegin(), m_sheets.cend(), [&name](const WorksheetModel& sheet) {
            return sheet.name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!taken)
            return name;
    }
}

WorksheetModel* QExcelEngine::selectedSheet()
{
    return m_open && m_selected >= 0 ? &m_sheets[m_selected] : nullptr;
}

void QExcelEngine::ClearSheet()
{
    if (WorksheetModel* sheet = selectedSheet())
        sheet->clear();
}

bool QExcelEngine::SetSheetName(const QString& name)
{
    WorksheetModel* sheet = selectedSheet();
    const QString legal = WorksheetModel::legalName(name);
    // A missing sheet and a name that cuts down to nothing are both refused before the uniqueness
    // check.
    if (!sheet || legal.isEmpty())
        return false;
    for (const WorksheetModel& other : qAsConst(m_sheets)) {
        // The sheet itself is skipped, so changing only the case of its own name succeeds.
        if (&other != sheet && other.name().compare(legal, Qt::CaseInsensitive) == 0) {
            qWarning() << "Sheet name" << legal << "is held by another sheet";
            return false;
        }
    }
    sheet->setName(legal);
    return true;
}

WorksheetModel* QExcelEngine::sheetFor(const SheetRange& range, const char* operation)
{
    WorksheetModel* sheet = selectedSheet();
    // With nothing open or selected this answers null and logs nothing; only a bad range on an
    // available sheet is logged. The range arrives ordered, so isValid checks each of its four
    // bounds.
    if (sheet && !range.isValid()) {
        qWarning() << operation << "refused for the range" << range.firstRow << range.firstColumn << range.lastRow
                   << range.lastColumn;
        return nullptr;
    }
    return sheet;
}

void QExcelEngine::SetCellData(int row, int column, const QVariant& value)
{
    // The cell becomes a one-cell range so that it gets the same bounds check as a range.
    if (WorksheetModel* sheet = sheetFor({row, column, row, column}, "SetCellData"))
        sheet->setValue(row, column, value);
}

QString QExcelEngine::GetRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    return SheetCellNames::rangeName(firstRow, firstColumn, lastRow, lastColumn);
}

void QExcelEngine::SetRangeData(int firstRow, int firstColumn, int lastRow, int lastColumn, const QVariant& value)
{
    const SheetRange range = SheetRange::between(firstRow, firstColumn, lastRow, lastColumn);
    WorksheetModel* sheet = sheetFor(range, "SetRangeData");
    if (!sheet)
        return;
    if (!value.canConvert<QVariantList>()) {
        qWarning() << "SetRangeData takes a list of values or of rows, not" << value.typeName();
        return;
    }
    const QVariantList items = value.toList();
    // Only the first item decides the shape: [[a,b],[c]] fills two rows, while [a,b] fills the
    // first row.
    const bool listOfRows = !items.isEmpty() && (items.first().userType() == QMetaType::QVariantList ||
                                                 items.first().userType() == QMetaType::QStringList);
    QList<QVariantList> table;
    if (listOfRows) {
        for (const QVariant& row : items)
            table << row.toList();
    } else {
        table << items;
    }
    // Example: rows 2..3, columns 1..2 and [[a,b,c],[d,e],[f]] put a at (2,1), b at (2,2), and d
    // and e in row 3. c and f lie outside the range and are dropped.
    for (int row = 0; row < table.size() && range.firstRow + row <= range.lastRow; ++row) {
        const QVariantList& values = table.at(row);
        for (int column = 0; column < values.size() && range.firstColumn + column <= range.lastColumn; ++column)
            sheet->setValue(range.firstRow + row, range.firstColumn + column, values.at(column));
    }
}

void QExcelEngine::MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text)
{
    const SheetRange range = SheetRange::between(firstRow, firstColumn, lastRow, lastColumn);
    WorksheetModel* sheet = sheetFor(range, "MergeCells");
    if (!sheet)
        return;
    // The merge happens even when the text is empty, and the cells' values then stay as they were.
    sheet->merge(range);
    if (!text.isEmpty())
        sheet->setValue(range.firstRow, range.firstColumn, text);
}

void QExcelEngine::changeStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const char* operation,
                               const std::function<void(SheetCellStyle&)>& change)
{
    const SheetRange range = SheetRange::between(firstRow, firstColumn, lastRow, lastColumn);
    // The change is handed to the sheet together with the checked range, and the sheet applies it.
    if (WorksheetModel* sheet = sheetFor(range, operation))
        sheet->changeStyle(range, change);
}

void QExcelEngine::SetColumnFormat(int column, int firstRow, int lastRow, const QString& format)
{
    // The column becomes a one-column range from firstRow to lastRow.
    changeStyle(firstRow, column, lastRow, column, "SetColumnFormat",
                [&format](SheetCellStyle& style) { style.numberFormat = format; });
}

void QExcelEngine::AutoFitColumns(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    const SheetRange range = SheetRange::between(firstRow, firstColumn, lastRow, lastColumn);
    if (WorksheetModel* sheet = sheetFor(range, "AutoFitColumns"))
        sheet->fitColumns(range);
}

void QExcelEngine::SetBold(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    changeStyle(firstRow, firstColumn, lastRow, lastColumn, "SetBold",
                [](SheetCellStyle& style) { style.bold = true; });
}

void QExcelEngine::SetAlignment(int firstRow, int firstColumn, int lastRow, int lastColumn, int horizontal,
                                int vertical)
{
    changeStyle(firstRow, firstColumn, lastRow, lastColumn, "SetAlignment",
                [horizontal, vertical](SheetCellStyle& style) {
                    style.horizontal = horizontal;
                    style.vertical = vertical;
                });
}

void QExcelEngine::SetHeaderFill(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    changeStyle(firstRow, firstColumn, lastRow, lastColumn, "SetHeaderFill",
                [](SheetCellStyle& style) { style.headerFill = true; });
}

void QExcelEngine::SetBorders(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    changeStyle(firstRow, firstColumn, lastRow, lastColumn, "SetBorders",
                [](SheetCellStyle& style) { style.borders = true; });
}

void QExcelEngine::FreezeRow(int row)
{
    // Acts on the selected sheet only; nothing happens when no sheet is selected.
    if (WorksheetModel* sheet = selectedSheet())
        sheet->setFrozenRows(row);
}
