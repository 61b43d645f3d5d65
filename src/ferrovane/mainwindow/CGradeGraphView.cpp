/*
 * Fills a QCustomPlot with three graphs over distance: measured height and the design line on the
 * left scale, and pitch on the right scale. The constructor clears the lists, creates the graphs
 * and calls UpdateGraph, which returns at once while the lists are empty. The owner then fills the
 * public lists and calls UpdateGraph for each redraw.
 */
#include "CGradeGraphView.h"

#include "TracePlotStyle.h"
#include "ui_CGradeGraphView.h"

#include <algorithm>
#include <cmath>

namespace {
// These are the indices of the graphs InitGraph adds, so the order of its table must match them.
enum Graph { kMeasured = 0, kDesign = 1, kPitch = 2 };

// Smallest extents, so that a short or flat track still shows a useful
// scale.
constexpr double kMinDistance = 60;
constexpr double kMinHeight = 1;
constexpr double kMinAngle = 15;
constexpr double kAngleRange = 30;

// Returns the largest absolute value, never below `floor`; an empty list gives `floor`.
double LargestMagnitude(const QVector<double>& values, double floor)
{
    double largest = floor;
    for (double value : values)
        largest = std::max(largest, std::fabs(value));
    return largest;
}
} // namespace

CGradeGraphView::CGradeGraphView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CGradeGraphView)
{
    ui->setupUi(this);
    ClearData();
    InitGraph();
    UpdateGraph();
}

CGradeGraphView::~CGradeGraphView()
{
    delete ui;
}

void CGradeGraphView::ClearData()
{
    m_vecDistance.clear();
    m_vecHeight.clear();
    m_vecAngle.clear();
}

void CGradeGraphView::InitGraph()
{
    QCustomPlot* plot = ui->GraphView;
    StyleTracePlot(plot, font());
    plot->xAxis->setLabel(tr("距离(m)"));
    plot->yAxis->setLabel(tr("高度(m)"));
    plot->yAxis2->setLabel(tr("坡度角(°)"));

    const struct
    {
        QString name;
        QCPAxis* valueAxis;
        QColor colour;
    } graphs[] = {
        {tr("测量坡面"), plot->yAxis, QColor(0, 255, 0)},
        {tr("设计坡面"), plot->yAxis, QColor(255, 0, 0)},
        {tr("坡度角"), plot->yAxis2, QColor(0, 0, 255)},
    };
    for (const auto& g : graphs) {
        QCPGraph* graph = plot->addGraph(plot->xAxis, g.valueAxis);
        graph->setName(g.name);
        graph->setPen(QPen(g.colour, 2));
    }

    plot->setBackground(QBrush(TracePlotGradient(QColor(80, 80, 80), QColor(50, 50, 50))));
    plot->axisRect()->setBackground(QBrush(TracePlotGradient(QColor(80, 80, 80), QColor(30, 30, 30))));
}

void CGradeGraphView::UpdateGraph()
{
    if (m_vecDistance.isEmpty())
        return;
    QCustomPlot* plot = ui->GraphView;
    const double maxDistance = *std::max_element(m_vecDistance.cbegin(), m_vecDistance.cend());
    const double maxHeight = LargestMagnitude(m_vecHeight, kMinHeight);
    const double maxAngle = LargestMagnitude(m_vecAngle, kMinAngle);

    plot->graph(kMeasured)->setData(m_vecDistance, m_vecHeight);
    plot->graph(kPitch)->setData(m_vecDistance, m_vecAngle);
    const double end = m_vecDistance.last();
    const float rise = float(end * m_fDesignGrade);
    // The design line runs from (0, 0) to the last distance. For example, 200 m at a grade of 0.5
    // rises 200 * 0.5 / 100 = 1 m.
    plot->graph(kDesign)->setData({0, end}, {0, rise / 100.0});

    // Both value scales restart from their base here. The height scale therefore always refits to
    // 1.1 times the largest height, at least ±1.1 m. The pitch scale stays at ±30° unless 1.2
    // times the largest angle exceeds it: a largest pitch of 28° gives ±33.6°.
    plot->yAxis->setRange(-1, 1);
    plot->yAxis2->setRange(-kAngleRange, kAngleRange);
    // The distance scale only grows while the view lives.
    const double distanceEnd = 1.1 * std::max(kMinDistance, maxDistance);
    // Only the upper ends change. For example, 80 m travelled gives an upper end of 1.1 * 80 = 88
    // m.
    if (distanceEnd > plot->xAxis->range().upper) {
        plot->xAxis->setRangeUpper(distanceEnd);
        plot->xAxis2->setRangeUpper(distanceEnd);
    }
    const double heightEnd = 1.1 * maxHeight;
    if (heightEnd > plot->yAxis->range().upper)
        plot->yAxis->setRange(-heightEnd, heightEnd);
    const double angleEnd = 1.2 * maxAngle;
    if (angleEnd > kAngleRange)
        plot->yAxis2->setRange(-angleEnd, angleEnd);
    plot->replot();
}
