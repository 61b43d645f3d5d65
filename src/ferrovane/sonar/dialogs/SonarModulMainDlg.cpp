#include "SonarModulMainDlg.h"

SonarModulMainDlg::SonarModulMainDlg(QWidget* parent)
    : QDialog(parent)
{
}

void SonarModulMainDlg::UpdateDetectionParam()
{
}
