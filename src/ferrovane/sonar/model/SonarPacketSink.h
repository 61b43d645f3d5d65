#pragma once

#include <QByteArray>

// Takes the sonar link's accepted echo packets, one at a time on the link
// thread, so that the link need not know who assembles them into beams.
class SonarPacketSink
{
public:
    virtual ~SonarPacketSink() = default;
    // `packet` is the link's kept copy (see SonarEchoPacket). True when the
    // packet completed something the listeners of the link should redraw.
    virtual bool SonarStateChanged(const QByteArray& packet) = 0;
};
