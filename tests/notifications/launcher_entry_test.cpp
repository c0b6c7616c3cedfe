// The unread count on the app's launcher icon, as a task manager or dock on the private session bus hears
// it: com.canonical.Unity.LauncherEntry Update signals naming the app's desktop entry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "launcher_listener.h"
#include "platform/push/launcher_entry.h"
#include "private_session_bus.h"
#include "wait.h"

using test_support::LauncherListener;
using test_support::LauncherUpdate;
using test_support::PrivateSessionBus;
using test_support::waitUntil;

namespace {

const QString appUri = QStringLiteral("application://ph.kolvane.MarketClient.desktop");

bool shows(const LauncherUpdate &u, qint64 count)
{
    return u.appUri == appUri && u.hasCount && u.count == count && u.countVisible == (count > 0);
}

// Nothing reaches for the bus before there is a count to tell; then each change is told once, a launcher
// that appears later hears the count again, and the app hides it before it quits (the last case: the
// application's event loop ends there).
TEST(LauncherEntry, TellsEachCountOnceAgainToANewLauncherAndHidesItAtQuit)
{
    ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
    LauncherListener dock(PrivateSessionBus::shared().address());
    ASSERT_TRUE(dock.isConnected());
    push::LauncherEntry *entry = push::LauncherEntry::instance();
    EXPECT_EQ(push::LauncherEntry::appUri(), appUri);

    entry->setCount(0);
    QTest::qWait(100);
    EXPECT_TRUE(dock.updates().isEmpty());

    const struct {
        qint64 count;
    } steps[] = {{3}, {2}, {0}, {5}};
    int heard = 0;
    for (const auto &step : steps) {
        entry->setCount(step.count);
        entry->setCount(step.count);  // the same again says nothing new
        const auto &updates = dock.waitFor(++heard);
        ASSERT_EQ(updates.size(), heard) << step.count;
        EXPECT_TRUE(shows(updates.last(), step.count)) << step.count << ": " << updates.last().count;
    }
    QTest::qWait(100);
    EXPECT_EQ(dock.updates().size(), heard);

    // A dock that starts now: the count is told again for it.
    LauncherListener late(PrivateSessionBus::shared().address());
    ASSERT_TRUE(late.isConnected());
    ASSERT_TRUE(late.appear());
    ASSERT_TRUE(late.waitForLatest([](const LauncherUpdate &u) { return shows(u, 5); }));

    // The app quits.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    ASSERT_TRUE(dock.waitForLatest([](const LauncherUpdate &u) { return shows(u, 0); })) << dock.updates().last().count;
}

}  // namespace
