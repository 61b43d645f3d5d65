#pragma once

#include <QVector>

class CSonarFrame;

// The pipe that the simulated sonar head scans from inside: a circular wall
// whose centre lies off the head, and a flat layer of sediment across the
// bottom (the +y side). A beam reaches half the scan radius in millimetres;
// the pipe is 800 mm wide, or narrower where that would not fit, so that at
// every scan radius of the head the wall lies within reach and beyond the
// first 80 mm, where the transducer rings.
class SimSonarPipe
{
public:
    SimSonarPipe() = delete;

    // The samples of beam `beam` of `beamCount`: background noise of 0 to 30
    // and an echo of 200 to 255 over a few samples from the wall or the
    // sediment surface on. The same arguments always give the same samples.
    static QVector<qint16> BeamSamples(int beam, int beamCount, int sampleCount, int scanRadius);
    // The first sample of that beam's echo.
    static int EchoIndex(int beam, int beamCount, int sampleCount, int scanRadius);
    // Makes `frame` one revolution of `beamCount` beams of `sampleCount`
    // samples at `scanRadius`, each beam's wall echo searched as the live
    // document searches it.
    static void FillFrame(CSonarFrame& frame, int beamCount, int sampleCount, int scanRadius);
};
