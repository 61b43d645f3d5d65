#include "SimSonarPipe.h"

#include "sonar/model/CSonarAlgorithm.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QtMath>

namespace {

// An 800 mm pipe, the frame's default, shrunk to 0.88 of the reach where it
// would not fit. In units of the pipe radius the centre lies at (0.05,
// -0.035) from the head and the sediment fills the bottom tenth, so the
// nearest echo (the sediment straight below the head) lies at 0.865 and the
// farthest wall at 1.061: at the smallest reach of 110 mm the nearest echo is
// at 84 mm and the farthest at 103 mm.
constexpr double kPipeRadiusMm = 400;
constexpr double kLargestShareOfReach = 0.88;
constexpr double kCentreX = 0.05;
constexpr double kCentreY = -0.035;
constexpr double kSedimentSurfaceY = kCentreY + 1 - 0.1;

const qint16 kEcho[] = {210, 255, 240, 200};
constexpr int kNoiseLevels = 31;

// Background noise that looks random but is the same on every run.
qint16 noise(int beam, int sample)
{
    quint32 h = static_cast<quint32>(beam) * 2654435761u ^ static_cast<quint32>(sample) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<qint16>(h % kNoiseLevels);
}

// The pipe radius in units of the reach, half the scan radius in mm.
double pipeRadiusInReach(int scanRadius)
{
    if (scanRadius <= 0)
        return kLargestShareOfReach;
    const double reach = scanRadius * 0.5;
    return qMin(kPipeRadiusMm, kLargestShareOfReach * reach) / reach;
}

// Distance from the head to the first surface along the beam, in units of
// the pipe radius.
double echoDistance(int beam, int beamCount)
{
    const QPointF direction = CSonarAlgorithm::PolarToCartesian(beam, 1, beamCount);
    const double along = direction.x() * kCentreX + direction.y() * kCentreY;
    const double centreSquared = kCentreX * kCentreX + kCentreY * kCentreY;
    const double wall = along + qSqrt(along * along - centreSquared + 1);
    if (direction.y() > 0) {
        const double sediment = kSedimentSurfaceY / direction.y();
        if (sediment < wall)
            return sediment;
    }
    return wall;
}

} // namespace

int SimSonarPipe::EchoIndex(int beam, int beamCount, int sampleCount, int scanRadius)
{
    return static_cast<int>(echoDistance(beam, beamCount) * pipeRadiusInReach(scanRadius) * sampleCount);
}

QVector<qint16> SimSonarPipe::BeamSamples(int beam, int beamCount, int sampleCount, int scanRadius)
{
    QVector<qint16> samples(qMax(sampleCount, 0));
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = noise(beam, i);
    const int echo = EchoIndex(beam, beamCount, sampleCount, scanRadius);
    for (int k = 0; k < int(sizeof kEcho / sizeof kEcho[0]) && echo + k < samples.size(); ++k)
        samples[echo + k] = kEcho[k];
    return samples;
}

void SimSonarPipe::FillFrame(CSonarFrame& frame, int beamCount, int sampleCount, int scanRadius)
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
