#include "shell/my_app_state.h"

#include <QPointer>
#include <nlohmann/json.hpp>

#include "core/json_read.h"
#include "core/text_form.h"
#include "messaging/messaging_texts.h"
#include "messaging/notification_reply.h"
#include "notifications/my_notification.h"
#include "notifications/notification_api.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/push/local_notifications.h"
#include "ui/appearance.h"
#include "ui/navigator.h"

namespace {
// What a message's notification names: the conversation ("body"), its name ("title") and, since
// notifications belong to one member, whose it is ("member", absent in older ones).
struct OpenedConversation {
    QString conversationId;
    QString title;
    std::optional<QString> member;

    // A notification of a member who has signed out since is no longer theirs to act on.
    bool isSignedInMembers() const { return !member || *member == MyPrefs::getid(); }
};

std::optional<OpenedConversation> openedConversation(const QString &payload)
{
    const auto json = core::parseJson(payload.toStdString());
    if (!json.is_object())
        return std::nullopt;
    const auto field = [&json](const char *key) {
        return QString::fromStdString(core::textForm(json.contains(key) ? json[key] : nlohmann::json()));
    };
    OpenedConversation opened{field("body"), field("title"), std::nullopt};
    if (json.contains("member"))
        opened.member = field("member");
    return opened;
}
}  // namespace

MyAppState::MyAppState(QObject *parent)
        : QObject(parent),
          m_notification(new MyNotification(push::LocalNotifications::instance(), this))
{}

void MyAppState::start()
{
    ui::Navigator::instance()->replaceAll(ui::homeScreen);
    listenNotification();
    m_notification->listenReplies(
        [this](const MyNotification::Reply &reply) { onNotificationReply(reply.id, reply.payload, reply.text); });
    m_notification->remoteMessage();
    m_notification->onMessageOpenApp();
}

void MyAppState::afterFirstFrame()
{
    if (m_token || m_tokenAsked)
        return;
    m_tokenAsked = true;
    // The first frame took the desktop's last known preference; its current one comes over the bus.
    ui::Appearance::instance()->followDesktop();
    // The local notification service is readied after the first frame, which it must not delay.
    NotificationApi::init();
    // The keyring may take its time: home stays until the token is known, so a signed-in member never
    // sees the introduction screen on the way.
    MyPrefs::whenTokenRead(this, [this] {
        m_token = MyPrefs::getToken();
        emit tokenChanged();
        if (m_token->isEmpty())
            ui::Navigator::instance()->replaceRoot(ui::routes::IntroDuctionScreen);
    });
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
    const auto opened = openedConversation(*payload);
    if (!opened)
        return;
    if (!opened->isSignedInMembers()) {
        diag(QStringLiteral("onNotification: not the signed-in member's"));
        return;
    }
    // Above the member's home, so that going back from the conversation leads to the conversation list.
    ui::Navigator *navigator = ui::Navigator::instance();
    navigator->replaceAll(ui::homeScreen);
    navigator->push(ui::routes::SendMessage, {{QStringLiteral("conversationId"), opened->conversationId},
                                              {QStringLiteral("name"), opened->title}});
    emit conversationOpened();
}

void MyAppState::onNotificationReply(int id, const std::optional<QString> &payload, const QString &text)
{
    const auto opened = payload ? openedConversation(*payload) : std::nullopt;
    const MyNotification::Reply reply{id, payload, text};
    if (!opened || opened->conversationId.isEmpty() || !opened->isSignedInMembers() || MyPrefs::getToken().isEmpty()) {
        diag(QStringLiteral("Reply not sent: the notification is not the signed-in member's"));
        m_notification->withdraw(id);
        return;
    }
    if (text.isEmpty())
        return;  // nothing written: the notification stays as it was
    diag(QStringLiteral("Reply to conversation ") + opened->conversationId);
    const quint64 session = MemberSession::generation();
    messaging::replyToConversation(
        opened->conversationId, text,
        [notification = QPointer(m_notification), reply, session](messaging::SendOutcome outcome) {
            if (!notification || !MemberSession::isCurrent(session))
                return;
            switch (outcome) {
            case messaging::SendOutcome::Sent: return notification->replyAnswered(reply, std::nullopt);
            case messaging::SendOutcome::NotSent:
                return notification->replyAnswered(reply, messaging::texts::notSent());
            case messaging::SendOutcome::MaybeSent:
                return notification->replyAnswered(reply, messaging::texts::maybeSentMark());
            }
        });
}
