#pragma once

#include <QToolBar>

#include <array>

class QAction;
class QToolButton;

// The tool bar across the top of the main window: four page actions, shown
// checked while their page is the chosen one, and the system setting, help,
// about and language actions. A page action is refused while no project is
// chosen or while a new project is being entered.
class QTopToolBar : public QToolBar
{
    Q_OBJECT

public:
    enum ActionIndex {
        ActionProject,
        ActionVedio,
        ActionReport,
        ActionDefectScatter,
        ActionSystemSetting,
        ActionHelp,
        ActionAbout,
        ActionLanguage,
        ActionCount
    };

    QTopToolBar(const QString& title, QWidget* parent = nullptr);

    QAction* GetAction(int nIndex) const { return m_actions.at(nIndex); }
    QAction* GetCurrentAction() const { return m_pCurrentAction; }
    bool CanSwitchTo(QAction* action);

signals:
    void signalProjetManage();
    void signalVedioMange();
    void signalReportGenerate();
    void signalDefectScatter();
    void signalSystemSetting();
    void signalHelp();
    void signalAbout();
    void signalSwitchLanguage();

public slots:
    void toolChanged(QAction* action);
    void OnRetranslate();

private:
    void CreateActions();
    void CreateButtons();
    void FitButtonsToTexts();
    int IndexOf(const QAction* action) const;
    void EmitSignalOf(int nIndex);

    std::array<QAction*, ActionCount> m_actions {};
    std::array<QToolButton*, ActionCount> m_buttons {};
    QAction* m_pCurrentAction = nullptr;
};
