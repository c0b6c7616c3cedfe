#pragma once
#include "wait_for.h"

namespace test_support {
// The driver's wait (deferred deletes included), with the tests' usual time limit.
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    return driver::waitFor(condition, timeoutMs);
}
}  // namespace test_support
