#include "DistanceCorrectionConfig.h"

#include "ConfigNotice.h"
#include "model/CModelDoc.h"
#include "ui_DistanceCorrectionConfig.h"

#include <QDebug>

namespace {
// Anything shorter measures the factor too coarsely.
constexpr float kShortestRunMetres = 1;
constexpr double kLowestFactor = 0.05;
constexpr double kHighestFactor = 1.5;
} // namespace

DistanceCorrectionConfig::DistanceCorrectionConfig(float factor, QWidget* parent)
    : QDialog(parent)
    , m_fCorrectionFactor(factor)
    , ui(new Ui::DistanceCorrectionConfig)
{
    ui->setupUi(this);
    ShowFactor();
}

DistanceCorrectionConfig::~DistanceCorrectionConfig()
{
    delete ui;
}

float DistanceCorrectionConfig::UncorrectedCableLength()
{
    const CModelDoc* doc = CModelDoc::Instance();
    if (!doc) {
        qWarning() << "No document: the cable length reads as 0";
        return 0;
    }
    // A copy of one whole reply: the link thread may store the next meanwhile.
    return doc->m_WinchCtrl.WinchStatus().CableCounter() / WinchReply::kCountsPerMetre;
}

void DistanceCorrectionConfig::ShowFactor()
{
    ui->fDistanceCorrectionFactor->setText(QString::number(m_fCorrectionFactor, 'f', 4));
}

void DistanceCorrectionConfig::on_DistanceClearBtn_clicked()
{
    m_fZeroDistance = UncorrectedCableLength();
}

void DistanceCorrectionConfig::on_DistanceCorrectionBtn_clicked()
{
    const float cableLength = UncorrectedCableLength();
    const float measured = ui->fRealWinchDistance->text().trimmed().toFloat();
    if (measured < kShortestRunMetres) {
        ShowConfigNotice(tr("输入的实际线缆拉出长度小于1m,请核对输入是否正确"));
        return;
    }
    // A reeled-in cable gives a negative run and is refused with it.
    const float run = cableLength - m_fZeroDistance;
    if (run < kShortestRunMetres) {
        ShowConfigNotice(tr("线缆拉出长度小于1m,请重新校准"));
        return;
    }
    m_fCorrectionFactor = measured / run;
    ShowFactor();
    ShowConfigNotice(tr("校准完成"));
}

void DistanceCorrectionConfig::on_OKBtn_clicked()
{
    // The factor handed back is the one the field shows.
    m_fCorrectionFactor = ui->fDistanceCorrectionFactor->text().trimmed().toFloat();
    if (m_fCorrectionFactor < kLowestFactor || m_fCorrectionFactor > kHighestFactor) {
        ShowConfigNotice(tr("请检查校准系数是否合理"));
        return;
    }
    accept();
}

void DistanceCorrectionConfig::on_CANCELBtn_clicked()
{
    reject();
}
