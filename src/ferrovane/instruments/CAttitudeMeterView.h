#pragma once

#include <QWidget>

class QcGaugeWidget;
class QcNeedleItem;
class QcAttitudeMeter;

// An attitude indicator for roll and pitch with a pointer on the bezel.
class CAttitudeMeterView : public QWidget
{
    Q_OBJECT

public:
    explicit CAttitudeMeterView(QWidget* parent = nullptr);

    void SetValue(int roll, int pitch);

public slots:
    // For callers that connect sliders of their own.
    void on_horizontalSlider_valueChanged(int value);
    void on_verticalSlider_valueChanged(int value);

private:
    QcGaugeWidget* m_pGaugeWidget = nullptr;
    QcNeedleItem* m_pNeedle = nullptr;
    QcAttitudeMeter* m_pAttitudeMeter = nullptr;
};
