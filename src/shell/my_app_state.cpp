#include "shell/my_app_state.h"

#include <nlohmann/json.hpp>

#include "core/text_form.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "shell/tapped_payloads.h"
#include "ui/navigator.h"

MyAppState::MyAppState(QObject *parent) : QObject(parent) {}

void MyAppState::start()
{
    ui::Navigator::instance()->replaceAll(QString::fromLatin1(ui::homeScreen));
    // Local notification service set-up (NotificationApi.init) and the foreground and opened-app
    // push subscriptions join here with the notifications work.
    listenNotification();
}

void MyAppState::afterFirstFrame()
{
    if (m_token)
        return;
    m_token = MyPrefs::getToken();
    emit tokenChanged();
    if (m_token->isEmpty())
        ui::Navigator::instance()->replaceRoot(QStringLiteral("IntroDuctionScreen"));
}

void MyAppState::listenNotification()
{
    shell::TappedPayloads::instance().listen(
        this, [this](const std::optional<QString> &payload) { onNotificationPayload(payload); });
}

void MyAppState::onNotificationPayload(const std::optional<QString> &payload)
{
    if (!payload)
        return;
    diag(QStringLiteral("onNotification: ") + *payload);
    const auto json = nlohmann::json::parse(payload->toStdString(), nullptr, false);
    if (!json.is_object())
        return;
    const auto field = [&json](const char *key) {
        return QString::fromStdString(core::textForm(json.contains(key) ? json[key] : nlohmann::json()));
    };
    ui::Navigator::instance()->replaceAll(
        QStringLiteral("SendMessage"),
        {{QStringLiteral("conversationId"), field("body")}, {QStringLiteral("name"), field("title")}});
}
