/*
 * Fills two segmented choices and keeps the current segment of each in m_nVideoMode and
 * m_nVideoSize. The constructor runs setupUi, then InitUI, which resets both indexes and adds the
 * entries, then UpdateUI, which makes those indexes current; OK and Cancel only close the dialog.
 */
#include "VideoParamConfigDlg.h"

#include "ui_VideoParamConfigDlg.h"

VideoParamConfigDlg::VideoParamConfigDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VideoParamConfigDlg)
{
    ui->setupUi(this);
    InitUI();
    UpdateUI();
}

VideoParamConfigDlg::~VideoParamConfigDlg()
{
    delete ui;
}

void VideoParamConfigDlg::InitUI()
{
    m_nVideoMode = 1;
    m_nVideoSize = 1;
    ui->segVideoMode->addItems({tr("室内"), tr("室外")}, -1);
    connect(ui->segVideoMode, &QSegment::currentChanged, this, &VideoParamConfigDlg::OnSegmentChanged);
    // The resolutions read the same in every language.
    ui->segVideoSize->addItems({QStringLiteral("高清"), QStringLiteral("标清")}, -1);
    connect(ui->segVideoSize, &QSegment::currentChanged, this, &VideoParamConfigDlg::OnSegmentChanged);
}

void VideoParamConfigDlg::UpdateUI()
{
    ui->segVideoMode->setCurrentIndex(m_nVideoMode, false);
    ui->segVideoSize->setCurrentIndex(m_nVideoSize, false);
}

void VideoParamConfigDlg::OnSegmentChanged(int index)
{
    // Both segments report to this one slot, and sender() tells which index to keep.
    if (sender() == ui->segVideoMode)
        m_nVideoMode = index;
    else if (sender() == ui->segVideoSize)
        m_nVideoSize = index;
}

void VideoParamConfigDlg::on_OKBtn_clicked()
{
    accept();
}

void VideoParamConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
