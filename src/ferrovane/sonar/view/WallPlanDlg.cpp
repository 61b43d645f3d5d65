/*
 * Sets up the two axis plots around the wall plan and keeps the plan and its distance axis on one
 * range. The clock axis spans the plan's 120 columns with a label every 20 columns, from 12
 * o'clock round to 12. The distance axis runs downwards. UpdateRange reads the recording's
 * distance extremes under the sonar document's lock and hands the same range to the plan widget
 * and the distance axis.
 */
#include "WallPlanDlg.h"

#include "mainwindow/TracePlotStyle.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/view/WallPlanDistanceTicker.h"
#include "ui_WallPlanDlg.h"

#include <qcustomplot.h>

#include <cmath>

namespace {
// Plans shorter than this keep the full scale.
constexpr float kShortestRange = 80; // m
// Room below the last frame of a longer plan.
constexpr float kRangeTail = 4; // m
constexpr int kClockColumns = 120;

void HideAxes(std::initializer_list<QCPAxis*> axes)
{
    for (QCPAxis* axis : axes)
        axis->setVisible(false);
}

void SetTickLengths(QCPAxis* axis)
{
    axis->setTickLength(0, 4);
    axis->setSubTickLength(0, 2);
}
} // namespace

WallPlanDlg::WallPlanDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::WallPlanDlg>())
{
    ui->setupUi(this);
    InitXAxis();
    InitYAxis();
    UpdateRange();
}

WallPlanDlg::~WallPlanDlg() = default;

void WallPlanDlg::InitXAxis()
{
    QCustomPlot* plot = ui->XAxisView;
    plot->xAxis->setOffset(0);
    plot->xAxis->setPadding(0);
    HideAxes({plot->yAxis, plot->yAxis2});
    plot->axisRect(0)->setAutoMargins(QCP::msNone);
    // The 10-px right margin equals the plan view's right plot margin.
    plot->axisRect(0)->setMargins(QMargins(1, 0, 10, 31));
    plot->xAxis->setLabelColor(Qt::white);
    plot->legend->setVisible(false);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis})
        StyleWhiteAxis(axis);
    SetTickLengths(plot->xAxis);
    plot->xAxis->setRange(0, kClockColumns);

    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    const QStringList hours = {QStringLiteral("12"), QStringLiteral("2"),  QStringLiteral("4"), QStringLiteral("6"),
                               QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12")};
    for (int i = 0; i < hours.size(); ++i)
        ticker->addTick(i * kClockColumns / 6, hours[i]);
    plot->xAxis->setTicker(ticker);
    plot->setBackground(TracePlotGradient(QColor(50, 50, 50), QColor(50, 50, 50)));
}

void WallPlanDlg::InitYAxis()
{
    QCustomPlot* plot = ui->YAxisView;
    plot->yAxis->setOffset(0);
    plot->yAxis->setPadding(0);
    HideAxes({plot->xAxis, plot->xAxis2});
    plot->yAxis2->setOffset(0);
    plot->yAxis2->setPadding(0);
    plot->axisRect(0)->setAutoMargins(QCP::msNone);
    // The 10-px top and 1-px bottom margins equal the plan view's plot margins.
    plot->axisRect(0)->setMargins(QMargins(63, 10, 0, 1));
    plot->yAxis->setLabel(tr("距离(m)"));
    plot->yAxis->setLabelColor(Qt::white);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis})
        StyleWhiteAxis(axis);
    SetTickLengths(plot->xAxis);
    plot->xAxis->setRange(0, 0.001);
    SetTickLengths(plot->yAxis);
    plot->yAxis->setRange(0, kShortestRange);
    plot->yAxis->setTicker(QSharedPointer<WallPlanDistanceTicker>::create());
    // Reversed so that distance grows downwards, as the plan's rows do.
    plot->yAxis->setRangeReversed(true);
    plot->setBackground(TracePlotGradient(QColor(80, 80, 80), QColor(50, 50, 50)));
}

void WallPlanDlg::UpdateRange()
{
    float minimum = 0;
    float maximum = kShortestRange;
    if (CSonarModelDoc* doc = CSonarModelDoc::Instance()) {
        const auto lock = doc->LockFrames();
        const float largest = doc->m_SonarVideo.m_fMaxDistance;
        const float smallest = doc->m_SonarVideo.m_fMinDistance;
        // Example: a largest distance of 123.6 m gives trunc(127.6) = 127 m; at 60 m the 80-m
        // scale stays.
        if (largest > kShortestRange)
            maximum = std::trunc(largest + kRangeTail);
        // A negative smallest distance extends the range upwards; otherwise the range starts at 0.
        if (smallest < 0)
            minimum = smallest;
    }
    ui->widget_2->SetRange(minimum, maximum);
    ui->widget_2->update();
    ui->YAxisView->yAxis->setRange(minimum, maximum);
    // A hidden plan costs no painting; it is drawn when it shows.
    if (isVisible())
        ui->YAxisView->replot();
}

void WallPlanDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up the replot that UpdateRange skipped while the panel was hidden.
    ui->YAxisView->replot();
}
