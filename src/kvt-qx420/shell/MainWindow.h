#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QPageShow;
class QTopToolBar;

namespace Ui {
class MainWindow;
}

// The report program's main window: the tool bar across the top and one
// sub-window per table page, each made the first time its page is chosen
// and brought to the front when it is chosen again. Closing, and switching
// the language, first let every page save its edits (a page may refuse),
// then close the project database, save the user settings and clear the
// cache's temporary files.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QTopToolBar* GetTopToolBar() const { return m_pTopToolBar; }
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    // The first sub-window, in creation order, hosting a page of the type.
    QMdiSubWindow* FindMdiChild(int nPageType) const;
    void OpenPage(int nPageType);

signals:
    void NotifyToolButtonHighLight(int, int);
    void NotifyLanguageChanged();

public slots:
    QPageShow* createMdiChild();
    void setActiveSubWindow(QWidget* window);
    void upDateToolBar();
    void switchLayoutDirection();
    void HandleProjectManage();
    void HandleVedioManage();
    void HandleReportGenerate();
    void HandleDefectScatter();
    void HandleSystemSetting();
    void HandleHelp();
    void HandleAbout();
    void HandleSwitchLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs the system settings dialog modally.
    virtual void RunSystemSettingsDialog();

private:
    void ConnectTopToolBar();
    void ConnectPage(QPageShow* host);
    void ChoosePage(int nPageType);
    // Asks every page to save its edits; false as soon as one refuses (a
    // project being entered refuses with its message).
    bool SubmitPages();
    // What ends a run once the pages have saved.
    void ReleaseRun();

    Ui::MainWindow* ui;
    QTopToolBar* m_pTopToolBar;
    QMdiArea* m_pMdiArea;
};
