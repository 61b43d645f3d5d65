#pragma once

#include "records/SysConfigParam.h"

#include <QDialog>

class QLineEdit;

namespace Ui {
class SysParamConfigDlg;
}

// The system settings of the acquisition program, with the overlay style,
// title block, cable calibration, file naming and main camera dialogs one
// level down. Every edit, a sub-dialog's included, lands in the dialog's own
// copy, which the caller reads back only when exec() returned 1. While a
// recording runs (bEnable false) the record folder and the sonar mount stay
// locked.
class SysParamConfigDlg : public QDialog
{
    Q_OBJECT

public:
    SysParamConfigDlg(const SysConfigParam* param, bool bEnable, QWidget* parent = nullptr);
    ~SysParamConfigDlg() override;

    SysConfigParam m_SysConfigParam;

private slots:
    void on_CANCELBtn_clicked();
    void on_OKBtn_clicked();
    void OnSegmentChanged(int index);
    void on_VideoPathChangeBtn_clicked();
    void on_CatchPicPathChangeBtn_clicked();
    void on_MainVideoConfigBtn_clicked();
    void on_SubtitleConfigBtn_clicked();
    void on_TitlesConfig_clicked();
    void on_DistanceCorrectionConfig_clicked();
    void on_SaveFileNameConfig_clicked();

private:
    void InitUI();
    void UpdateUI();
    void UpdateData();
    // Lets the operator pick a folder starting from `folder` and shows it in
    // `field`; a cancelled picker changes nothing.
    void PickFolder(const QString& title, QString& folder, QLineEdit* field);

    Ui::SysParamConfigDlg* ui;
};
