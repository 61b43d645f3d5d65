#pragma once

#include "settings/CDataExportParam.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QSwitchButton;

// The switches of the data export (CDataExportParam) before an export: what
// is written, which folder levels are made and how files are named, with the
// folder and file-name rules they give. "Export" stores the switches as shown
// into the user settings and accepts; "Cancel" leaves them as they were.
class QDlgDataExport : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgDataExport(QWidget* parent = nullptr);

    QSwitchButton* GetSwitch(int index) const { return m_switches.at(index); }
    QString GetVideoRule() const;
    QString GetPictureRule() const;

signals:
    void upDateVideoOutDir(QString rule);
    void upDatePictureOutDir(QString rule);

public slots:
    void onExport();
    void onCancel();
    void onOutDirCheckedChanged(bool checked);

private:
    enum Switch {
        SwitchProReport,
        SwitchInterpretation,
        SwitchSection,
        SwitchVideo,
        SwitchImage,
        SwitchSegmentImage,
        SwitchHasPro,
        SwitchHasRoad,
        SwitchHasPipeType,
        SwitchHasPipeNum,
        SwitchHasDate,
        SwitchCount = CDataExportParam::FieldCount
    };

    QWidget* BuildOptionPanel();
    QSwitchButton* MakeSwitch(int index, bool bChecked);
    // Builds both rules; a switch 9 that is off also turns switch 10 off.
    void BuildRules(QString& video, QString& picture);

    int m_nRowHeight = 0;
    std::array<QSwitchButton*, SwitchCount> m_switches {};
    QLabel* m_pVideoRule = nullptr;
    QLabel* m_pPictureRule = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
};
