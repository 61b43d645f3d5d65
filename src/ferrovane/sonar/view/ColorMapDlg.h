#pragma once

#include <QWidget>

#include <memory>

class ColorMapParam;

namespace Ui {
class ColorMapDlg;
}

// The colour-map panel: noise floor, gain ceiling and colour step on three
// sliders, the palette in a list, and the resulting palette bar. It edits
// the bound record in place, rebuilding its table at every change.
class ColorMapDlg : public QWidget
{
    Q_OBJECT

public:
    explicit ColorMapDlg(QWidget* parent = nullptr);
    ~ColorMapDlg() override;

    // Binds the record (not owned) and shows its settings; values the
    // sliders cannot hold are clamped and written back.
    void SetParam(ColorMapParam* param);
    void InitControls();
    void UpdateValueLabels();

signals:
    void ColorChanged();

private slots:
    void on_ImageNoiseSlider_valueChanged(int value);
    void on_ImageGainSlider_valueChanged(int value);
    void on_ImageColorScaleSlider_valueChanged(int value);
    void on_nImagePalette_currentIndexChanged(int index);

private:
    // Rebuilds the table from the record and tells the listeners.
    void ApplyChange();

    std::unique_ptr<Ui::ColorMapDlg> ui;
    ColorMapParam* m_pColorMapParam = nullptr;
};
