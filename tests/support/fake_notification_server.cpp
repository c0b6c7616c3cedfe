/*
 * Records desktop notification calls arriving over D-Bus and sends back the signals a user's click
 * or reply would cause. Calls are served in m_thread, which appends to lists under a mutex, while
 * the test's thread polls those lists through the endpoint. Signals take the other way: they go
 * out from the caller's thread on the connection found by m_connectionName, so registration has to
 * come first.
 */
#include "fake_notification_server.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QTest>

#include "notification_endpoint.h"

namespace test_support {
namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

bool NotificationEndpoint::registerOnBus(const QString &address)
{
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
    return bus.isConnected() && bus.registerObject(path, this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(service);
}

uint NotificationEndpoint::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                  const QString &summary, const QString &body, const QStringList &actions,
                                  const QVariantMap &hints, int expireTimeout)
{
    QMutexLocker lock(&m_mutex);
    // A replacement keeps the id it names and leaves the counter alone. With m_lastId at 4, a new
    // notification gets 5, while one replacing 3 gets 3 back. Either way a further record is
    // appended; the replaced one stays in the list.
    const uint id = replacesId != 0 ? replacesId : ++m_lastId;
    // The values follow the member order of RecordedNotification. The time is taken under the
    // lock, so receivedAt never runs backwards along the list.
    m_recorded.append({id, appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout,
                       std::chrono::steady_clock::now()});
    return id;
}

void NotificationEndpoint::CloseNotification(uint id)
{
    QMutexLocker lock(&m_mutex);
    // The id is not checked against the recorded ones: unknown and repeated ids are listed as they
    // come.
    m_closed.append(id);
}

QStringList NotificationEndpoint::GetCapabilities()
{
    return m_capabilities;
}

QString NotificationEndpoint::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    // QtDBus sends non-const reference parameters as further return values, so the reply is the
    // name followed by these three.
    vendor = QStringLiteral("market tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notification-server");
}

FakeNotificationServer::FakeNotificationServer(const QString &busAddress, const QStringList &capabilities)
{
    static int made = 0;
    m_connectionName = QStringLiteral("fake-notifications-%1").arg(++made);
    m_endpoint = new NotificationEndpoint(m_connectionName, capabilities);
    m_endpoint->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_endpoint, "registerOnBus", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(bool, m_registered), Q_ARG(QString, busAddress));
}

FakeNotificationServer::~FakeNotificationServer()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    QMetaObject::invokeMethod(m_endpoint, "deleteLater");
    m_thread.quit();
    // Destroying a QThread that still runs aborts the program, so its end is awaited before the
    // members go.
    m_thread.wait();
}

QList<RecordedNotification> FakeNotificationServer::notifications() const
{
    return m_endpoint->recorded();
}

QList<RecordedNotification> FakeNotificationServer::waitFor(int count, int timeoutMs) const
{
    // The count covers everything since the server was made, not since this call: with one
    // notification already recorded, waitFor(1) returns at once and the next one needs waitFor(2).
    // On timeout the shorter list is returned without an error, so callers must check its size.
    const QDeadlineTimer deadline(timeoutMs);
    while (m_endpoint->recorded().size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_endpoint->recorded();
}

QList<uint> FakeNotificationServer::closed() const
{
    return m_endpoint->closed();
}

QList<uint> FakeNotificationServer::waitForClosed(int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_endpoint->closed().size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_endpoint->closed();
}

void FakeNotificationServer::invokeAction(uint id, const QString &action)
{
    // No check is made that `id` was ever given out. send() only queues the signal, so the app may
    // not have handled it when this returns.
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    signal << id << action;
    QDBusConnection(m_connectionName).send(signal);
}

void FakeNotificationServer::reply(uint id, const QString &text)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("NotificationReplied"));
    signal << id << text;
    QDBusConnection(m_connectionName).send(signal);
}

}  // namespace test_support
