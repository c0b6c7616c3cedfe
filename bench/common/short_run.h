#pragma once
// The test command runs every benchmark once in a short mode, so that none stops working unseen: with
// MARKET_BENCH_SHORT set, a benchmark's own iteration count and minimum time shrink to one iteration,
// and the longest cases walk or send less.
// Figures of a short run mean nothing; only that each case still runs to its end.
#include <cstdlib>

namespace bench {

inline bool shortRun()
{
    return std::getenv("MARKET_BENCH_SHORT") != nullptr;
}

// For ->Iterations(…) and ->MinTime(…), read when the benchmarks register.
inline int iterations(int full)
{
    return shortRun() ? 1 : full;
}
inline double minTime(double full)
{
    return shortRun() ? 0.001 : full;
}
// A case's own size (rows walked, events sent) where the full one would take many seconds.
inline int count(int full, int inShortRun)
{
    return shortRun() ? inShortRun : full;
}

}  // namespace bench
