/*
 * Collects the launcher entry signals heard on a bus so that tests can wait for them. The
 * constructor subscribes on a connection of its own, onUpdate appends each signal to m_updates,
 * and the two wait methods run the event loop in 5 ms steps until enough has arrived or time is
 * up.
 */
#include "launcher_listener.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QVariantMap>

namespace test_support {

LauncherListener::LauncherListener(const QString &busAddress)
{
    // The counter keeps connection names apart (launcher-listener-1, then -2), since connectToBus
    // hands back the existing connection when a name is reused.
    static int made = 0;
    m_name = QStringLiteral("launcher-listener-%1").arg(++made);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_name);
    // The empty service and path match any sender and any object.
    m_connected =
        bus.isConnected() && bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                         QStringLiteral("Update"), this, SLOT(onUpdate(QString, QVariantMap)));
}

LauncherListener::~LauncherListener()
{
    QDBusConnection::disconnectFromBus(m_name);
}

void LauncherListener::onUpdate(const QString &appUri, const QVariantMap &properties)
{
    m_updates.append({appUri, properties.value(QStringLiteral("count")).toLongLong(),
                      properties.value(QStringLiteral("count-visible")).toBool(),
                      properties.contains(QStringLiteral("count"))});
}

const QList<LauncherUpdate> &LauncherListener::waitFor(int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_updates.size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_updates;
}

bool LauncherListener::waitForLatest(const std::function<bool(const LauncherUpdate &)> &is, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Only the newest update is judged, so an earlier match that was overtaken does not count.
    while (!(!m_updates.isEmpty() && is(m_updates.last())) && !deadline.hasExpired())
        QTest::qWait(5);
    return !m_updates.isEmpty() && is(m_updates.last());
}

bool LauncherListener::appear()
{
    return QDBusConnection(m_name).registerService(QStringLiteral("com.canonical.Unity"));
}

}  // namespace test_support

namespace test_support {
bool LauncherListener::disappear()
{
    return QDBusConnection(m_name).unregisterService(QStringLiteral("com.canonical.Unity"));
}
}  // namespace test_support
