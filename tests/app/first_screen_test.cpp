// The root's first screen as the member sees it: the QML stack, not only the navigator's own record.
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "item_search.h"
#include "platform/my_prefs.h"
#include "shell/root.h"
#include "wait.h"

namespace {
// The class of the page on top of the root's stack, e.g. "IntroDuctionScreen_QMLTYPE_12".
QString shownScreen(QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    QQuickItem *stack = window ? driver::findItemOfClass(window->contentItem(), "QQuickStackView") : nullptr;
    auto *current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return current ? QString::fromLatin1(current->metaObject()->className()) : QString();
}

TEST(FirstScreen, AFreshInstallationShowsTheIntroductionScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The real start-up path, secret-store probe included: with no session bus it fails over to the
    // file, and that must not let the first-frame token read overtake the home screen's own start.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/market-client-test-bus");
    MyPrefs::useStorageDirectory(dir.path());
    MyPrefs::useSecretStore(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    QObject *root = shell::loadRoot(engine);
    ASSERT_TRUE(root);

    EXPECT_TRUE(test_support::waitUntil([&] { return shownScreen(root).startsWith("IntroductionPage"); }, 5000))
        << shownScreen(root).toStdString();
    test_support::waitUntil([] { return false; }, 300);
    EXPECT_TRUE(shownScreen(root).startsWith("IntroductionPage")) << shownScreen(root).toStdString();
}
// The product has one name: the window's title is the one the desktop lists the app under.
TEST(FirstScreen, TheWindowIsTitledWithTheDesktopEntrysName)
{
    QSettings entry(QStringLiteral(MARKET_DESKTOP_ENTRY), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    const QString name = entry.value(QStringLiteral("Name")).toString();
    ASSERT_FALSE(name.isEmpty()) << MARKET_DESKTOP_ENTRY;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MyPrefs::useStorageDirectory(dir.path());
    MyPrefs::useSecretStore(false);
    QQmlApplicationEngine engine;
    auto *window = qobject_cast<QQuickWindow *>(shell::loadRoot(engine));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title().toStdString(), name.toStdString());
}
}  // namespace
