/*
 * Builds a compass dial in code and places it in the designer layout from ui_CGaugeView.h.
 * BuildDial stacks the backgrounds, the quarter labels, the tick ring, the needle and the glass
 * onto a QcGaugeWidget. SetValue turns a heading into the needle's dial angle and hands the tilt
 * value to the gauge.
 */
#include "CGaugeView.h"

#include "QcBackgroundItem.h"
#include "QcDegreesItem.h"
#include "QcGaugeWidget.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "ui_CGaugeView.h"

CGaugeView::CGaugeView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CGaugeView)
{
    ui->setupUi(this);
    BuildDial();
    // BuildDial runs first because it creates m_pGaugeWidget, which is added to the layout here.
    ui->verticalLayout->addWidget(m_pGaugeWidget);
    ui->horizontalSlider->hide();
    ui->horizontalSlider->setValue(180);
}

CGaugeView::~CGaugeView()
{
    delete ui;
}

void CGaugeView::BuildDial()
{
    m_pGaugeWidget = new QcGaugeWidget(this);
    m_pGaugeWidget->AddBackground(99);
    QcBackgroundItem* ring = m_pGaugeWidget->AddBackground(92);
    ring->ClearColors();
    ring->AddColor(0.1f, Qt::black);
    ring->AddColor(1.0f, Qt::white);
    QcBackgroundItem* face = m_pGaugeWidget->AddBackground(88);
    face->ClearColors();
    face->AddColor(0.1f, Qt::white);
    face->AddColor(1.0f, Qt::black);

    const struct
    {
        const char* text;
        float angle;
    } marks[] = {{"6", 270}, {"3", 180}, {"0", 90}, {"9", 0}};
    for (const auto& mark : marks) {
        QcLabelItem* label = m_pGaugeWidget->AddLabel(80);
        label->SetText(QString::fromLatin1(mark.text));
        label->SetAngle(mark.angle);
        label->SetColor(Qt::white);
    }

    QcDegreesItem* ticks = m_pGaugeWidget->AddDegrees(70);
    ticks->SetStep(5);
    ticks->SetMaxDegree(270);
    ticks->SetMinDegree(-75);
    ticks->SetColor(Qt::white);

    // Value and dial angle coincide on this needle.
    m_pNeedle = m_pGaugeWidget->AddNeedle(60);
    m_pNeedle->SetNeedle(QcNeedleItem::NeedleFeather);
    m_pNeedle->SetValueRange(0, 360);
    m_pNeedle->SetMaxDegree(360);
    m_pNeedle->SetMinDegree(0);
    m_pNeedle->SetColor(Qt::red);

    m_pGaugeWidget->AddBackground(7);
    m_pGaugeWidget->AddGlass(88);
}

void CGaugeView::SetValue(int heading, int tiltValue)
{
    // Turns the heading into a dial angle and wraps it into 0 to 359: heading 0 gives 270 ("6"),
    // 90 gives 180 ("3"), and 700 gives -70, which the next step turns into 290.
    int angle = (630 - heading) % 360;
    if (angle < 0)
        angle += 360;
    // The tilt value goes to the gauge unchanged.
    m_pGaugeWidget->SetTiltValue(tiltValue);
    m_pNeedle->SetCurrentValue(angle);
}

void CGaugeView::on_horizontalSlider_valueChanged(int value)
{
    m_pNeedle->SetCurrentValue(value);
}
