/*
 * Holds one beam's samples in an owned array whose length nDataLen follows every change, finds the
 * wall echo and the weakest sample, and turns a beam into the JSON object the beams text stores
 * and back. fromJsonObject gathers whichever fields are present into a StoredWaveBeam and passes
 * it to fromStored. fromStored clears the beam, takes those fields and the samples, and searches
 * again for indices that fall outside the samples when a radius is known.
 */
#include "sonar/model/CSonarWaveBeam.h"

#include "sonar/model/StoredWaveBeam.h"

#include <QDebug>
#include <QJsonArray>

#include <algorithm>

namespace {

// Clear puts the search start back to this value, the same one the header gives the field.
constexpr int kDefaultSearchStart = 50;

// Takes `key` when the object holds a number there.
void readInt(const QJsonObject& obj, const QString& key, std::optional<int>& member)
{
    const QJsonValue value = obj.value(key);
    if (value.isDouble())
        member = value.toInt();
}

} // namespace

CSonarWaveBeam::CSonarWaveBeam(QObject* parent)
    : QObject(parent)
{
}

CSonarWaveBeam::CSonarWaveBeam(int count, const qint16* samples, QObject* parent)
    : QObject(parent)
{
    if (count > 0 && samples)
        SetSamples(count, samples);
}

void CSonarWaveBeam::Clear()
{
    m_pData.reset();
    nDataLen = 0;
    m_nMaxIndex = -1;
    m_nMinIndex = -1;
    m_nSearchStart = kDefaultSearchStart;
    nWaveBeamDip = 0;
}

void CSonarWaveBeam::CopyWaveBeam(const CSonarWaveBeam* other)
{
    if (!other) {
        Clear();
        return;
    }
    if (other == this)
        return;
    // A source without an array passes count 0, which empties this beam too.
    SetSamples(other->m_pData ? other->nDataLen : 0, other->m_pData.get());
    nSampleInterval = other->nSampleInterval;
    nWaveBeamDip = other->nWaveBeamDip;
    nWaveBeamIndex = other->nWaveBeamIndex;
    m_nMaxIndex = other->m_nMaxIndex;
    m_nMinIndex = other->m_nMinIndex;
}

void CSonarWaveBeam::SetSamples(int count, const qint16* samples)
{
    if (count < 1 || !samples) {
        m_pData.reset();
        nDataLen = 0;
        return;
    }
    // Beams of one head keep their length, so a frame copied every
    // revolution reuses its arrays.
    if (!m_pData || count != nDataLen)
        m_pData.reset(new qint16[count]);
    std::copy(samples, samples + count, m_pData.get());
    nDataLen = count;
}

quint16 CSonarWaveBeam::GetData(int i) const
{
    if (!m_pData || i < 0 || i >= nDataLen)
        return 0;
    // A negative sample comes back as its 16-bit pattern: -1 gives 65535.
    return static_cast<quint16>(m_pData[i]);
}

void CSonarWaveBeam::CalcMaxMinIndex(int start)
{
    // A start outside the beam, such as the -1 WallSearchStart gives for no radius, keeps the
    // previous search start.
    if (start >= 0 && start < nDataLen)
        m_nSearchStart = start;
    m_nMaxIndex = -1;
    m_nMinIndex = -1;
    if (!m_pData || nDataLen < 1)
        return;

    const qint16* s = m_pData.get();
    m_nMaxIndex = m_nSearchStart;
    // The weakest index starts at sample 0, which the loop never visits, so it only moves when a
    // sample from the search start on is lower.
    m_nMinIndex = 0;
    // A window of four samples against the single sample at the best index
    // so far: a lone spike does not pass for the wall, a broad echo does.
    for (int i = m_nSearchStart; i < nDataLen - 5; ++i) {
        const float average = (s[i] + s[i + 1] + s[i + 2] + s[i + 3]) * 0.25f;
        if (average > s[m_nMaxIndex])
            m_nMaxIndex = i + 2;
        if (s[i] < s[m_nMinIndex])
            m_nMinIndex = i;
    }
}

