#pragma once
#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

#include "platform/push/local_notifications.h"

#include "platform/push/remote_message.h"

// Listens to push messages for the root application: those that arrive in the foreground are shown as
// local notifications that open their conversation. They are the signed-in member's: their payload names
// the member, and they are withdrawn when the member's session ends.
class MyNotification : public QObject {
    Q_OBJECT
public:
    // What the member wrote into a message's notification (`id`, the app's id of it).
    struct Reply {
        int id = 0;
        std::optional<QString> payload;
        QString text;
    };

    explicit MyNotification(push::LocalNotifications *service, QObject *parent = nullptr);

    // Subscribes to messages received in the foreground.
    void remoteMessage();
    // Subscribes to the events reporting that the app was opened from a push notification.
    void onMessageOpenApp();
    // The latest listener given hears every reply, once.
    void listenReplies(std::function<void(const Reply &)> listener) { m_onReply = std::move(listener); }
    // A reply's outcome: gone through, the notification is withdrawn; otherwise it is replaced by one
    // that says so (`problem`) with the words, opening the conversation where they wait.
    void replyAnswered(const Reply &reply, const std::optional<QString> &problem);
    void withdraw(int id);

    // What a message shows, if anything: a signed-out device and a message without a notification part
    // for this platform show nothing. The payload of one that opens a conversation names `memberId`.
    static std::optional<push::NotificationDetails>
    notificationFor(const push::RemoteMessage &message, const QString &bearerToken, const QString &memberId);

private:
    push::LocalNotifications *m_service;
    std::function<void(const Reply &)> m_onReply;
    QHash<int, push::NotificationDetails> m_shown;  // the latest of each notification id
};

namespace notifications {
// Messages that arrive while the app is in the background: diagnostics only.
void _firebaseMessagingBackgroundHandler(const push::RemoteMessage &message);
}  // namespace notifications
