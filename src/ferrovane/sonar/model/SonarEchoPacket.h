#pragma once

#include <QByteArray>

// The last echo packet the sonar link accepted, kept as received in a
// buffer of the longest packet's size, but with the two head angles turned
// into degrees: single-precision floats at 12 and 16 in place of the raw
// words. Bytes beyond the current packet keep what earlier ones left.
class SonarEchoPacket
{
public:
    static constexpr int kKeptLength = 1070;

    SonarEchoPacket();

    // Stores an accepted packet (see SonarPacketScanner).
    void Keep(const QByteArray& packet);
    const QByteArray& Bytes() const { return m_kept; }

    // A raw head angle in degrees, 0 to under 360.
    static float AngleDegrees(quint16 raw);
    float RotationDegrees() const;
    float TiltDegrees() const;

private:
    QByteArray m_kept;
};
