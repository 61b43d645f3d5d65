#pragma once

#include <QByteArray>

// What the sonar head is told each cycle, and the two request frames the
// links send: the 17-byte scan request to the head and the 14-byte status
// request to a winch. Both are 'S', their own length as int32, a payload and
// 'E', little-endian.
struct SonarRequest
{
    static constexpr int kSonarLength = 17;
    static constexpr int kWinchLength = 14;

    bool scan = false;
    qint32 scanRadius = 0;
    // Only the low byte of each goes on the wire.
    int pulseWidth = 0;
    int gain = 0;

    QByteArray SonarFrame() const;
    static QByteArray WinchFrame();
};
