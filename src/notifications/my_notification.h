#pragma once
#include <QObject>
#include <optional>

#include "platform/push/remote_message.h"

namespace push {
class LocalNotifications;
struct NotificationDetails;
}  // namespace push

// Listens to push messages for the root application: those that arrive in the foreground are shown as
// local notifications that open their conversation. They are the signed-in member's: their payload names
// the member, and they are withdrawn when the member's session ends.
class MyNotification : public QObject {
    Q_OBJECT
public:
    explicit MyNotification(push::LocalNotifications *service, QObject *parent = nullptr);

    // Subscribes to messages received in the foreground.
    void remoteMessage();
    // Subscribes to the events reporting that the app was opened from a push notification.
    void onMessageOpenApp();

    // What a message shows, if anything: a signed-out device and a message without a notification part
    // for this platform show nothing. The payload of one that opens a conversation names `memberId`.
    static std::optional<push::NotificationDetails>
    notificationFor(const push::RemoteMessage &message, const QString &bearerToken, const QString &memberId);

private:
    push::LocalNotifications *m_service;
};

namespace notifications {
// Messages that arrive while the app is in the background: diagnostics only.
void _firebaseMessagingBackgroundHandler(const push::RemoteMessage &message);
}  // namespace notifications
