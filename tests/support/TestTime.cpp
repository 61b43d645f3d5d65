/*
 * Reads the slow-machine factor once and multiplies wait bounds by it, capping at INT_MAX.
 */
#include "TestTime.h"

#include <QtGlobal>
#include <climits>
#include <cmath>

namespace TestTime {
double factor()
{
    static const double value = [] {
        bool ok = false;
        const double read = qEnvironmentVariable("KVT_TEST_TIME_FACTOR").toDouble(&ok);
        // An unset, unparsable, infinite or NaN value, and any value up to 1, all give 1. A factor
        // of 2.5 turns 5000 ms into 12500.
        return ok && std::isfinite(read) && read > 1.0 ? read : 1.0;
    }();
    return value;
}

int scaled(int ms)
{
    const double bound = ms * factor();
    return bound >= INT_MAX ? INT_MAX : static_cast<int>(bound);
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, scaled(ms));
}
} // namespace TestTime
