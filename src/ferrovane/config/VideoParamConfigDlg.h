#pragma once

#include <QDialog>

namespace Ui {
class VideoParamConfigDlg;
}

// Video mode and resolution of the main camera. No setting holds either and
// the camera is not told: the dialog opens on its second entries every time
// and its choices last only while it is open.
class VideoParamConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VideoParamConfigDlg(QWidget* parent = nullptr);
    ~VideoParamConfigDlg() override;

private slots:
    void OnSegmentChanged(int index);
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    void InitUI();
    void UpdateUI();

    Ui::VideoParamConfigDlg* ui;
    int m_nVideoMode = 1;
    int m_nVideoSize = 1;
};
