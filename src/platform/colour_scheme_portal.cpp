#include "platform/colour_scheme_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QThread>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");

// Debian 12's portal answers Read with the value inside a second variant; newer ones (and ReadOne)
// with one. Unwrapping a bounded number of levels reads both.
QVariant unwrapped(QVariant value)
{
    for (int level = 0; level < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++level)
        value = value.value<QDBusVariant>().variant();
    return value;
}
}  // namespace

ColourSchemePortal::Scheme ColourSchemePortal::fromPortalValue(const QVariant &value)
{
    const QVariant inner = unwrapped(value);
    if (inner.typeId() != QMetaType::UInt && inner.typeId() != QMetaType::Int)
        return Scheme::NoPreference;
    switch (inner.toInt()) {
    case 1: return Scheme::Dark;
    case 2: return Scheme::Light;
    default: return Scheme::NoPreference;
    }
}

void ColourSchemePortal::start()
{
    if (m_started)
        return;
    m_started = true;
    // The slot's argument type must be known by name before the connection is made, or Qt refuses the
    // connection (and only nothing arrives).
    qRegisterMetaType<QDBusVariant>();
    // Reaching the session bus may start an auto-launch attempt, and connecting to a named service's
    // signal asks the bus for its owner and waits: both on a worker, never before the first frame.
    QPointer<ColourSchemePortal> self(this);
    QThread *worker = QThread::create([self, target = this] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            // Naming the service lets Qt take the signal only from the portal's own connection: another
            // client of the bus could otherwise send one with this interface and path.
            bus.connect(service, path, interface, QStringLiteral("SettingChanged"), target,
                        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
        }
        QMetaObject::invokeMethod(target, [self, bus] {
            if (self)
                self->reached(bus);
        });
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void ColourSchemePortal::reached(const QDBusConnection &bus)
{
    m_bus = bus;
    if (!m_bus.isConnected()) {
        settle();
        return;
    }
    read();
}

void ColourSchemePortal::read()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    // A portal that hangs must not keep the preference unsettled for the bus's default 25 s.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 3000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (!reply.isError()) {
            m_answered = true;
            take(QVariant::fromValue(reply.value()));
        }
        settle();
    });
}

void ColourSchemePortal::onSettingChanged(const QString &changedGroup, const QString &changedKey,
                                          const QDBusVariant &value)
{
    if (changedGroup != group || changedKey != key)
        return;
    m_answered = true;
    take(QVariant::fromValue(value));
}

void ColourSchemePortal::take(const QVariant &value)
{
    const Scheme scheme = fromPortalValue(value);
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

void ColourSchemePortal::settle()
{
    if (m_settled)
        return;
    m_settled = true;
    emit settled();
}
