#include "SimSonarPipe.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <gtest/gtest.h>

namespace {

// Every scan radius the head can be set to.
const int kScanRadii[] = {220, 440, 660, 880, 1100, 1500, 2200, 3064, 4600, 6100, 9000, 12000};

TEST(SyntheticPipe, EchoLiesBeyondTheRingingAndWithinReach)
{
    for (int scanRadius : kScanRadii) {
        for (int samples : {400, 1024}) {
            const int ringing = CSonarWaveBeam::WallSearchStart(samples, scanRadius);
            for (int beam = 0; beam < 400; beam += 7) {
                const int echo = SimSonarPipe::EchoIndex(beam, 400, samples, scanRadius);
                EXPECT_GT(echo, ringing) << scanRadius << " mm, beam " << beam;
                EXPECT_LT(echo + 4, samples) << scanRadius << " mm, beam " << beam;
            }
        }
    }
}

TEST(SyntheticPipe, NoiseThenAnEchoOfAFewSamples)
{
    const QVector<qint16> samples = SimSonarPipe::BeamSamples(30, 400, 500, 1100);
    const int echo = SimSonarPipe::EchoIndex(30, 400, 500, 1100);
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
    EXPECT_EQ(SimSonarPipe::BeamSamples(30, 400, 500, 1100), samples) << "the same pipe on every call";
}

TEST(SyntheticPipe, WallIsACircleOffTheHeadWithSedimentAtTheBottom)
{
    // An 800 mm pipe at a reach of 550 mm over 550 samples: a sample a
    // millimetre. The centre lies 20 mm along +x and 14 mm towards -y.
    const auto distance = [](int beam) { return SimSonarPipe::EchoIndex(beam, 360, 550, 1100); };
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
    SimSonarPipe::FillFrame(frame, 400, 1024, 3064);
    ASSERT_EQ(frame.m_nWaveBeamCount, 400);
    EXPECT_EQ(frame.nScanRadius, 3064);
    frame.CapWallContour();
    for (int beam = 0; beam < 400; ++beam) {
        EXPECT_EQ(frame.GetWaveBeam(beam)->nWaveBeamIndex, beam);
        EXPECT_EQ(frame.GetWaveBeam(beam)->nDataLen, 1024);
        const int echo = SimSonarPipe::EchoIndex(beam, 400, 1024, 3064);
        EXPECT_GE(frame.m_WallContourParam.vecWallContour[beam], echo) << beam;
        EXPECT_LE(frame.m_WallContourParam.vecWallContour[beam], echo + 3) << beam;
    }
    EXPECT_GE(frame.m_WallContourParam.nContourMinValue, 200);
}

} // namespace
