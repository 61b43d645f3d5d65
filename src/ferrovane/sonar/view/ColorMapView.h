#pragma once

#include <QWidget>

class ColorMapParam;

// The palette bar: the colour table of the bound record from entry 0 in
// the top row down to the highest entries in the bottom row.
class ColorMapView : public QWidget
{
public:
    explicit ColorMapView(QWidget* parent = nullptr);

    // Not owned; null shows the empty bar.
    const ColorMapParam* m_pColorMapParam = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
