/*
 * Decides from the press times whether a press completes a double press, with a clock that tests
 * can replace.
 */
#include "PressTiming.h"

namespace {
constexpr int kMsPerDay = 24 * 60 * 60 * 1000;

std::function<QTime()>& pressClock()
{
    static std::function<QTime()> current;
    return current;
}
} // namespace

namespace PressTiming {

bool RegisterPress(bool& armed, QTime& lastPress)
{
    const QTime now = pressClock() ? pressClock()() : QTime::currentTime();
    // With no earlier press a whole day counts as elapsed, so the first press can only arm.
    int sinceLast = lastPress.isValid() ? lastPress.msecsTo(now) : kMsPerDay;
    // A double click across midnight still counts.
    if (sinceLast < 0)
        sinceLast += kMsPerDay;
    const bool second = armed && sinceLast < kDoublePressMs;
    // After a double press the next press arms anew instead of completing another.
    armed = !second;
    lastPress = now;
    return second;
}

void SetClock(std::function<QTime()> newClock)
{
    pressClock() = std::move(newClock);
}

} // namespace PressTiming
