/*
 * Runs the main window: the constructor builds the tool bar and the MDI area, loads the user
 * settings and opens the project page, and the tool bar's signals reach the Handle slots. A page
 * is chosen by storing its type as the settings' current page and then opening it. Opening either
 * brings that page's existing sub-window forward or builds a new one from the stored type. Closing
 * and switching the language end the same way: SubmitPages must pass before ReleaseRun closes the
 * database, saves the settings and deletes the temporary files.
 */
#include "shell/MainWindow.h"

#include "database/CKVT_QX420DataBase.h"
#include "database/QAddVedioThread.h"
#include "helpers/QFileManager.h"
#include "pages/QPageChild.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/CLanguageSettings.h"
#include "shell/QDlgSetLanguage.h"
#include "shell/QDlgSystemSettings.h"
#include "shell/QTableShow.h"
#include "shell/QTopToolBar.h"
#include "shell/ReportProgramStart.h"
#include "ui_MainWindow.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
enum MessageIcon { IconInformation = 0, IconError = 2, IconProgram = 4 };
enum MessageButtons { ButtonOk = 0, ButtonOkCancel = 1 };

CKVT_QX420Setting* Settings()
{
    return CKVT_QX420Setting::getInstance();
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    m_pTopToolBar = new QTopToolBar(tr("topToolBar"), this);
    ConnectTopToolBar();
    addToolBar(Qt::TopToolBarArea, m_pTopToolBar);

    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::upDateToolBar);

    setWindowTitle(tr("KVT-QX420"));
    setUnifiedTitleAndToolBarOnMac(true);
    setStyleSheet(QStringLiteral("QToolBar{background-color:rgb(21,73,154);}"));
    statusBar()->hide();
    // The window opens maximized, and each page's sub-window is maximized inside the MDI area as
    // well.
    setWindowState(windowState() | Qt::WindowMaximized);

    // A missing settings file leaves the defaults.
    Settings()->loadXml();
    // What an import cut short left in the cache goes before a page lists
    // the cache's videos.
    QAddVedioThread::RemoveAllCutShortImports();
    // While the settings report a project being added, no page is opened at start; otherwise the
    // project page opens.
    if (!Settings()->IsAddingProject())
        ChoosePage(CKVT_QX420Setting::PageProjectInfo);
}

MainWindow::~MainWindow()
{
    // QWidget's destructor hides the MDI area, which then reports a window
    // change: no slot of this window may run by then.
    disconnect(m_pMdiArea, nullptr, this, nullptr);
    delete ui;
}

void MainWindow::ConnectTopToolBar()
{
    connect(m_pTopToolBar, &QTopToolBar::signalProjetManage, this, &MainWindow::HandleProjectManage);
    connect(m_pTopToolBar, &QTopToolBar::signalVedioMange, this, &MainWindow::HandleVedioManage);
    connect(m_pTopToolBar, &QTopToolBar::signalReportGenerate, this, &MainWindow::HandleReportGenerate);
    connect(m_pTopToolBar, &QTopToolBar::signalDefectScatter, this, &MainWindow::HandleDefectScatter);
    connect(m_pTopToolBar, &QTopToolBar::signalSystemSetting, this, &MainWindow::HandleSystemSetting);
    connect(m_pTopToolBar, &QTopToolBar::signalHelp, this, &MainWindow::HandleHelp);
    connect(m_pTopToolBar, &QTopToolBar::signalAbout, this, &MainWindow::HandleAbout);
    connect(m_pTopToolBar, &QTopToolBar::signalSwitchLanguage, this, &MainWindow::HandleSwitchLanguage);
    // Language changes also reach the tool bar, so its texts are translated again.
    connect(this, &MainWindow::NotifyLanguageChanged, m_pTopToolBar, &QTopToolBar::OnRetranslate);
}

// Every page is translated again on NotifyLanguageChanged. Only the project page's requests to go
// to the video, report and defect pages are routed to the matching handlers. A host without a page
// gets no connections.
void MainWindow::ConnectPage(QPageShow* host)
{
    QPageChild* page = host->GetPage();
    if (!page)
        return;
    connect(this, &MainWindow::NotifyLanguageChanged, page, &QPageChild::OnRetranslate);
    if (host->type() != CKVT_QX420Setting::PageProjectInfo)
        return;
    connect(page, &QPageChild::signal_gotoVedioManage, this, &MainWindow::HandleVedioManage);
    connect(page, &QPageChild::signal_gotoReportGenerate, this, &MainWindow::HandleReportGenerate);
    connect(page, &QPageChild::signal_gotoDefectScatter, this, &MainWindow::HandleDefectScatter);
}

QMdiSubWindow* MainWindow::FindMdiChild(int nPageType) const
{
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // Sub-windows whose widget is not a page host are skipped.
        auto* host = qobject_cast<QPageShow*>(window->widget());
        if (host && host->type() == nPageType)
            return window;
    }
    return nullptr;
}

// The type is stored first because createMdiChild reads the page to build from the settings, not
// from an argument.
void MainWindow::ChoosePage(int nPageType)
{
    Settings()->setCurrentPage(nPageType);
    OpenPage(nPageType);
}

// Expects the settings' current page to be nPageType, as ChoosePage leaves it. An existing
// sub-window of that type is brought forward; otherwise one is built for the current page, and a
// new host whose type is -1 is closed again.
void MainWindow::OpenPage(int nPageType)
{
    if (QMdiSubWindow* window = FindMdiChild(nPageType)) {
        setActiveSubWindow(window);
        return;
    }
    QPageShow* host = createMdiChild();
    if (!host)
        return;
    if (host->type() != -1) {
        host->show();
        return;
    }
    // A type without a page leaves no empty frame behind.
    if (auto* window = qobject_cast<QMdiSubWindow*>(host->parentWidget()))
        window->close();
    else
        host->close();
}

