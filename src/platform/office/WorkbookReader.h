#pragma once

#include "WorksheetModel.h"

#include <QList>
#include <QString>

// Reads back a spreadsheet package (.xlsx) of the kind WorkbookWriter
// writes: sheets in order with their names, cell values, the looks the
// writer gives, merges, column widths and frozen rows. The package is read
// through the office layer's bounded package reader, and its XML parts
// refuse document type declarations.
class WorkbookReader
{
public:
    // false (logged) for anything that is not such a workbook; sheets are
    // left alone then.
    static bool read(const QString& path, QList<WorksheetModel>* sheets);
};
