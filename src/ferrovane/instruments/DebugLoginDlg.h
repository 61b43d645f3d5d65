#pragma once

#include <QDialog>

namespace Ui {
class DebugLoginDlg;
}

// The gate to the maintenance dialogs: accepted only on the maintenance
// password; a wrong one leaves the dialog open without a word.
class DebugLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DebugLoginDlg(QWidget* parent = nullptr);
    ~DebugLoginDlg() override;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    Ui::DebugLoginDlg* ui;
};
