#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class VideoTextConfigDlg;
}

// The operator's free description laid over the video during a recording:
// at most three lines, the oldest dropped when a fourth comes. The caller
// reads m_strVideoText only when exec() returned 1.
class VideoTextConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VideoTextConfigDlg(QString text, QWidget* parent = nullptr);
    ~VideoTextConfigDlg() override;

    QString m_strVideoText;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    Ui::VideoTextConfigDlg* ui;
};
