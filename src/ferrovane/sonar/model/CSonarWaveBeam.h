#pragma once

#include <QJsonObject>
#include <QObject>

#include <memory>

struct StoredWaveBeam;

// One echo beam of the sonar head: the echo samples along one direction,
// nearest the transducer first, with the indices of the strongest echo (the
// wall) and of the weakest.
class CSonarWaveBeam : public QObject
{
public:
    // A beam read from elsewhere may hold no more samples than this.
    static constexpr int MaxSampleCount = 4096;

    explicit CSonarWaveBeam(QObject* parent = nullptr);
    // Takes a copy of `count` samples when there are any.
    CSonarWaveBeam(int count, const qint16* samples, QObject* parent = nullptr);

    // Drops the samples and the search results; the beam's place in the
    // revolution and its sample interval stay.
    void Clear();
    // Makes this beam equal to `other`; a null `other` clears it.
    void CopyWaveBeam(const CSonarWaveBeam* other);
    // Sample i as its 16 bits; 0 outside the samples.
    quint16 GetData(int i) const;
    // Finds the wall echo at or after `start` (which becomes the search start
    // when it lies inside the beam) and the weakest sample.
    void CalcMaxMinIndex(int start);

    // The first sample the wall search looks at: the first 80 mm in front of
    // the transducer only ring. -1 for a scan radius that is not positive.
    static int WallSearchStart(int sampleCount, int scanRadius);

    QJsonObject toJsonObject() const;
    // Reads one beam of the beams JSON; false when it announces no samples or
    // holds more than MaxSampleCount (then it keeps none). Echo indices
    // outside the samples are searched again when `scanRadius` is positive.
    bool fromJsonObject(const QJsonObject& obj, int scanRadius);
    // The same for a beam already taken out of a beams text.
    bool fromStored(const StoredWaveBeam& stored, int scanRadius);

    int nDataLen = 0;
    std::unique_ptr<qint16[]> m_pData;
    int m_nMaxIndex = -1;
    int m_nMinIndex = -1;
    int m_nSearchStart = 50;
    int nSampleInterval = 0;
    int nWaveBeamDip = 0;
    int nWaveBeamIndex = 0;

private:
    void SetSamples(int count, const qint16* samples);
};
