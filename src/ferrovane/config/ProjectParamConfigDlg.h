#pragma once

#include "records/PipelineParam.h"
#include "records/ProjectParam.h"

#include <QDialog>

namespace Ui {
class ProjectParamConfigDlg;
}

// The project and the pipe section under inspection, with the inputs of the
// section's assessment. It edits its own copies of both records; the caller
// takes them over only when exec() returned 1. Nothing is checked: the
// operator's texts and numbers are taken as they stand.
class ProjectParamConfigDlg : public QDialog
{
    Q_OBJECT

public:
    ProjectParamConfigDlg(PipelineParam pipeline, ProjectParam project, QWidget* parent = nullptr);
    ~ProjectParamConfigDlg() override;

    PipelineParam m_PipelineParam;
    ProjectParam m_ProjectParam;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();
    void on_EvaluationCriteria_currentIndexChanged(int index);
    void OnSegmentChanged(int index);

private:
    void InitUI();
    void UpdateUI();
    void UpdateData();
    // The load-status choices exist only for the local standards; the
    // national one has no rain factor.
    void UpdateLoadStatusList();
    void UpdateMaterial();

    Ui::ProjectParamConfigDlg* ui;
};
