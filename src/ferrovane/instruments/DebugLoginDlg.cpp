/*
 * Asks for the maintenance password: OK accepts only when the typed text matches the stored digest
 * and otherwise does nothing, while Cancel rejects.
 */
#include "DebugLoginDlg.h"

#include "MaintenancePassword.h"
#include "ui_DebugLoginDlg.h"

DebugLoginDlg::DebugLoginDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DebugLoginDlg)
{
    ui->setupUi(this);
}

DebugLoginDlg::~DebugLoginDlg()
{
    delete ui;
}

void DebugLoginDlg::on_OKBtn_clicked()
{
    if (MaintenancePassword::Load().Matches(ui->strPsw->text()))
        accept();
}

void DebugLoginDlg::on_CANCELBtn_clicked()
{
    reject();
}
