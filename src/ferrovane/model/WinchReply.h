#pragma once

#include <QByteArray>

// The last valid 32-byte status reply of the winch, stored as received with
// the well position's two doubles already divided by 100000. All zeros before
// the first reply.
class WinchReply
{
public:
    static constexpr int kLength = 32;
    // Cable counter counts per metre of cable paid out.
    static constexpr float kCountsPerMetre = 25000.0f;

    WinchReply();

    // Stores a valid reply and returns true; an invalid one changes nothing.
    bool Accept(const QByteArray& received);

    const QByteArray& Bytes() const { return m_stored; }

    float CableCounter() const;
    // Demonstration mode has no winch: the counter is set from outside.
    void SetCableCounter(float counts);
    double WellLatitude() const;
    double WellLongitude() const;

private:
    QByteArray m_stored;
};
