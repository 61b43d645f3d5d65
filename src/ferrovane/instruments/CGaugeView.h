#pragma once

#include <QWidget>

namespace Ui {
class CGaugeView;
}
class QcGaugeWidget;
class QcNeedleItem;

// The compass of the main window: marks 0, 3, 6 and 9 at the quarters, a
// tick ring, a red needle for the heading and the gauge's tilt scale.
class CGaugeView : public QWidget
{
    Q_OBJECT

public:
    explicit CGaugeView(QWidget* parent = nullptr);
    ~CGaugeView() override;

    // A heading of 0 points the needle at "6", 90 at "3", 180 at "0" and
    // 270 at "9"; the tilt value is the tilt in degrees plus 90.
    void SetValue(int heading, int tiltValue);

private slots:
    void on_horizontalSlider_valueChanged(int value);

private:
    void BuildDial();

    Ui::CGaugeView* ui;
    QcGaugeWidget* m_pGaugeWidget = nullptr;
    QcNeedleItem* m_pNeedle = nullptr;
};
