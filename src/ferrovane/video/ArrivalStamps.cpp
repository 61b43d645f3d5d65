/*
 * Gives each picture a frame stamp from its arrival time. The first picture gets 0 and fixes the
 * origin. Each later one gets its rounded slot, or the next free slot if that is taken, as long as
 * it stays within two of the rounded slot.
 */
#include "ArrivalStamps.h"

#include <chrono>

namespace {
// Slots a picture may run ahead of its arrival.
constexpr qint64 kMaxLead = 2;
} // namespace

ArrivalStamps::ArrivalStamps(int fps)
    : m_fps(qMax(1, fps))
{
}

void ArrivalStamps::Restart(int fps)
{
    m_fps = qMax(1, fps);
    m_started = false;
}

bool ArrivalStamps::Next(qint64 arrivalUs, qint64& stamp)
{
    if (!m_started) {
        m_started = true;
        m_firstUs = arrivalUs;
        m_lastStamp = stamp = 0;
        return true;
    }
    const qint64 elapsedUs = arrivalUs - m_firstUs;
    const qint64 onTime = (elapsedUs * m_fps + 500000) / 1000000;
    const qint64 next = qMax(onTime, m_lastStamp + 1);
    // Example at 20 fps: after stamp 5, a picture due in slot 3 would need slot 6, beyond 3 + 2,
    // so it is left out.
    if (next > onTime + kMaxLead)
        return false;
    m_lastStamp = stamp = next;
    return true;
}

qint64 ArrivalStamps::NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
