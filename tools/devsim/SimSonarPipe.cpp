/*
 * Synthesises the echoes a sonar head would receive from inside a round pipe with a flat layer of
 * sediment. EchoDistanceMm intersects a beam's ray with the wall circle and the sediment line.
 * ShareOfReachPerMm scales millimetres to a share of the beam's reach, and EchoIndex turns that
 * into a sample index. BeamSamples lays a fixed four-sample echo over repeatable noise, and
 * FillFrame builds a whole CSonarFrame from those beams.
 */
#include "SimSonarPipe.h"

#include "sonar/model/CSonarAlgorithm.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QtMath>

namespace {

constexpr double kLargestShareOfReach = 0.88;

const qint16 kEcho[] = {210, 255, 240, 200};
constexpr int kNoiseLevels = 31;

// Background noise that looks random but is the same on every run.
qint16 noise(int beam, int sample)
{
    // Hashes beam and sample with multiplications and xor-shifts, so the same pair always gives
    // the same level from 0 to 30.
    quint32 h = static_cast<quint32>(beam) * 2654435761u ^ static_cast<quint32>(sample) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<qint16>(h % kNoiseLevels);
}

} // namespace

SimSonarPipe::SimSonarPipe(const Shape& shape)
    : m_shape(shape)
{
}

bool SimSonarPipe::Fits(const Shape& shape)
{
    // The head sits inside the pipe when the centre's offset is below the radius. It sits above
    // the sediment when the sediment surface lies at positive y. With the defaults the surface is
    // at -14 + 400 - 40 = 346.
    const double offset = qSqrt(shape.centreXMm * shape.centreXMm + shape.centreYMm * shape.centreYMm);
    const double sedimentSurfaceY = shape.centreYMm + shape.radiusMm - shape.sedimentDepthMm;
    return shape.radiusMm > 0 && offset < shape.radiusMm && shape.sedimentDepthMm >= 0 && sedimentSurfaceY > 0;
}

double SimSonarPipe::EchoDistanceMm(int beam, int beamCount) const
{
    const QPointF direction = CSonarAlgorithm::PolarToCartesian(beam, 1, beamCount);
    const double cx = m_shape.centreXMm;
    const double cy = m_shape.centreYMm;
    const double radius = m_shape.radiusMm;
    const double along = direction.x() * cx + direction.y() * cy;
    // Takes `direction` as a unit vector and solves |t·d − c| = r for its larger root, which is
    // the wall ahead of the head inside. Beam 0 with the defaults gives 20 + √(400 − 596 + 160000)
    // ≈ 419.7 mm.
    const double wall = along + qSqrt(along * along - (cx * cx + cy * cy) + radius * radius);
    // Only beams pointing toward the bottom can meet the sediment line. Straight down with the
    // defaults it lies at 346 mm, nearer than the wall at about 385.5 mm.
    if (direction.y() > 0) {
        const double sediment = (cy + radius - m_shape.sedimentDepthMm) / direction.y();
        if (sediment < wall)
            return sediment;
    }
    return wall;
}

double SimSonarPipe::ShareOfReachPerMm(int scanRadius) const
{
    // Shrunk, the pipe's radius takes up 0.88 of the reach; a head asked for
    // no reach draws it so too.
    const double shrunk = kLargestShareOfReach / m_shape.radiusMm;
    // The smaller share wins. With radius 400, scan radius 2000 gives 1/1000 against 0.0022, so it
    // is unshrunk; scan radius 500 gives 1/250, so the shrunk 0.0022 applies.
    return scanRadius > 0 ? qMin(1.0 / (scanRadius * 0.5), shrunk) : shrunk;
}

int SimSonarPipe::EchoIndex(int beam, int beamCount, int sampleCount, int scanRadius) const
{
    // Truncates the result: beam 0 at scan radius 2000 with 400 samples gives 419.7 * 0.001 * 400
    // → 167.
    return static_cast<int>(EchoDistanceMm(beam, beamCount) * ShareOfReachPerMm(scanRadius) * sampleCount);
}

QVector<qint16> SimSonarPipe::BeamSamples(int beam, int beamCount, int sampleCount, int scanRadius) const
{
    QVector<qint16> samples(qMax(sampleCount, 0));
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = noise(beam, i);
    const int echo = EchoIndex(beam, beamCount, sampleCount, scanRadius);
    // An echo near the end is cut off at the last sample instead of overrunning.
    for (int k = 0; k < int(sizeof kEcho / sizeof kEcho[0]) && echo + k < samples.size(); ++k)
        samples[echo + k] = kEcho[k];
    return samples;
}

void SimSonarPipe::FillFrame(CSonarFrame& frame, int beamCount, int sampleCount, int scanRadius) const
{
    frame.Clear();
    frame.nScanRadius = scanRadius;
    for (int i = 0; i < beamCount; ++i) {
        const QVector<qint16> samples = BeamSamples(i, beamCount, sampleCount, scanRadius);
        auto* beam = new CSonarWaveBeam(samples.size(), samples.constData());
        beam->nWaveBeamIndex = i;
        beam->CalcMaxMinIndex(CSonarWaveBeam::WallSearchStart(sampleCount, scanRadius));
        frame.AddWaveBeam(beam);
    }
}
