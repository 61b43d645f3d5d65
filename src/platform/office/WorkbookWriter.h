#pragma once

#include "WorksheetModel.h"

#include <QList>
#include <QString>

// Writes worksheets as a spreadsheet package (.xlsx). The package is built
// in a private temporary folder, then copied to a temporary file beside the
// target that replaces the target only once it is complete, so a failed
// write leaves an earlier file of that name as it was.
class WorkbookWriter
{
public:
    static bool write(const QList<WorksheetModel>& sheets, const QString& path);
};
