#include "shell/my_app_state.h"

#include <nlohmann/json.hpp>

#include "core/json_read.h"
#include "core/text_form.h"
#include "notifications/my_notification.h"
#include "notifications/notification_api.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/push/local_notifications.h"
#include "ui/appearance.h"
#include "ui/navigator.h"

MyAppState::MyAppState(QObject *parent)
        : QObject(parent),
          m_notification(new MyNotification(push::LocalNotifications::instance(), this))
{}

void MyAppState::start()
{
    ui::Navigator::instance()->replaceAll(ui::homeScreen);
    listenNotification();
    m_notification->remoteMessage();
    m_notification->onMessageOpenApp();
}

void MyAppState::afterFirstFrame()
{
    if (m_token)
        return;
    // The first frame took the desktop's last known preference; its current one comes over the bus.
    ui::Appearance::instance()->followDesktop();
    // The local notification service is readied after the first frame, which it must not delay.
    NotificationApi::init();
    m_token = MyPrefs::getToken();
    emit tokenChanged();
    if (m_token->isEmpty())
        ui::Navigator::instance()->replaceRoot(ui::routes::IntroDuctionScreen);
}

void MyAppState::listenNotification()
{
    NotificationApi::onNotification().listen(
        this, [this](const std::optional<QString> &payload) { onNotificationPayload(payload); });
}

void MyAppState::onNotificationPayload(const std::optional<QString> &payload)
{
    if (!payload)
        return;
    diag(QStringLiteral("onNotification: ") + *payload);
    const auto json = core::parseJson(payload->toStdString());
    if (!json.is_object())
        return;
    const auto field = [&json](const char *key) {
        return QString::fromStdString(core::textForm(json.contains(key) ? json[key] : nlohmann::json()));
    };
    // A notification of a member who has signed out since is no longer theirs to open.
    if (json.contains("member") && field("member") != MyPrefs::getid()) {
        diag(QStringLiteral("onNotification: not the signed-in member's"));
        return;
    }
    // Above the member's home, so that going back from the conversation leads to the conversation list.
    ui::Navigator *navigator = ui::Navigator::instance();
    navigator->replaceAll(ui::homeScreen);
    navigator->push(ui::routes::SendMessage,
                    {{QStringLiteral("conversationId"), field("body")}, {QStringLiteral("name"), field("title")}});
    emit conversationOpened();
}
