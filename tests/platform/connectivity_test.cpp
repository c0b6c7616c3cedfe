#include "platform/connectivity.h"
#include "wait.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectivityTest, AnswersOnceAfterReturningAndNotToAClosedScreen)
{
    int answers = 0;
    QObject screen;
    checkConnection(&screen, [&](bool) { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(test_support::waitUntil([&] { return answers == 1; }, 2000));

    auto *closed = new QObject;
    checkConnection(closed, [&](bool) { ++answers; });
    delete closed;
    test_support::waitUntil([] { return false; }, 100);
    EXPECT_EQ(answers, 1);
}

}  // namespace
