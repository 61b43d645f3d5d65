#include "SimSonarPart.h"
#include "SimSonarPipe.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Every scan radius the head can be set to.
const int kScanRadii[] = {220, 440, 660, 880, 1100, 1500, 2200, 3064, 4600, 6100, 9000, 12000};

// The default pipe, the one the simulated head scans unless told otherwise.
const SimSonarPipe kPipe;

// At a scan radius of 1100 a beam reaches 550 mm over 550 samples: a sample
// a millimetre.
constexpr int kMmScan = 1100;
constexpr int kMmSamples = 550;

TEST(SyntheticPipe, EchoLiesBeyondTheRingingAndWithinReach)
{
    for (int scanRadius : kScanRadii) {
        for (int samples : {400, 1024}) {
            const int ringing = CSonarWaveBeam::WallSearchStart(samples, scanRadius);
            for (int beam = 0; beam < 400; beam += 7) {
                const int echo = kPipe.EchoIndex(beam, 400, samples, scanRadius);
                EXPECT_GT(echo, ringing) << scanRadius << " mm, beam " << beam;
                EXPECT_LT(echo + 4, samples) << scanRadius << " mm, beam " << beam;
            }
        }
    }
}

TEST(SyntheticPipe, NoiseThenAnEchoOfAFewSamples)
{
    const QVector<qint16> samples = kPipe.BeamSamples(30, 400, 500, 1100);
    const int echo = kPipe.EchoIndex(30, 400, 500, 1100);
    ASSERT_EQ(samples.size(), 500);
    for (int i = 0; i < samples.size(); ++i) {
        if (i >= echo && i < echo + 4) {
            EXPECT_GE(samples[i], 200) << i;
            EXPECT_LE(samples[i], 255) << i;
        } else {
            EXPECT_GE(samples[i], 0) << i;
            EXPECT_LE(samples[i], 30) << i;
        }
    }
    EXPECT_EQ(kPipe.BeamSamples(30, 400, 500, 1100), samples) << "the same pipe on every call";
}

TEST(SyntheticPipe, WallIsACircleOffTheHeadWithSedimentAtTheBottom)
{
    // An 800 mm pipe at a reach of 550 mm over 550 samples: a sample a
    // millimetre. The centre lies 20 mm along +x and 14 mm towards -y.
    const auto distance = [](int beam) { return kPipe.EchoIndex(beam, 360, kMmSamples, kMmScan); };
    EXPECT_NEAR(distance(0), 400 + 20, 2);
    EXPECT_NEAR(distance(180), 400 - 20, 2);
    EXPECT_NEAR(distance(270), 400 + 14, 2);
    // Straight down the sediment fills the bottom 80 mm.
    EXPECT_NEAR(distance(90), 400 - 14 - 40, 2);
    EXPECT_LT(distance(90), distance(270));
}

TEST(SyntheticPipe, FillsAFrameWhoseContourFollowsTheWall)
{
    CSonarFrame frame;
    kPipe.FillFrame(frame, 400, 1024, 3064);
    ASSERT_EQ(frame.m_nWaveBeamCount, 400);
    EXPECT_EQ(frame.nScanRadius, 3064);
    frame.CapWallContour();
    for (int beam = 0; beam < 400; ++beam) {
        EXPECT_EQ(frame.GetWaveBeam(beam)->nWaveBeamIndex, beam);
        EXPECT_EQ(frame.GetWaveBeam(beam)->nDataLen, 1024);
        const int echo = kPipe.EchoIndex(beam, 400, 1024, 3064);
        EXPECT_GE(frame.m_WallContourParam.vecWallContour[beam], echo) << beam;
        EXPECT_LE(frame.m_WallContourParam.vecWallContour[beam], echo + 3) << beam;
    }
    EXPECT_GE(frame.m_WallContourParam.nContourMinValue, 200);
}

TEST(SyntheticPipe, ShapeOfTheChosenPipe)
{
    // Distances in millimetres on beams 0 (+x), 45, 90 (down), 180 and 270
    // of 360.
    const struct
    {
        const char* what;
        SimSonarPipe::Shape shape;
        double beam0, beam45, beam90, beam180, beam270;
    } cases[] = {
        {"centred, clean", {300, 0, 0, 0}, 300, 300, 300, 300, 300},
        {"centre along +x", {300, 50, 0, 0}, 350, 333.3, 295.8, 250, 295.8},
        {"centre below the head", {300, 0, 30, 0}, 298.5, 320.5, 330, 298.5, 270},
        // The sediment surface 200 mm below the head cuts the lower beams.
        {"sediment", {300, 0, 0, 100}, 300, 200 * M_SQRT2, 200, 300, 300},
        // 0.88 of the 550 mm reach: the pipe, its offset and the sediment
        // shrink together.
        {"wider than the reach",
         {1000, 100, 0, 500},
         0.484 * 1100,
         0.484 * 500 * M_SQRT2,
         0.484 * 500,
         0.484 * 900,
         0.484 * 995},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SimSonarPipe::Fits(c.shape)) << c.what;
        const SimSonarPipe pipe(c.shape);
        const auto distance = [&](int beam) { return pipe.EchoIndex(beam, 360, kMmSamples, kMmScan); };
        EXPECT_NEAR(distance(0), c.beam0, 1.5) << c.what;
        EXPECT_NEAR(distance(45), c.beam45, 1.5) << c.what;
        EXPECT_NEAR(distance(90), c.beam90, 1.5) << c.what;
        EXPECT_NEAR(distance(180), c.beam180, 1.5) << c.what;
        EXPECT_NEAR(distance(270), c.beam270, 1.5) << c.what;
    }
}

TEST(SyntheticPipe, HeadMustLieInsideThePipeAndAboveTheSediment)
{
    const struct
    {
        const char* what;
        SimSonarPipe::Shape shape;
        bool fits;
    } cases[] = {
        {"default", SimSonarPipe::Shape(), true},
        {"no width", {0, 0, 0, 0}, false},
        {"head on the wall", {300, 180, 240, 0}, false},
        {"head outside", {300, 400, 0, 0}, false},
        {"sediment up to the head", {300, 0, 0, 300}, false},
        {"head just above the sediment", {300, 0, 0, 299}, true},
        {"sediment below nothing", {300, 0, 0, -1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimSonarPipe::Fits(c.shape), c.fits) << c.what;
}

TEST(SimulatedSonarHead, PacketsCarryTheChosenPipe)
{
    SimSonarPart head(nullptr);
    SimSonarPart::Settings settings;
    settings.sampleCount = kMmSamples;
    settings.pipe = {250, -30, 10, 60};
    ASSERT_TRUE(head.SetSettings(settings));
    const SimSonarPipe pipe(settings.pipe);
    for (int beam : {0, 50, 150}) {
        const QByteArray packet = head.Packet(beam, kMmScan);
        const QVector<qint16> samples = pipe.BeamSamples(beam, settings.beamCount, kMmSamples, kMmScan);
        ASSERT_EQ(packet.size(), 45 + kMmSamples);
        for (int k = 0; k < kMmSamples; ++k)
            ASSERT_EQ(quint8(packet[44 + k]), samples[k]) << "beam " << beam << ", sample " << k;
    }

    // A pipe the head cannot lie in is refused and the last one kept.
    SimSonarPart::Settings outside = settings;
    outside.pipe = {250, 300, 0, 0};
    EXPECT_FALSE(head.SetSettings(outside));
    EXPECT_EQ(quint8(head.Packet(0, kMmScan)[44 + pipe.EchoIndex(0, 200, kMmSamples, kMmScan)]), 210);
}

} // namespace
