#pragma once

#include "QPageChild.h"
#include "database/QVedioInfo.h"
#include "records/CDefectItem.h"

#include <QStringList>

class CFileHQV;
class QAddVedioThread;
class QSwitchHQVFileThread;

// The page of the current project's videos: the project's rows of
// VedioCount, searched by road and pipe number and sorted by record date,
// import date or defect count. Videos are imported here (with their
// inspection files and defects) and deleted with their defects and cache
// folder. The current row's inspection file is kept loaded in the user
// settings store's inspection file object, and an interpretation view edits
// the current video's defects and pipe section through the slots.
//
// The inspection file object is used by one thread at a time: the page
// closes its file before a worker takes it, and the interpretation slots
// refuse to run while a worker has it.
class QPageVedioInfo : public QPageChild
{
    Q_OBJECT

public:
    explicit QPageVedioInfo(QWidget* parent = nullptr);
    // Stops an import between videos and waits for both workers.
    ~QPageVedioInfo() override;

    int type() override;
    QString GetTableName() override;
    void updatePage() override;
    void InitButtons() override;
    void InitLeftToolBar() override;
    QString GetColumnSpec() override;
    void InitSwitchBar() override;
    QString GetSearchFilter() override;
    void OnToolChanged(int index) override;
    QString GetOrderByField() override;
    void SetCurrentRow(int row) override;
    void SeletctedRowDoubleClick(int row) override;
    QStringList GetHorBtnTexts() override;
    QStringList GetVerBtnTexts() override;

    // Whether the text can be a video key: 15 characters A-Z and 0-9.
    static bool IsVideoKey(const QString& key);

    QPushButton* GetButton(int nIndex) const { return m_pHorBtns.at(nIndex); }
    QAddVedioThread* GetAddThread() const { return m_pAddThread; }
    QSwitchHQVFileThread* GetSwitchThread() const { return m_pSwitchThread; }
    bool IsAdding() const { return m_bAdding; }
    bool IsSwitching() const { return m_bSwitching; }
    QString GetVedioPath() const { return m_strVedioPath; }
    QString GetHQVPath() const { return m_strHQVPath; }

    enum Button { ButtonSearch, ButtonExport, ButtonInterpretation, ButtonAdd, ButtonDelete, ButtonSpike, ButtonCount };

signals:
    // The video announced after the go-to step, its inspection file open;
    // a defect stored or deleted; the end of a switch, its wait view gone.
    void Notify_switchVedio(QString strVedioPath);
    void Notify_successedInsertDefect(int nTimeIndex);
    void Notify_successedDelDefect(int nTimeIndex);
    void Notify_WaitView_Close();

public slots:
    void on_slot_Search();
    void on_slot_Export();
    void on_slot_Interpretation();
    void on_slot_Add();
    void on_slot_Del();
    void on_slot_Spike();
    void on_slot_CustomSort();
    void on_slot_ExportFirstSort();
    void on_slot_RecordFirstSort();
    void on_slot_NoneInterpretateFirstSort();
    void on_slot_AddVedioThread_finished();
    void on_slot_AddVedioThread_Successed();
    void on_slot_AddVedioThread_One(const QVedioInfo& info);
    void on_slot_SwitchFileThread_finished();
    void on_slot_SwitchFileThread_Successed();
    void on_slot_insertDefect(CDefectItem item);
    void on_slot_updatePipeInfo();
    void on_slot_deleteDefectItem(int& nPos_zero);
    void on_slot_gotoPreVedio(bool& bPreBtnEnable, bool& bNextBtnEnable);
    void on_slot_gotoNextVedio(bool& bPreBtnEnable, bool& bNextBtnEnable);

private:
    CFileHQV* CurrentFile() const;
    // Whether a worker holds the inspection file object.
    bool IsWorkerRunning() const;
    void LoadCurrentRow();
    void UpdatePaths();
    bool StartSwitch(const QString& strPath);
    void GotoVedio();
    void MoveFlags(bool& bPreBtnEnable, bool& bNextBtnEnable) const;
    void RecountProject();
    void SetSortOrder(int nOrder);
    // One message at the end of an import: the files not imported, and the
    // imported videos whose defect pictures could not be written.
    void ReportImportProblems();

    QString m_strVedioSuffix;
    QString m_strVedioFolder;
    QString m_strVedioPath;
    QString m_strHQVPath;
    bool m_bAdding = false;
    bool m_bSwitching = false;
    bool m_bGotoVedio = false;
    QAddVedioThread* m_pAddThread = nullptr;
    QSwitchHQVFileThread* m_pSwitchThread = nullptr;
    int m_nChosenFiles = 0;
};
