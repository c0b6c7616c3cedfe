/*
 * Turns foreground push messages into local notifications and follows them until they are answered
 * or withdrawn. A message waits for the stored token, notificationFor decides what it shows, and
 * the details are kept in m_shown under their id before the service displays them. A reply travels
 * from the service to the listener, whose outcome comes back through replyAnswered and either
 * removes the notification or rewrites it. The end of the session clears both m_shown and the
 * display.
 */
#include "notifications/my_notification.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include "notifications/notification_channel.h"
#include "notifications/notification_texts.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/push/local_notifications.h"
#include "platform/push/push_messaging.h"

namespace {
// What the root needs to open the conversation: its name as "title" and its id as "body", and whose
// notification it is as "member".
std::optional<QString> payloadFor(const QVariantMap &data, const QString &memberId)
{
    // A missing key gives an empty string too, so both cases yield no payload, and notificationFor
    // then offers no reply field.
    const QString conversation = data.value(QStringLiteral("conversation_id")).toString();
    if (conversation.isEmpty())
        return std::nullopt;
    const QJsonObject payload{{QStringLiteral("title"), data.value(QStringLiteral("title")).toString()},
                              {QStringLiteral("body"), conversation},
                              {QStringLiteral("member"), memberId}};
    return QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
}
}  // namespace

MyNotification::MyNotification(push::LocalNotifications *service, QObject *parent) : QObject(parent), m_service(service)
{
    // Clearing m_shown also matters for replies still under way: replyAnswered no longer finds
    // their id and does not show the words again after sign-out.
    connect(MemberSession::instance(), &MemberSession::ended, this, [this] {
        m_shown.clear();
        m_service->cancelAll();
    });
    // The service outlives this object.
    m_service->setReplyHandler(
        [self = QPointer(this)](int id, const std::optional<QString> &payload, const QString &text) {
            // The guarded pointer is needed because the handler stays with the service. A reply
            // with no listener set is dropped.
            if (self && self->m_onReply)
                self->m_onReply({id, payload, text});
        });
}

void MyNotification::replyAnswered(const Reply &reply, const std::optional<QString> &problem)
{
    // Success and an id no longer known end alike. Only a failure of a notification still in
    // m_shown goes on to be rewritten.
    if (!problem || !m_shown.contains(reply.id))
        return withdraw(reply.id);
    // Works on a copy that keeps the title, channel, payload and id, so the new version takes the
    // old one's place and still opens the conversation.
    push::NotificationDetails details = m_shown.value(reply.id);
    details.body = *problem + QStringLiteral(": ") + reply.text;  // as the thread lists it
    // Answering again from here could send the words twice: the conversation, where they wait with
    // Resend, is the place to decide.
    details.replyable = false;
    details.playSound = false;
    // Stored again so that m_shown matches what is displayed.
    m_shown.insert(details.id, details);
    m_service->show(details);
}

void MyNotification::withdraw(int id)
{
    m_shown.remove(id);
    m_service->withdraw(id);
}

std::optional<push::NotificationDetails>
MyNotification::notificationFor(const push::RemoteMessage &message, const QString &bearerToken, const QString &memberId)
{
    // Order matters: the notification part must be known to exist before its android part is
    // looked at.
    if (bearerToken.isEmpty() || !message.notification || !message.notification->android)
        return std::nullopt;
    const push::Notification &part = *message.notification;
    push::NotificationDetails details;
    details.title = part.title.value_or(QString());
    details.body = part.body.value_or(QString());
    details.channelId = QString::fromLatin1(notifications::channelId);
    details.channelName = QString::fromLatin1(notifications::channelName);
    details.importance = notifications::channelImportance;
    details.playSound = notifications::channelSound;
    details.payload = payloadFor(message.data, memberId);
    if (details.payload) {
        details.replyable = true;
        details.replyLabel = notifications::texts::reply();
        details.replyPlaceholder = notifications::texts::replyPlaceholder();
        details.replySubmit = notifications::texts::replySubmit();
    }
    // One notification per conversation: the next message replaces it instead of stacking up.
    const QString key = details.payload ? message.data.value(QStringLiteral("conversation_id")).toString()
                                        : details.title + QLatin1Char('\n') + details.body;
    // The mask keeps the low 31 bits, so the id is never negative: a hash of 0x80000005 becomes 5.
    // Without a conversation the key is title and body, so the same text twice shares one id.
    details.id = int(qHash(key) & 0x7fffffff);
    return details;
}

void MyNotification::remoteMessage()
{
    // The message is captured by value, as the signal's reference may be gone when the token
    // arrives. Token and member id are read inside the callback for the same reason: earlier they
    // might not be loaded.
    connect(push::PushMessaging::instance(), &push::PushMessaging::onMessage, this,
            [this](const push::RemoteMessage &message) {
                // Whether a member is signed in to see it is known once the secret store has answered.
                MyPrefs::whenTokenRead(this, [this, message] {
                    if (const auto details = notificationFor(message, MyPrefs::getToken(), MyPrefs::getid())) {
                        m_shown.insert(details->id, *details);
                        m_service->show(*details);
                    }
                });
            });
}

void MyNotification::onMessageOpenApp()
{
    // Passing this as context ends the subscription with the object, though the lambda uses
    // nothing of it.
    connect(push::PushMessaging::instance(), &push::PushMessaging::onMessageOpenedApp, this,
            [](const push::RemoteMessage &message) {
                diag(QStringLiteral("A new onMessageOpenedApp event was published!"));
                if (message.notification && message.notification->android)
                    diag(message.notification->title.value_or(QString()) + QLatin1Char(' ') +
                         message.notification->body.value_or(QString()));
            });
}

namespace notifications {
void _firebaseMessagingBackgroundHandler(const push::RemoteMessage &message)
{
    diag(QStringLiteral("Handling a background message: ") +
         QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(message.data)).toJson(QJsonDocument::Compact)));
    diag(QStringLiteral("Message id: ") + message.messageId);
}
}  // namespace notifications
