#include "report/ReportSteps.h"

#include "ProgramProfile.h"
#include "report/ProjectReportSteps.h"
#include "report/RecordsReportSteps.h"

const ReportSteps& ReportSteps::ForCurrentProfile()
{
    static const ProjectReportSteps project;
    static const RecordsReportSteps records;
    if (ProgramProfile::current().reportForm().bProjectRecords)
        return project;
    return records;
}

QString ReportSteps::ChineseDateRange(const QDate& from, const QDate& to)
{
    if (!from.isValid())
        return SlashIfEmpty(QString());
    const QString strFormat = QStringLiteral("yyyy年MM月dd日");
    return from.toString(strFormat) + QStringLiteral("至") + to.toString(strFormat);
}

QString ReportSteps::SlashIfEmpty(const QString& strText)
{
    return strText.isEmpty() ? QStringLiteral("/") : strText;
}
