#pragma once

#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

class QPainter;

// Plan view of the route of the current inspection, worked out by dead
// reckoning from each trace point's distance and compass heading: the path,
// a pin at its start, a marker of the current heading, a compass and the
// distance travelled. x grows to the east and y to the south, in metres from
// the position at distance 0, which sits at the centre of the view.
class CMapGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit CMapGraphView(QWidget* parent = nullptr);

    void Clear();
    // Appends the next path point; repaints nothing by itself. A heading
    // below 0 moves nothing, though the distance counts.
    void AddPoint(double distance, int heading);
    // Turns the heading marker; nothing when it already shows the heading.
    void SetAngle(int heading);

    QRect m_rcPlot;
    QVector<QPointF> m_vecPoints;
    double m_dLastX = 0;
    double m_dLastY = 0;
    double m_dDistance = 0;
    double m_dAngle = 0;
    // Extents of the path from the origin, never below the smallest scale.
    double m_dMaxX = 0;
    double m_dMaxY = 0;
    // Pixels per metre, set at every paint.
    double m_dScale = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPath(QPainter& painter, const QRect& rcPlot);
    void DrawHeading(QPainter& painter, double angle);
    // The first path point, or the origin when there is none.
    QPointF StartPoint() const;
    QPointF LastPoint() const;
};
