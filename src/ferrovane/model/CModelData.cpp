#include "CModelData.h"

#include <QtGlobal>
#include <climits>
#include <cmath>

namespace {
// The trace's height profile has always been computed with this value of pi;
// keeping it keeps the heights of new recordings comparable with old ones.
constexpr double kPi = 3.14159;

// Height gained over a step of `millimetres` at `pitch` degrees, truncated
// toward zero.
double heightStep(float pitch, double millimetres)
{
    return std::trunc(std::tan(pitch * kPi / 180) * millimetres);
}
} // namespace

CModelData::CModelData(QObject* parent)
    : QObject(parent)
{
    ClearTrack();
}

void CModelData::ClearTrack()
{
    m_vecRobotState.clear();
    m_vecTracePoint.clear();
    m_fLastDistance = 0;
    m_nHeight = 0;
    m_nLastHeading = 0;
}

void CModelData::AddRobotState(const CRobotStateItem& item)
{
    m_vecRobotState.append(item);
    AddTracePoint(item);
}

void CModelData::AddTracePoint(const CRobotStateItem& item)
{
    // Measured from the last point, not the last sample, so that slow
    // progress still adds up to a point.
    const float delta = item.fDistance - m_fLastDistance;
    if (!m_vecTracePoint.isEmpty() && delta < TracePointSpacing) {
        if (item.nLPhead != m_nLastHeading) {
            m_nLastHeading = item.nLPhead;
            emit AngleChanged(item.nLPhead);
        }
        return;
    }

    // Whole millimetres, kept in double: a distance blown up by a damaged
    // correction factor must not overflow an int on the way.
    const double millimetres = std::trunc(delta * 1000);
    // Nor may a pitch reading near 90 degrees overflow the profile.
    m_nHeight = static_cast<int>(qBound<double>(INT_MIN, m_nHeight + heightStep(item.fTiltF2B, millimetres), INT_MAX));

    TracePoint point;
    point.fDistance = item.fDistance;
    point.fTiltF2B = item.fTiltF2B;
    point.fTiltL2R = item.fTiltL2R;
    point.nPanHeight = item.nPanHeight;
    point.nHeight = m_nHeight;
    point.nTLYyaw = item.nTLYyaw;
    point.nLPhead = item.nLPhead;
    m_vecTracePoint.append(point);
    m_fLastDistance = item.fDistance;
    emit TraceMapChanged();
}

void CModelData::AddDefect(const CDefectItem& item)
{
    m_vecDefectItem.append(item);
}

bool CModelData::RemoveDefect(int index)
{
    if (index < 0 || index >= m_vecDefectItem.size())
        return false;
    m_vecDefectItem.remove(index);
    return true;
}

void CModelData::ClearDefects()
{
    m_vecDefectItem.clear();
}
