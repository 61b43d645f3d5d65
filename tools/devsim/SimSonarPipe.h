#pragma once

#include <QVector>

class CSonarFrame;

// The pipe that the simulated sonar head scans from inside: a circular wall
// whose centre may lie off the head, and a flat layer of sediment across the
// bottom (the +y side). A beam reaches half the scan radius in millimetres.
// A pipe wider than 0.88 of that reach is drawn shrunk to it, its centre
// offset and sediment with it, so that at every scan radius of the head the
// wall stays within reach.
class SimSonarPipe
{
public:
    // In millimetres, in the axes of a sonar frame: beam 0 points along +x and
    // +y is the bottom of the pipe. The defaults keep, at every scan radius,
    // the nearest echo beyond the first 80 mm, where the transducer rings.
    struct Shape
    {
        double radiusMm = 400;
        // Where the pipe's centre lies, seen from the head.
        double centreXMm = 20;
        double centreYMm = -14;
        // How high the sediment stands above the bottom of the pipe.
        double sedimentDepthMm = 40;
    };

    SimSonarPipe() = default;
    explicit SimSonarPipe(const Shape& shape);

    // Whether a head can scan `shape`: a pipe of some width, the head inside
    // it and above the sediment.
    static bool Fits(const Shape& shape);
    const Shape& GetShape() const { return m_shape; }

    // The samples of beam `beam` of `beamCount`: background noise of 0 to 30
    // and an echo of 200 to 255 over a few samples from the wall or the
    // sediment surface on. The same arguments always give the same samples.
    QVector<qint16> BeamSamples(int beam, int beamCount, int sampleCount, int scanRadius) const;
    // The first sample of that beam's echo.
    int EchoIndex(int beam, int beamCount, int sampleCount, int scanRadius) const;
    // Makes `frame` one revolution of `beamCount` beams of `sampleCount`
    // samples at `scanRadius`, each beam's wall echo searched as the live
    // document searches it.
    void FillFrame(CSonarFrame& frame, int beamCount, int sampleCount, int scanRadius) const;

private:
    // From the head to the first surface along the beam, unshrunk.
    double EchoDistanceMm(int beam, int beamCount) const;
    // The share of a beam's reach that a millimetre of the pipe is drawn at.
    double ShareOfReachPerMm(int scanRadius) const;

    Shape m_shape;
};
