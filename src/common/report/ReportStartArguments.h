#pragma once

#include <QStringList>

// The command line that asks either program for the batch report dialog
// alone; the acquisition program starts the report program this way.
namespace ReportStartArguments {
// True when the first argument after the program path is exactly "-report".
bool IsReportOnly(const QStringList& arguments);
} // namespace ReportStartArguments
