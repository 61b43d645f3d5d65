#include "CTraceGraphView.h"

#include "CompassStep.h"
#include "TracePlotStyle.h"
#include "ui_CTraceGraphView.h"

#include <algorithm>
#include <cmath>

namespace {
// East-west half-range shown at least.
constexpr double kMinEast = 60;
// Room the axes and their labels take around the axis rectangle.
constexpr int kAxisRoomX = 130;
constexpr int kAxisRoomY = 100;

QCPCurve* PathCurve(QCustomPlot* plot)
{
    return qobject_cast<QCPCurve*>(plot->plottable(0));
}
} // namespace

CTraceGraphView::CTraceGraphView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CTraceGraphView)
{
    ui->setupUi(this);
    ClearData();
    InitGraph();
    UpdateGraph();
}

CTraceGraphView::~CTraceGraphView()
{
    delete ui;
}

void CTraceGraphView::ClearData()
{
    m_vecEast.clear();
    m_vecNorth.clear();
    m_dLastEast = 0;
    m_dLastNorth = 0;
    m_dDistance = 0;
}

void CTraceGraphView::AddPoint(double distance, int heading)
{
    const double step = distance - m_dDistance;
    m_dDistance = distance;
    const QPointF move = CompassStep(std::max(step, 0.0), heading);
    m_dLastEast += move.x();
    m_dLastNorth -= move.y();
    m_vecEast.append(m_dLastEast);
    m_vecNorth.append(m_dLastNorth);
}

void CTraceGraphView::InitGraph()
{
    QCustomPlot* plot = ui->GraphView;
    StyleTracePlot(plot, font());
    plot->xAxis->setLabel(tr("南-距离(m)"));
    plot->xAxis2->setLabel(tr("北-距离(m)"));
    plot->yAxis->setLabel(tr("西-距离(m)"));
    plot->yAxis2->setLabel(tr("东-距离(m)"));

    // A curve keeps the points in the order of travel; a graph would sort
    // them by their east offsets.
    auto* path = new QCPCurve(plot->xAxis, plot->yAxis);
    path->setName(tr("路径示意图"));
    path->setPen(QPen(QColor(255, 120, 120), 2));
    path->setScatterStyle(QCPScatterStyle::ssNone);

    const QLinearGradient background = TracePlotGradient(QColor(36, 38, 113), QColor(20, 59, 123));
    plot->setBackground(QBrush(background));
    plot->axisRect()->setBackground(QBrush(background));
}

void CTraceGraphView::UpdateGraph()
{
    QCustomPlot* plot = ui->GraphView;
    double east = kMinEast;
    for (double value : m_vecEast)
        east = std::max(east, std::fabs(value));
    double north = 0;
    for (double value : m_vecNorth)
        north = std::max(north, std::fabs(value));

    PathCurve(plot)->setData(m_vecEast, m_vecNorth);

    // A plot too small to leave room for the axis rectangle still gets a
    // scale: it counts as one pixel either way.
    const double width = std::max(plot->width() - kAxisRoomX, 1);
    const double height = std::max(plot->height() - kAxisRoomY, 1);
    double keyHalf = east;
    double valueHalf = east * height / width;
    if (north > valueHalf) {
        valueHalf = north;
        keyHalf = north * width / height;
    }
    plot->xAxis->setRange(-keyHalf, keyHalf);
    plot->xAxis2->setRange(-keyHalf, keyHalf);
    plot->yAxis->setRange(-valueHalf, valueHalf);
    plot->yAxis2->setRange(-valueHalf, valueHalf);
    plot->replot();
}
