#include "messaging/push_registration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <iterator>

#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/push/device_registration.h"
#include "platform/server_access.h"

namespace messaging {
namespace {

// Waits before each new try of a registration that got no answer. The call can be lost on its way
// (a kept-alive connection the server closed just as it went out, a network gone for a moment), and a
// post is never sent again by the network layer; without a new try the member would get no
// notification at all until the next sign-in. Setting the same token again does no harm.
constexpr int retryDelaysMs[] = {1000, 3000, 9000};

void sendToken(const QPointer<QObject> &context, quint64 session, int attempt)
{
    if (!context || !MemberSession::isCurrent(session))
        return;
    const QJsonObject body{{QStringLiteral("fcm_token"), MyPrefs::getPushToken()}};
    server_access::postJson(QStringLiteral("/update-fcm-token"), QJsonDocument(body).toJson(QJsonDocument::Compact),
                            context, [context, session, attempt](const ServerReply &reply) {
                                if (reply.networkError) {
                                    diag(QStringLiteral("Error:") + reply.errorText);
                                    if (attempt < int(std::size(retryDelaysMs)))
                                        QTimer::singleShot(
                                            retryDelaysMs[attempt], context.data(),
                                            [context, session, attempt] { sendToken(context, session, attempt + 1); });
                                } else if (reply.status == 200) {
                                    diag(QStringLiteral("Push Res___") + QString::fromUtf8(reply.body));
                                } else {
                                    diag(QStringLiteral("Unauthorized"));
                                }
                            });
}

}  // namespace

void setPushToken(QObject *context)
{
    push::DeviceRegistration::whenSettled(
        context, [context] { sendToken(QPointer<QObject>(context), MemberSession::generation(), 0); });
}

}  // namespace messaging
