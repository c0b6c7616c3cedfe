#include "platform/push/freedesktop_notifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <utility>

#include "platform/diagnostics.h"

namespace push {
namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// Where a server takes no reply in the notification, this button opens the conversation to write it.
const QString replyAction = QStringLiteral("reply");

// The desktop entry the notifications belong to (its name without .desktop), so the desktop shows them
// as the app's; the application's name where no entry is named (tests, tools).
QString desktopEntry()
{
    const QString id = QGuiApplication::desktopFileName();
    return id.isEmpty() ? QCoreApplication::applicationName() : id;
}

// An installed app's icon is in the icon theme under the desktop entry's name, which the server finds.
// Otherwise the server shows a file, not a resource: the app's picture is copied out of the binary once.
QString iconUri()
{
    const QString themed = QStringLiteral("icons/hicolor/scalable/apps/") + desktopEntry() + QStringLiteral(".svg");
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, themed).isEmpty())
        return desktopEntry();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    const QString file = folder + QStringLiteral("/notification-icon.png");
    QFile resource(QStringLiteral(":/assets/images/kolvane_image.png"));
    if (QFileInfo(file).size() != resource.size()) {
        QFile::remove(file);
        if (!resource.copy(file))
            return QString();
    }
    return QUrl::fromLocalFile(file).toString();
}

// Channel importance 1-5 to the three urgencies of the desktop. "Critical" notifications stay until
// dismissed, which even the highest channel importance does not ask for.
uchar urgencyFor(int importance)
{
    return importance <= 2 ? uchar(0) : uchar(1);
}
}  // namespace

void FreedesktopNotifications::initialize(TapHandler onTap)
{
    m_onTap = std::move(onTap);
    if (m_state != State::NotStarted)
        return;
    m_state = State::Connecting;
    // Reaching the session bus can take long (an unset address starts an auto-launch attempt), and
    // connecting to signals makes a blocking round trip to the bus thread: both on a worker.
    QPointer<FreedesktopNotifications> self(this);
    QThread *worker = QThread::create([self, target = this] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const bool connected = bus.isConnected();
        const QString why = connected ? QString() : bus.lastError().message();
        QString icon;
        if (connected) {
            // Any sender: naming the service would make Qt ask the bus for its owner and wait for the answer.
            // Only the notification server's own signals count: any other client of the bus can send a
            // signal with this interface and path, and a forged click would open a conversation.
            bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), target,
                        SLOT(onActionInvoked(uint, QString)));
            bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), target,
                        SLOT(onNotificationClosed(uint, uint)));
            bus.connect(service, path, interface, QStringLiteral("NotificationReplied"), target,
                        SLOT(onNotificationReplied(uint, QString)));
            // Another server taking over (the desktop's restarted, another desktop's) may take other things.
            bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), {service},
                        QString(), target, SLOT(onServerOwnerChanged(QString, QString, QString)));
            icon = iconUri();
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, bus, connected, why, icon] {
            if (!self)
                return;
            if (connected)
                self->reached(bus, icon);
            else
                self->unavailable(QStringLiteral("no session bus (") + why + QLatin1Char(')'));
        });
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void FreedesktopNotifications::reached(const QDBusConnection &bus, const QString &icon)
{
    m_bus = bus;
    m_icon = icon;
    // A bus without a notification server answers this with an error at once.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        if (call->isError()) {
            unavailable(QStringLiteral("no notification server (") + call->error().message() + QLatin1Char(')'));
            return;
        }
        askCapabilities();
    });
}

void FreedesktopNotifications::askCapabilities()
{
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QStringList> reply = *call;
        // A server that does not say it reads markup is taken at its word; one that fails to answer is
        // taken to read it, since escaped text on a plain server only shows entities, never a link.
        m_bodyMarkup = reply.isError() || reply.value().contains(QStringLiteral("body-markup"));
        m_inlineReply = !reply.isError() && reply.value().contains(QStringLiteral("inline-reply"));
        m_state = State::Ready;
        const auto waiting = std::exchange(m_waiting, {});
        for (const NotificationDetails &details : waiting)
            send(details);
        emit settled();
    });
}

void FreedesktopNotifications::unavailable(const QString &why)
{
    m_state = State::Unavailable;
    m_waiting.clear();
    if (!std::exchange(m_toldUnavailable, true))
        diag(QStringLiteral("Notifications are not shown: ") + why);
    emit settled();
}

void FreedesktopNotifications::launchDetails(LaunchDetails done)
{
    // The desktop starts no app for a notification it shows: a run never begins with a tap.
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(false, std::nullopt); }, Qt::QueuedConnection);
}

