#pragma once

#include <QVector>
#include <QWidget>

namespace Ui {
class CGradeGraphView;
}

// Longitudinal profile of the inspected pipe: the measured height over the
// distance travelled, the design slope as a straight line from the start and
// the pitch on a second scale. The owner fills the three lists and the
// design slope, then asks for an update; the view keeps no link to the
// document.
class CGradeGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit CGradeGraphView(QWidget* parent = nullptr);
    ~CGradeGraphView() override;

    // Empties the lists; the plot shows the old curves until the next update
    // with data.
    void ClearData();
    void InitGraph();
    // Hands the lists to the plot, draws the design line and widens the
    // scales as the values need. Nothing without points.
    void UpdateGraph();

    // One entry per trace point in each: metres, metres, degrees.
    QVector<double> m_vecDistance;
    QVector<double> m_vecHeight;
    QVector<double> m_vecAngle;
    // Percent: height change per 100 m.
    float m_fDesignGrade = 0;

private:
    Ui::CGradeGraphView* ui;
};
