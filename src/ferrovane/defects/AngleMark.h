#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QString>

// What an angle marking shows for its three points A, B (the vertex) and C:
// the two arms, and once both arms have a length, an arc across the angle at
// B with the angle in degrees beside it. Points not yet set are at the origin
// and stand in for the previous point.
class AngleMark
{
public:
    explicit AngleMark(const QPolygonF& points);

    QPointF armStart() const { return m_a; }
    QPointF vertex() const { return m_b; }
    QPointF armEnd() const { return m_c; }

    // The arc and the number need the third point and two arms of some length.
    bool hasArc() const { return m_bHasArc; }
    QPointF arcStart() const;
    QPointF arcEnd() const;
    // Control point of the arc, and where the number's baseline starts.
    QPointF arcControl() const;
    // The angle at B in degrees, with at most four significant digits.
    QString degreesText() const;
    // Point size of the number, growing with the arms up to 50; 0 where the
    // arms are too short for any size, so the default font is kept.
    int labelPointSize() const;

private:
    QPointF m_a;
    QPointF m_b;
    QPointF m_c;
    double m_dArmA;
    double m_dArmC;
    double m_dChord;
    bool m_bHasArc;
};
