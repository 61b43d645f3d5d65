#include "defects/AngleMark.h"

#include "defects/MarkingGeometry.h"

#include <QLineF>
#include <QtMath>
#include <algorithm>

AngleMark::AngleMark(const QPolygonF& points)
{
    const QPointF unset;
    const QPointF a = points.value(0, unset);
    const QPointF b = points.value(1, unset);
    const QPointF c = points.value(2, unset);
    m_a = a;
    m_b = MarkingGeometry::isUnset(b) ? m_a : b;
    m_c = MarkingGeometry::isUnset(c) ? m_b : c;
    m_dArmA = QLineF(m_a, m_b).length();
    m_dArmC = QLineF(m_b, m_c).length();
    m_dChord = QLineF(m_a, m_c).length();
    // An arm of no length has no direction: there is no angle to show.
    m_bHasArc = !MarkingGeometry::isUnset(c) && m_dArmA > 0 && m_dArmC > 0;
}

QPointF AngleMark::arcStart() const
{
    const double radius = std::min(m_dArmA, m_dArmC) / 3;
    return m_b - (m_b - m_a) / m_dArmA * radius;
}

QPointF AngleMark::arcEnd() const
{
    const double radius = std::min(m_dArmA, m_dArmC) / 3;
    return m_b - (m_b - m_c) / m_dArmC * radius;
}

QPointF AngleMark::arcControl() const
{
    const QPointF middle = (arcStart() + arcEnd()) / 2;
    return middle + (middle - m_b);
}

QString AngleMark::degreesText() const
{
    // The cosine is taken in single precision and the degrees with 3.1415,
    // as the markings of earlier versions were measured; rounding may push
    // the cosine of a straight angle just past -1.
    const float cosine = float((m_dArmC * m_dArmC + m_dArmA * m_dArmA - m_dChord * m_dChord) / (2 * m_dArmC * m_dArmA));
    const double radians = std::acos(qBound(-1.0f, cosine, 1.0f));
    return QString::number(radians * 180 / 3.1415, 'g', 4);
}

int AngleMark::labelPointSize() const
{
    const int size = std::min(int((m_dArmA + m_dArmC) / 2 / 5), 50);
    return size < 1 ? 0 : size;
}
