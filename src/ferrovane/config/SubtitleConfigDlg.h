#pragma once

#include "records/SubtitleStyle.h"

#include <QDialog>

namespace Ui {
class SubtitleConfigDlg;
}

// The style of the text laid over the video, previewed on a sample. Works on
// its own copy of the style, which the caller reads back only when exec()
// returned 1; the style handed in is never written.
class SubtitleConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SubtitleConfigDlg(const SubtitleStyle* style, QWidget* parent = nullptr);
    ~SubtitleConfigDlg() override;

    // Shows the working style on the sample and its font as text.
    void UpdateSubtitle();

    SubtitleStyle m_SubtitleStyle;

private slots:
    void on_subtitleFont_clicked();
    void on_subtitleForeClr_clicked();
    void on_subtitleBorderClr_clicked();
    void on_subtitleBackClr_clicked();
    void on_RestoreToDefaultBtn_clicked();
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    // A cancelled chooser keeps the colour.
    void ChooseColour(QColor& colour, const QString& title, bool withAlpha);

    Ui::SubtitleConfigDlg* ui;
};
