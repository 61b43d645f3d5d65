/*
 * Keeps the winch's latest valid status reply and reads its fields at fixed offsets. Accept checks
 * the length and the framing, then stores a copy with both position doubles already scaled to
 * degrees, so every later read returns converted values.
 */
#include "WinchReply.h"

#include "WireBytes.h"

namespace {
constexpr char kReplyMark = 'G';
constexpr int kCableCounterOffset = 10;
constexpr int kLatitudeOffset = 14;
constexpr int kLongitudeOffset = 22;
// The winch sends the well position in units of 1/100000 degree.
constexpr double kPositionScale = 100000.0;
} // namespace

WinchReply::WinchReply()
    : m_stored(kLength, '\0')
{
}

bool WinchReply::Accept(const QByteArray& received)
{
    if (received.size() != kLength || !WireBytes::HasFraming(received, kReplyMark))
        return false;
    QByteArray converted = received;
    // The value is read from the untouched reply and written into the copy; for example, a raw
    // 12345678.0 is stored as 123.45678.
    WireBytes::PutDouble(converted, kLatitudeOffset, WireBytes::Double(received, kLatitudeOffset) / kPositionScale);
    WireBytes::PutDouble(converted, kLongitudeOffset, WireBytes::Double(received, kLongitudeOffset) / kPositionScale);
    m_stored = converted;
    return true;
}

float WinchReply::CableCounter() const
{
    return WireBytes::Float(m_stored, kCableCounterOffset);
}
// The next accepted reply overwrites this value.
void WinchReply::SetCableCounter(float counts)
{
    WireBytes::PutFloat(m_stored, kCableCounterOffset, counts);
}
double WinchReply::WellLatitude() const
{
    return WireBytes::Double(m_stored, kLatitudeOffset);
}
double WinchReply::WellLongitude() const
{
    return WireBytes::Double(m_stored, kLongitudeOffset);
}
