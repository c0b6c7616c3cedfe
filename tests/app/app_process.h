#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace app_test {

// The built app, run as a desktop would run it but with nothing of the machine's own session: no
// display, no session bus, the given throw-away configuration folder.
inline QProcessEnvironment environmentWithoutDisplay(const QString &configHome = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/market-client-test-bus"));
    if (!configHome.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return environment;
}

inline QString appPath()
{
    return QStringLiteral(MARKET_CLIENT_PATH);
}

}  // namespace app_test
