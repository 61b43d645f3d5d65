/*
 * Keeps the latest accepted echo packet in a fixed-size buffer. The two raw head-angle words are
 * rewritten in place as degree floats, so both the kept bytes and the angle getters show degrees.
 */
#include "SonarEchoPacket.h"

#include "model/WireBytes.h"

namespace {
constexpr int kRotationOffset = 12;
constexpr int kTiltOffset = 16;
} // namespace

SonarEchoPacket::SonarEchoPacket()
    : m_kept(kKeptLength, '\0')
{
}

float SonarEchoPacket::AngleDegrees(quint16 raw)
{
    // The full 16-bit range spans 360 degrees: raw 16384 gives 16384 * 180 / 32768 = 90, and raw
    // 65535 gives just under 360.
    return float(raw) * 180.0f / 32768.0f;
}

void SonarEchoPacket::Keep(const QByteArray& packet)
{
    const int length = qMin(packet.size(), kKeptLength);
    m_kept.replace(0, length, packet.constData(), length);
    // The raw word is read from `packet`, not from the kept copy, so the value that gets converted
    // is always the received one.
    WireBytes::PutFloat(m_kept, kRotationOffset, AngleDegrees(WireBytes::UInt16(packet, kRotationOffset)));
    WireBytes::PutFloat(m_kept, kTiltOffset, AngleDegrees(WireBytes::UInt16(packet, kTiltOffset)));
}

float SonarEchoPacket::RotationDegrees() const
{
    return WireBytes::Float(m_kept, kRotationOffset);
}

float SonarEchoPacket::TiltDegrees() const
{
    return WireBytes::Float(m_kept, kTiltOffset);
}
