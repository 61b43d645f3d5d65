/*
 * Builds raw status replies for the pipe robot, all-terrain and winch devices, so tests can feed
 * the reply parsers known values. Each builder starts from WireBytes::NewFrame with type 'G' and
 * the reply class's length, then writes each value at its fixed byte offset; bytes not written
 * keep what NewFrame put there.
 */
#pragma once

#include "model/AllTerrainReply.h"
#include "model/PipeRobotReply.h"
#include "model/WinchReply.h"
#include "model/WireBytes.h"

// Status replies as the devices send them, with chosen raw values.
namespace TestReplies {

// The defaults give PipeBytes a reply with every field set, so a test can change one field and
// keep the rest.
struct Pipe
{
    quint8 selector = 0; // 1: bytes 34-37 carry the third pressure
    int lift = 300;
    quint16 roll = 0x0800; // 2048 * 180 / 32768 = 11.25
    quint16 pitch = 65535; // 359 -> -1 -> negated 1
    int cameraV = 95;
    int cameraH = -20;
    float otherPressure = 120000;
    float firstPressure = 130000;
    quint16 yaw = 16384; // 90 degrees
    quint8 heading[3] = {0x01, 0x23, 0x45}; // 123.45
};

inline QByteArray PipeBytes(const Pipe& v = Pipe())
{
    QByteArray r = WireBytes::NewFrame('G', PipeRobotReply::kLength);
    r[5] = char(v.selector);
    WireBytes::PutInt32(r, 14, v.lift);
    WireBytes::PutUInt16(r, 18, v.roll);
    WireBytes::PutUInt16(r, 22, v.pitch);
    WireBytes::PutInt32(r, 26, v.cameraV);
    WireBytes::PutInt32(r, 30, v.cameraH);
    WireBytes::PutFloat(r, 34, v.otherPressure);
    WireBytes::PutFloat(r, 38, v.firstPressure);
    WireBytes::PutUInt16(r, 42, v.yaw);
    for (int i = 0; i < 3; ++i)
        r[46 + i] = char(v.heading[i]);
    // These three 16-bit values and the two three-byte runs below are fixed and cannot be chosen
    // through Pipe.
    WireBytes::PutUInt16(r, 50, 1000);
    WireBytes::PutUInt16(r, 52, 2000);
    WireBytes::PutUInt16(r, 54, 3000);
    for (int i = 0; i < 3; ++i) {
        r[57 + i] = char(1 + i);
        r[61 + i] = char(4 + i);
    }
    return r;
}

inline QByteArray AllTerrainBytes(float pitch = 350.0f, float battery = 150.7f)
{
    QByteArray r = WireBytes::NewFrame('G', AllTerrainReply::kLength);
    WireBytes::PutFloat(r, 14, pitch);
    WireBytes::PutFloat(r, 18, 2.5f);
    WireBytes::PutFloat(r, 30, 123.9f);
    WireBytes::PutFloat(r, 34, 101325.0f);
    WireBytes::PutUInt16(r, 38, 1234);
    WireBytes::PutFloat(r, 52, battery);
    r[76] = 7;
    r[77] = 8;
    r[78] = 9;
    return r;
}

// Only the counter is a parameter; every other winch field is fixed.
inline QByteArray WinchBytes(float counter = 250000.0f)
{
    QByteArray r = WireBytes::NewFrame('G', WinchReply::kLength);
    r[5] = 9;
    WireBytes::PutFloat(r, 6, 1.5f);
    WireBytes::PutFloat(r, 10, counter);
    WireBytes::PutDouble(r, 14, 3012345.0);
    WireBytes::PutDouble(r, 22, 12098765.0);
    r[30] = 3;
    return r;
}

} // namespace TestReplies
