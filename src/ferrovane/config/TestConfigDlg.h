#pragma once

#include <QDialog>

class ControlParam;

namespace Ui {
class TestConfigDlg;
}

// The burn-in test: automatic runs of the lift and the camera between set
// limits. Edits the document's control record in place, and only on OK;
// since the robot then moves by itself, OK refuses limits it cannot run
// between and leaves the dialog open.
class TestConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TestConfigDlg(ControlParam* param, QWidget* parent = nullptr);
    ~TestConfigDlg() override;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    void LoadToForm();
    // False, with the record untouched and the reason shown, when a limit is
    // not an integer or the limits leave no travel inside the lift's or the
    // camera's range.
    bool SaveFromForm();

    ControlParam* m_pControlParam;
    Ui::TestConfigDlg* ui;
};
