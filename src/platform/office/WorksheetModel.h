#pragma once

#include "SheetCellStyle.h"
#include "SheetRange.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// One worksheet held in memory: cell values and looks, merged areas, column
// widths and frozen rows. Rows and columns are counted from 0.
class WorksheetModel
{
public:
    using Position = QPair<int, int>; // row, column
    struct Cell
    {
        QVariant value;
        SheetCellStyle style;
    };

    static constexpr int kMaxNameLength = 31;

    explicit WorksheetModel(const QString& name = QString());

    // A name the workbook accepts: at most 31 characters, the characters a
    // sheet name cannot hold and an apostrophe at either end replaced by "_".
    static QString legalName(const QString& name);

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Empties the sheet; its name stays.
    void clear();

    // A merged area shows its top-left value only: a value for another cell
    // of it is dropped (false).
    bool setValue(int row, int column, const QVariant& value);
    QVariant value(int row, int column) const;
    SheetCellStyle style(int row, int column) const;
    void setStyle(int row, int column, const SheetCellStyle& style);
    void changeStyle(const SheetRange& range, const std::function<void(SheetCellStyle&)>& change);
    const QMap<Position, Cell>& cells() const { return m_cells; }

    // A merge drops the values it covers except its top-left one, and takes
    // the place of merges it overlaps. A single cell is not merged.
    void merge(const SheetRange& range);
    const QList<SheetRange>& merges() const { return m_merges; }

    // Width in characters; 0 for a column of default width.
    double columnWidth(int column) const { return m_columnWidths.value(column); }
    void setColumnWidth(int column, double width);
    const QMap<int, double>& columnWidths() const { return m_columnWidths; }
    // Each column of the range as wide as the longest line of its texts in
    // the range, a wide (East Asian) character counting as two; texts
    // merged across columns do not count.
    void fitColumns(const SheetRange& range);

    // Heights in points of the rows that need more than one line for the
    // line breaks in their texts; a text merged over several rows may
    // spread over them, any shortfall going to the last one.
    QMap<int, double> rowHeightsForLineBreaks() const;

    int frozenRows() const { return m_frozenRows; }
    void setFrozenRows(int rows) { m_frozenRows = qMax(0, rows); }

private:
    const SheetRange* mergeCovering(int row, int column) const;
    bool spansColumns(int row, int column) const;

    QString m_name;
    QMap<Position, Cell> m_cells;
    QList<SheetRange> m_merges;
    QMap<int, double> m_columnWidths;
    int m_frozenRows = 0;
};
