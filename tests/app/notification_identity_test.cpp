// Notifications say whose they are: the desktop entry by its name, and the app's icon by its name in the
// icon theme once the app is installed, or as a picture file while it runs from its build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

#include "fake_notification_server.h"
#include "platform/push/freedesktop_notifications.h"
#include "private_session_bus.h"
#include "wait.h"

using test_support::FakeNotificationServer;
using test_support::PrivateSessionBus;
using test_support::waitUntil;

namespace {

TEST(NotificationIdentity, NamesTheDesktopEntryAndTheInstalledIcon)
{
    ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
    FakeNotificationServer server(PrivateSessionBus::shared().address());
    ASSERT_TRUE(server.isRegistered());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    qputenv("XDG_DATA_HOME", elsewhere.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", elsewhere.filePath(QStringLiteral("cache")).toUtf8());
    QGuiApplication::setDesktopFileName(QStringLiteral(MARKET_APP_ID));

    const struct {
        const char *what;
        QString dataDirs;
        bool installed;
    } cases[] = {
        // The build's share/ is laid out as the installed one.
        {"installed", QStringLiteral(MARKET_SHARE_DIR), true},
        {"run from the build", elsewhere.path(), false},
    };
    int shown = 0;
    for (const auto &c : cases) {
        qputenv("XDG_DATA_DIRS", c.dataDirs.toUtf8());
        push::FreedesktopNotifications service;
        service.initialize({});
        ASSERT_TRUE(waitUntil([&] { return service.state() == push::FreedesktopNotifications::State::Ready; }, 5000))
            << c.what;
        push::NotificationDetails details;
        details.id = 1;
        details.title = QStringLiteral("Ana Cruz");
        details.body = QStringLiteral("Hello po");
        service.show(details);
        const auto notifications = server.waitFor(++shown);
        ASSERT_EQ(notifications.size(), shown) << c.what;
        const auto &notification = notifications.last();
        EXPECT_EQ(notification.hints.value(QStringLiteral("desktop-entry")).toString(), MARKET_APP_ID) << c.what;
        if (c.installed) {
            EXPECT_EQ(notification.appIcon, MARKET_APP_ID) << c.what;
        } else {
            const QString file = QUrl(notification.appIcon).toLocalFile();
            EXPECT_TRUE(QFileInfo(file).isFile()) << c.what << ": " << notification.appIcon.toStdString();
        }
    }
}

}  // namespace