int CSonarWaveBeam::WallSearchStart(int sampleCount, int scanRadius)
{
    if (scanRadius <= 0)
        return -1;
    // The division is integer before doubling: 1000 samples at radius 2000 give 2 * 40 = 80; at
    // radius 3064 they give 2 * 26 = 52.
    return 2 * (sampleCount * 80 / scanRadius);
}

QJsonObject CSonarWaveBeam::toJsonObject() const
{
    QJsonObject obj;
    // A beam without samples writes an empty object, which fromJsonObject then refuses because it
    // announces no samples.
    if (!m_pData || nDataLen < 1)
        return obj;
    obj.insert(QStringLiteral("nWaveBeamIndex"), nWaveBeamIndex);
    obj.insert(QStringLiteral("nDataLen"), nDataLen);
    obj.insert(QStringLiteral("nWaveBeamDip"), nWaveBeamDip);
    obj.insert(QStringLiteral("nSampleInterval"), nSampleInterval);
    obj.insert(QStringLiteral("m_nMaxIndex"), m_nMaxIndex);
    obj.insert(QStringLiteral("m_nMinIndex"), m_nMinIndex);
    QJsonArray data;
    for (int i = 0; i < nDataLen; ++i)
        data.append(m_pData[i]);
    obj.insert(QStringLiteral("Data"), data);
    return obj;
}

bool CSonarWaveBeam::fromJsonObject(const QJsonObject& obj, int scanRadius)
{
    StoredWaveBeam stored;
    readInt(obj, QStringLiteral("nWaveBeamIndex"), stored.nWaveBeamIndex);
    readInt(obj, QStringLiteral("nDataLen"), stored.nDataLen);
    readInt(obj, QStringLiteral("nWaveBeamDip"), stored.nWaveBeamDip);
    readInt(obj, QStringLiteral("nSampleInterval"), stored.nSampleInterval);
    readInt(obj, QStringLiteral("m_nMaxIndex"), stored.m_nMaxIndex);
    readInt(obj, QStringLiteral("m_nMinIndex"), stored.m_nMinIndex);
    const QJsonValue data = obj.value(QStringLiteral("Data"));
    if (data.isArray()) {
        const QJsonArray samples = data.toArray();
        // The size is checked before any sample is copied, so an oversized array costs no
        // allocation and leaves the beam empty.
        if (samples.size() > MaxSampleCount) {
            Clear();
            qWarning() << "beam refused:" << samples.size() << "samples, at most" << MaxSampleCount;
            return false;
        }
        stored.hasData = true;
        stored.data.reserve(samples.size());
        for (const QJsonValue& sample : samples)
            stored.data.push_back(static_cast<qint16>(sample.toInt()));
    }
    return fromStored(stored, scanRadius);
}

bool CSonarWaveBeam::fromStored(const StoredWaveBeam& stored, int scanRadius)
{
    Clear();
    // Clear keeps the index and the interval, so a field missing from the text keeps this beam's
    // value; the dip and the echo indices fall back to 0 and -1.
    nWaveBeamIndex = stored.nWaveBeamIndex.value_or(nWaveBeamIndex);
    nWaveBeamDip = stored.nWaveBeamDip.value_or(nWaveBeamDip);
    nSampleInterval = stored.nSampleInterval.value_or(nSampleInterval);
    m_nMaxIndex = stored.m_nMaxIndex.value_or(m_nMaxIndex);
    m_nMinIndex = stored.m_nMinIndex.value_or(m_nMinIndex);
    // The count always describes the samples held, so that nobody reads past
    // them: what the text claims counts only with a sample array.
    if (stored.nDataLen.value_or(nDataLen) < 1)
        return false;
    if (stored.hasData)
        SetSamples(static_cast<int>(stored.data.size()), stored.data.data());

    // Index 0 and the -1 left by Clear both count as outside, so a beam saved without a search
    // result is searched on load.
    const bool indicesInside = m_nMaxIndex >= 1 && m_nMaxIndex < nDataLen && m_nMinIndex >= 1 && m_nMinIndex < nDataLen;
    // Without a positive radius the sample spacing is unknown: the stored
    // indices stay as they were written.
    if (!indicesInside && scanRadius > 0)
        CalcMaxMinIndex(WallSearchStart(nDataLen, scanRadius));
    return true;
}
