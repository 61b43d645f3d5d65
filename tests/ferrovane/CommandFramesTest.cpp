/*
 * Tests how CommandFrames builds its fixed-size command frames from ControlParam and
 * SysConfigParam and which frame FrameFor returns for each link. The tests also cover the speed
 * rules that DriveSpeed, WinchSpeed and WinchReelCommand apply. Each expected frame is written as
 * spaced hex, and multi-byte fields are little-endian. In every frame, the 32-bit field after the
 * first byte equals the whole frame length: 0x24 = 36, 0x1C = 28, 0x28 = 40 and 0x0E = 14 bytes.
 */
#include "model/CommandFrames.h"
#include "model/WireBytes.h"
#include "records/ControlParam.h"
#include "records/SysConfigParam.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    // QByteArray::fromHex skips the spaces, so the expected frames can be grouped by field.
    return QByteArray::fromHex(QByteArray(text));
}

// Frames compare as spaced hex text, so a failure shows the bytes.
std::string spaced(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

TEST(CommandFrames, FreshFramesCarryOnlyTheirFixedBytes)
{
    const CommandFrames frames;
    // A default-built frame has zeros in every variable field; only the leading byte, the length
    // and the last byte are set.
    EXPECT_EQ(spaced(frames.PipeRobot()),
              spaced(hex("53 24000000 00 00000000 00000000 00 00 00000000 00000000 00 00 00000000 0000 0000 00 45")));
    EXPECT_EQ(frames.AllTerrain(), hex("53 1C000000 000000 0000 0000 000000000000 00 00 00 00 0000000000 45"));
    EXPECT_EQ(frames.Motor(), hex("41 28000000 00") + QByteArray(32, '\0') + hex("00 45"));
    EXPECT_EQ(frames.Winch(), hex("53 0E000000 00 00 00 00000000 00 45"));
}

TEST(CommandFrames, PipeRobotFrameWhileBackingWithEveryFieldSet)
{
    ControlParam control;
    control.nRunningState = 2;
    control.nSpeedLevel = 700;
    control.fWinchDistance = 85; // backing this far out caps the speed at 500
    control.bLaserLight = true;
    control.bDemist = true;
    control.bAutoWindUp = true;
    control.nMainLed = 200;
    control.nAuxLed = 100;
    control.nSubMainLed = 3;
    control.nPanUpDownState = 1;
    control.nCameraMoveState = 4;
    control.bAutoCameraV = true; // the burn-in camera command wins
    control.nAutoCameraMoveState = 3;
    SysConfigParam system;
    system.bShowLED = true;
    const char speeds[4] = {10, 20, 30, 40};
    std::copy(speeds, speeds + 4, system.CameraMoveSpeed);
    system.nResetAngleH = 300;
    system.nResetAngleV = 45;

    CommandFrames frames;
    frames.FillPipeRobot(control, system);
    EXPECT_EQ(spaced(frames.PipeRobot()),
              spaced(hex("53 24000000 00 02000000 F4010000 03 01 C8000000 64000308 01 03 0A141E28 2C01 2D00 00 45")));
    // With the second argument false, FrameFor on the pipe-robot link gives this frame; with true
    // it gives the motor frame, as checked further down.
    EXPECT_EQ(frames.FrameFor(kPipeRobotLink, false), frames.PipeRobot());
}

TEST(CommandFrames, PipeRobotFrameTakesManualCommandsWhenBurnInIsOff)
{
    ControlParam control;
    control.nRunningState = 1;
    control.nSpeedLevel = 950;
    control.nPanUpDownState = 2;
    control.nCameraMoveState = 6;
    control.bAutoWindUp = false;
    CommandFrames frames;
    frames.FillPipeRobot(control, SysConfigParam());
    EXPECT_EQ(spaced(frames.PipeRobot()),
              spaced(hex("53 24000000 00 01000000 B6030000 00 00 00000000 00000000 02 06 32323232 0000 0000 00 45")));
}

TEST(CommandFrames, AuxiliaryLightWordWrapsLikeTheRobotReadsIt)
{
    const struct
    {
        int aux, front;
        bool frontSwitch;
        quint32 word;
    } cases[] = {
        {100, 3, true, 0x08030064u},
        {100, 3, false, 0x00030064u},
        {5, -1, true, 0x07FF0005u}, // a damaged front level wraps instead of overflowing
        {0, 40000, false, 0x9C400000u},
    };
    for (const auto& c : cases) {
        ControlParam control;
        control.nAuxLed = c.aux;
        control.nSubMainLed = c.front;
        SysConfigParam system;
        system.bShowLED = c.frontSwitch;
        CommandFrames frames;
        frames.FillPipeRobot(control, system);
        // The word sits at byte offset 20 (1+4+1+4+4+1+1+4). It behaves as aux + front × 65536,
        // plus 0x08000000 when the front switch is on, modulo 2^32. For example, -1 × 65536 +
        // 0x08000000 wraps to 0x07FF0000.
        EXPECT_EQ(quint32(WireBytes::Int32(frames.PipeRobot(), 20)), c.word) << c.aux << "/" << c.front;
    }
}

TEST(CommandFrames, AllTerrainFrameScalesLightsToPercent)
{
    ControlParam control;
    control.nRunningState = 1;
    control.nSpeedLevel = 600;
    control.nMainLed = 140;
    control.nAuxLed = 70;
    control.nPanLed = 0x1FF; // only the low byte travels
    control.nBackLed = 7;
    CommandFrames frames;
    frames.FillAllTerrain(control);
    EXPECT_EQ(spaced(frames.AllTerrain()),
              spaced(hex("53 1C000000 000000 0100 5802 000000000000 64 32 FF 07 0000000000 45")));
    EXPECT_EQ(frames.FrameFor(kAllTerrainLink, true), frames.AllTerrain());
}

TEST(CommandFrames, MotorFrameTakesTheEightCalibrationValues)
{
    CommandFrames image;
    image.SetMotorValues(
        hex("41 28000000 00 E0010000 96000000 AA000000 5A000000 0A000000 5E010000 B4000000 0A000000 00 45"));
    CommandFrames frames;
    // The frame is loaded from another instance's Motor() output, so the values survive a round
    // trip through SetMotorValues.
    frames.SetMotorValues(image.Motor());
    EXPECT_EQ(
        spaced(frames.Motor()),
        spaced(hex("41 28000000 00 E0010000 96000000 AA000000 5A000000 0A000000 5E010000 B4000000 0A000000 00 45")));
    EXPECT_EQ(frames.FrameFor(kPipeRobotLink, true), frames.Motor());
    // A link value that FrameFor does not handle yields an empty frame.
    EXPECT_TRUE(frames.FrameFor(7, false).isEmpty());
}

TEST(CommandFrames, BackingSpeedIsCappedByTheCablePaidOut)
{
    const struct
    {
        int state;
        float cable;
        int speed;
    } cases[] = {
        {2, 120, 400}, {2, 100.5f, 400}, {2, 100, 500}, {2, 85, 500}, {2, 80, 550},  {2, 60, 580},
        {2, 50, 600},  {2, 31, 600},     {2, 30, 700},  {2, 25, 700}, {1, 120, 700}, {0, 85, 700},
    };
    for (const auto& c : cases) {
        ControlParam control;
        control.nRunningState = c.state;
        control.nSpeedLevel = 700;
        control.fWinchDistance = c.cable;
        EXPECT_EQ(CommandFrames::DriveSpeed(control), c.speed) << c.state << " at " << c.cable << " m";
    }
}

TEST(CommandFrames, WinchSpeedAndReelCommandFollowTheWinchRule)
{
    const struct
    {
        const char* what;
        int windUp, level, speedMax, state;
        bool autoWind;
        float distance, cable;
        int speed;
        quint8 reel;
    } cases[] = {
        {"direct speed close to the start", 250, 0, 950, 0, true, 1.5f, 1.5f, 0, 2},
        {"direct speed", 250, 0, 950, 1, true, 3, 3, 250, 0},
        {"direct speed while backing", 250, 0, 950, 2, true, 3, 3, 250, 2},
        {"scaled to the winch top speed", 50, 950, 950, 1, true, 0, 0, 1500, 0},
        {"scaled half way", 0, 475, 950, 1, true, 0, 0, 750, 0},
        {"backing far out", 0, 100, 950, 2, true, 70, 65, 2000, 2},
        {"backing at 55 m", 0, 100, 950, 2, true, 55, 55, 1500, 2},
        {"backing at 40 m", 0, 100, 950, 2, true, 40, 40, 800, 2},
        {"backing close in keeps the scaled speed", 0, 190, 950, 2, false, 20, 20, 300, 0},
        {"stopped without direct speed does not reel", 0, 0, 950, 0, true, 5, 5, 0, 0},
        {"a top speed of 0 does not scale", 0, 700, 0, 1, true, 0, 0, 700, 0},
        {"a negative top speed does not scale", 0, 2000, -5, 1, true, 0, 0, 1500, 0},
    };
    for (const auto& c : cases) {
        ControlParam control;
        control.nWindUpSpeed = c.windUp;
        control.nSpeedLevel = c.level;
        control.nSpeedMax = c.speedMax;
        control.nWinchSpeedMax = 1500;
        control.nRunningState = c.state;
        control.bAutoWindUp = c.autoWind;
        control.fDistance = c.distance;
        control.fWinchDistance = c.cable;
        EXPECT_EQ(CommandFrames::WinchSpeed(control), c.speed) << c.what;
        EXPECT_EQ(CommandFrames::WinchReelCommand(control), c.reel) << c.what;
    }
}

TEST(CommandFrames, WinchFrameOwnsItsBytesByOperation)
{
    ControlParam control;
    control.nRunningState = 2;
    control.nWindUpSpeed = 0;
    control.nSpeedLevel = 100;
    control.fWinchDistance = 65;
    control.bAutoWindUp = true;

    CommandFrames frames;
    frames.SetPressureAlarm(true);
    frames.FillWinchCommand(control);
    // Byte order after the length: pressure alarm 01, then the auto wind-up byte 01, then reel 02,
    // then speed 2000 (D0070000), which is the backing-far-out speed.
    EXPECT_EQ(spaced(frames.Winch()), spaced(hex("53 0E000000 01 01 02 D0070000 00 45")));

    // The drive rebuild leaves the auto wind-up byte as the winch switch set it.
    control.bAutoWindUp = false;
    control.nRunningState = 1;
    frames.FillWinchDrive(control);
    // 157 (9D000000) is 100 × 1500 / 950 truncated, and the reel byte drops to 00 for state 1.
    EXPECT_EQ(spaced(frames.Winch()), spaced(hex("53 0E000000 01 01 00 9D000000 00 45")));

    // The winch reply changes only the speed.
    control.nRunningState = 2;
    control.bAutoWindUp = true;
    frames.FillWinchSpeed(control);
    frames.SetPressureAlarm(false);
    // Backing again restores 2000, but the reel byte keeps the 00 that FillWinchDrive wrote, and
    // only the pressure-alarm byte follows SetPressureAlarm(false).
    EXPECT_EQ(spaced(frames.Winch()), spaced(hex("53 0E000000 00 01 00 D0070000 00 45")));
    EXPECT_EQ(frames.FrameFor(kWinchLink, false), frames.Winch());
}

} // namespace
