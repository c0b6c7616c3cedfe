#pragma once
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <chrono>
#include <memory>

namespace test_support {

// One Notify call as the server received it.
struct RecordedNotification {
    uint id = 0;  // what the server answered
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
    std::chrono::steady_clock::time_point receivedAt;
};

class NotificationEndpoint;

// A desktop notification server (org.freedesktop.Notifications) on the given bus, served from a thread of
// its own so that it answers even while the test's thread waits. It records every Notify and can send
// ActionInvoked as a click on a notification does. It records CloseNotification calls and, like a server
// whose notification was clicked just before the call reached it, sends no NotificationClosed. The name
// goes with this object.
class FakeNotificationServer {
public:
    // `capabilities` is what GetCapabilities answers ("body-markup" says the server draws markup).
    explicit FakeNotificationServer(const QString &busAddress, const QStringList &capabilities = defaultCapabilities());
    static QStringList defaultCapabilities()
    {
        return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("sound")};
    }
    // What Plasma's server says besides: it takes replies written into a notification.
    static QStringList inlineReplyCapabilities() { return defaultCapabilities() << QStringLiteral("inline-reply"); }
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer &) = delete;
    FakeNotificationServer &operator=(const FakeNotificationServer &) = delete;

    bool isRegistered() const { return m_registered; }
    QList<RecordedNotification> notifications() const;
    // Waits (running the caller's event loop) until at least `count` notifications arrived.
    QList<RecordedNotification> waitFor(int count, int timeoutMs = 5000) const;
    // The ids the app asked to close, in order; waitForClosed waits for at least `count` of them.
    QList<uint> closed() const;
    QList<uint> waitForClosed(int count, int timeoutMs = 5000) const;
    // The member clicks notification `id` (the default action) or one of its buttons.
    void invokeAction(uint id, const QString &action = QStringLiteral("default"));
    // The member writes `text` into notification `id` and sends it, as Plasma's reply field does.
    void reply(uint id, const QString &text);

private:
    QString m_connectionName;
    QThread m_thread;
    NotificationEndpoint *m_endpoint = nullptr;
    bool m_registered = false;
};

}  // namespace test_support
