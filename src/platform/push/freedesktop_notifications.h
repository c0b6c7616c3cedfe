#pragma once
#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <vector>

#include "platform/push/local_notifications.h"

class QDBusMessage;

namespace push {

// Local notifications through the desktop's notification server (org.freedesktop.Notifications on the
// session bus). The user-interface thread never waits for the bus: reaching the bus happens on a worker
// thread, and every call afterwards is asynchronous. Without a bus or a notification server the app goes
// on without notifications, after one diagnostics line; on a bus, each later notification asks for a
// server again, so one that starts later shows them.
class FreedesktopNotifications : public LocalNotifications {
    Q_OBJECT
public:
    enum class State { NotStarted, Connecting, Ready, Unavailable };

    explicit FreedesktopNotifications(QObject *parent = nullptr) : LocalNotifications(parent) {}

    void initialize(TapHandler onTap) override;
    void launchDetails(LaunchDetails done) override;
    void show(const NotificationDetails &details) override;
    void cancelAll() override;
    void setReplyHandler(ReplyHandler onReply) override { m_onReply = std::move(onReply); }
    void withdraw(int id) override;

    State state() const { return m_state; }

signals:
    // Ready or Unavailable reached (tests and benchmarks wait for it).
    void settled();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);
    void onNotificationReplied(uint id, const QString &text);
    void onServerOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    void reached(const QDBusConnection &bus, const QString &icon);
    void unavailable(const QString &why);
    void askCapabilities();
    void send(const NotificationDetails &details);
    void close(uint serverId);

    State m_state = State::NotStarted;
    bool m_toldUnavailable = false;
    bool m_bodyMarkup = false;   // the server draws markup in what it shows
    bool m_inlineReply = false;  // the server takes a reply written into the notification
    TapHandler m_onTap;
    ReplyHandler m_onReply;
    QDBusConnection m_bus{QString()};
    QString m_icon;
    std::vector<NotificationDetails> m_waiting;      // shown before the server was reached
    QHash<int, uint> m_serverIds;                    // the app's id -> the server's, to replace rather than stack
    QHash<uint, std::optional<QString>> m_payloads;  // the server's id of a notification shown -> its payload
    QSet<int> m_inFlight;                            // the app's ids whose Notify is still unanswered
    QHash<int, NotificationDetails> m_next;          // the latest one waiting to replace such a notification
    QSet<int> m_withdrawn;                           // the app's ids whose unanswered Notify is withdrawn
};

}  // namespace push
