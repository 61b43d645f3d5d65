#pragma once

#include "sonar/model/SonarSysConfigParam.h"

#include <QDialog>
#include <QModelIndex>

#include <memory>

class QLineEdit;

namespace Ui {
class SonarSysParamConfigDlg;
}

// The sonar system settings dialog: the option lists the detection
// parameter editor offers for wells and pipes, the folders of recordings and
// screenshots, the recording step and the alarm angle. It edits a copy of
// the settings and writes no file; the caller takes m_SysConfigParam back
// when exec() gives Accepted.
class SonarSysParamConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SonarSysParamConfigDlg(SonarSysConfigParam settings, QWidget* parent = nullptr);
    ~SonarSysParamConfigDlg() override;

    SonarSysConfigParam m_SysConfigParam;

private slots:
    void on_listWidget_key_clicked(const QModelIndex& index);
    void on_listWidget_value_clicked(const QModelIndex& index);
    void on_EditValueOkBtn_clicked();
    void on_AddBtn_clicked();
    void on_DelBtn_clicked();
    void on_MoveUpBtn_clicked();
    void on_MoveDownBtn_clicked();
    void on_VideoPathChangeBtn_clicked();
    void on_CatchPicPathChangeBtn_clicked();
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    // The option list of a key-list row; any row but 1 to 4 is the well
    // types.
    QStringList& OptionList(int keyRow);
    // The list the buttons edit: that of the key row clicked last.
    QStringList& EditedList() { return OptionList(nKeyIndex); }
    // Shows the list of the key list's selected row and selects entry
    // nValueIndex, or the first when the list is shorter.
    void UpdateValueList();
    // Swaps the selected entry with its neighbour `step` rows away, when
    // there is one.
    void MoveValue(int step);
    void PickFolder(const QString& caption, QString& folder, QLineEdit* field);

    std::unique_ptr<Ui::SonarSysParamConfigDlg> ui;
    int nKeyIndex = 0;
    int nValueIndex = 0;
};
