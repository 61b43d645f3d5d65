#pragma once

#include <QStringList>

namespace StartMode {
// The report-only start, by the rule the report program follows as well
// (ReportStartArguments). Everything else opens the main window.
bool IsReportOnly(const QStringList& arguments);
} // namespace StartMode
