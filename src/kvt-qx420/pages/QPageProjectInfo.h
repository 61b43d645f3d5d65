#pragma once

#include "QPageChild.h"
#include "export/CDataExportOutcome.h"
#include "export/CWaitViewInterface.h"
#include "settings/CDataExportParam.h"

#include <QDate>
#include <QPointer>

#include <memory>

class DesktopOpener;
class QAction;
class QSwitchButton;
class QWaitViewWorkThread;

// The page of the projects: the rows of ProjectDetail in a details or a
// statistics view, filtered by a commencement-date preset and a search
// text. The chosen row is the current project of the whole program. Rows are
// added, edited and deleted here; each project has a cache folder named by
// its key. The data export of the current project runs here as the job of
// a QWaitViewWorkThread.
class QPageProjectInfo : public QPageChild, public CWaitViewInterface
{
    Q_OBJECT

public:
    explicit QPageProjectInfo(QWidget* parent = nullptr);
    ~QPageProjectInfo() override;

    int type() override;
    QString GetTableName() override;
    void updatePage() override;
    bool SubmitChanges() override;
    void InitButtons() override;
    void InitLeftToolBar() override;
    QString GetColumnSpec() override;
    void InitSwitchBar() override;
    void CreateContextMenu() override;
    void UpdateContextMenu() override;
    void GetComboboxContent(int iCol, QStringList& contentLst) override;
    bool CheckInput() override;
    QString GetSearchFilter() override;
    void UpdateButtonStates() override;
    void SetCurrentRow(int row) override;
    void OnToolChanged(int index) override;
    void EnableButtons() override;
    QStringList GetHorBtnTexts() override;
    QStringList GetVerBtnTexts() override;

    // The data export job, on the export thread: it works from what
    // handleDataExport gathered and touches no widget or model.
    void DoWork(QVariant argument) override;
    // Opens the export folder at the end (tests see what would be opened).
    void SetOpener(std::unique_ptr<DesktopOpener> opener);

    // The condition of a date preset on the commencement date, as of today:
    // 0 to 4 one, three, six, nine months or a year back to today; 5 (all)
    // every date from 1971-01-01 on; any other code 1971-01-01 to today.
    static QString GetDateRangeFilter(int nCode, const QDate& today);
    // Whether the text can be a project key: 10 characters A-Z and 0-9.
    static bool IsProjectKey(const QString& key);

    QSwitchButton* GetSwitchButton() const { return m_pSwitchBtn; }
    QPushButton* GetButton(int nIndex) const { return m_pHorBtns.at(nIndex); }
    QMenu* GetContextMenu() const { return m_pContextMenu; }
    QAction* GetExportDataAction() const { return m_contextActions[ActionExportData]; }

    // The buttons of the top bar, in their order.
    enum Button { ButtonSearch, ButtonExport, ButtonEdit, ButtonAdd, ButtonDelete, ButtonCount };

signals:
    void signal_handleDataExport();
    void changeWaitViewTitle(QString title);

public slots:
    void on_switchBtn_Checked(bool checked);
    void on_slot_ExportData();
    void on_slot_Edit();
    void on_slot_Delete();
    void on_slot_Search();
    void on_slot_Add();
    void on_slot_sort_OneMonth();
    void on_slot_sort_threeMonth();
    void on_slot_sort_sixMonth();
    void on_slot_sort_nineMonth();
    void on_slot_sort_year();
    void on_slot_sort_All();
    void OnDataExport();
    void handleDataExport();
    void DataExportFinished();

private:
    enum ContextAction { ActionVedio, ActionReport, ActionDefectScatter, ActionExportData, ActionEdit, ActionDelete };

    void UpdateData();
    void ChoosePreset(int nPreset);
    void AppendNewProject();
    void StartEntry();
    void EndEntry();
    bool IsNumberTakenElsewhere();
    void ShowColumns(int nFirst, int nLast, bool bShow);
    QList<QStringList> GetExportProjects() const;
    // The closing question of an export, with what it left out and why;
    // true when the user wants the folder opened.
    bool OpenFolderAsked(const CDataExportOutcome& outcome, const QString& question);

    QSwitchButton* m_pSwitchBtn = nullptr;
    std::array<QAction*, 6> m_contextActions {};
    bool m_bEditing = false;
    // The key of the project being added, whose cache folder a save makes.
    QString m_strAddingKey;

    // What one data export works from, gathered on the GUI thread before the
    // job starts, and what it did not manage, read back once it has ended.
    struct DataExportJob
    {
        QString strFolder;
        QString strProjectName;
        QString strProjectHashCode;
        CDataExportParam options;
        QList<QVariant> projectRows;
        int nProjectColumns = 0;
        QString strSheetPath;
        CDataExportOutcome outcome;
    };
    DataExportJob m_exportJob;
    QPointer<QWaitViewWorkThread> m_pExportThread;
    std::unique_ptr<DesktopOpener> m_pOpener;
};
