#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// One beam as the beams JSON holds it, before it becomes a beam: each member
// is there only when the text gives it as a number, the samples only when
// the text gives an array.
struct StoredWaveBeam
{
    std::optional<int> nWaveBeamIndex;
    std::optional<int> nDataLen;
    std::optional<int> nWaveBeamDip;
    std::optional<int> nSampleInterval;
    std::optional<int> m_nMaxIndex;
    std::optional<int> m_nMinIndex;
    bool hasData = false;
    std::vector<qint16> data;
};
