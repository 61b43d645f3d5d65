#include "shell/ReportProgramStart.h"

#include "database/CKVT_QX420DataBase.h"
#include "database/ImportedSectionName.h"
#include "report/GenerateReportDlg.h"
#include "report/ReportStartArguments.h"
#include "settings/AppSetting.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "shell/MainWindow.h"
#include "shell/QDlgSetLanguage.h"
#include "system/AppPaths.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QProcess>

namespace {
const QString kLanguageKey = QStringLiteral("Language");

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
} // namespace

ReportProgramStart::ReportProgramStart(Launcher launcher)
    : m_launcher(launcher ? std::move(launcher) : Launcher(StartDetached))
{
}

void ReportProgramStart::SetApplicationIdentity()
{
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setOrganizationName(QLatin1String(kAppOrganizationName));
    QApplication::setOrganizationDomain(QLatin1String(kAppOrganizationDomain));
    QApplication::setApplicationName(QLatin1String(kAppApplicationName));
}

int ReportProgramStart::Run(const QStringList& arguments)
{
    return ReportStartArguments::IsReportOnly(arguments) ? RunReportRoad(arguments) : RunNormalRoad();
}

int ReportProgramStart::RunReportRoad(const QStringList& arguments)
{
    // The command line overrides the stored language, and stores its own.
    const bool bEnglish = arguments.size() > 2 && arguments.at(2) == QLatin1String("-english");
    CLanguageSettings* pLanguage = CLanguageSettings::getInstance();
    pLanguage->SetLanguage(!bEnglish);
    pLanguage->ApplyLanguage();

    GenerateReportDlg dialog;
    // A file picked from the project cache is named by its video's section.
    dialog.SetSectionNamer(ImportedSectionName);
    dialog.show();
    // The dialog's report model has read the user settings; a later use
    // starts from a new store and a new database connection.
    CKVT_QX420Setting::releaseInstance();
    CKVT_QX420DataBase::releaseInstance();

    qDebug() << "prepare a.exec()----";
    const int nCode = QApplication::exec();
    qDebug() << "a.exec()----" << nCode;
    return nCode;
}

void ReportProgramStart::SetApplicationFont()
{
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei"), 12));
}

int ReportProgramStart::RunNormalRoad()
{
    QDir::setCurrent(AppPaths::installDir());
    const QString strStored = ReadAppSetting(kLanguageKey, QString()).toString();
    qDebug() << "Locale:" << strStored;
    if (strStored.isEmpty()) {
        QDlgSetLanguage dialog;
        if (dialog.exec() == QDialog::Accepted)
            CLanguageSettings::getInstance()->SwitchLanguage(dialog.IsChineseChosen());
    }
    CLanguageSettings::getInstance()->ApplyLanguage();
    // Plug-ins shipped beside the program, whatever folder it was started in.
    QApplication::addLibraryPath(AppPaths::installDir() + QStringLiteral("/plugins"));
    SetApplicationFont();

    MainWindow window;
    window.show();
    const int nCode = QApplication::exec();
    if (nCode != RestartCode)
        return nCode;
    // A failed start is not the user's to see: this process ends either way.
    if (!m_launcher(QApplication::applicationFilePath(), QStringList()))
        qWarning() << "cannot start the program again" << QApplication::applicationFilePath();
    return 0;
}
