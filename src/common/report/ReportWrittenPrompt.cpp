#include "report/ReportWrittenPrompt.h"

#include "ProgramProfile.h"
#include "system/DesktopOpener.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int kInformationIcon = 0;
constexpr int kOkCancelButtons = 1;

// The texts as each program writes its sources, translated in this context.
struct PromptTexts
{
    const char* szTitle;
    const char* szWritten;
};

const PromptTexts kEnglishTexts = {
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "Prompt"),
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "The report was written to %1.\nDo you want to open it?"),
};

const PromptTexts kChineseTexts = {
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "提示"),
    QT_TRANSLATE_NOOP("ReportWrittenPrompt", "报告已保存到 %1。\n是否打开？"),
};

QString Translated(const char* szText)
{
    return QCoreApplication::translate("ReportWrittenPrompt", szText);
}

} // namespace

namespace ReportWrittenPrompt {

bool Offer(QWidget* parent, const QString& strReportPath, DesktopOpener& opener)
{
    const PromptTexts& texts = ProgramProfile::current().sourceLanguage() == ProgramProfile::SourceLanguage::Chinese
                                   ? kChineseTexts
                                   : kEnglishTexts;
    const QString strFile = QFileInfo(strReportPath).absoluteFilePath();
    const int nChoice = MyMessageBox::ShowMessage(parent, Translated(texts.szTitle),
                                                  Translated(texts.szWritten).arg(QDir::toNativeSeparators(strFile)),
                                                  kInformationIcon, kOkCancelButtons, true);
    return nChoice == MyMessageBox::ChoiceOk && opener.openUrl(QUrl::fromLocalFile(strFile));
}

} // namespace ReportWrittenPrompt
