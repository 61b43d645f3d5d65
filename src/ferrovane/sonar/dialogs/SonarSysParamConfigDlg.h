#pragma once

#include "sonar/model/SonarSysConfigParam.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SonarSysParamConfigDlg;
}

// The sonar system settings dialog. It edits a copy of the settings; the
// caller takes m_SysConfigParam back when exec() gives 1 (OK).
class SonarSysParamConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SonarSysParamConfigDlg(SonarSysConfigParam settings, QWidget* parent = nullptr);
    ~SonarSysParamConfigDlg() override;

    SonarSysConfigParam m_SysConfigParam;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    std::unique_ptr<Ui::SonarSysParamConfigDlg> ui;
};
