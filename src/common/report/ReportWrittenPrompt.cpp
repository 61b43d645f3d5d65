/*
 * Builds the message shown once a report is written and opens the report when the user agrees. The
 * title and question are chosen in the profile's source language and translated under the
 * "ReportWrittenPrompt" context. Offer asks Question's text and hands an OK answer to Open, which
 * gives the opener the absolute path as a local file URL.
 */
#include "report/ReportWrittenPrompt.h"

#include "ProgramProfile.h"
#include "system/DesktopOpener.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ReportWrittenPrompt {

namespace {

constexpr int kInformationIcon = 0;
constexpr int kOkCancelButtons = 1;

// The texts as each program writes its sources, translated in this context.
struct PromptTexts
{
    const char* szTitle;
    const char* szWritten;
};

// Marked with QT_TRANSLATE_NOOP so that translation tools collect them; they are translated only
// when shown, through Translated.
const PromptTexts kEnglishPromptTexts = {
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "Prompt"),
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "The report was written to %1.\nDo you want to open it?"),
};

const PromptTexts kChinesePromptTexts = {
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "提示"),
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "报告已保存到 %1。\n是否打开？"),
};

QString Translated(const char* szText)
{
    return QCoreApplication::translate("ReportWrittenPrompt", szText);
}

const PromptTexts& Texts()
{
    return ProgramProfile::current().sourceLanguage() == ProgramProfile::SourceLanguage::Chinese ? kChinesePromptTexts
                                                                                                 : kEnglishPromptTexts;
}

QString AbsolutePath(const QString& strReportPath)
{
    return QFileInfo(strReportPath).absoluteFilePath();
}

} // namespace

QString Question(const QString& strReportPath)
{
    // A relative path is made absolute and shown with the platform's separators.
    return Translated(Texts().szWritten).arg(QDir::toNativeSeparators(AbsolutePath(strReportPath)));
}

bool Open(const QString& strReportPath, DesktopOpener& opener)
{
    return opener.openUrl(QUrl::fromLocalFile(AbsolutePath(strReportPath)));
}

bool Offer(QWidget* parent, const QString& strReportPath, DesktopOpener& opener)
{
    const int nChoice = MyMessageBox::ShowMessage(parent, Translated(Texts().szTitle), Question(strReportPath),
                                                  kInformationIcon, kOkCancelButtons, true);
    // Open runs only after OK, so Cancel returns false without opening anything.
    return nChoice == MyMessageBox::ChoiceOk && Open(strReportPath, opener);
}

} // namespace ReportWrittenPrompt
