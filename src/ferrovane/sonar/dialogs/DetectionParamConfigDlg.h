#pragma once

#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "sonar/model/SonarSysConfigParam.h"

#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class CSonarModelDoc;
class QStandardItemModel;

namespace Ui {
class DetectionParamConfigDlg;
}

// The editor of what describes one sonar inspection: the project (who,
// where, when) and the pipe section between its two wells, shown in a
// project table and a key and a value table of the section, one editor per
// row. It edits its own two records, which the sonar module window fills
// from the sonar document; a save reads the tables back, checks them and
// hands the records to the document and its detection parameter file.
//
// The section's rows are addressed by number, so its key list keeps its 24
// keys in this order in every translation.
class DetectionParamConfigDlg : public QWidget
{
    Q_OBJECT

public:
    // Rows of the pipe-section tables.
    enum PipelineRow {
        kStartWellID = 0,
        kStartWellType = 1,
        kStartWellMaterial = 2,
        kStartLidMaterial = 3,
        kStartWellDefects = 4,
        kStartLongitude = 5,
        kStartLatitude = 6,
        kStartElevation = 7,
        kEndWellID = 8,
        kEndWellType = 9,
        kEndWellMaterial = 10,
        kEndLidMaterial = 11,
        kEndWellDefects = 12,
        kPipeType = 13,
        kAreaShape = 14,
        kPipeMaterial = 15,
        kPipeDiameter = 16,
        kStartBuriedDepth = 17,
        kEndBuriedDepth = 18,
        kPipeLen = 19,
        kTestLen = 20,
        kTestDirection = 21,
        kBuildDate = 22,
        kOwnUnit = 23,
    };

    explicit DetectionParamConfigDlg(QWidget* parent = nullptr);
    ~DetectionParamConfigDlg() override;

    // Takes the settings' option lists for the combo editors opened from now
    // on and shows the records again, dropping unsaved edits.
    void SetSysConfigParam(const SonarSysConfigParam& param);
    // Shows the two records, dropping unsaved edits.
    void SetPipelineParamTableView();
    // The covered length of a recording: rewrites only the tested-length row,
    // and only when the length moved by more than 0.00001 m.
    void SetTestLen(float fTestLen);
    // Reads the tables back and, when they pass the check, makes them the
    // document's records and writes the detection parameter file.
    void SaveParam();
    // Reads the section's value cells into m_PipelineParam; a text that is
    // no number reads as 0, a shape or direction outside its list as -1.
    void GetPipelineParamTableView();

    SonarProjectParam m_ProjectParam;
    SonarPipelineParam m_PipelineParam;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_SaveChangesBtn_clicked();
    void on_SaveAsTemplateBtn_clicked();
    // The defect chooser of the start well, for an owner that calls it.
    void OnOptionBtnClicked();
    void on_PipelineParamTableView_Key_clicked(QModelIndex index);
    void on_PipelineParamTableView_clicked(QModelIndex index);

private:
    using RowOptions = QVector<QPair<int, QStringList>>;

    void InitPipelineParamKeyTableView();
    void InitProjectParamTableView();
    void InitPipelineParamTableView();
    void SetProjectParamTableView();
    void SetPipelineParamValues();
    void SetOptionLists();
    void GetProjectParamTableView();
    bool CheckParam();
    // Reads both tables into the records, then checks them.
    bool ReadTablesAndCheck();
    // Makes the records the document's; null, logged, without a document.
    CSonarModelDoc* HandRecordsToDocument() const;

    // The rows whose lists follow the settings, with their lists now.
    RowOptions SettingsOptionLists() const;
    QStringList PipelineKeys() const;
    QString PipelineValueText(int row) const;
    // Runs the defect chooser on `current`; true, with the choice, when it
    // was accepted.
    bool ChooseWellDefects(const QStringList& current, QStringList& chosen) const;

    std::unique_ptr<Ui::DetectionParamConfigDlg> ui;
    SonarSysConfigParam m_SysConfigParam;
    QStandardItemModel* m_pProjectModel = nullptr;
    QStandardItemModel* m_pPipelineValueModel = nullptr;
    QStandardItemModel* m_pPipelineKeyModel = nullptr;
    QString m_strPipelineKeys;
};
