#include "SonarSysParamConfigDlg.h"

#include "ui_SonarSysParamConfigDlg.h"

SonarSysParamConfigDlg::SonarSysParamConfigDlg(SonarSysConfigParam settings, QWidget* parent)
    : QDialog(parent)
    , m_SysConfigParam(std::move(settings))
    , ui(std::make_unique<Ui::SonarSysParamConfigDlg>())
{
    ui->setupUi(this);
    if (parent)
        move(parent->geometry().center() - rect().center());
}

SonarSysParamConfigDlg::~SonarSysParamConfigDlg() = default;

void SonarSysParamConfigDlg::on_OKBtn_clicked()
{
    accept();
}

void SonarSysParamConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
