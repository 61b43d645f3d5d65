#pragma once

#include <QString>

// A1 names of worksheet cells and ranges, rows and columns counted from 0.
// Columns run A..Z, AA..ZZ, AAA.. as a spreadsheet names them.
class SheetCellNames
{
public:
    static QString columnName(int column);
    static QString cellName(int row, int column);
    // Either pair of bounds may come in reverse order; an empty name for a
    // negative row or column.
    static QString rangeName(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Reads a cell name such as "AB3"; false for anything else.
    static bool parseCell(const QString& name, int* row, int* column);
};
