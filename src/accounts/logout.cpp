#include "accounts/logout.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "core/device_id.h"
#include "platform/controller_registry.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/navigator.h"

namespace accounts {
namespace {
PushTokenRenewer &renewer()
{
    static PushTokenRenewer hook;
    return hook;
}
}  // namespace

void setPushTokenRenewer(PushTokenRenewer hook)
{
    renewer() = std::move(hook);
}

void deletePushToken()
{
    const nlohmann::json body = {{"fcm_token", core::makeDeviceId()}};
    // The application object outlives every page: the answer usually arrives after logout has
    // closed the page that started this.
    server_access::postJson(QStringLiteral("/update-fcm-token"), QByteArray::fromStdString(body.dump()),
                            QCoreApplication::instance(), [](const ServerReply &reply) {
                                if (reply.networkError) {
                                    diag(QStringLiteral("Error:") + reply.errorText);
                                    return;
                                }
                                if (reply.status != 200) {
                                    diag(QStringLiteral("Unauthorized"));
                                    return;
                                }
                                if (renewer())
                                    renewer()([](const QString &token) { MyPrefs::setPushToken(token); });
                                diag(QStringLiteral("Push Res___") + QString::fromUtf8(reply.body));
                            });
}

void logOutMethod(LogoutFrom from)
{
    MyPrefs::clearAll();
    // Controllers live for the run; the next member to sign in must not see this member's lists.
    ControllerRegistry::resetRecords();
    if (from == LogoutFrom::ProfilePage)
        MyPrefs::setToken(QString());
    ui::Navigator::instance()->push(QStringLiteral("LoginScreen"));
}

}  // namespace accounts
