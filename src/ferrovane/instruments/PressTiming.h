#pragma once

#include <QTime>
#include <functional>

// Double clicks of the self-painted controls, recognised from press timing:
// a press that comes within 300 ms of an arming press completes a double
// press and disarms; any other press arms.
namespace PressTiming {

constexpr int kDoublePressMs = 300;

// Registers a press at the current time of day in the control's own timing
// state; true when it completes a double press.
bool RegisterPress(bool& armed, QTime& lastPress);

// Replaces the time of day the presses are stamped with; an empty clock
// restores the system clock. For tests.
void SetClock(std::function<QTime()> clock);

} // namespace PressTiming
