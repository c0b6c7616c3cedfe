/*
 * Gives up the member's push registration at the server and signs the member out on the device.
 * The two meet in MemberSession: the request notes the session's generation when it is sent and
 * logout ends that session, so a late answer can tell that its member has gone. A caller that
 * wants both must send the request first, because logout clears the store.
 */
#include "accounts/logout.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "core/device_id.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/navigator.h"

namespace accounts {
namespace {
PushTokenRenewer &renewer()
{
    // Built on first use, so setting or reading the hook does not depend on the order in which
    // static objects are initialised.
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
    const quint64 session = MemberSession::generation();
    // The application object outlives every page: the answer usually arrives after logout has
    // closed the page that started this.
    server_access::postJson(QStringLiteral("/update-fcm-token"), QByteArray::fromStdString(body.dump()),
                            QCoreApplication::instance(), [session](const ServerReply &reply) {
                                if (reply.networkError) {
                                    diag(QStringLiteral("Error:") + reply.errorText);
                                    return;
                                }
                                if (reply.status != 200) {
                                    diag(QStringLiteral("Unauthorized"));
                                    return;
                                }
                                // The first test is needed because calling an empty std::function
                                // throws. The second compares with the generation taken at
                                // sending, not with the one current now.
                                if (renewer() && MemberSession::isCurrent(session))
                                    renewer()();
                                diag(QStringLiteral("Push Res___") + QString::fromUtf8(reply.body));
                            });
}

void logOutMethod(LogoutFrom from)
{
    MyPrefs::clearAll();
    MemberSession::end();
    // Has to come after clearAll, which would remove the entry again.
    if (from == LogoutFrom::ProfilePage)
        MyPrefs::setToken(QString());
    ui::Navigator::instance()->startOver(ui::routes::LoginScreen);
}

}  // namespace accounts
