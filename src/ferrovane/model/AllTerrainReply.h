#pragma once

#include <QByteArray>
#include <QtGlobal>

// The last valid 82-byte status reply of the all-terrain robot, stored as
// received except for the pitch, which is brought into -180..180. All zeros
// before the first reply.
class AllTerrainReply
{
public:
    static constexpr int kLength = 82;

    AllTerrainReply();

    // Stores a valid reply and returns true; an invalid one changes nothing.
    bool Accept(const QByteArray& received);

    const QByteArray& Bytes() const { return m_stored; }

    float Pitch() const;
    float Roll() const;
    int Heading() const;
    float Pressure() const;
    qint16 LaserDistance() const;
    // Truncated and clamped to 0..100.
    int BatteryLevel() const;

private:
    QByteArray m_stored;
};
