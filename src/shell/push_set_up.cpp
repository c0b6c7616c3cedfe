#include "shell/push_set_up.h"

#include <QQuickWindow>
#include <QTimer>

#include "accounts/logout.h"
#include "notifications/my_notification.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/push/device_registration.h"
#include "platform/push/push_messaging.h"

namespace shell {
namespace {
void failed(const QString &error)
{
    diag(QStringLiteral("Push set-up stopped: ") + error + QStringLiteral("; the stored push token is kept"));
}

}  // namespace

void runPushSetUp()
{
    accounts::setPushTokenRenewer(&push::DeviceRegistration::renew);
    // The device's stream serves the signed-in member alone: whatever the server made of logout's
    // replacement, the registration the previous member held goes when their session ends.
    static const bool followsSessions = [] {
        QObject::connect(MemberSession::instance(), &MemberSession::ended, &push::DeviceRegistration::renew);
        return true;
    }();
    Q_UNUSED(followsSessions);
    push::PushMessaging *service = push::PushMessaging::instance();
    service->initializeApp([service](const QString &error) {
        if (!error.isEmpty())
            return failed(error);
        service->getToken([service](const QString &token, const QString &error) {
            if (!error.isEmpty())
                return failed(error);
            MyPrefs::setPushToken(token);
            service->onBackgroundMessage(&notifications::_firebaseMessagingBackgroundHandler);
            service->setForegroundNotificationPresentationOptions(true, true, true, [](const QString &error) {
                if (!error.isEmpty())
                    failed(error);
            });
        });
    });
}

void runPushSetUpAfterFirstFrame(QQuickWindow *window)
{
    // frameSwapped comes from the render thread; the set-up runs on this one, once, after the frame.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { QTimer::singleShot(0, &runPushSetUp); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace shell