void FreedesktopNotifications::show(const NotificationDetails &details)
{
    if (m_state == State::Ready) {
        send(details);
    } else if (m_state == State::Connecting || m_state == State::NotStarted) {
        m_waiting.push_back(details);
    } else if (m_bus.isConnected()) {
        // A bus without a notification server then may have one now (a desktop starts its server late,
        // or again after it ended): the notification waits for one more asynchronous question.
        m_waiting.push_back(details);
        m_state = State::Connecting;
        reached(m_bus, m_icon);
    }
}

void FreedesktopNotifications::send(const NotificationDetails &details)
{
    // Until the server has told the id of the notification to replace, a second one would stack up
    // beside it: it waits for the answer instead (only the latest one).
    if (m_inFlight.contains(details.id)) {
        m_next.insert(details.id, details);
        return;
    }
    m_inFlight.insert(details.id);
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(urgencyFor(details.importance))},
                      {QStringLiteral("category"), QStringLiteral("im.received")},
                      {QStringLiteral("desktop-entry"), desktopEntry()}};
    if (details.playSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Title and body are another member's words: on a server that reads markup they go escaped, so "&" and
    // "<" show as typed and a link or a picture in them stays text.
    const auto asText = [this](const QString &text) { return m_bodyMarkup ? text.toHtmlEscaped() : text; };
    QStringList actions{QStringLiteral("default"), QStringLiteral("Open")};
    if (details.replyable && m_inlineReply) {
        // Plasma's reply field, the text sent back by NotificationReplied.
        actions << QStringLiteral("inline-reply") << details.replyLabel;
        hints.insert(QStringLiteral("x-kde-reply-placeholder-text"), details.replyPlaceholder);
        hints.insert(QStringLiteral("x-kde-reply-submit-button-text"), details.replySubmit);
    } else if (details.replyable) {
        actions << replyAction << details.replyLabel;
    }
    notify << QGuiApplication::applicationDisplayName() << m_serverIds.value(details.id, 0u) << m_icon
           << asText(details.title) << asText(details.body) << actions << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id = details.id, payload = details.payload](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                m_inFlight.remove(id);
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isError()) {
                    diag(QStringLiteral("Notification not shown: ") + reply.error().message());
                } else if (m_withdrawn.remove(id)) {
                    close(reply.value());
                } else {
                    m_serverIds.insert(id, reply.value());
                    m_payloads.insert(reply.value(), payload);
                }
                if (m_next.contains(id))
                    send(m_next.take(id));
            });
}

void FreedesktopNotifications::cancelAll()
{
    m_waiting.clear();
    m_next.clear();
    m_withdrawn.unite(m_inFlight);
    for (const uint serverId : std::as_const(m_serverIds))
        close(serverId);
    m_serverIds.clear();  // the next one with the same id is a new notification, not a replacement
}

void FreedesktopNotifications::withdraw(int id)
{
    std::erase_if(m_waiting, [id](const NotificationDetails &d) { return d.id == id; });
    m_next.remove(id);
    if (m_inFlight.contains(id))
        m_withdrawn.insert(id);
    const auto shown = m_serverIds.constFind(id);
    if (shown == m_serverIds.cend())
        return;
    const uint serverId = shown.value();
    m_serverIds.erase(shown);
    // Answered or not, the notification is no longer one to act on.
    m_payloads.remove(serverId);
    close(serverId);
}

void FreedesktopNotifications::close(uint serverId)
{
    // The server answers with NotificationClosed, which forgets the notification here.
    m_bus.asyncCall(QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"))
                    << serverId);
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    // Other apps' notifications are announced on the same bus.
    if ((action != QLatin1String("default") && action != replyAction) || !m_payloads.contains(id))
        return;
    if (m_onTap)
        m_onTap(m_payloads.value(id));
}

void FreedesktopNotifications::onNotificationReplied(uint id, const QString &text)
{
    if (!m_payloads.contains(id) || !m_onReply)
        return;
    for (auto it = m_serverIds.cbegin(); it != m_serverIds.cend(); ++it)
        if (it.value() == id)
            return m_onReply(it.key(), m_payloads.value(id), text);
}

void FreedesktopNotifications::onServerOwnerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (name != service || m_state != State::Ready)
        return;
    if (newOwner.isEmpty()) {
        // The server has gone, and what it showed with it: its ids would name another server's notifications.
        m_serverIds.clear();
        m_payloads.clear();
        return;
    }
    // Notifications keep going out meanwhile, as the last server took them: the answer comes in moments.
    askCapabilities();
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint)
{
    m_payloads.remove(id);
    m_serverIds.removeIf([id](const auto &entry) { return entry.value() == id; });
}

LocalNotifications *LocalNotifications::instance()
{
    static auto *service = new FreedesktopNotifications(QCoreApplication::instance());
    return service;
}

}  // namespace push
