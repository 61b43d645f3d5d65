/*
 * Forwards to ReportStartArguments, so both programs read arguments alike.
 */
#include "StartMode.h"

#include "report/ReportStartArguments.h"

bool StartMode::IsReportOnly(const QStringList& arguments)
{
    return ReportStartArguments::IsReportOnly(arguments);
}
