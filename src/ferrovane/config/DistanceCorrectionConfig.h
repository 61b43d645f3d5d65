#pragma once

#include <QDialog>

namespace Ui {
class DistanceCorrectionConfig;
}

// The correction factor of the cable length: typed, or measured against a
// known length of cable paid out since a zero point. The caller reads
// m_fCorrectionFactor only when exec() returned 1; OK refuses a factor
// outside 0.05..1.5.
class DistanceCorrectionConfig : public QDialog
{
    Q_OBJECT

public:
    explicit DistanceCorrectionConfig(float factor, QWidget* parent = nullptr);
    ~DistanceCorrectionConfig() override;

    float m_fCorrectionFactor;
    // Uncorrected cable length in metres at the last zero press.
    float m_fZeroDistance = 0;

private slots:
    void on_DistanceClearBtn_clicked();
    void on_DistanceCorrectionBtn_clicked();
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    // The winch counter of the last complete winch reply in metres, without
    // the factor, the document's zero point or the start distance.
    static float UncorrectedCableLength();
    void ShowFactor();

    Ui::DistanceCorrectionConfig* ui;
};
