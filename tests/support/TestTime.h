#pragma once

#include <QTest>
#include <functional>

// Waits in tests are bounds, not budgets: a busy machine gets more time by
// raising KVT_TEST_TIME_FACTOR (a positive number, 1 unless set), which every
// bound below is multiplied by. A test that passes only on an idle machine is
// a test that fails on CI.
namespace TestTime {
// The factor read once from the environment; values below 1 count as 1.
double factor();

// A bound of `ms` milliseconds on an idle machine, scaled by the factor.
int scaled(int ms);

// QTest::qWaitFor with a scaled bound; 5 s unscaled when not given.
bool waitFor(const std::function<bool()>& done, int ms = 5000);
} // namespace TestTime
