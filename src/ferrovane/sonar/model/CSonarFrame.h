#pragma once

#include "sonar/model/SonarDefectParam.h"
#include "sonar/model/WallContourParam.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class CSonarWaveBeam;

// One revolution of the sonar head: its beams in arrival order, the frame
// parameters (distance, head angles, scan settings), the frame's defect
// record and its wall contour. The frame owns its beams.
class CSonarFrame : public QObject
{
public:
    // A frame read from elsewhere may hold no more beams than this.
    static constexpr int MaxWaveBeamCount = 2046;

    explicit CSonarFrame(QObject* parent = nullptr);
    ~CSonarFrame() override;

    // Drops the beams, the defect and the contour; the frame parameters stay.
    void Clear();
    // Takes ownership of `beam`; a null beam is ignored.
    void AddWaveBeam(CSonarWaveBeam* beam);
    CSonarWaveBeam* GetWaveBeam(int i) const;
    // Sample j of beam i; 0 outside the frame.
    quint16 GetWaveBeamData(int i, int j) const;
    // The echo at contour point i; 0 outside the contour.
    quint16 GetWallContourValue(int i) const;

    // Makes this frame a deep copy of `other`; a null `other` clears it.
    void CopyFrame(const CSonarFrame* other);
    // The contour from each beam's wall echo, then the echo range along it.
    void CapWallContour();
    // Takes `other`'s whole contour record; refused when `other` is null or
    // has more beams than this frame.
    bool CopyWallContour(const CSonarFrame* other);
    // Moves the contour point of `beam` to `sample` and measures the sediment
    // again; refused when either lies outside the frame or the contour.
    bool EditWallContour(int beam, int sample, bool calcCenter, bool useCorner);
    // The pipe centre estimated from the contour, kept when `store` is true.
    QPoint CalcPipeCenter(bool store);
    void CalcWallValueRange();

    // The frame parameters as a document of their own, root "SonarFrameParam".
    QString toXMLString() const;
    // False, with the parameters unchanged, for text of another root or none.
    bool fromXMLString(const QString& text);
    // The beams as compact JSON: an array with one object per beam.
    QByteArray WaveBeamsToJson() const;
    // Appends the beams of a beams JSON text. False, with nothing appended,
    // for text that is no JSON or that holds more than MaxWaveBeamCount
    // beams or a beam longer than CSonarWaveBeam::MaxSampleCount.
    bool WaveBeamsFromJson(const QByteArray& json);

    int m_nWaveBeamCount = 0;
    QList<CSonarWaveBeam*> m_listWaveBeam;
    int nFrameIndex = 0; // 1-based in a sonar file; 0 while live
    int nPipeDiameter = 800; // mm
    int nScanRadius = 1100; // a beam spans nScanRadius / 2 mm
    int nSonicVelocity = 1500; // m/s
    int nAdjustScanLen = 12; // added by the views to every sample distance
    float fDistance = 0; // m along the pipe where the revolution ended
    float fProbeCorner = 0; // rotation of the head, degrees
    float fProbeDip = 0; // tilt of the head, degrees
    SonarDefectParam m_DefectParam;
    WallContourParam m_WallContourParam;

private:
    void DeleteWaveBeams();
};
