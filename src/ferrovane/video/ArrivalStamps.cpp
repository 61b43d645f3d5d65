#include "ArrivalStamps.h"

#include <chrono>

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
    const qint64 next = (elapsedUs * m_fps + 500000) / 1000000;
    if (next <= m_lastStamp)
        return false;
    m_lastStamp = stamp = next;
    return true;
}

qint64 ArrivalStamps::NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
