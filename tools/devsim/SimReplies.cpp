/*
 * Builds the status reply frames of the three simulated devices from the world's current values.
 * Each frame is made by WireBytes::NewFrame from the mark 'G' and the reply class's length, then
 * filled at fixed byte offsets in the devices' own encodings.
 */
#include "SimReplies.h"

#include "SimWorld.h"
#include "model/AllTerrainReply.h"
#include "model/PipeRobotReply.h"
#include "model/WinchReply.h"
#include "model/WireBytes.h"

#include <QtMath>

namespace {
constexpr char kReplyMark = 'G';
// Where the winch stands, in degrees.
constexpr double kWellLatitude = 30.52;
constexpr double kWellLongitude = 114.31;
constexpr double kPositionScale = 100000.0;

// Angle sensors report a half turn as 32768 and know no negative angles.
quint16 sensorAngle(double degrees)
{
    // Floors the angle, wraps it into 0 to 359, then scales it, rounding up: -10.2 floors to -11,
    // wraps to 349 and becomes 63534.
    int whole = int(std::floor(degrees));
    whole = ((whole % 360) + 360) % 360;
    return quint16((whole * 32768 + 179) / 180);
}

quint8 bcd(int twoDigits)
{
    // Two decimal digits go in two nibbles: 47 becomes 0x47; valid for 0 to 99.
    return quint8(((twoDigits / 10) << 4) | (twoDigits % 10));
}
} // namespace

QByteArray SimReplies::PipeRobot(const SimWorld& world)
{
    QByteArray r = WireBytes::NewFrame(kReplyMark, PipeRobotReply::kLength);
    r[5] = 0; // bytes 34-37 carry the second pressure
    WireBytes::PutInt32(r, 14, world.LiftHeight());
    WireBytes::PutUInt16(r, 18, sensorAngle(world.Roll()));
    // The robot reports the pitch negated.
    WireBytes::PutUInt16(r, 22, sensorAngle(-std::trunc(world.Pitch())));
    WireBytes::PutInt32(r, 26, world.CameraVTilt());
    WireBytes::PutInt32(r, 30, world.CameraHTilt());
    WireBytes::PutFloat(r, 34, world.SecondPressure());
    WireBytes::PutFloat(r, 38, world.FirstPressure());
    WireBytes::PutUInt16(r, 42, sensorAngle(world.Heading()));
    // Heading 123.456 gives 12346 hundredths, sent as 0x01, 0x23, 0x46; a heading that rounds to
    // 360.00 wraps to zero.
    const int hundredths = int(std::round(world.Heading() * 100)) % 36000;
    r[46] = char(bcd(hundredths / 10000));
    r[47] = char(bcd(hundredths / 100 % 100));
    r[48] = char(bcd(hundredths % 100));
    // Scaled values are cast straight to 16 bits.
    WireBytes::PutUInt16(r, 50, quint16(world.LiftHeight() * 8));
    WireBytes::PutUInt16(r, 52, quint16(world.CameraVTilt() * 20));
    WireBytes::PutUInt16(r, 54, quint16(world.CameraHTilt() * 10));
    const char version[] = {1, 0, 5, 0, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        r[57 + i] = version[i];
    return r;
}

QByteArray SimReplies::AllTerrain(const SimWorld& world)
{
    QByteArray r = WireBytes::NewFrame(kReplyMark, AllTerrainReply::kLength);
    WireBytes::PutFloat(r, 14, float(world.Pitch()));
    WireBytes::PutFloat(r, 18, float(world.Roll()));
    WireBytes::PutFloat(r, 30, float(world.Heading()));
    WireBytes::PutFloat(r, 34, world.FirstPressure());
    WireBytes::PutUInt16(r, 38, quint16(world.LaserDistance()));
    WireBytes::PutFloat(r, 52, world.BatteryLevel());
    r[76] = 3;
    r[77] = 2;
    r[78] = 1;
    return r;
}

QByteArray SimReplies::Winch(const SimWorld& world)
{
    QByteArray r = WireBytes::NewFrame(kReplyMark, WinchReply::kLength);
    WireBytes::PutFloat(r, 10, world.WinchCounter());
    // Degrees times 100000: the latitude goes out as 3052000.
    WireBytes::PutDouble(r, 14, kWellLatitude * kPositionScale);
    WireBytes::PutDouble(r, 22, kWellLongitude * kPositionScale);
    return r;
}
