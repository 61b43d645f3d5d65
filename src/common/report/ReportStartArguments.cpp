/*
 * Tells a report-only start from a normal one by the program's first argument.
 */
#include "report/ReportStartArguments.h"

bool ReportStartArguments::IsReportOnly(const QStringList& arguments)
{
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("-report");
}
