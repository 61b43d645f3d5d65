#pragma once

#include <utility>

// A block of worksheet cells, rows and columns counted from 0, its bounds in
// order. Valid only inside the sheet size a spreadsheet allows.
struct SheetRange
{
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    // Either pair of bounds may come in reverse order.
    static SheetRange between(int firstRow, int firstColumn, int lastRow, int lastColumn)
    {
        if (firstRow > lastRow)
            std::swap(firstRow, lastRow);
        if (firstColumn > lastColumn)
            std::swap(firstColumn, lastColumn);
        return {firstRow, firstColumn, lastRow, lastColumn};
    }

    bool isValid() const { return firstRow >= 0 && firstColumn >= 0 && lastRow < kMaxRows && lastColumn < kMaxColumns; }
    bool isSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool intersects(const SheetRange& other) const
    {
        return other.firstRow <= lastRow && other.lastRow >= firstRow && other.firstColumn <= lastColumn &&
               other.lastColumn >= firstColumn;
    }
    bool operator==(const SheetRange& other) const
    {
        return firstRow == other.firstRow && firstColumn == other.firstColumn && lastRow == other.lastRow &&
               lastColumn == other.lastColumn;
    }
};
