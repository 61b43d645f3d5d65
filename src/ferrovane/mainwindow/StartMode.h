#pragma once

#include <QStringList>

namespace StartMode {
// The report-only start: the first argument after the program path is
// exactly "-report". Everything else opens the main window.
bool IsReportOnly(const QStringList& arguments);
} // namespace StartMode
