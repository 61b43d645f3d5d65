#pragma once

#include "records/TitlesParam.h"

#include <QDialog>

namespace Ui {
class TitlesConfigDlg;
}

// Which items the title block over the video shows and how long it stays
// during a recording. Works on its own copy, which the caller reads back
// only when exec() returned 1.
class TitlesConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TitlesConfigDlg(TitlesParam param, QWidget* parent = nullptr);
    ~TitlesConfigDlg() override;

    TitlesParam m_TitlesParam;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    void LoadToForm();
    void SaveFromForm();

    Ui::TitlesConfigDlg* ui;
};
