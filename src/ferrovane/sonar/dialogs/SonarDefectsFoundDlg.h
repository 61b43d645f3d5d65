#pragma once

#include "sonar/model/SonarDefectParam.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SonarDefectsFoundDlg;
}

// The entry of the defect one sonar frame shows: its kind among those a
// sonar can detect, its grade, where it lies around the wall and a remark.
// It edits a copy of the frame's record and touches neither document nor
// file; the caller takes m_DefectParam back when exec() gives Accepted.
class SonarDefectsFoundDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SonarDefectsFoundDlg(QWidget* parent = nullptr);
    ~SonarDefectsFoundDlg() override;

    // Takes every field of `param` and shows the record.
    void SetDefectParam(const SonarDefectParam& param);

    SonarDefectParam m_DefectParam;

private slots:
    void on_DefectName_currentIndexChanged(int index);
    void on_DefectLevel_currentIndexChanged(int index);
    void on_OKBTN_clicked();
    void on_CANCELBTN_clicked();

private:
    // The kind selector's entry of a kind: 0 (normal) for a kind the sonar
    // does not detect, -1 included.
    int EntryOfKind(int kind) const;
    // Refills the grade selector with the grades of DefectName.
    void FillGrades();

    std::unique_ptr<Ui::SonarDefectsFoundDlg> ui;
};
