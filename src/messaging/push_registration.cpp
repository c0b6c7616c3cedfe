#include "messaging/push_registration.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/push/device_registration.h"
#include "platform/server_access.h"

namespace messaging {

void setPushToken(QObject *context)
{
    push::DeviceRegistration::whenSettled(context, [context] {
        const QJsonObject body{{QStringLiteral("fcm_token"), MyPrefs::getPushToken()}};
        server_access::postJson(QStringLiteral("/update-fcm-token"), QJsonDocument(body).toJson(QJsonDocument::Compact),
                                context, [](const ServerReply &reply) {
                                    if (reply.networkError)
                                        diag(QStringLiteral("Error:") + reply.errorText);
                                    else if (reply.status == 200)
                                        diag(QStringLiteral("Push Res___") + QString::fromUtf8(reply.body));
                                    else
                                        diag(QStringLiteral("Unauthorized"));
                                });
    });
}

}  // namespace messaging
