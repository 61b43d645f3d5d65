#pragma once

#include <QDialog>

// The sonar module window, shown modally from the main window.
class SonarModulMainDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SonarModulMainDlg(QWidget* parent = nullptr);

    // Takes the sonar document's project and pipe-section records into the
    // detection parameter editor.
    void UpdateDetectionParam();
};
