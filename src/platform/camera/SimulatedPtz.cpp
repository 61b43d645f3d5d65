/*
 * Simulates a camera head by integrating pan, tilt and zoom rates over elapsed time, lazily: each
 * call first advances the position, under the lock, by the time since the previous step, and only
 * then acts. Control sets rates, ReadPosition encodes the current position as a record, and
 * WritePosition jumps to a given position and stops all motion. Every call fails without any
 * change while the stream-open callback answers no.
 */
#include "SimulatedPtz.h"

#include "PtzPositionRecord.h"

#include <cmath>

namespace {
// Tenths of a degree per second for each step of speed: speed 6 turns about
// 30 degrees a second, as a camera head of this kind roughly does.
constexpr double kTenthsPerSpeedStep = 50;
constexpr double kZoomTenthsPerSecond = 20;
constexpr double kMaxTilt = 900;
constexpr double kMinZoom = 10;
constexpr double kMaxZoom = 300;
} // namespace

SimulatedPtz::SimulatedPtz(std::function<bool()> streamOpen)
    : m_streamOpen(std::move(streamOpen))
{
    m_clock.start();
}

bool SimulatedPtz::Control(int command, bool stop, int speed)
{
    if (!m_streamOpen())
        return false;
    QMutexLocker locker(&m_lock);
    // Stepping before the rates change charges the time elapsed so far at the old rates; without
    // it, the new rate would apply backwards over that time.
    StepLocked();
    // Speed 6 gives 300 tenths a second, that is 30 degrees a second.
    const double rate = stop ? 0 : speed * kTenthsPerSpeedStep;
    switch (command) {
    case kTiltUp:
        m_tiltRate = rate;
        break;
    case kTiltDown:
        m_tiltRate = -rate;
        break;
    case kPanLeft:
        m_panRate = -rate;
        break;
    case kPanRight:
        m_panRate = rate;
        break;
    case kZoomIn:
        m_zoomRate = stop ? 0 : kZoomTenthsPerSecond;
        break;
    case kZoomOut:
        m_zoomRate = stop ? 0 : -kZoomTenthsPerSecond;
        break;
    default:
        break;
    }
    return true;
}

bool SimulatedPtz::ReadPosition(QByteArray& record)
{
    if (!m_streamOpen())
        return false;
    QMutexLocker locker(&m_lock);
    StepLocked();
    PtzPositionRecord position;
    position.SetRawWord(PtzPositionRecord::kFirst, m_firstWord);
    position.SetValue(PtzPositionRecord::kPan, int(m_pan));
    position.SetValue(PtzPositionRecord::kTilt, int(m_tilt));
    position.SetValue(PtzPositionRecord::kZoom, int(m_zoom));
    record = position.Bytes();
    return true;
}

bool SimulatedPtz::WritePosition(const QByteArray& record)
{
    PtzPositionRecord position;
    if (!m_streamOpen() || !position.FromBytes(record))
        return false;
    QMutexLocker locker(&m_lock);
    m_firstWord = position.RawWord(PtzPositionRecord::kFirst);
    m_pan = std::fmod(position.Value(PtzPositionRecord::kPan), 3600.0);
    m_tilt = qMin(double(position.Value(PtzPositionRecord::kTilt)), kMaxTilt);
    m_zoom = qBound(kMinZoom, double(position.Value(PtzPositionRecord::kZoom)), kMaxZoom);
    m_panRate = m_tiltRate = m_zoomRate = 0;
    // Restarting the step from now keeps the time before the write from moving the new position.
    m_lastStepMs = m_clock.elapsed();
    return true;
}

void SimulatedPtz::StepLocked()
{
    const qint64 now = m_clock.elapsed();
    const double seconds = (now - m_lastStepMs) / 1000.0;
    m_lastStepMs = now;
    // Adding 3600 before fmod wraps a small negative result, so 50 - 300 = -250 becomes 3350.
    m_pan = std::fmod(m_pan + m_panRate * seconds + 3600.0, 3600.0);
    m_tilt = qBound(0.0, m_tilt + m_tiltRate * seconds, kMaxTilt);
    m_zoom = qBound(kMinZoom, m_zoom + m_zoomRate * seconds, kMaxZoom);
}
