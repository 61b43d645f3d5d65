#include "VideoTextConfigDlg.h"

#include "DialogPlacement.h"
#include "ui_VideoTextConfigDlg.h"

namespace {
// The overlay has room for three lines of description.
constexpr int kMaxLines = 3;
} // namespace

VideoTextConfigDlg::VideoTextConfigDlg(QString text, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VideoTextConfigDlg)
{
    ui->setupUi(this);
    CentreOnParent(*this);
    m_strVideoText = text;
    // The editor drops its first lines itself whenever a fourth appears:
    // typed, pasted or set here.
    ui->plainTextEdit->setMaximumBlockCount(kMaxLines);
    ui->plainTextEdit->setPlainText(m_strVideoText);
}

VideoTextConfigDlg::~VideoTextConfigDlg()
{
    delete ui;
}

void VideoTextConfigDlg::on_OKBtn_clicked()
{
    m_strVideoText = ui->plainTextEdit->toPlainText();
    accept();
}

void VideoTextConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
