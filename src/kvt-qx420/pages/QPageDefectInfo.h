#pragma once

#include "QPageChild.h"
#include "export/CDataExportOutcome.h"
#include "settings/CDataExportParam.h"

#include <QHash>
#include <QVariantList>

#include <functional>
#include <memory>

class DesktopOpener;
class QDlgDetail;
class QExportReportThread;

// The page of the current project's interpreted defects: the project's rows
// of DefectInfo, searched over nine columns and sorted by test or
// interpretation date. A row's details show in a dialog that steps through
// the rows on show; the project's Word report is written in the background.
// The page edits nothing.
class QPageDefectInfo : public QPageChild
{
    Q_OBJECT

public:
    explicit QPageDefectInfo(QWidget* parent = nullptr);
    ~QPageDefectInfo() override;

    int type() override;
    QString GetTableName() override;
    void updatePage() override;
    void InitButtons() override;
    void InitLeftToolBar() override;
    QString GetColumnSpec() override;
    void InitSwitchBar() override;
    void CreateContextMenu() override;
    void UpdateContextMenu() override;
    QString GetSearchFilter() override;
    void SeletctedRowDoubleClick(int row) override;
    void OnToolChanged(int index) override;
    void EnableButtons() override;
    QString GetOrderByField() override;
    QStringList GetHorBtnTexts() override;
    QStringList GetVerBtnTexts() override;

    // Makes the report thread of each report (tests stand their own in); an
    // empty factory restores the program's.
    using ReportThreadFactory = std::function<QExportReportThread*(QObject* parent)>;
    static void SetReportThreadFactory(ReportThreadFactory factory);
    // Opens the written report (tests see what would be opened).
    void SetOpener(std::unique_ptr<DesktopOpener> opener);

    QDlgDetail* GetDetailDialog() const { return m_pDetailDialog; }
    QPushButton* GetButton(int nIndex) const { return m_pHorBtns.at(nIndex); }

    enum Button { ButtonSearch, ButtonExport, ButtonDetails, ButtonReport, ButtonCount };

public slots:
    void on_slot_Search();
    void on_slot_Export();
    void on_slot_Detail();
    void on_slot_Report();
    void on_slot_Custom();
    void on_slot_InterpretateFirstSort();
    void on_slot_TestFirstSort();
    bool on_slot_getPreDefectImg();
    bool on_slot_getNextDefectImg();
    void onExportDefectImage(CDataExportParam exportParam);
    void on_slot_Report_Successed();

private:
    void ShowSelectedDefect();
    bool MoveToRow(int nRow);
    void SetSortOrder(int nOrder);

    QDlgDetail* m_pDetailDialog = nullptr;
    QString m_strReportPath;
    // The sections the report being written leaves out, and why.
    CDataExportOutcome m_reportOutcome;
    // The video row (GetVideoKeys) of each inspection file the report
    // reads, by the file's path.
    QHash<QString, QVariantList> m_reportSections;
    QExportReportThread* m_pReportThread = nullptr;
    std::unique_ptr<DesktopOpener> m_pOpener;
};