QPageShow* MainWindow::createMdiChild()
{
    // Only types from PageProjectInfo to PageDefectInfo get a host; any other stored type yields
    // null, and OpenPage then does nothing.
    const int nPageType = Settings()->getCurrentPage();
    if (nPageType < CKVT_QX420Setting::PageProjectInfo || nPageType > CKVT_QX420Setting::PageDefectInfo)
        return nullptr;
    auto* host = new QTableShow(nPageType, this);
    ConnectPage(host);
    // addSubWindow moves the host into a new sub-window. Its flags give the sub-window minimize
    // and maximize buttons but no close button.
    QMdiSubWindow* window = m_pMdiArea->addSubWindow(host, Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                                                               Qt::WindowMaximizeButtonHint);
    window->showMaximized();
    return host;
}

// Takes a QWidget, so any widget can be passed. Only a sub-window is activated, and the page it
// hosts is then refreshed through updatePage.
void MainWindow::setActiveSubWindow(QWidget* window)
{
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window);
    if (!subWindow)
        return;
    m_pMdiArea->setActiveSubWindow(subWindow);
    if (auto* host = qobject_cast<QPageShow*>(subWindow->widget()))
        host->updatePage();
}

void MainWindow::upDateToolBar()
{
}

// Flips the whole application's layout direction to the opposite of the one this window has now.
void MainWindow::switchLayoutDirection()
{
    QApplication::setLayoutDirection(layoutDirection() == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// The project page is not reopened while the settings report a project being added.
void MainWindow::HandleProjectManage()
{
    if (!Settings()->IsAddingProject())
        ChoosePage(CKVT_QX420Setting::PageProjectInfo);
}

void MainWindow::HandleVedioManage()
{
    ChoosePage(CKVT_QX420Setting::PageVideoInfo);
}

void MainWindow::HandleReportGenerate()
{
    // The report tool button opens the defect page.
    ChoosePage(CKVT_QX420Setting::PageDefectInfo);
}

void MainWindow::HandleDefectScatter()
{
}

void MainWindow::HandleSystemSetting()
{
    if (!Settings()->IsAddingProject())
        RunSystemSettingsDialog();
}

// Being virtual, a derived window can run its own dialog in place of this one.
void MainWindow::RunSystemSettingsDialog()
{
    QDlgSystemSettings dialog(this);
    dialog.exec();
}

void MainWindow::HandleHelp()
{
    Settings()->IsAddingProject();
}

void MainWindow::HandleAbout()
{
    if (Settings()->IsAddingProject())
        return;
    MyMessageBox::ShowMessage(this, tr("About"),
                              tr("KVT-QX420 keeps the projects of the pipe inspection system: their imported "
                                 "inspection videos and defect records, the Word reports and the spreadsheets."),
                              IconProgram, ButtonOk, true);
}

// The order matters. A cancel or a refusing page stops everything before anything is released, and
// the database is closed and the settings saved before the language is switched and the event loop
// ends with the restart code.
void MainWindow::HandleSwitchLanguage()
{
    if (Settings()->IsAddingProject())
        return;
    QDlgSetLanguage dialog(this);
    // The dialog accepts only a language other than the one in use, so choosing the same language
    // ends here.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int nAnswer = MyMessageBox::ShowMessage(
        this, tr("Prompt"),
        tr("After Switching language , the application will be restarted automatically, are you sure to switch "
           "language ?"),
        IconInformation, ButtonOkCancel, true);
    if (nAnswer != MyMessageBox::ChoiceOk)
        return;
    // The restart ends this run as a close would: nothing entered is lost.
    if (!SubmitPages())
        return;
    ReleaseRun();
    CLanguageSettings::getInstance()->SwitchLanguage(dialog.IsChineseChosen());
    QCoreApplication::exit(ReportProgramStart::RestartCode);
}

// Ignoring the event keeps the window open when a page will not save.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!SubmitPages()) {
        event->ignore();
        return;
    }
    ReleaseRun();
    event->accept();
}

bool MainWindow::SubmitPages()
{
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* host = qobject_cast<QPageShow*>(window->widget());
        // Hosts without a page have nothing to submit and are skipped.
        if (!host || !host->GetPage())
            continue;
        const int nPageType = host->type();
        // The project page refuses outright while a project is being added, before it is asked to
        // submit.
        if (nPageType == CKVT_QX420Setting::PageProjectInfo && Settings()->IsAddingProject())
            return false;
        if (nPageType >= CKVT_QX420Setting::PageProjectInfo && nPageType <= CKVT_QX420Setting::PageDefectInfo &&
            !host->GetPage()->SubmitChanges())
            return false;
    }
    return true;
}

void MainWindow::ReleaseRun()
{
    // The database is closed first, whether or not the settings can be saved.
    CKVT_QX420DataBase::getInstance()->closeDatabase();
    QString strError;
    // A failed save is logged and shown, but the run still ends: the temporary directory and the
    // map data file are deleted either way.
    if (!Settings()->saveXml(&strError)) {
        qWarning() << "the user settings are lost: cannot save" << Settings()->getSettingsPath();
        MyMessageBox::ShowMessage(this, tr("Error"),
                                  tr("The user settings could not be saved to %1: %2")
                                      .arg(QDir::toNativeSeparators(Settings()->getSettingsPath()), strError),
                                  IconError, ButtonOk, true);
    }
    QFileManager::DeleteDirectory(QFileManager::getInstance()->GetTempPath());
    QFileManager::DeleteFile(Settings()->getMapResourceDir() + QStringLiteral("/MapData.xml"));
}
