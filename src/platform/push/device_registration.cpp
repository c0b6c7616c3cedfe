/*
 * Replaces the push token by two chained asynchronous calls, delete then get, while steps that
 * need the token wait in a list until the count of renewals falls to zero.
 */
#include "platform/push/device_registration.h"

#include <QList>
#include <QPointer>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/push/push_messaging.h"

namespace push {
namespace {
struct Waiting {
    QPointer<QObject> context;
    std::function<void()> step;
};

int g_underWay = 0;
QList<Waiting> g_waiting;

void settled()
{
    // Two overlapping renewals count 2, 1, 0 and only the last runs the steps, so each renewal
    // must end here exactly once.
    if (--g_underWay > 0)
        return;
    // Emptied first, so a step may queue another without changing the list being walked.
    for (const Waiting &waiting : std::exchange(g_waiting, {}))
        if (waiting.context)
            waiting.step();
}
}  // namespace

void DeviceRegistration::renew()
{
    ++g_underWay;
    PushMessaging *service = PushMessaging::instance();
    service->deleteToken([service](const QString &error) {
        if (!error.isEmpty()) {
            diag(QStringLiteral("Error:") + error);
            // A failure settles too, or the waiting steps would never run.
            return settled();
        }
        service->getToken([](const QString &token, const QString &error) {
            if (error.isEmpty())
                MyPrefs::setPushToken(token);
            else
                diag(QStringLiteral("Error:") + error);
            settled();
        });
    });
}

void DeviceRegistration::whenSettled(QObject *context, std::function<void()> step)
{
    if (g_underWay == 0)
        step();
    else
        g_waiting.append({context, std::move(step)});
}

}  // namespace push
