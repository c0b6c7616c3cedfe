#include "platform/connectivity.h"
#include "wait.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectivityTest, AnswersOnceAfterReturningAndNotToAClosedScreen)
{
    int answers = 0;
    QObject screen;
    checkConnection(&screen, [&](bool) { ++answers; });
    EXPECT_EQ(answers, 0) << "answered before the call returned";
    EXPECT_TRUE(test_support::waitUntil([&] { return answers == 1; }, 2000));

    // Answers come in the order asked: once a later check on an open screen has its answer, one to the
    // screen closed before it would have come.
    int toClosed = 0;
    auto *closed = new QObject;
    checkConnection(closed, [&](bool) { ++toClosed; });
    delete closed;
    checkConnection(&screen, [&](bool) { ++answers; });
    ASSERT_TRUE(test_support::waitUntil([&] { return answers == 2; }, 2000));
    EXPECT_EQ(toClosed, 0);
}

}  // namespace
