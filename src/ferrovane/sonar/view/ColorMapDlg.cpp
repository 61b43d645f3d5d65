/*
 * Binds a colour-map record and mirrors it on three sliders and a palette list. Each control
 * change writes its value into the record and goes through ApplyChange, which rebuilds the
 * record's colour table, emits ColorChanged, and repaints the palette bar and the value labels.
 * Nothing happens until SetParam binds a record; InitControls and every slot return at once
 * without one. InitControls sets ranges and refills the list with signals blocked, then sets the
 * values with signals live, so a value a control cannot hold comes back to the record through its
 * slot.
 */
#include "ColorMapDlg.h"

#include "mainwindow/IconHelper.h"
#include "sonar/model/ColorMapParam.h"
#include "ui_ColorMapDlg.h"
#include "widgets/FitComboBoxToItems.h"

#include <QSignalBlocker>

#include <tuple>

namespace {
constexpr ushort kPaletteGlyph = 0xE69F;
constexpr int kPaletteGlyphSize = 14;
} // namespace

ColorMapDlg::ColorMapDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ColorMapDlg>())
{
    ui->setupUi(this);
    IconHelper::Instance()->SetIcon(ui->Icon_Palette, QChar(kPaletteGlyph), kPaletteGlyphSize);
}

ColorMapDlg::~ColorMapDlg() = default;

void ColorMapDlg::SetParam(ColorMapParam* param)
{
    m_pColorMapParam = param;
    ui->colorMapView->m_pColorMapParam = param;
    InitControls();
    UpdateValueLabels();
}

void ColorMapDlg::InitControls()
{
    if (!m_pColorMapParam)
        return;
    // A narrower range may move a slider; that is no value of the record.
    const std::tuple<QSlider*, int, int, int> ranges[] = {
        {ui->ImageNoiseSlider, 0, 254, 10}, {ui->ImageColorScaleSlider, 1, 16, 2}, {ui->ImageGainSlider, 1, 255, 10}};
    for (const auto& [slider, minimum, maximum, pageStep] : ranges) {
        const QSignalBlocker blocker(slider);
        slider->setRange(minimum, maximum);
        slider->setPageStep(pageStep);
    }

    {
        // Filling the list selects its first entry; the record's palette
        // is what counts.
        const QSignalBlocker blocker(ui->nImagePalette);
        ui->nImagePalette->clear();
        ui->nImagePalette->addItems(m_pColorMapParam->strListPaletteName);
        FitComboBoxToItems(ui->nImagePalette);
    }
    // The fill left entry 0 current, so this fires the palette slot only when the record names
    // another entry.
    ui->nImagePalette->setCurrentIndex(m_pColorMapParam->nImagePalette);
    // A value the slider cannot hold is clamped by it, and its slot writes
    // the clamped value back into the record.
    ui->ImageNoiseSlider->setValue(m_pColorMapParam->nImageNoiseReduction);
    ui->ImageColorScaleSlider->setValue(m_pColorMapParam->nImageColorScale);
    ui->ImageGainSlider->setValue(m_pColorMapParam->nImageGain);
    // Setting a value the control already shows emits nothing, so this call makes the table and
    // labels follow the record even when no slot fired.
    ApplyChange();
}

void ColorMapDlg::UpdateValueLabels()
{
    if (!m_pColorMapParam)
        return;
    ui->ImageNoiseLabel->setText(QString::number(m_pColorMapParam->nImageNoiseReduction));
    ui->ImageColorScaleLabel->setText(QString::number(m_pColorMapParam->nImageColorScale));
    ui->ImageGainLabel->setText(QString::number(m_pColorMapParam->nImageGain));
}

// Reached only from InitControls and the slots, each after checking that a record is bound.
void ColorMapDlg::ApplyChange()
{
    m_pColorMapParam->UpdateColorTable();
    emit ColorChanged();
    ui->colorMapView->update();
    UpdateValueLabels();
}

void ColorMapDlg::on_ImageNoiseSlider_valueChanged(int value)
{
    if (!m_pColorMapParam)
        return;
    m_pColorMapParam->nImageNoiseReduction = value;
    ApplyChange();
}

void ColorMapDlg::on_ImageGainSlider_valueChanged(int value)
{
    if (!m_pColorMapParam)
        return;
    m_pColorMapParam->nImageGain = value;
    ApplyChange();
}

void ColorMapDlg::on_ImageColorScaleSlider_valueChanged(int value)
{
    if (!m_pColorMapParam)
        return;
    m_pColorMapParam->nImageColorScale = value;
    ApplyChange();
}

void ColorMapDlg::on_nImagePalette_currentIndexChanged(int index)
{
    // An index of -1 means no entry is selected and leaves the record's palette as it is.
    if (!m_pColorMapParam || index < 0)
        return;
    m_pColorMapParam->nImagePalette = index;
    ApplyChange();
}
