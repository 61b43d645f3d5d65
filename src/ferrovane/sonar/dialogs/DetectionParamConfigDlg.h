#pragma once

#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "sonar/model/SonarSysConfigParam.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QStandardItemModel;

namespace Ui {
class DetectionParamConfigDlg;
}

// The editor of one sonar inspection's project and pipe-section records, in
// a project table and a pipe-section key and value table. It edits copies of
// its own: the module window assigns the document's records to them and
// refills the tables; a save reads the tables back, checks them and hands
// the records to the document and the detection parameter file.
class DetectionParamConfigDlg : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionParamConfigDlg(QWidget* parent = nullptr);
    ~DetectionParamConfigDlg() override;

    // Takes the settings' option lists and refills the tables.
    void SetSysConfigParam(const SonarSysConfigParam& settings);
    // Rewrites the value cells from m_ProjectParam and m_PipelineParam.
    void SetPipelineParamTableView();
    // Shows a new inspected length in its row; other edits stay.
    void SetTestLen(float length);
    // Reads the tables back, checks them and, when they pass, hands the
    // records to the document and writes the detection parameter file.
    void SaveParam();
    void GetPipelineParamTableView();

    SonarProjectParam m_ProjectParam;
    SonarPipelineParam m_PipelineParam;

private slots:
    void on_SaveChangesBtn_clicked();
    void on_SaveAsTemplateBtn_clicked();

private:
    void InitTables();
    void SetProjectParamTableView();
    void SetPipelineParamValues();
    void GetProjectParamTableView();
    bool CheckParam() const;
    QString PipelineValue(int row) const;
    // Hands the edited records to the document.
    void CopyToDocument() const;

    std::unique_ptr<Ui::DetectionParamConfigDlg> ui;
    SonarSysConfigParam m_SysConfigParam;
    QStringList m_strPipelineKeys;
    QStandardItemModel* m_pProjectModel = nullptr;
    QStandardItemModel* m_pPipelineKeyModel = nullptr;
    QStandardItemModel* m_pPipelineValueModel = nullptr;
};
