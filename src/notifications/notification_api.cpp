/*
 * Feeds opened notifications into one stream from two sources: the launch details for a tap that
 * started the app, and the initialize callback for later ones.
 */
#include "notifications/notification_api.h"

#include "platform/diagnostics.h"
#include "platform/push/local_notifications.h"

void NotificationApi::init()
{
    push::LocalNotifications *service = push::LocalNotifications::instance();
    service->launchDetails([](bool launchedByTap, const std::optional<QString> &payload) {
        // An ordinary launch must add nothing, or listeners would hear a tap that never happened.
        if (launchedByTap)
            onNotification().add(payload);
    });
    service->initialize([](const std::optional<QString> &payload) {
        diag(QStringLiteral("onSelectNotification: ") + payload.value_or(QStringLiteral("null")));
        onNotification().add(payload);
    });
}

notifications::TappedPayloads &NotificationApi::onNotification()
{
    return notifications::TappedPayloads::instance();
}
