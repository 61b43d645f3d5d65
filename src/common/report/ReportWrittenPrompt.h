#pragma once

class DesktopOpener;
class QString;
class QWidget;

// What both programs say once a Word report is on disk: where it was written,
// and whether to open it in the desktop's word processor. GUI thread only;
// waits for the user's answer.
namespace ReportWrittenPrompt {

// Names the report's file and opens it through `opener` when the user
// answers OK. True when it was opened.
bool Offer(QWidget* parent, const QString& strReportPath, DesktopOpener& opener);
// The question Offer asks, for a caller that asks it beside more.
QString Question(const QString& strReportPath);
// Opens the report through `opener`; true when it was opened.
bool Open(const QString& strReportPath, DesktopOpener& opener);

} // namespace ReportWrittenPrompt
