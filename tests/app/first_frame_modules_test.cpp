// What the root's first frame loads: Qt Quick Controls and its style (a sixth of the start's work) only
// come after it, with the first control. A process of its own, so that nothing loaded them before.
#include <gtest/gtest.h>

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/my_prefs.h"
#include "shell/root.h"
#include "wait.h"

namespace {
// The Qt Quick Controls plugins this process has loaded (the style's among them).
QStringList controlsPluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList loaded;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains("/qml/QtQuick/Controls/") && !loaded.contains(path))
            loaded << path;
    }
    return loaded;
}

TEST(FirstFrame, LoadsNoQtQuickControls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MyPrefs::useStorageDirectory(dir.path());
    MyPrefs::useSecretStore(false);
    MyPrefs::setToken(QStringLiteral("1|member&&ab12c"));
    MyPrefs::setUserType(QStringLiteral("Agent"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    ASSERT_TRUE(controlsPluginsLoaded().isEmpty()) << controlsPluginsLoaded().join(QLatin1Char('\n')).toStdString();

    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    ASSERT_TRUE(window);
    QStringList atFirstFrame;
    bool rendered = false;
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [&] {
            atFirstFrame = controlsPluginsLoaded();
            rendered = true;
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    ASSERT_TRUE(test_support::waitUntil([&] { return rendered; }, 10000));
    EXPECT_TRUE(atFirstFrame.isEmpty()) << atFirstFrame.join(QLatin1Char('\n')).toStdString();
}
}  // namespace
