/*
 * Serves the desktop's colour-scheme setting over D-Bus from a second thread. FakeDesktopPortal
 * moves its endpoint to m_thread and reaches it with blocking queued calls, so registering,
 * changing and deleting are done when its methods return; made from m_thread itself, those calls
 * would deadlock. reads() skips the queue and loads the counter directly.
 */
#include "fake_desktop_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "portal_settings_endpoint.h"

namespace test_support {
namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");
}  // namespace

bool PortalSettingsEndpoint::registerOnBus(const QString &address)
{
    // The object is exported before the name is requested, so a client that sees the name finds
    // the object there. A failed step stops the chain.
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
    return bus.isConnected() && bus.registerObject(path, this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(service);
}

QDBusVariant PortalSettingsEndpoint::Read(const QString &readGroup, const QString &readKey)
{
    // Counted before the check, so requests for other settings count too.
    ++reads;
    if (readGroup != group || readKey != key) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        // Once an error reply is sent, Qt ignores the slot's return value.
        return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(m_colourScheme)));
}

void PortalSettingsEndpoint::change(uint colourScheme)
{
    m_colourScheme = colourScheme;
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
    // One variant around the value here, where Read wraps it in two.
    signal << group << key << QVariant::fromValue(QDBusVariant(colourScheme));
    QDBusConnection(m_connectionName).send(signal);
}

FakeDesktopPortal::FakeDesktopPortal(const QString &busAddress, uint colourScheme)
{
    static int made = 0;
    // connectToBus returns the existing connection for a name already in use, so each object needs
    // its own: fake-portal-1, then fake-portal-2.
    m_connectionName = QStringLiteral("fake-portal-%1").arg(++made);
    m_endpoint = new PortalSettingsEndpoint(m_connectionName, colourScheme);
    m_endpoint->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_endpoint, "registerOnBus", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(bool, m_registered), Q_ARG(QString, busAddress));
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    QMetaObject::invokeMethod(
        m_endpoint,
        [this] {
            // Runs in the endpoint's thread, which a QObject must be deleted in, so the thread may
            // quit only afterwards.
            QDBusConnection::disconnectFromBus(m_connectionName);
            delete m_endpoint;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeDesktopPortal::setColourScheme(uint colourScheme)
{
    QMetaObject::invokeMethod(m_endpoint, "change", Qt::BlockingQueuedConnection, Q_ARG(uint, colourScheme));
}

int FakeDesktopPortal::reads() const
{
    return m_endpoint->reads.load();
}

}  // namespace test_support
