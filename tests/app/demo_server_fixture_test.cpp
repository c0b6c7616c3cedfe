// The fixture every server test relies on: a free port per test, parallel servers, nothing left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <signal.h>

#include "demo_server.h"

namespace {
// Signal 0 delivers nothing and only asks whether the pid could be signalled. The check for a
// positive pid matters because kill(0, 0) addresses the caller's own process group and would
// succeed with no server at all. A child that has exited but was not yet waited for still counts
// as alive.
bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

TEST(DemoServerFixture, StartsOnAFreePortAndLeavesNoProcessBehind)
{
    qint64 firstPid = 0;
    qint64 secondPid = 0;
    {
        test_support::DemoServer first;
        test_support::DemoServer second;
        ASSERT_TRUE(first.isRunning()) << first.output().toStdString();
        ASSERT_TRUE(second.isRunning()) << second.output().toStdString();
        EXPECT_NE(first.port(), second.port());
        // Copied out here because both servers are destroyed at the closing brace, before the last
        // two checks.
        firstPid = first.pid();
        secondPid = second.pid();
        EXPECT_TRUE(processAlive(firstPid));
        EXPECT_FALSE(first.signIn(QStringLiteral("buyer@demo.ph")).isEmpty());
    }
    EXPECT_FALSE(processAlive(firstPid));
    EXPECT_FALSE(processAlive(secondPid));
}

TEST(DemoServerFixture, ReadsWhatTheServerReceivedSinceTheLastReset)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning());
    const QString token =
        server.signIn(QStringLiteral("agent@demo.ph"), QStringLiteral("demo1234"), QStringLiteral("x1y2z"));
    ASSERT_FALSE(token.isEmpty());
    QList<test_support::ReceivedRequest> received = server.receivedRequests();
    // An assertion that stops the test, since the lines below index the first entry.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/api/v1/login");
    EXPECT_EQ(received[0].body.value("email").toString(), "agent@demo.ph");
    EXPECT_EQ(received[0].body.value("device_id").toString(), "x1y2z");
    EXPECT_TRUE(received[0].authorization.isEmpty());

    ASSERT_TRUE(server.resetControl());
    EXPECT_TRUE(server.receivedRequests().isEmpty());
}

TEST(DemoServerFixture, ReseedForgetsEverySignInAndKeepsThePort)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning());
    const int port = server.port();
    const QString token = server.signIn("buyer@demo.ph");
    ASSERT_FALSE(token.isEmpty());
    const auto asMember = [&] {
        return server.postAs(token, "/invoice/invoice-inquiry-data", {{"conv_id", "1"}}).value("status");
    };
    // Shows the token works before the reseed; otherwise the 401 at the end would prove nothing. A
    // reply without a status reads as 0 and passes here.
    ASSERT_NE(asMember().toInt(), 401);
    ASSERT_TRUE(server.reseed());
    EXPECT_EQ(server.port(), port);
    // Has to come before the next asMember(), which sends a request of its own.
    EXPECT_TRUE(server.receivedRequests().isEmpty());
    EXPECT_EQ(asMember().toInt(), 401) << "a sign-in outlived the reseed";
}
}  // namespace
