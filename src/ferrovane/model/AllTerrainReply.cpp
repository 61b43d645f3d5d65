/*
 * Checks a received status frame of the all-terrain robot and keeps the last one that passed.
 * Accept tests the length, the framing and one 16-bit field, then stores a copy with only the
 * pitch rewritten. Each getter reads one field at a fixed offset of that stored copy through
 * WireBytes.
 */
#include "AllTerrainReply.h"

#include "WireBytes.h"

#include <cmath>

namespace {
constexpr char kReplyMark = 'G';
constexpr int kPitchOffset = 14;
} // namespace

AllTerrainReply::AllTerrainReply()
    : m_stored(kLength, '\0')
{
}

bool AllTerrainReply::Accept(const QByteArray& received)
{
    // A frame is refused when it is not 82 bytes long, when WireBytes rejects its framing for mark
    // 'G', or when the 16-bit field at offset 6 is not zero; m_stored then keeps the previous
    // reply.
    if (received.size() != kLength || !WireBytes::HasFraming(received, kReplyMark) ||
        WireBytes::UInt16(received, 6) != 0)
        return false;
    QByteArray converted = received;
    float pitch = WireBytes::Float(received, kPitchOffset);
    // Wraps by one turn only: 200 becomes -160 and -190 becomes 170, but 600 only becomes 240.
    if (pitch > 180)
        pitch -= 360;
    else if (pitch < -180)
        pitch += 360;
    WireBytes::PutFloat(converted, kPitchOffset, pitch);
    m_stored = converted;
    return true;
}

float AllTerrainReply::Pitch() const
{
    return WireBytes::Float(m_stored, kPitchOffset);
}
float AllTerrainReply::Roll() const
{
    return WireBytes::Float(m_stored, 18);
}
int AllTerrainReply::Heading() const
{
    // A heading is a few hundred degrees at most; anything the int cannot
    // hold is a damaged reading.
    const float heading = std::trunc(WireBytes::Float(m_stored, 30));
    // Truncates toward zero, so 359.7 gives 359 and -12.5 gives -12; NaN fails the test and gives
    // 0.
    return std::fabs(heading) < 1e6f ? int(heading) : 0;
}
float AllTerrainReply::Pressure() const
{
    return WireBytes::Float(m_stored, 34);
}
qint16 AllTerrainReply::LaserDistance() const
{
    return WireBytes::Int16(m_stored, 38);
}

int AllTerrainReply::BatteryLevel() const
{
    const float level = WireBytes::Float(m_stored, 52);
    // Written as a negated test so that NaN, like 0 and negatives, gives 0; 99.9 gives 99.
    if (!(level > 0))
        return 0;
    return level >= 100 ? 100 : int(level);
}
