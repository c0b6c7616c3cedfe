#include "platform/push/launcher_entry.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QPointer>
#include <QThread>
#include <QVariantMap>

#include "platform/diagnostics.h"

namespace push {
namespace {
const QString entryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
// The name a launcher that reads the entries takes on the bus.
const QString launcherService = QStringLiteral("com.canonical.Unity");
}  // namespace

LauncherEntry *LauncherEntry::instance()
{
    static auto *entry = new LauncherEntry(QCoreApplication::instance());
    return entry;
}

QString LauncherEntry::appUri()
{
    return QStringLiteral("application://") + QStringLiteral(MARKET_APP_ID) + QStringLiteral(".desktop");
}

LauncherEntry::LauncherEntry(QObject *parent) : QObject(parent)
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LauncherEntry::hideBeforeQuit);
}

void LauncherEntry::setCount(qint64 count)
{
    count = std::max<qint64>(count, 0);
    if (count == m_count)
        return;  // nothing new (and before the first count, no reason to reach the bus)
    m_count = count;
    if (m_state == State::NotStarted)
        reach();
    else if (m_state == State::Ready)
        send();
}

void LauncherEntry::reach()
{
    m_state = State::Connecting;
    // As for notifications: reaching the bus and subscribing to its signals both wait, on a worker.
    QPointer<LauncherEntry> self(this);
    QThread *worker = QThread::create([self, target = this] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const bool connected = bus.isConnected();
        if (connected)
            bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), {launcherService},
                        QString(), target, SLOT(onLauncherOwnerChanged(QString, QString, QString)));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, bus, connected] {
            if (!self)
                return;
            if (!connected) {
                self->m_state = State::Unavailable;
                diag(QStringLiteral("The launcher's count is not shown: no session bus"));
            } else {
                self->m_bus = bus;
                self->m_state = State::Ready;
                self->send();
            }
            emit self->settled();
        });
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void LauncherEntry::send()
{
    // Signals go to whoever listens, a launcher there or not: nothing to wait for.
    QDBusMessage update =
        QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/%1").arg(qHash(appUri())),
                                   entryInterface, QStringLiteral("Update"));
    update << appUri()
           << QVariantMap{{QStringLiteral("count"), QVariant::fromValue(m_count)},
                          {QStringLiteral("count-visible"), m_count > 0}};
    m_bus.send(update);
    m_told = true;
}

void LauncherEntry::onLauncherOwnerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (name == launcherService && !newOwner.isEmpty() && m_state == State::Ready)
        send();
}

void LauncherEntry::hideBeforeQuit()
{
    if (m_state != State::Ready || !m_told || m_count == 0)
        return;
    m_count = 0;
    send();
    // The process ends next: a round trip to the bus makes sure the signal, sent before it, has left.
    m_bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                              QStringLiteral("/org/freedesktop/DBus"),
                                              QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
               QDBus::Block, 500);
}

}  // namespace push
