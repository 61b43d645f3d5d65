/*
 * Checks a pipe robot reply frame and keeps it in converted form, so each getter only reads a
 * fixed offset of m_stored. Accept checks length and framing, turns raw sensor angles into
 * degrees, swaps the two pressure floats, decodes the BCD heading and filters the lift height
 * against the last stored value. It then replaces m_stored whole, so a rejected frame leaves the
 * previous values. Until the first accepted reply, every getter reads zero from the zero-filled
 * buffer.
 */
#include "PipeRobotReply.h"

#include "WireBytes.h"

#include <cmath>

namespace {
constexpr char kReplyMark = 'G';
// Lift readings jitter by a few counts; smaller moves are not movement.
constexpr int kLiftJitter = 9;
// The robot's resting height stands in for a faulty lift reading.
constexpr int kLiftRestHeight = 158;

// Angle sensors report a half turn as 32768.
int sensorAngle(quint16 raw)
{
    // Widened to 32 bits first, because the product overflows 16 bits. Example: raw 16384 gives
    // 16384*180/32768 = 90.
    return int(quint32(raw) * 180 / 32768);
}

int bcdByte(quint8 byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}
} // namespace

PipeRobotReply::PipeRobotReply()
    : m_stored(kLength, '\0')
{
}

double PipeRobotReply::BCDToDouble(quint32 value)
{
    const quint8 b0 = quint8(value & 0xFF);
    const quint8 b1 = quint8((value >> 8) & 0xFF);
    const quint8 b2 = quint8((value >> 16) & 0xFF);
    // The high nibble of the low byte is the sign flag and its low nibble the hundreds; b1 holds
    // tens and units, and b2 the hundredths. Example: 0x123401 gives +(1*100 + 34 + 12/100) =
    // 134.12.
    const double sign = (b0 >> 4) != 0 ? -1.0 : 1.0;
    return sign * ((b0 & 0x0F) * 100 + bcdByte(b1) + bcdByte(b2) / 100.0);
}

bool PipeRobotReply::Accept(const QByteArray& received)
{
    if (received.size() != kLength || !WireBytes::HasFraming(received, kReplyMark))
        return false;

    QByteArray converted = received;
    // Pitch is read from offset 22 and roll from 18, and they are written back swapped. Pitch
    // above 180 wraps negative and then flips sign: raw 49152 gives 270, then -90, then 90.
    int pitch = sensorAngle(WireBytes::UInt16(received, 22));
    if (pitch > 180)
        pitch -= 360;
    pitch = -pitch;
    const int roll = sensorAngle(WireBytes::UInt16(received, 18));
    WireBytes::PutInt32(converted, 18, pitch);
    WireBytes::PutInt32(converted, 22, roll);
    // Both replaces read from received rather than converted, so the pressures at 34 and 38 trade
    // places without a temporary.
    converted.replace(34, 4, received.mid(38, 4));
    converted.replace(38, 4, received.mid(34, 4));
    WireBytes::PutInt32(converted, 42, sensorAngle(WireBytes::UInt16(received, 42)));
    const double heading = BCDToDouble(quint32(WireBytes::Int32(received, 46)));
    // Truncated toward zero, so a heading of -12.99 is stored as -12.
    WireBytes::PutInt32(converted, 46, qint32(std::trunc(heading)));

    // LiftHeight still reads the previous reply here, so a new reading replaces it only after
    // moving more than kLiftJitter. Example: from 100, a reading of 105 keeps 100, while 110 is
    // taken.
    int height = LiftHeight();
    const int newHeight = WireBytes::Int32(received, 14);
    // Compared in 64 bits: a damaged reading can sit anywhere in the int32 range.
    if (qAbs(qint64(newHeight) - height) > kLiftJitter)
        height = newHeight;
    // Applies to the kept value as well as to a new reading.
    if (height > kLiftTravelTop)
        height = kLiftRestHeight;
    WireBytes::PutInt32(converted, 14, height);

    m_stored = converted;
    return true;
}

int PipeRobotReply::LiftHeight() const
{
    return WireBytes::Int32(m_stored, 14);
}
int PipeRobotReply::Pitch() const
{
    return WireBytes::Int32(m_stored, 18);
}
int PipeRobotReply::Roll() const
{
    return WireBytes::Int32(m_stored, 22);
}
int PipeRobotReply::CameraVTilt() const
{
    return WireBytes::Int32(m_stored, 26);
}
int PipeRobotReply::CameraHTilt() const
{
    return WireBytes::Int32(m_stored, 30);
}
float PipeRobotReply::FirstPressure() const
{
    return WireBytes::Float(m_stored, 34);
}
quint8 PipeRobotReply::PressureSelector() const
{
    // Read at byte 5, which Accept copies unchanged from the received frame.
    return WireBytes::Byte(m_stored, 5);
}
float PipeRobotReply::OtherPressure() const
{
    return WireBytes::Float(m_stored, 38);
}
int PipeRobotReply::Yaw() const
{
    return WireBytes::Int32(m_stored, 42);
}
int PipeRobotReply::Heading() const
{
    return WireBytes::Int32(m_stored, 46);
}
quint16 PipeRobotReply::LiftAD() const
{
    return WireBytes::UInt16(m_stored, 50);
}
quint16 PipeRobotReply::CameraVAD() const
{
    return WireBytes::UInt16(m_stored, 52);
}
quint16 PipeRobotReply::CameraHAD() const
{
    return WireBytes::UInt16(m_stored, 54);
}
