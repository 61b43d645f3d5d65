#pragma once

#include "records/CDefectItem.h"
#include "records/CRobotStateItem.h"

#include <QObject>
#include <QVector>

// What the running recording has produced so far, in memory: every robot-state
// sample of the track log, a thinned-out trace of the robot's path with its
// height profile, and the defects judged in it. The trace map and the slope
// graphs read the trace directly and follow the signals; the defect dialog
// reads the defect list and changes it through the document's DefectStore,
// which keeps the inspection file in step. GUI thread only.
class CModelData : public QObject
{
    Q_OBJECT

public:
    // One point of the trace, taken from the sample that made it.
    struct TracePoint
    {
        float fDistance = 0; // m
        float fTiltF2B = 0; // pitch, degrees
        float fTiltL2R = 0; // roll, degrees
        int nPanHeight = 0; // lift height reading
        int nHeight = 0; // height accumulated along the trace, mm
        int nTLYyaw = 0;
        int nLPhead = 0;
    };

    // A trace point is made for each step of at least this many metres.
    static constexpr float TracePointSpacing = 0.15f;

    explicit CModelData(QObject* parent = nullptr);

    // Empties the samples and the trace and restarts the trace at distance 0;
    // the defects stay.
    void ClearTrack();
    void AddRobotState(const CRobotStateItem& item);
    void AddTracePoint(const CRobotStateItem& item);

    void AddDefect(const CDefectItem& item);
    // False, changing nothing, for an index outside the list.
    bool RemoveDefect(int index);
    void ClearDefects();

    QVector<CRobotStateItem> m_vecRobotState;
    QVector<TracePoint> m_vecTracePoint;
    QVector<CDefectItem> m_vecDefectItem;

signals:
    void TraceMapChanged();
    // The heading changed while the robot made no trace point.
    void AngleChanged(int nLPhead);

private:
    float m_fLastDistance = 0;
    int m_nHeight = 0;
    int m_nLastHeading = 0;
};
