/*
 * SonarFrame starts from an empty frame of the sonar length. It writes the scan flag at 8, the
 * radius as int32 at 9, and the low bytes of pulse width and gain at 13 and 14.
 */
#include "SonarRequest.h"

#include "model/WireBytes.h"

namespace {
constexpr int kScanOffset = 8;
constexpr int kRadiusOffset = 9;
constexpr int kPulseWidthOffset = 13;
constexpr int kGainOffset = 14;
} // namespace

QByteArray SonarRequest::SonarFrame() const
{
    QByteArray frame = WireBytes::NewFrame('S', kSonarLength);
    frame[kScanOffset] = char(scan ? 1 : 0);
    WireBytes::PutInt32(frame, kRadiusOffset, scanRadius);
    // A pulse width of 300 is sent as 300 & 0xFF = 44.
    frame[kPulseWidthOffset] = char(pulseWidth & 0xFF);
    frame[kGainOffset] = char(gain & 0xFF);
    return frame;
}

QByteArray SonarRequest::WinchFrame()
{
    return WireBytes::NewFrame('S', kWinchLength);
}
