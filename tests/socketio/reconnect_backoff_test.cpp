#include <gtest/gtest.h>

#include "platform/socketio/reconnect_backoff.h"

using socketio::ReconnectBackoff;

// The reference defaults: 1000 ms doubling up to 5000 ms, half of the delay as random spread.
TEST(ReconnectBackoff, FollowsTheReferenceFormula)
{
    struct Case {
        double random;
        std::vector<int> delays;
    };
    // Expected delays were computed with the reference formula in Node.
    const Case cases[] = {
        {0.0, {1000, 2000, 4000, 5000, 5000}},
        {0.25, {875, 1750, 3500, 5000}},   // floor(2.5) is even: shorter by floor(r/2 * ms)
        {0.35, {1175, 2350, 4700, 5000}},  // floor(3.5) is odd: longer
        {0.999, {1499, 2999, 5000}},
        {0.1, {1050, 2100, 4200, 5000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.random);
        ReconnectBackoff backoff(1000, 5000, 2, 0.5, [r = c.random] { return r; });
        for (size_t i = 0; i < c.delays.size(); ++i)
            EXPECT_EQ(backoff.duration(), c.delays[i]) << "attempt " << i;
        EXPECT_EQ(backoff.attempts(), int(c.delays.size()));
        backoff.reset();
        EXPECT_EQ(backoff.attempts(), 0);
        EXPECT_EQ(backoff.duration(), c.delays[0]);
    }
}

TEST(ReconnectBackoff, StaysAtTheCapHoweverManyAttempts)
{
    ReconnectBackoff backoff(1000, 5000, 2, 0.5, [] { return 0.0; });
    int last = 0;
    for (int i = 0; i < 3000; ++i)
        last = backoff.duration();
    EXPECT_EQ(last, 5000);
}

TEST(ReconnectBackoff, RandomDelaysStayInTheirWindow)
{
    ReconnectBackoff backoff(1000, 5000, 2, 0.5);
    for (int i = 0; i < 200; ++i) {
        backoff.reset();
        const int first = backoff.duration();
        EXPECT_GE(first, 500);
        EXPECT_LE(first, 1500);
        const int second = backoff.duration();
        EXPECT_GE(second, 1000);
        EXPECT_LE(second, 3000);
    }
}
