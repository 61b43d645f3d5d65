/*
 * Edits a copy of the subtitle style and previews it on a sample label. Each picker writes into
 * the copy and then calls UpdateSubtitle to refresh the sample. Restoring replaces the copy with a
 * default-constructed style. OK and Cancel only close the dialog; the caller reads m_SubtitleStyle
 * afterwards.
 */
#include "SubtitleConfigDlg.h"

#include "NativePickers.h"
#include "ui_SubtitleConfigDlg.h"

#include <QDebug>

SubtitleConfigDlg::SubtitleConfigDlg(const SubtitleStyle* style, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SubtitleConfigDlg)
{
    ui->setupUi(this);
    // With a null style the copy keeps its default-constructed values.
    if (style)
        m_SubtitleStyle = *style;
    UpdateSubtitle();
}

SubtitleConfigDlg::~SubtitleConfigDlg()
{
    delete ui;
}

void SubtitleConfigDlg::UpdateSubtitle()
{
    ui->strSutitleDemo->setFont(m_SubtitleStyle.subtitleFont);
    ui->strFontInfo->setText(m_SubtitleStyle.subtitleFont.toString());
    // The outline colour has no style sheet property: the sample leaves it out.
    const QColor& fore = m_SubtitleStyle.subtitleForeClr;
    const QColor& back = m_SubtitleStyle.subtitleBackClr;
    // For example, a foreground of (255, 255, 0) and a background of (0, 0, 0, 128) give
    // "color:rgb(255, 255, 0);background-color:rgba(0, 0, 0, 128)".
    const QString sheet =
        QStringLiteral("color:") +
        QStringLiteral("rgb(%1, %2, %3)").arg(fore.red()).arg(fore.green()).arg(fore.blue()) +
        QStringLiteral(";background-color:") +
        QStringLiteral("rgba(%1, %2, %3, %4)").arg(back.red()).arg(back.green()).arg(back.blue()).arg(back.alpha());
    qDebug() << "style:" << sheet;
    ui->strSutitleDemo->setStyleSheet(sheet);
}

void SubtitleConfigDlg::ChooseColour(QColor& colour, const QString& title, bool withAlpha)
{
    // The options are empty unless alpha is asked for.
    const QColorDialog::ColorDialogOptions options =
        withAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions();
    const QColor chosen = NativePickers::Current().GetColor(colour, this, title, options);
    // An invalid result leaves both the colour and the sample as they were.
    if (!chosen.isValid())
        return;
    colour = chosen;
    UpdateSubtitle();
}

void SubtitleConfigDlg::on_subtitleFont_clicked()
{
    // The sample is redrawn only when GetFont returns true.
    if (NativePickers::Current().GetFont(m_SubtitleStyle.subtitleFont))
        UpdateSubtitle();
}

void SubtitleConfigDlg::on_subtitleForeClr_clicked()
{
    ChooseColour(m_SubtitleStyle.subtitleForeClr, QString(), false);
}

void SubtitleConfigDlg::on_subtitleBorderClr_clicked()
{
    ChooseColour(m_SubtitleStyle.subtitleBorderClr, QString(), false);
}

void SubtitleConfigDlg::on_subtitleBackClr_clicked()
{
    // The background alone may be translucent or see-through.
    ChooseColour(m_SubtitleStyle.subtitleBackClr, tr("选择字幕背景色"), true);
}

void SubtitleConfigDlg::on_RestoreToDefaultBtn_clicked()
{
    // Also resets the border colour, although the sample does not show it.
    m_SubtitleStyle = SubtitleStyle();
    UpdateSubtitle();
}

void SubtitleConfigDlg::on_OKBtn_clicked()
{
    accept();
}

void SubtitleConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
