/*
 * Builds in code a layered gauge: two backgrounds, an attitude meter, a white needle mapping
 * values 0 to 360 onto 0 to 360 degrees, and glass. SetValue drives the needle and the meter's
 * roll from one number and the meter's pitch from another.
 */
#include "CAttitudeMeterView.h"

#include "QcAttitudeMeter.h"
#include "QcBackgroundItem.h"
#include "QcGaugeWidget.h"
#include "QcNeedleItem.h"

#include <QDebug>
#include <QVBoxLayout>
#include <algorithm>

CAttitudeMeterView::CAttitudeMeterView(QWidget* parent)
    : QWidget(parent)
    , m_pGaugeWidget(new QcGaugeWidget(this))
{
    m_pGaugeWidget->AddBackground(99);
    QcBackgroundItem* ring = m_pGaugeWidget->AddBackground(92);
    ring->ClearColors();
    ring->AddColor(0.1f, Qt::black);
    ring->AddColor(1.0f, Qt::white);
    m_pAttitudeMeter = m_pGaugeWidget->AddAttitudeMeter(88);

    m_pNeedle = m_pGaugeWidget->AddNeedle(70);
    m_pNeedle->SetMinDegree(0);
    m_pNeedle->SetMaxDegree(360);
    m_pNeedle->SetValueRange(0, 360);
    m_pNeedle->SetCurrentValue(0);
    m_pNeedle->SetColor(Qt::white);
    m_pNeedle->SetNeedle(QcNeedleItem::NeedleTip);
    m_pGaugeWidget->AddGlass(80);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGaugeWidget);
}

void CAttitudeMeterView::SetValue(int roll, int pitch)
{
    // The remainder keeps its sign: 370 gives 10, and -30 stays -30.
    const int turn = roll % 360;
    qDebug() << "value:" << turn;
    m_pNeedle->SetCurrentValue(turn);
    m_pAttitudeMeter->SetCurrentRoll(turn);
    // Pitch is negated, then held to ±90; e.g. 100 gives -90 and -20 gives 20.
    m_pAttitudeMeter->SetCurrentPitch(std::clamp(-pitch, -90, 90));
}

void CAttitudeMeterView::on_horizontalSlider_valueChanged(int value)
{
    // Slider values are passed on as they are, with no wrapping or clamping.
    m_pNeedle->SetCurrentValue(value);
    m_pAttitudeMeter->SetCurrentRoll(value);
}

void CAttitudeMeterView::on_verticalSlider_valueChanged(int value)
{
    m_pAttitudeMeter->SetCurrentPitch(value);
}
