#pragma once

#include <QVector>
#include <QWidget>

namespace Ui {
class CTraceGraphView;
}

// Plan view of the track on a plot: the dead reckoning of the path diagram,
// kept as east and north offsets from the start in metres and drawn in the
// order of travel on axes of equal scale centred on the start.
class CTraceGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit CTraceGraphView(QWidget* parent = nullptr);
    ~CTraceGraphView() override;

    void ClearData();
    // Appends the next point; redraws nothing. A heading below 0 moves
    // nothing, though the distance counts.
    void AddPoint(double distance, int heading);
    void InitGraph();
    // Hands the points to the plot, fits both extents at one scale and
    // replots.
    void UpdateGraph();

    QVector<double> m_vecEast;
    QVector<double> m_vecNorth;

private:
    Ui::CTraceGraphView* ui;
    double m_dLastEast = 0;
    double m_dLastNorth = 0;
    double m_dDistance = 0;
};
